#pragma once

#include <array>

#include "engine/render/bitmap.h"

namespace muster {

/// A corner of unlit geometry that is made anew each frame.
struct FlatVertex {
  Vec3 position{0};
  Vec2 uv{0};     ///< (0, 0) is the texture's top left
  Vec2 local{0};  ///< 0..1 across the shape, y up
  Rgba color;
  float additive = 0;  ///< 0 covers what is behind, 1 adds to it
  float progress = 0;  ///< the share of a particle's life that has passed
};

/// Bottom left, top left, top right, bottom right.
using Quad = std::array<FlatVertex, 4>;

/// The quad from `center` - `right` - `up` to `center` + `right` + `up`, showing the part of a
/// texture between the corners `uvMin` (top left) and `uvMax`.
inline Quad MakeQuad(const Vec3& center, const Vec3& right, const Vec3& up, Rgba color,
                     const Vec2& uvMin = Vec2(0), const Vec2& uvMax = Vec2(1)) {
  return {FlatVertex{center - right - up, {uvMin.x, uvMax.y}, {0, 0}, color},
          FlatVertex{center - right + up, uvMin, {0, 1}, color},
          FlatVertex{center + right + up, {uvMax.x, uvMin.y}, {1, 1}, color},
          FlatVertex{center + right - up, uvMax, {1, 0}, color}};
}

inline constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

}  // namespace muster
