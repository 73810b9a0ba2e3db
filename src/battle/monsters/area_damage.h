#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace muster {

class Collider;

namespace BossNew {

/// The numbers of the skill that fired an effect, left beside the effect's `DamageCatch` for it
/// to copy once.
class CatchDataBase : public Component {
 public:
  void Fields(FieldList& field) override;

  int64_t m_Damage = 0;
  float m_Height = 2;
  float m_Width = 2;
  float m_Duration = 0;
};

/// Hurts the squad over a circle or a box each time its object is switched on: after a delay it
/// ticks at a fixed interval for a duration, then switches the object off again.
class DamageCatch : public Component {
 public:
  enum class DamageShape : int32_t { 圆 = 0, 方形 = 1 };
  enum class DamageAtType : int32_t { 无 = 0, 子节点 = 1, 父节点 = 2 };

  /// The window of continuous damage that each tick opens or renews on a member.
  static constexpr float kDamageWindow = 0.6f;
  /// Half the height of the box, which reaches over any figure.
  static constexpr float kBoxHalfHeight = 3;

  void Fields(FieldList& field) override;
  /// Copies the numbers whose switch is set.
  void SetData(const CatchDataBase& cdb);

  float m_DamageStartDelayTime = 0;
  DamageShape m_DamageShape = DamageShape::圆;
  float m_CenterOffset = 0.5f;
  DamageAtType m_DamageAt = DamageAtType::无;
  float m_DamageTime = 0.2f;
  bool m_SetDuration = false;
  float m_Duration = 1;
  bool m_SetHeight = false;
  float m_Height = 1.5f;
  bool m_SetWidth = false;
  float m_Width = 1.5f;
  bool m_SetDamage = false;
  int64_t m_Damage = 10;
  Ref<Object> m_DamageCenter;
  LayerMask m_DamageLayer{0};

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  Routine Damage();
  void Tick();
  void CircleTick(const Object& centre);
  void BoxTick(const Object& centre);
};

}  // namespace BossNew

/// A pooled patch of ground that hurts, and may slow, the squad members on it until its time is
/// up; `Init` arms it where it stands.
class TrailDamageCheckCatch : public Component {
 public:
  static constexpr float kDamageWindow = 0.6f;

  void Fields(FieldList& field) override;
  /// `owner` is whoever laid the area, for `PutOutAllOf`.
  void Init(float duration, int64_t damage, float damageRadius, float decreaseSpeed,
            Ref<Object> owner = {});
  /// Ends at the next step every area that `owner` laid and that still burns.
  static void PutOutAllOf(const Object& owner);

  Ref<Object> m_Owner;
  float m_DecreaseSpeed = 0;
  float m_DamageTime = 0.2f;
  float m_DamageRadius = 1.5f;
  LayerMask m_DamageLayer{0};
  int64_t m_Damage = 0;
  float m_Duration = 0;
  float m_LastDamageTime = 0;
  Vec3 m_CheckPosition{0};
  std::vector<Ref<Collider>> m_DamageTargets;

 protected:
  void FixedUpdate() override;

 private:
  void Tick();
};

/// Every collider on the squad's layer in the sphere that belongs to a squad member gets the
/// damage window; the others are passed over.
void HurtSquadInSphere(Vec3 centre, float radius, int64_t damage, float slowFactor = 0);

}  // namespace muster
