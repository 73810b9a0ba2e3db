#pragma once

// Inside the engine only: what the queries, the moves and the contact tests share.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/physics/collision_world.h"
#include "engine/scene/layers.h"

namespace muster {

/// Overlaps shallower than this are touches, not something to push out of.
constexpr float kPenetrationSlop = 1e-4f;

inline uint64_t Order(const Collider& collider) { return collider.id(); }

/// Bullet's trees misbehave on what is not a number: such queries and moves find nothing.
inline bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool Finite(float f) { return std::isfinite(f); }

inline bool Usable(const Collider* collider) { return collider && collider->active_and_enabled(); }

template <class T>
void SortByOrder(std::vector<T*>& colliders) {
  std::sort(colliders.begin(), colliders.end(),
            [](const T* a, const T* b) { return Order(*a) < Order(*b); });
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

inline std::vector<Ref<Collider>> ToRefs(const std::vector<Collider*>& colliders) {
  return {colliders.begin(), colliders.end()};
}

/// Gathers every collider that an overlap test touches, letting through only the `mask`.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(LayerMask mask, const btCollisionObject* probe) : mask(mask), probe(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* collider = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return Usable(collider) && mask.Has(collider->object().layer()) &&
           (!filter || filter(*collider));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const bool probeFirst = a->getCollisionObject() == probe;
    Collider* other = ColliderOf((probeFirst ? b : a)->getCollisionObject());
    if (!other) return 0;
    found.push_back(other);
    // The normal on the other side points at the probe.
    const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (probeFirst ? 1.0f : -1.0f);
    deepest = std::min(deepest, point.getDistance());
    if (point.getDistance() < -kPenetrationSlop) {
      push += normal * -point.getDistance();
    }
    return 0;
  }

  LayerMask mask;
  const btCollisionObject* probe;
  std::function<bool(const Collider&)> filter;
  std::vector<Collider*> found;
  Vec3 push{0};
  float deepest = 0;
};

}  // namespace muster
