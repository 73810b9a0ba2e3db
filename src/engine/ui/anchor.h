#pragma once

#include "engine/data/fields.h"
#include "engine/ui/rect.h"

namespace muster {

/// A place in a rectangle: one of nine points, or from `Fill` on a span that stretches with it.
NAMED_ENUM(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight,
           Fill, TopEdge, BottomEdge, LeftEdge, RightEdge, Across, Down);

/// In shares of the rectangle; a point has no extent.
Rect SpanOf(Anchor anchor);
inline Vec2 PointOf(Anchor anchor) { return SpanOf(anchor).center(); }

/// Distances inward from the sides of a rectangle. In data: one number for all, [sides, ends], or
/// [left, top, right, bottom].
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 low() const { return {left, bottom}; }
  Vec2 high() const { return {right, top}; }
  Vec2 total() const { return low() + high(); }
  Rect Shrink(const Rect& rect) const { return {rect.min + low(), rect.max - high()}; }
};

DECLARE_FIELD_TRAITS(Insets);

}  // namespace muster
