#pragma once

#include <array>

#include "engine/math/vector.h"

namespace muster {

/// Where a picture is taken from, and what fits into it.
class View {
 public:
  View(const Vec3& position, const Quat& rotation, const Mat4& projection);

  const Vec3& position() const { return position_; }
  const Vec3& right() const { return right_; }
  const Vec3& up() const { return up_; }
  const Vec3& forward() const { return forward_; }
  /// From the world to clip space.
  const Mat4& matrix() const { return matrix_; }

  bool Sees(const Vec3& center, float radius) const;
  /// Whether an axis-aligned box, given by its centre and half its size, reaches into the picture.
  /// Tighter than a ball round it for flat and long things, such as ground tiles.
  bool SeesBox(const Vec3& center, const Vec3& halfSize) const;
  /// How far in front of the viewer a point lies.
  float Depth(const Vec3& point) const { return glm::dot(point - position_, forward_); }
  /// The unit direction from a point to the viewer.
  Vec3 ToViewer(const Vec3& point) const;
  /// The point in the world for one in the cube -1..1 of the picture, z = -1 being nearest.
  Vec3 Unproject(const Vec3& point) const;
  bool orthographic() const { return orthographic_; }

 private:
  Vec3 position_, right_, up_, forward_;
  Mat4 matrix_;
  bool orthographic_;
  std::array<Vec4, 6> planes_;
};

}  // namespace muster
