/*
 * Keeps each object's local pose and derives the world pose from it on demand. Setters store local
 * values and mark the subtree stale; the next read recomputes through the parents. World setters
 * convert into the parent's space and then go through the local ones, so both kinds share the same
 * marking.
 */
#include "engine/scene/object.h"

#include "engine/scene/lifecycle.h"

namespace muster {
namespace {

/// Divides axis by axis; an axis of zero scale gives 0.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
  Vec3 result{0};
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) result[axis] = value[axis] / scale[axis];
  }
  return result;
}

}  // namespace

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
  // Refuses a move that would close the tree into a loop, before anything has changed.
  if (parent && parent->IsChildOf(*this)) {
    throw Error("{} cannot become a child of its own descendant {}", path(), parent->path());
  }
  // Taken before the release, because the world pose is worked out through the old parent.
  const Vec3 position = this->position();
  const Quat rotation = this->rotation();
  const Vec3 scale = world_scale();
  std::unique_ptr<Object> self = Lifecycle::Release(*this);
  if (parent) {
    Lifecycle::AdoptAsChild(*parent, std::move(self));
  } else if (is_template()) {
    Lifecycle::AdoptDetached(std::move(self));
  } else {
    Lifecycle::AdoptAsRoot(std::move(self));
  }
  if (keepWorldPose) {
    // World values become local to the new parent: a world scale of 6 under a parent scale of 2
    // gives a local scale of 3.
    const Vec3 parentScale = parent ? parent->world_scale() : Vec3(1);
    SetLocalPose(parent ? parent->InverseTransformPoint(position) : position,
                 parent ? glm::conjugate(parent->rotation()) * rotation : rotation,
                 DivideByScale(scale, parentScale));
  }
  // Needed when the local pose is kept, as the same local values mean another world pose under
  // another parent.
  MarkPoseStale();
  Lifecycle::NotifyParentChanged(*this, keepWorldPose);
  Lifecycle::RefreshActivity(*this);
}

void Object::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkPoseStale();
}

void Object::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  localPosition_ = position;
  localRotation_ = glm::normalize(rotation);
  localScale_ = scale;
  MarkPoseStale();
}

Quat Object::rotation() const {
  if (poseStale_) RefreshPose();
  return worldRotation_;
}

Vec3 Object::world_scale() const {
  Vec3 scale = localScale_;
  // Multiplies axis by axis up to the root and ignores rotations, so it is not cached with the
  // matrix.
  for (const Object* above = parent_; above; above = above->parent_) scale *= above->localScale_;
  return scale;
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's rotation, which holds only for unit quaternions; hence the
  // normalizing elsewhere.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::SetForward(Vec3 direction) {
  // A zero vector has no direction, so the rotation stays as it is.
  if (SqrLength(direction) == 0) return;
  SetRotation(LookRotation(direction));
}

void Object::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = point - position();
  if (SqrLength(direction) == 0) return;
  SetRotation(LookRotation(direction, up));
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  const Quat turned = turn * rotation();
  // Turns the offset from the point, then the object by the same amount: at (1, 0, 0), half a turn
  // about the y axis through the origin leads to (-1, 0, 0).
  SetPosition(point + turn * (position() - point));
  SetRotation(turned);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  // Undoing each level in turn stays exact where a matrix inverse would fail at zero scale.
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes position, then rotation, then scale. With no rotation, position 10 and scale 2, a world
  // value of 16 gives (16 - 10) / 2 = 3.
  return DivideByScale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Object::MarkPoseStale() {
  // A fresh pose implies fresh ancestors, so a stale object has only stale descendants.
  if (poseStale_) return;
  poseStale_ = true;
  for (const std::unique_ptr<Object>& child : ownedChildren_) child->MarkPoseStale();
}

void Object::RefreshPose() const {
  const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // Reading the parent's rotation refreshes a stale parent too, which keeps the rule that a
    // fresh object has fresh ancestors.
    worldMatrix_ = parent_->world_matrix() * local;
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
  } else {
    worldMatrix_ = local;
    worldRotation_ = localRotation_;
  }
  poseStale_ = false;
  // Counts recomputations, not changes: three setter calls followed by one read add 1.
  ++poseVersion_;
}

}  // namespace muster
