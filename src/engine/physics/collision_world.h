#pragma once

// Inside the engine only: it includes Bullet.

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/collider.h"

namespace muster {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

/// Bullet's world, used for its trees, queries and sweeps only. It keeps no pairs: contacts are
/// found by contact tests, which see the true volumes where pairs would see only boxes.
struct CollisionWorld {
  struct NoPairs : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override {
      return false;
    }
  };

  CollisionWorld() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&noPairs); }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  NoPairs noPairs;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

/// A collider's Bullet side.
struct ColliderBody {
  explicit ColliderBody(Collider& owner) : owner(&owner) { object.setUserPointer(&owner); }

  /// The volume's pose as the object stands now.
  btTransform CurrentTransform() const;
  /// Makes the shape for the collider's current size, if that changed. Answers whether it did.
  bool RefreshShape();
  /// The volume's least half size: moves longer than this may skip over something thin.
  float thickness() const {
    return owner->shape() == Collider::Shape::Box ? std::min({size.x, size.y, size.z}) : size.x;
  }

  Collider* owner;
  std::unique_ptr<btConvexShape> shape;
  btCollisionObject object;
  Vec3 size{-1};
  bool inWorld = false;
  /// The object's pose version that `object` was last placed for.
  uint32_t poseVersion = ~0u;
  /// The count of trigger tests when the volume was last placed or reshaped: one placed before the
  /// last test has stood still since, and so has every contact that the test found for it.
  uint64_t placedAt = 0;
  /// Where the volume stood at the last physics step, for sweeping fast moves.
  btTransform stepTransform = btTransform::getIdentity();
  bool hasStepTransform = false;
};

inline Collider* ColliderOf(const btCollisionObject* object) {
  return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

}  // namespace muster
