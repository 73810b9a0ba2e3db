#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace muster {

/// A simple moving body: each physics step it moves its object by its velocity until a solid
/// collider stops it, and reports the touch with OnCollisionEnter and OnCollisionExit to both
/// sides. It feels no gravity and does not bounce. It needs a collider on its own object.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;
  void Fields(FieldList& field) override;

  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 velocity_{0};
  /// What it touched at the last step, by the colliders' ids.
  std::vector<Ref<Collider>> touching_;
};

}  // namespace muster
