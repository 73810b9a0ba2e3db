#pragma once

#include <cstdint>
#include <vector>

#include "battle/monsters/monster_base.h"
#include "engine/base/named_enum.h"

namespace muster {

class Animator;
class ParticleSystem;
class SkillBase;

/// What a numbered boss is doing; its skills claim it by changing this.
NAMED_ENUM(NumberedBossState, Normal = 0, StopSkill = 1, StopAttack = 2, Attack = 3, Skill = 4,
           Death = 5, Activation = 6);

/// A numbered boss: it chases the nearest squad member, makes a plain melee attack whose hit is
/// an event of its clip, and switches its skill components on in phases of its HP. The skills
/// decide for themselves when to fire; boss and skills talk only through `CurrentBossState`.
class BossMonster : public MonsterBase {
 public:
  using BossState = NumberedBossState;

  static constexpr float kTargetSearchSeconds = 0.5f;
  static constexpr float kNoDistance = 10000;
  /// The guard mode's extra reach that a boss's plain attack gets against the tower.
  static constexpr int kTowerReachKind = 3;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void UpdateHp(int64_t value) override;
  void ResurrectionBoss() override;
  void ActivationMonster() override;
  void SleepMonster() override;

  // Bosses built on this one search, show and hit in their own ways.
  virtual void DetectionTarget();
  virtual void OnAttackAnimationStart();
  virtual void AttackDamageLogic();
  void OnAttackAnimationOver();

  /// Every skill component on the boss's object, found when it wakes.
  std::vector<Ref<SkillBase>> skills;
  std::vector<Ref<SkillBase>> CurrentLoadSkills;
  BossState CurrentBossState = BossState::Activation;
  Ref<ParticleSystem> AttackParticle;
  std::vector<int> _allowload_skill;
  Ref<Animator> boss_Animator;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  /// The squad member nearest to the boss, a later one winning a tie, and its distance
  /// (`kNoDistance` when the squad has none).
  Ref<Object> NearestMember(float* distance = nullptr) const;

 private:
  /// Switches on, once per skill kind, every skill whose row passes `passes`.
  template <class Test>
  void LoadSkills(Test passes);
  void Chase();

  /// The melting boss's gliding sound has started for the melt under way.
  bool meltMoveSounded_ = false;
};

}  // namespace muster
