#pragma once

#include <vector>

#include "battle/bosses/newer/bullet_base.h"

namespace muster::BossNew {

/// A bolt that flies straight to its range; it either passes through the squad, hitting each
/// member once, or ends at the first member it meets.
class CrossBullet : public BulletBase {
 public:
  static constexpr float kHitEffectSeconds = 2;

  void Fields(FieldList& field) override;
  void Init() override;

  bool m_IsDamage = true;
  bool m_IsCross = false;
  std::vector<Ref<Collider>> m_HasAttackList;
  std::vector<Ref<Collider>> m_Colliders;

 protected:
  void OnEnable() override;
  void Update() override;
};

/// A shell that bursts on the first member it meets or at its range, or lobbed in an arc onto
/// its target's spot, where a skill with a duration leaves burning ground.
class BoomBullet : public BulletBase {
 public:
  static constexpr float kHitEffectSeconds = 2;
  static constexpr float kArrivalGap = 0.2f;

  void Fields(FieldList& field) override;
  void Init() override;

  bool m_IsParabola = false;
  float m_ParabolaHeight = 10;
  bool m_IsDamage = true;
  float m_BoomRange = 5;
  std::vector<Ref<Collider>> m_HasAttackList;
  std::vector<Ref<Collider>> m_Colliders;
  float m_ParabolaPointOffset = 0.5f;
  Vec3 m_TargetPoint{0};
  Vec3 m_BerPoint{0};
  /// Shown on the ground where an arc shell will land, from the throw until the burst.
  Ref<Object> m_LandingMark;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Flies straight; true once it has burst.
  bool FlyStraight();
  virtual void Explode(bool afterArc);
  /// Takes the hit effect from the pool where the shell burst.
  Ref<Object> ShowHitEffect(const char* poolName, float seconds);

 private:
  void ShowLandingMark();
  /// The mark of the present flight, taken from the pool.
  Ref<Object> m_ShownMark;
};

/// A shell that stuns whoever its blast catches.
class GiddinessBoomBullet : public BoomBullet {
 public:
  void Fields(FieldList& field) override;

  Ref<Object> m_GiddinessBoomPrefab;

 protected:
  void Start() override;
  void Update() override;
  void Explode(bool afterArc) override;
};

/// The boss leaps back from its target and fires one shot at it.
class BackJumpShootSkill : public BossSkillBase {
 public:
  static constexpr float kLeapLength = 50;
  static constexpr float kProbeShare = 0.6f;

  void Fields(FieldList& field) override;
  void Init(BossController& bossController, int id) override;
  void PlaySkill() override;
  /// The clip's action frame: the shot.
  void Shoot();

  Ref<Object> m_JumpEffect;
  float m_JumpSpeed = 10;
  Ref<Object> m_BulletPrefab;

 protected:
  void Update() override;
  void OnDestroy() override;
};

}  // namespace muster::BossNew
