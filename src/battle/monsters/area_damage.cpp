/*
 * Hurts squad members who stand inside an area, in three ways that share one path: a physics query
 * on the "Player" layer, then the RoleController on each collider found, then ContinuousDamage.
 * HurtSquadInSphere does this once per call. DamageCatch repeats it from a coroutine and switches
 * its object off at the end, while TrailDamageCheckCatch counts down in FixedUpdate and goes back
 * to the object pool.
 */
#include "battle/monsters/area_damage.h"

#include "battle/squad/role_controller.h"
#include "core/pool/object_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace muster {

void HurtSquadInSphere(Vec3 centre, float radius, int64_t damage, float slowFactor) {
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(centre, radius, LayerMask::Of("Player"))) {
    if (!collider) continue;
    const Ref<RoleController> role = collider->object().GetComponent<RoleController>();
    if (!role) continue;
    // A factor of 0 means no slow at all, not a full stop.
    if (slowFactor != 0) role->SlowDownBySpeed(TrailDamageCheckCatch::kDamageWindow, slowFactor);
    role->ContinuousDamage(TrailDamageCheckCatch::kDamageWindow, damage);
  }
}

namespace BossNew {

REGISTER_COMPONENT(CatchDataBase);
REGISTER_COMPONENT(DamageCatch);

void CatchDataBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_Damage", m_Damage)("m_Height", m_Height)("m_Width", m_Width)("m_Duration", m_Duration);
}

void DamageCatch::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_DamageStartDelayTime", m_DamageStartDelayTime)("m_DamageShape", m_DamageShape)(
      "m_CenterOffset", m_CenterOffset)("m_DamageAt", m_DamageAt)("m_DamageTime", m_DamageTime)(
      "m_SetDuration", m_SetDuration)("m_Duration", m_Duration)("m_SetHeight", m_SetHeight)(
      "m_Height", m_Height)("m_SetWidth", m_SetWidth)("m_Width", m_Width)(
      "m_SetDamage", m_SetDamage)("m_Damage", m_Damage)("m_DamageCenter", m_DamageCenter);
}

// Each m_Set flag decides whether the holder's value replaces the component's own; with the flag
// off, the value set on the component stays.
void DamageCatch::SetData(const CatchDataBase& cdb) {
  if (m_SetDamage) m_Damage = cdb.m_Damage;
  if (m_SetWidth) m_Width = cdb.m_Width;
  if (m_SetHeight) m_Height = cdb.m_Height;
  if (m_SetDuration) m_Duration = cdb.m_Duration;
}

void DamageCatch::Awake() {
  m_DamageLayer = LayerMask::Of("Player");
  // Without a centre of its own the area is measured from the object it sits on.
  if (!m_DamageCenter) m_DamageCenter = &object();
}

void DamageCatch::Start() {
  Ref<CatchDataBase> holder;
  if (m_DamageAt == DamageAtType::父节点) holder = object().GetComponentInParent<CatchDataBase>();
  if (m_DamageAt == DamageAtType::子节点) {
    holder = object().GetComponentInChildren<CatchDataBase>(true);
  }
  if (holder) SetData(*holder);
}

void DamageCatch::OnEnable() { Run(&DamageCatch::Damage); }

Routine DamageCatch::Damage() {
  // Waiting a frame gives Start the chance to copy the holder's values before the delay and
  // duration are read.
  co_await NextFrame();
  co_await Seconds(m_DamageStartDelayTime);
  // Hits at the start of each interval: a duration of 1 with an m_DamageTime of 0.3 gives four
  // ticks, at 1, 0.7, 0.4 and 0.1 left. m_DamageTime must be above 0, or `left` never shrinks and
  // the loop doesn't end.
  for (float left = m_Duration; left > 0;) {
    Tick();
    left -= m_DamageTime;
    co_await Seconds(m_DamageTime);
  }
  object().SetActive(false);
}

