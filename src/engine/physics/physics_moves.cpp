// Moves that sweep a volume and slide it along what blocks it.

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "engine/physics/collision_tests.h"
#include "engine/physics/physics.h"

namespace muster {
namespace {

/// A mover keeps this gap to what blocks it, so that the next sweep does not start in contact.
constexpr float kSkin = 0.01f;
constexpr int kMaxSlides = 4;
constexpr int kMaxPushOuts = 3;
/// A surface blocks a move only when the move goes into it by more than this cosine.
constexpr float kGrazing = 1e-3f;
/// Moves shorter than this are not made.
constexpr float kLeastMove = 1e-6f;

/// Keeps the hit of a sweep that goes into something, ignoring those it leaves or grazes.
struct SweepCollector : btCollisionWorld::ClosestConvexResultCallback {
  SweepCollector(const btVector3& from, const btVector3& to,
                 std::function<bool(const Collider&)> blocks)
      : ClosestConvexResultCallback(from, to),
        direction((to - from).normalized()),
        blocks(std::move(blocks)) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* collider = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return Usable(collider) && blocks(*collider);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(direction) > -kGrazing) return 1;
    result.m_hitNormalLocal = normal;
    return ClosestConvexResultCallback::addSingleResult(result, true);
  }

  btVector3 direction;
  std::function<bool(const Collider&)> blocks;
};

}  // namespace

bool Physics::Blocks(const Collider& mover, const Collider& other) const {
  if (other.is_trigger() || !CanTouch(mover, other)) return false;
  return !(dynamic_cast<const CharacterController*>(&mover) &&
           dynamic_cast<const CharacterController*>(&other));
}

Vec3 Physics::Slide(Collider& mover, Vec3 motion, bool& blocked,
                    std::vector<Ref<Collider>>* touched) {
  Sync();
  ColliderBody& body = *mover.body_;
  const btTransform start = body.object.getWorldTransform();
  btTransform place = start;
  const auto blocks = [this, &mover](const Collider& other) { return Blocks(mover, other); };
  const auto note = [touched](Collider* collider) {
    if (touched &&
        std::find(touched->begin(), touched->end(), Ref<Collider>(collider)) == touched->end()) {
      touched->push_back(collider);
    }
  };

  // Out of anything that it stands in, such as an obstacle that appeared on top of it.
  for (int i = 0; i < kMaxPushOuts; ++i) {
    btCollisionObject probe;
    probe.setCollisionShape(body.shape.get());
    probe.setWorldTransform(place);
    OverlapCollector overlaps(kAllLayers, &probe);
    overlaps.filter = blocks;
    world_->world.contactTest(&probe, overlaps);
    for (Collider* collider : overlaps.found) note(collider);
    if (overlaps.deepest >= -kPenetrationSlop) break;
    blocked = true;
    place.setOrigin(place.getOrigin() +
                    ToBullet(overlaps.push + Normalized(overlaps.push) * kSkin));
  }

  Vec3 remaining = motion;
  for (int i = 0; i < kMaxSlides && Length(remaining) > kLeastMove; ++i) {
    btTransform to = place;
    to.setOrigin(place.getOrigin() + ToBullet(remaining));
    SweepCollector sweep(place.getOrigin(), to.getOrigin(), blocks);
    world_->world.convexSweepTest(body.shape.get(), place, to, sweep);
    if (!sweep.hasHit()) {
      place = to;
      break;
    }
    blocked = true;
    note(ColliderOf(sweep.m_hitCollisionObject));
    const float length = Length(remaining);
    const Vec3 direction = remaining / length;
    const float advance = std::max(0.0f, sweep.m_closestHitFraction * length - kSkin);
    place.setOrigin(place.getOrigin() + ToBullet(direction * advance));
    const Vec3 normal = Normalized(FromBullet(sweep.m_hitNormalWorld));
    remaining -= direction * advance;
    remaining -= normal * Dot(remaining, normal);
  }
  return FromBullet(place.getOrigin() - start.getOrigin());
}

bool Physics::MoveCharacter(CharacterController& character, Vec3 motion) {
  if (!Finite(motion))
    throw Error("a character cannot move by {}, {}, {}", motion.x, motion.y, motion.z);
  if (!Usable(&character) || !character.body_ || !character.body_->inWorld) {
    character.object().MoveBy(motion);
    return false;
  }
  bool blocked = false;
  Vec3 made = Slide(character, motion, blocked, nullptr);
  // Without gravity a level move stays level, whatever the slides along the ground say.
  if (motion.y == 0) made.y = 0;
  if (made != Vec3(0)) character.object().MoveBy(made);
  SyncOne(character);
  return blocked;
}

}  // namespace muster
