#pragma once

#include "battle/bosses/numbered/boss_monster.h"
#include "engine/base/named_enum.h"

namespace muster {

class Collider;

/// What the two-weapon boss holds.
NAMED_ENUM(BossWeaponState, arrow = 0, Sword = 1);

/// The two-weapon boss: a numbered boss that comes in with a bow, shooting arrows from afar, and
/// after its weapon change fights with a sword. It keeps chasing while it is sped up.
class BossMonsterChild : public BossMonster {
 public:
  using WeaponState = BossWeaponState;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void UpdateHp(int64_t value) override;
  void ActivationMonster() override;
  void DetectionTarget() override;
  void OnAttackAnimationStart() override;
  void AttackDamageLogic() override;
  /// The bow shot, an event of the bow's attack clip.
  void State1Attack();

  float Arrow_AttackRange = 10;
  Ref<Object> WeawponLaunch;
  Ref<ParticleSystem> ShootParticle;
  Ref<Object> WeawponPrefab;
  WeaponState CurrentBossWeaponState = WeaponState::arrow;

 protected:
  void FixedUpdate() override;
};

/// The boss's arrow: it flies straight at the point it was aimed at and hurts every squad member
/// it passes through, until it has flown its distance.
class Boss9_Weapon : public Component {
 public:
  static constexpr float kAimHeight = 2;
  static constexpr float kHitEffectSeconds = 2;

  void Fields(FieldList& field) override;

  void SetSkillData(const MosterBaseAttribute& row, Vec3 target);

  Vec3 Target{0};
  Vec3 forward{0, 0, 1};
  Ref<Object> trigger_Effect;
  MosterBaseAttribute BossData;
  float FlySpeed = 40;
  float WeaponFlyDes = 20;
  Vec3 UsedFlyDis{0};

 protected:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace muster
