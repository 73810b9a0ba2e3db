#pragma once

#include "engine/physics/collider.h"

namespace muster {

/// An upright capsule that its owner moves with `Move`: it slides along what blocks it and knows
/// no gravity. Only solid colliders that are not characters block it, so characters never block
/// each other; layer pairs switched off in `Physics` do not block either.
class CharacterController : public CapsuleCollider {
 public:
  /// Moves by `motion` as far as the way is free, sliding along obstacles. A disabled controller
  /// moves its object unhindered. Answers whether anything blocked the move.
  bool Move(Vec3 motion);

 protected:
  bool upright() const override { return true; }
  int axis() const override { return 1; }
};

}  // namespace muster
