// The queries: overlaps and rays, as the objects stand at the moment of the call.

#include <algorithm>

#include "engine/physics/collision_tests.h"
#include "engine/physics/physics.h"

namespace muster {
namespace {

/// Rays of unbounded length stop here, far beyond any arena.
constexpr float kLongestRay = 10000;

// Decides which colliders a ray may hit, before Bullet tests their exact shapes. One that holds
// the origin, even on its surface, is left out, so a ray cast from inside a collider passes out of
// it.
struct RayFilter {
  LayerMask mask;
  Vec3 origin;

  bool operator()(btBroadphaseProxy* proxy) const {
    const Collider* collider = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return Usable(collider) && mask.Has(collider->object().layer()) && !collider->Contains(origin);
  }
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, const RayFilter& filter)
      : ClosestRayResultCallback(from, to), filter(filter) {}
  // This replaces Bullet's own check of collision groups, so the layer mask decides instead.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter(proxy); }
  // Held by value, because the callers pass a temporary.
  RayFilter filter;
};

struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
  AllRays(const btVector3& from, const btVector3& to, const RayFilter& filter)
      : AllHitsRayResultCallback(from, to), filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter(proxy); }
  RayFilter filter;
};

}  // namespace

std::vector<Ref<Collider>> Physics::AllColliders() {
  std::vector<Collider*> all = colliders_;
  // The list is in order of registration, where a collider that was switched off and on again
  // comes last. Sorting by id puts it back in its place.
  SortByOrder(all);
  return ToRefs(all);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  if (!Finite(center) || !Finite(radius)) return {};
  Sync();
  // A negative radius is treated as zero.
  btSphereShape sphere(std::max(radius, 0.0f));
  // The probe is not added to the world and carries no collider; it and its shape live just for
  // this call.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  OverlapCollector collector(Resolve(mask), &probe);
  world_->world.contactTest(&probe, collector);
  // The collector notes a collider once for each contact point, so the sort also drops the
  // repeats.
  SortByOrder(collector.found);
  return ToRefs(collector.found);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                               LayerMask mask) {
  if (!Finite(center) || !Finite(halfExtents)) return {};
  Sync();
  // The sign of a half size does not matter: (-1, 2, 3) gives the same box as (1, 2, 3).
  const Vec3 half = glm::abs(halfExtents);
  btBoxShape box(ToBullet(half));
  // Bullet takes the margin off the inside of the box, so it must stay below the least half size.
  // A half size of 0.02 gets a margin of 0.01, while one of 1 gets 0.04.
  box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) / 2));
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  probe.setWorldTransform(btTransform(ToBullet(rotation), ToBullet(center)));
  OverlapCollector collector(Resolve(mask), &probe);
  world_->world.contactTest(&probe, collector);
  SortByOrder(collector.found);
  return ToRefs(collector.found);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask mask) {
  const Vec3 unit = Normalized(direction);
  // Written as a negated comparison so that a distance that is not a number is refused too.
  // Infinity passes and is cut to the longest ray below.
  if (unit == Vec3(0) || !(maxDistance > 0) || !Finite(origin) || !Finite(unit)) {
    return std::nullopt;
  }
  Sync();
  const float length = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * length);
  ClosestRay ray(from, to, RayFilter{Resolve(mask), origin});
  world_->world.rayTest(from, to, ray);
  if (!ray.hasHit()) return std::nullopt;
  Collider* collider = ColliderOf(ray.m_collisionObject);
  // The fraction runs along the shortened ray, so 0.25 of a ray 40 long is a distance of 10.
  return RaycastHit{collider, FromBullet(ray.m_hitPointWorld),
                    Normalized(FromBullet(ray.m_hitNormalWorld)),
                    ray.m_closestHitFraction * length};
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            LayerMask mask) {
  const Vec3 unit = Normalized(direction);
  if (unit == Vec3(0) || !(maxDistance > 0) || !Finite(origin) || !Finite(unit)) return {};
  Sync();
  const float length = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * length);
  AllRays rays(from, to, RayFilter{Resolve(mask), origin});
  world_->world.rayTest(from, to, rays);

  std::vector<RaycastHit> hits;
  for (int i = 0; i < rays.m_collisionObjects.size(); ++i) {
    Collider* collider = ColliderOf(rays.m_collisionObjects[i]);
    const float distance = rays.m_hitFractions[i] * length;
    auto same = std::find_if(hits.begin(), hits.end(),
                             [&](const RaycastHit& hit) { return hit.collider.get() == collider; });
    // Bullet may report one collider several times. The nearest report wins: 7 followed by 4
    // leaves 4, in the place the first one took.
    if (same != hits.end() && same->distance <= distance) continue;
    RaycastHit hit{collider, FromBullet(rays.m_hitPointWorld[i]),
                   Normalized(FromBullet(rays.m_hitNormalWorld[i])), distance};
    if (same != hits.end()) {
      *same = hit;
    } else {
      hits.push_back(hit);
    }
  }
  // Hits at equal distance keep the order in which their colliders were first reported.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

}  // namespace muster
