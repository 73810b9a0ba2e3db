#pragma once

#include <map>
#include <vector>

#include "battle/monsters/monster_base.h"
#include "engine/base/named_enum.h"

namespace muster {

class Animator;
class CharacterController;
class NavMeshAgent;
class ParticleSystem;
class SkillEffectBase;

namespace Elite {

class EliteAnimatorController;
class EliteSkillBase;
class SpawnSkill;

/// One value per animation state; `Ready` means the clip was asked for and has not yet said
/// which state it plays.
NAMED_ENUM(EliteState, Idle = 0, Run = 1, Ready = 2, Attack = 3, Skill_1 = 4, Skill_2 = 5,
           Skill_3 = 6, Die = 7);

/// The numbers of a bound skill: fixed, not from a table.
struct EliteSkillData {
  int ID = 0;
  int Attack = 10;
  float HP_Pro = 1;
  float Attack_Dis = 15;
  float Attack_Range = 5;
  float Attack_Width = 2;
  float CD_Time = 5;
  float Duration = 5;
  float Type = 5;
};

/// A strong single enemy: it keeps the nearest squad member it has seen as its target, chases it,
/// turns to it and strikes or uses a skill; its clips do the hitting through its animator driver.
class EliteMonsterBase : public MonsterBase {
 public:
  static constexpr float InitLookDistance = 0.3f;
  static constexpr float InitRotateSpeed = 10;
  static constexpr float kNoDistance = 10000;

  void Fields(FieldList& field) override;

  void InitAttribute(int MonsterID) override;
  void UpdateHp(int64_t Value) override;
  void DownMonsterSpeed(float SlowValue, float SustainTime, Ref<Object> _effect_obj) override;
  using MonsterBase::DownMonsterSpeed;
  void RecoverMonsterSpeed() override;
  void SleepMonster() override;
  void StopMoveAndAttack() override;

  void DetectionTarget();
  bool SkillCheck();
  bool LookToTarget();
  /// Splits the elite's strength between `i` copies of it.
  void ChangeAttribute(int i);

  int m_TargetFindIndex = 0;
  float m_TargetMinDistance = kNoDistance;
  Ref<Object> m_FindTarget;
  Vec3 m_ScaleUp{1, 0, 1};
  float m_DistanceForTarget = kNoDistance;
  Vec3 m_LookForward{0, 0, 1};
  bool m_DontMoveAndAttack = false;
  Ref<Object> m_Self;
  EliteState m_EliteState = EliteState::Idle;
  float m_RotateSpeed = InitRotateSpeed;
  float m_LookDistance = InitLookDistance;
  Ref<Object> m_FollowTarget;
  bool m_CanAttack = true;
  float m_RunSpeed = 0;
  float m_WalkSpeed = 0;
  Ref<EliteAnimatorController> m_EliteAnimatorController;
  Ref<CharacterController> m_CharacterController;
  Ref<NavMeshAgent> m_Agent;
  std::vector<std::pair<EliteState, Ref<EliteSkillBase>>> m_EliteSkills;
  std::map<EliteState, EliteSkillData> m_EliteSkillData;
  Ref<ParticleSystem> m_DieEffect;
  std::vector<Ref<SkillEffectBase>> m_AttackEffects;
  std::vector<float> m_AttackEffectDelayTimes;
  std::vector<Ref<Object>> m_ShowAttackEffects;
  std::vector<float> m_ShowAttackEffectDelayTimes;

  /// The skill bound to a state, or none.
  Ref<EliteSkillBase> SkillOf(EliteState state) const;

 protected:
  void Awake() override;
  void Update() override;

  /// Steps 5 to 8 of the set-up, shared with the minions: materials, skills, driver, speeds.
  void BindParts(bool onlyAllowedSkills);
  /// The steps of a frame after the target is known; true when the frame ends there.
  bool StepMovement();

 private:
  void Chase(bool walk);
  void CreateEliteShadow();
};

/// The lighter elite that a spawn skill calls in: unscaled outside the guard mode, without a bar
/// or an arrow, and counted by the skill that made it.
class EliteMonsterSub : public EliteMonsterBase {
 public:
  void InitAttribute(int MonsterID) override;
  void UpdateHp(int64_t hp) override;

  Ref<SpawnSkill> m_SpawnSkill;
};

/// The base of an elite's skills: a component beside the elite, bound at its set-up under one
/// state, with a cooldown of its own.
class EliteSkillBase : public Component {
 public:
  void Fields(FieldList& field) override;

  virtual void Init(EliteMonsterBase& eliteController);
  virtual void PlaySkill();

  Ref<EliteMonsterBase> m_EliteMonsterBase;
  bool m_SkillEnable = true;
  int m_Id = 0;
  EliteState m_SkillState = EliteState::Skill_1;
  float m_HitAngle = 60;
  std::vector<Ref<SkillEffectBase>> m_SkillEffects;
  std::vector<float> m_SkillEffectDelayTimes;
  std::vector<Ref<Object>> m_ShowSkillEffects;
  std::vector<float> m_ShowSkillEffectDelayTimes;
  float m_NeedTime = 0;

 protected:
  void Update() override;
};

}  // namespace Elite
}  // namespace muster
