/*
 * Describes sphere, box and capsule volumes and keeps a Bullet shape for each. ScaledSize turns a
 * collider's dimensions and its object's world scale into one vector whose meaning depends on the
 * shape; Contains, bounding_box and RefreshShape all read it. Setters store the value and call
 * Reshape, which marks the body stale, and RefreshShape later builds the Bullet shape anew.
 * Enabling adds the collider to Physics, disabling removes it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"
#include "engine/physics/physics.h"

namespace muster {
namespace {

/// Bullet rounds convex corners by this much; small volumes get less, so that none turns inside
/// out.
constexpr float kMargin = 0.04f;

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);

// The derived part does not exist yet, so nothing here may depend on overrides such as ScaledSize;
// RefreshShape makes the Bullet shape later.
Collider::Collider(Shape shape) : shape_(shape), body_(std::make_unique<ColliderBody>(*this)) {}

Collider::~Collider() {
  // The derived part is already gone here, so Remove cannot rely on its overrides either.
  if (body_->inWorld) {
    if (Physics* physics = Physics::Find()) physics->Remove(*this);
  }
}

void Collider::Fields(FieldList& field) {
  Component::Fields(field);
  field("is_trigger", isTrigger_)("center", center_);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  Reshape();
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  Reshape();
}

Vec3 Collider::world_center() const { return object().TransformPoint(center_); }

bool Collider::Contains(Vec3 point) const {
  const Quat rotation = upright() ? kNoRotation : object().rotation();
  // The conjugate of a unit quaternion undoes the rotation, so the tests below run along the
  // volume's own axes.
  const Vec3 local = glm::conjugate(rotation) * (point - world_center());
  const Vec3 size = ScaledSize(glm::abs(object().world_scale()));
  switch (shape_) {
    case Shape::Sphere:
      return SqrLength(local) <= size.x * size.x;
    case Shape::Box:
      return std::abs(local.x) <= size.x && std::abs(local.y) <= size.y &&
             std::abs(local.z) <= size.z;
    case Shape::Capsule: {
      // A capsule is every point within the radius of a core segment; clamping along the axis
      // finds the segment's nearest point.
      Vec3 nearest{0};
      nearest[axis()] = std::clamp(local[axis()], -size.y, size.y);
      return SqrDistance(local, nearest) <= size.x * size.x;
    }
  }
  return false;
}

Collider::Box Collider::bounding_box() const {
  const Vec3 size = ScaledSize(glm::abs(object().world_scale()));
  Box box{world_center(), size, upright() ? kNoRotation : object().rotation()};
  switch (shape_) {
    case Shape::Sphere:
      box.halfExtents = Vec3(size.x);
      break;
    case Shape::Box:
      break;
    case Shape::Capsule:
      box.halfExtents = Vec3(size.x);
      // size.y reaches only to the centre of a cap, so the radius is added: 0.5 + 0.5 gives 1 for
      // a capsule of height 2.
      box.halfExtents[axis()] += size.y;
      break;
  }
  return box;
}

void Collider::Reshape() {
  body_->poseVersion = ~0u;
  // No ScaledSize yields -1 on all three axes, so the next RefreshShape cannot take the old shape
  // for current.
  body_->size = Vec3(-1);
}

void Collider::OnEnable() { Physics::Instance().Add(*this); }

void Collider::OnDisable() {
  if (Physics* physics = Physics::Find()) physics->Remove(*this);
}

void SphereCollider::Fields(FieldList& field) {
  Collider::Fields(field);
  field("radius", radius_);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

// A sphere stays round under uneven scale: radius 0.5 at scale (1, 3, 2) gives 1.5.
Vec3 SphereCollider::ScaledSize(Vec3 scale) const { return {radius_ * Largest(scale), 0, 0}; }

void BoxCollider::Fields(FieldList& field) {
  Collider::Fields(field);
  field("size", size_);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  Reshape();
}

Vec3 BoxCollider::ScaledSize(Vec3 scale) const { return glm::abs(size_) * scale * 0.5f; }

void CapsuleCollider::Fields(FieldList& field) {
  Collider::Fields(field);
  field("radius", radius_)("height", height_)("direction", direction_);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Reshape();
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
  direction_ = direction;
  Reshape();
}

Vec3 CapsuleCollider::ScaledSize(Vec3 scale) const {
  const int along = axis();
  const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  const float radius = std::abs(radius_) * across;
  // Half the distance between the cap centres: radius 0.5 with height 2 gives 0.5, while height
  // 0.6 would give -0.2 and is held at 0, which leaves a sphere.
  const float halfLength = std::max(0.0f, std::abs(height_) * scale[along] / 2 - radius);
  return {radius, halfLength, 0};
}

btTransform ColliderBody::CurrentTransform() const {
  const Quat rotation = owner->upright() ? kNoRotation : owner->object().rotation();
  return btTransform(ToBullet(rotation), ToBullet(owner->world_center()));
}

bool ColliderBody::RefreshShape() {
  const Vec3 wanted = owner->ScaledSize(glm::abs(owner->object().world_scale()));
  if (shape && wanted == size) return false;
  size = wanted;
  switch (owner->shape()) {
    case Collider::Shape::Sphere:
      shape = std::make_unique<btSphereShape>(wanted.x);
      break;
    case Collider::Shape::Box: {
      auto box = std::make_unique<btBoxShape>(ToBullet(wanted));
      const float smallest = std::min({wanted.x, wanted.y, wanted.z});
      // A smallest half extent of 0.05 gets a margin of 0.025; from 0.08 up it is the full 0.04.
      box->setMargin(std::min(kMargin, smallest / 2));
      shape = std::move(box);
      break;
    }
    case Collider::Shape::Capsule: {
      // Bullet measures a capsule's height between the cap centres, without the caps.
      const float length = wanted.y * 2;
      switch (owner->axis()) {
        case 0:
          shape = std::make_unique<btCapsuleShapeX>(wanted.x, length);
          break;
        case 2:
          shape = std::make_unique<btCapsuleShapeZ>(wanted.x, length);
          break;
        default:
          shape = std::make_unique<btCapsuleShape>(wanted.x, length);
      }
      break;
    }
  }
  // Replacing the shape destroyed the previous one, which the collision object still points to
  // until this call.
  object.setCollisionShape(shape.get());
  return true;
}

}  // namespace muster
