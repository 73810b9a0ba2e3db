#pragma once

#include <vector>

#include "battle/bosses/newer/boss_controller.h"
#include "battle/bosses/newer/bullet_base.h"

namespace muster {
class RoleController;
}

namespace muster::BossNew {

/// The boss fires one projectile of its template at its target, with the skill's damage, range
/// and width.
class ShootSkill : public BossSkillBase {
 public:
  /// Which size of the projectile the row's width sets.
  enum class ControlType : int { 无 = 0, 子弹宽度 = 1, 子弹爆炸范围 = 2 };

  void Fields(FieldList& field) override;
  void PlaySkill() override;
  void Shoot();

  Ref<Object> m_BulletPrefab;
  ControlType m_ControlWidthAtTable = ControlType::无;
  bool m_IsTrailDamage = false;

 protected:
  void Update() override;
};

class KeepDamageBuff;

/// A spray of venom in a cone in front of the standing boss, hurting several times a second; the
/// spray stays where it began.
class SpitVenomSkill : public BossSkillBase {
 public:
  void Fields(FieldList& field) override;
  void PlaySkill() override;

  Ref<SkillEffectBase> m_BuffEffect;
  Ref<KeepDamageBuff> m_HasKeepDamageBuff;

 protected:
  void Update() override;
};

/// Homing orbs fly to squad members in front of the boss; each one that arrives ties a beam
/// along which the boss drains its member until the member dies or gets away.
class SuckBloodSkill : public BossSkillBase {
 public:
  /// One drain: the member, the orb on its way, then the beam once the orb has arrived.
  struct Drain {
    Ref<RoleController> member;
    Ref<Object> orb;
    Ref<Object> beam;
    float time = 0;
  };

  void Fields(FieldList& field) override;
  void PlaySkill() override;
  void Shoot();
  /// An orb has reached `target`: its drain gets its beam.
  void StartSuck(Ref<Object> target);

  Ref<Object> m_BulletPrefab;
  int m_MaxCount = 1;
  Ref<Object> m_SuckBloodEffect;
  float m_MaxDistance = 15;
  float m_SuckBloodOffset = 1;
  float m_SuckBloodDeltaTime = 0.2f;
  Ref<Object> m_ShootPosition;
  std::vector<Drain> m_Drains;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<Object> FireOrb(Ref<Object> target);
  void StepDrains();
  bool DrainEnds(const Drain& drain) const;
  void EndDrain(size_t index);
  void SetDraining(bool on);
};

/// The orb of a drain: it homes on its member, a little above the feet, and tells the boss's
/// drain skill when it gets there.
class SuckBloodBullet : public BulletBase {
 public:
  static constexpr float kArrived = 0.5f;
  static constexpr float kAimless = 10;
  static constexpr float kHitEffectSeconds = 2;

  void Fields(FieldList& field) override;
  void Init() override;

  float m_UpOffset = 1.5f;
  Vec3 m_TargetPoint{0};

 protected:
  void Update() override;

 private:
  void Arrive();
};

}  // namespace muster::BossNew
