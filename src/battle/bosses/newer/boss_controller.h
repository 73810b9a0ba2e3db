#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/monsters/monster_base.h"
#include "core/tables/monster_tables.h"
#include "engine/base/named_enum.h"

namespace muster {

class Animator;
class CharacterController;
class NavMeshAgent;
class SkillEffectBase;

/// The numbers of one bound boss skill, copied from its row of the boss skill table.
struct BossSkillData {
  int ID = 0;
  int64_t Attack = 10;
  float HP_Pro = 1;
  float Attack_Dis = 15;
  float Attack_Range = 5;
  float Attack_Width = 2;
  float CD_Time = 5;
  float Duration = 5;
  float Type = 5;

  void Fields(FieldList& field);
  /// All nine numbers of a row, the attack unscaled.
  static BossSkillData FromRow(const BossSkillAttribute& row);
};

namespace BossNew {

class BossAnimatorController;
class BossSkillBase;

/// What a newer boss is doing; `Ready` means a clip was asked for and has not yet said which
/// state it plays.
NAMED_ENUM(BossState, Idle = 0, Run = 1, Ready = 2, Attack = 3, Skill_1 = 4, Skill_2 = 5,
           Skill_3 = 6, Die = 7);

/// A newer boss: every frame it measures one squad member, chases the nearest it has seen, keeps
/// its back-off distance, turns to its target and asks its animator driver for its basic attack
/// or for the first of its skills that is ready. The clips then strike, move and fire by events.
class BossController : public MonsterBase {
 public:
  static constexpr float InitLookDistance = 0.3f;
  static constexpr float InitRotateSpeed = 10;
  static constexpr float kNoDistance = 10000;

  void Fields(FieldList& field) override;

  void InitAttribute(int MonsterID) override;
  void UpdateHp(int64_t Value) override;
  void ResurrectionBoss() override;
  void DownMonsterSpeed(float SlowValue, float SustainTime, Ref<Object> _effect_obj) override;
  using MonsterBase::DownMonsterSpeed;
  void RecoverMonsterSpeed() override;
  void StopMoveAndAttack() override;

  /// Splits the boss's strength by `i`: a shadow copy of it.
  void ChangeAttribute(int i);
  /// Back from death to `Idle`.
  void Rebirth();
  void DetectionTarget();
  bool SkillCheck();
  bool LookToTarget();

  /// The skill bound to a state, or none.
  Ref<BossSkillBase> SkillOf(BossState state) const;
  /// The numbers bound under a state, or none.
  const BossSkillData* DataOf(BossState state) const;
  /// Whether the boss's present state is that of one of its skills.
  bool InSkill(const BossSkillBase& skill) const;

  int m_TargetFindIndex = 0;
  float m_TargetMinDistance = kNoDistance;
  Ref<Object> m_FindTarget;
  Vec3 m_ScaleUp{1, 0, 1};
  float m_DistanceForTarget = kNoDistance;
  Vec3 m_LookForward{0, 0, 1};
  bool m_DontMoveAndAttack = false;
  float m_BackDistanc = -1;
  Ref<Object> m_Self;
  BossState m_BossState = BossState::Idle;
  float m_RotateSpeed = InitRotateSpeed;
  float m_LookDistance = InitLookDistance;
  Ref<Object> m_FollowTarget;
  bool m_CanAttack = true;
  float m_RunSpeed = 0;
  float m_WalkSpeed = 0;
  Ref<BossAnimatorController> m_BossAnimatorController;
  Ref<CharacterController> m_CharacterController;
  Ref<NavMeshAgent> m_Agent;
  /// In the order they were bound.
  std::vector<std::pair<BossState, Ref<BossSkillBase>>> m_BossSkills;
  std::vector<std::pair<BossState, BossSkillData>> m_BossSkillData;
  Ref<Object> m_AttackProjectilePrefab;
  Ref<Object> m_AttackHandPoint;
  std::vector<Ref<SkillEffectBase>> m_AttackEffects;
  std::vector<float> m_AttackEffectDelayTimes;
  std::vector<Ref<Object>> m_ShowAttackEffects;
  std::vector<float> m_ShowAttackEffectDelayTimes;
  /// The objects that draw the boss's body, which a burrowing skill hides.
  std::vector<Ref<Object>> _change_material_obj;

  /// Adds a record under a state, or replaces the one there.
  BossSkillData& PutData(BossState state, const BossSkillData& data);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Decide(float distance);
  void Chase(bool walk);
  void BackOff(float probe, bool logBlocked);
};

/// The base of a newer boss's skill components: bound at the boss's set-up to one row of the
/// boss skill table under one state, with a cooldown that starts when the skill is cast.
class BossSkillBase : public Component {
 public:
  void Fields(FieldList& field) override;

  virtual void Init(BossController& bossController, int id);
  virtual void PlaySkill();

  /// The numbers this skill was bound with; a default record before binding.
  const BossSkillData& Data() const;
  /// Whether the boss plays this skill's clip now.
  bool Playing() const { return m_BossController && m_BossController->InSkill(*this); }
  BossAnimatorController* Driver() const;

  Ref<BossController> m_BossController;
  bool m_SkillEnable = true;
  int m_Id = 0;
  BossState m_SkillState = BossState::Skill_1;
  float m_HitAngle = 60;
  std::vector<Ref<SkillEffectBase>> m_SkillEffects;
  std::vector<float> m_SkillEffectDelayTimes;
  std::vector<Ref<Object>> m_ShowSkillEffects;
  std::vector<float> m_ShowSkillEffectDelayTimes;
  float m_NeedTime = 0;

 protected:
  void Update() override;
  /// Asks the driver for this skill's clip.
  void RequestState();
};

/// A timed effect that a skill puts on its boss; it removes itself when its time is up.
class BossBuffBase : public Component {
 public:
  void Fields(FieldList& field) override;

  virtual void Init(BossController& bossController, float duration, BossState skill);

  Ref<BossController> m_BossController;
  float m_Duration = 5;
  BossState m_BossSkill = BossState::Skill_1;

 protected:
  void FixedUpdate() override;
};

}  // namespace BossNew
}  // namespace muster
