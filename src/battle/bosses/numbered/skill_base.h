#pragma once

#include <cstdint>

#include "battle/bosses/numbered/boss_monster.h"
#include "core/sound/sound_kinds.h"
#include "core/tables/monster_tables.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace muster {

class Animator;

/// The base of a numbered boss's skill components. Each skill runs one cycle by itself: a
/// repeating readiness check claims the boss and plays a clip, the clip's events deliver the
/// effect and release the boss, and a timed call ends the cooldown.
class SkillBase : public Component {
 public:
  using BossState = BossMonster::BossState;
  /// How often a skill checks whether it may start, unless it says otherwise.
  static constexpr float kCheckSeconds = 0.1f;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// The repeating readiness check: claims the boss and plays the clip when the skill may start.
  virtual void DetectionIsCanSkill() {}

  virtual void RecoverSkillCD() { IsSkillCD = false; }
  void ChangeBossAttackState() { SetBossState(BossState::Attack); }
  void ChangeBossSkillState() { SetBossState(BossState::Skill); }
  void ChangeBossNormalState() { SetBossState(BossState::Normal); }

  /// Hits every collider in the sphere, once for each one found.
  static void HitSphere(Vec3 centre, float radius, int64_t amount, LayerMask mask);
  /// The guard tower by its tag, a squad member by its role; anything else takes nothing.
  static void HitObject(Object& target, int64_t amount, bool playSound = true);
  /// Hits what a projectile or a blast touched, when it is a squad member or the guard tower.
  static void HitSquadOrTower(Object& target, int64_t amount);

  Ref<BossMonster> bossMonster;
  /// The `Type` of the skill rows that drive this component.
  int SkillIDMark = 0;
  BossSkillAttribute skillData;
  bool IsSkillCD = false;
  Ref<Animator> boss_Animator;
  bool IsSkillActive = false;

 protected:
  explicit SkillBase(float checkSeconds = kCheckSeconds) : checkSeconds_(checkSeconds) {}

  /// Binds the boss and its animator and starts the readiness check.
  void Start() override;

  /// The boss when it may start a skill now: this skill is on, the boss has a target and is free.
  BossMonster* FreeBoss() const;
  /// In the guard mode every skill aims at the tower, on every check, whoever stands nearer.
  void AimAtGuardTower() const;
  float DistanceToTarget() const;
  /// Marks the skill as cooling down and ends that after the row's `CD_Time`.
  void StartCooldown();
  void SetBossState(BossState state);
  void PlayBossState(const char* state);
  /// Hits the boss's target alone when it stands within the row's `Attack_Range`.
  void HitTargetInRange(int64_t amount);

 private:
  float checkSeconds_;
};

}  // namespace muster
