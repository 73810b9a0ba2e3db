#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace muster {
class Object;
}

namespace muster::playtest {

class Playthrough;

/// Where a finger would tap the object: at its controls, or, for a thing of the 3D world with a
/// collider, where the main camera shows its middle when nothing covers it. None when it is
/// covered, hidden or lets touches through.
std::optional<Vec2> FingerPointOf(const Object& object);

/// Presses, moves and lets go through the real input path, a frame for each change, as a finger
/// does on the screen.
class Finger {
 public:
  explicit Finger(Playthrough& playthrough) : playthrough_(playthrough) {}

  void Tap(Vec2 point);
  /// Presses at `from`, moves by `offset` screen pixels (y up) over `seconds`, and lets go.
  void Drag(Vec2 from, Vec2 offset, float seconds);
  void Scroll(Vec2 at, float notches);

 private:
  Playthrough& playthrough_;
};

}  // namespace muster::playtest