void DamageCatch::Tick() {
  const Object& centre = m_DamageCenter ? *m_DamageCenter : object();
  if (m_DamageShape == DamageShape::圆) CircleTick(centre);
  if (m_DamageShape == DamageShape::方形) BoxTick(centre);
}

void DamageCatch::CircleTick(const Object& centre) {
  // For a circle m_Height serves as the radius, and m_Width has no effect.
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(centre.position(), m_Height, m_DamageLayer)) {
    if (!collider) continue;
    if (const Ref<RoleController> role = collider->object().GetComponent<RoleController>()) {
      role->ContinuousDamage(kDamageWindow, m_Damage);
    }
  }
}

void DamageCatch::BoxTick(const Object& centre) {
  // Moves the box forward by a share of its height: a height of 4 and an offset of 0.5 put the
  // middle 2 units ahead.
  const Vec3 middle = centre.position() + centre.forward() * m_Height * m_CenterOffset;
  for (const Ref<Collider>& collider : Physics::Instance().OverlapBox(
           middle, {m_Width, kBoxHalfHeight, m_Height}, centre.rotation(), m_DamageLayer)) {
    if (!collider) continue;
    if (const Ref<RoleController> role = collider->object().GetComponent<RoleController>()) {
      role->ContinuousDamage(kDamageWindow, m_Damage);
    }
  }
}

}  // namespace BossNew

REGISTER_COMPONENT(TrailDamageCheckCatch);

void TrailDamageCheckCatch::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_DecreaseSpeed", m_DecreaseSpeed)("m_DamageTime", m_DamageTime)("m_DamageRadius",
                                                                          m_DamageRadius);
}

void TrailDamageCheckCatch::Init(float duration, int64_t damage, float damageRadius,
                                 float decreaseSpeed, Ref<Object> owner) {
  m_DamageLayer = LayerMask::Of("Player");
  m_Owner = std::move(owner);
  // A pooled area keeps an earlier slow when this one brings none.
  if (decreaseSpeed != 0) m_DecreaseSpeed = decreaseSpeed;
  m_Duration = duration;
  m_DamageRadius = damageRadius;
  m_Damage = damage;
  // The place is fixed here, so the object must be in position before Init; moving it later
  // doesn't move the area.
  m_CheckPosition = position();
  // Both clocks start equal, so the first tick waits a full interval instead of hitting at once.
  m_LastDamageTime = m_Duration;
}

void TrailDamageCheckCatch::PutOutAllOf(const Object& owner) {
  for (const Ref<TrailDamageCheckCatch>& area : scenes::FindComponents<TrailDamageCheckCatch>()) {
    // Only runs the clock out; the area's next FixedUpdate returns it to the pool before it can
    // tick again.
    if (area->m_Owner.get() == &owner) area->m_Duration = 0;
  }
}

void TrailDamageCheckCatch::FixedUpdate() {
  m_Duration -= Time::delta();
  if (m_Duration <= 0) {
    ObjectPool::Instance().Destroy(&object(), object().name());
    return;
  }
  // m_Duration counts down, so the difference is the time since the last tick. With a duration of
  // 3 and an m_DamageTime of 0.5, the first tick comes once less than 2.5 is left.
  if (m_LastDamageTime - m_Duration > m_DamageTime) Tick();
}

void TrailDamageCheckCatch::Tick() {
  m_LastDamageTime = m_Duration;
  m_DamageTargets =
      Physics::Instance().OverlapSphere(m_CheckPosition, m_DamageRadius, m_DamageLayer);
  for (const Ref<Collider>& collider : m_DamageTargets) {
    if (!collider) continue;
    const Ref<RoleController> role = collider->object().GetComponent<RoleController>();
    if (!role) continue;
    if (m_DecreaseSpeed != 0) role->SlowDownBySpeed(kDamageWindow, m_DecreaseSpeed);
    role->ContinuousDamage(kDamageWindow, m_Damage);
  }
}

}  // namespace muster
