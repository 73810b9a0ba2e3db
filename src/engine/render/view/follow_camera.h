#pragma once

#include "engine/scene/component.h"

namespace muster {

/// Keeps its object at a distance behind a target, along the object's own forward axis, so that
/// turning the object swings it round the target. Without targets it leaves the object alone.
class FollowCamera : public Component {
 public:
  void Fields(FieldList& field) override;

  /// The first target is jumped to; later ones are glided to.
  void SetFollow(Ref<Object> target) { follow_ = target; }
  Ref<Object> follow() const { return follow_; }
  /// The object is turned to this target, unless it is the one followed, which is in view anyway.
  void SetLookAt(Ref<Object> target) { lookAt_ = target; }
  Ref<Object> look_at() const { return lookAt_; }

  float distance() const { return distance_; }
  void SetDistance(float distance) { distance_ = distance; }

  /// Seconds in which all but a hundredth of a lag is made up.
  float damping = 0.8f;
  /// From the target to the point in the middle of the picture.
  Vec3 offset{0};

 protected:
  void OnEnable() override;

 private:
  friend class FollowCameras;
  void Track();

  Ref<Object> follow_;
  Ref<Object> lookAt_;
  float distance_ = 48;
  bool hasFollowed_ = false;
};

}  // namespace muster
