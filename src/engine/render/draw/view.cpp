/*
 * Derives the viewer's axes, the world-to-clip matrix and six clipping planes once, on
 * construction; the visibility tests then need only dot products with those planes.
 */
#include "engine/render/draw/view.h"

#include <algorithm>

namespace muster {

View::View(const Vec3& position, const Quat& rotation, const Mat4& projection)
    : position_(position),
      right_(rotation * Vec3(1, 0, 0)),
      up_(rotation * Vec3(0, 1, 0)),
      forward_(rotation * Vec3(0, 0, 1)),
      matrix_(projection *
              Compose(glm::conjugate(rotation) * -position, glm::conjugate(rotation), Vec3(1))),
      orthographic_(projection[3][3] != 0) {
  const Mat4 rows = glm::transpose(matrix_);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside when -w <= x <= w, and likewise for y and z, so the sum and the difference
    // of these rows are both at least 0 there.
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
  // Unit normals make the dot products distances in world units, comparable with a radius.
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool View::Sees(const Vec3& center, float radius) const {
  return std::ranges::all_of(
      planes_, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool View::SeesBox(const Vec3& center, const Vec3& halfSize) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // The box's reach along the normal: (0.6, 0.8, 0) with half size (5, 1, 2) gives 3.8.
    return glm::dot(plane, Vec4(center, 1)) >= -glm::dot(glm::abs(Vec3(plane)), halfSize);
  });
}

Vec3 View::ToViewer(const Vec3& point) const {
  return orthographic_ || point == position_ ? -forward_ : glm::normalize(position_ - point);
}

Vec3 View::Unproject(const Vec3& point) const {
  const glm::dvec4 world = glm::inverse(glm::dmat4(matrix_)) * glm::dvec4(point, 1);
  return Vec3(world / world.w);
}

}  // namespace muster
