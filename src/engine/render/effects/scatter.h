#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace muster {

/// Repeatable numbers for looks alone, which must not use up the game's random source.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 0x9e3779b9u) {}

  /// From 0 up to 1.
  float Next() {
    uint32_t bits = state_ += 0x6d2b79f5u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return float((bits ^ bits >> 16) >> 8) / float(1 << 24);
  }
  float Within(Vec2 range) { return LerpUnclamped(range.x, range.y, Next()); }
  /// From -1 to 1 on each axis.
  Vec3 InCube() { return Vec3{Next(), Next(), Next()} * 2.0f - 1.0f; }

 private:
  uint32_t state_;
};

}  // namespace muster
