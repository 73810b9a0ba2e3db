#pragma once

#include "engine/math/vector.h"

namespace muster {

/// An upright rectangle from its bottom left corner to its top right one.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  Vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return At(Vec2(0.5f)); }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }

  /// (0, 0) gives the bottom left corner and (1, 1) the top right one.
  Vec2 At(Vec2 share) const { return min + size() * share; }
  bool Contains(Vec2 point) const {
    return !empty() && point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace muster
