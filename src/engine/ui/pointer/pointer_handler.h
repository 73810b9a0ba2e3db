#pragma once

#include "engine/math/vector.h"

namespace muster {

/// In screen pixels.
struct PointerEvent {
  /// Which finger; 0 for the mouse and the first finger down (`Pointer::id`).
  int pointerId = 0;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
};

/// A component that hears of the pointer. A touch goes to the graphic on top, and from there up the
/// tree to the first object that has such components.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every OnPointerDown: at the release, or when something else takes the drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Pressed and released on this object.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

/// A component that can be dragged. A drag goes up the tree to the first one that accepts it.
class DragHandler {
 public:
  virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// The pointer went down on it, or on anything inside it.
  virtual void OnTouched() {}
  /// Answers whether it used the turn.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

}  // namespace muster
