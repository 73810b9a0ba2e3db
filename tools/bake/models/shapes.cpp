/*
 * Builds boxes, turned profiles and extruded outlines as flat faces in a MeshBuilder. Faces are
 * passed as corner points with a rough outward direction, since the order of the corners does not
 * tell which side is out. The profile functions only make outlines for AddLathe, which turns them
 * round the y axis and closes open ends.
 */
#include "bake/models/shapes.h"

#include <array>
#include <numbers>

namespace muster::bake {
namespace {

Vec3 Center(std::span<const Vec3> points) {
  Vec3 sum(0);
  for (const Vec3& point : points) sum += point;
  return sum / float(std::max<size_t>(points.size(), 1));
}

/// The corner of a bevelled box nearest to `corner` (each axis -1 or 1) on the face across `axis`.
Vec3 BevelCorner(const BoxShape& box, glm::ivec3 corner, int axis) {
  const Vec3 half = box.size / 2.0f;
  Vec3 point;
  for (int i = 0; i < 3; ++i) {
    // The inset stops at half the size, so corners from opposite sides can meet but never cross. A
    // box of size 2 with a bevel of 0.25 has its corner on the +x face at (1, 0.75, 0.75).
    const float inset = i == axis ? 0 : std::min(box.bevel, half[i]);
    point[i] = float(corner[i]) * (half[i] - inset);
  }
  // Runs from 0 at the bottom to 1 at the top, so bevelled corners stay on the sloping sides. At y
  // = 0.75 in a box 2 high it is 0.875, and a taper of 0.5 then scales by 0.5625. A box without
  // height counts as all top.
  const float rise = box.size.y > 0 ? point.y / box.size.y + 0.5f : 1;
  point.x = point.x * glm::mix(1.0f, box.taper.x, rise) + box.shift.x * rise;
  point.z = point.z * glm::mix(1.0f, box.taper.y, rise) + box.shift.y * rise;
  return point;
}

/// Both signs of the two axes that are not `axis`, in order round a square.
std::array<glm::ivec3, 4> CornersAcross(int axis, int sign) {
  // The other two axes follow in turn: for axis 1 they are z and then x.
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  std::array<glm::ivec3, 4> corners;
  const std::array<glm::ivec2, 4> square{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  for (size_t i = 0; i < 4; ++i) {
    corners[i][axis] = sign;
    corners[i][u] = square[i].x;
    corners[i][v] = square[i].y;
  }
  return corners;
}

void FaceFrom(MeshBuilder& builder, std::span<const Vec3> corners, const Vec3& center,
              const Surface& surface) {
  builder.Face(corners, Center(corners) - center, surface);
}

}  // namespace

void AddBox(MeshBuilder& builder, const BoxShape& box, const Surface& surface) {
  // With corner (0, 0, 0) this is the point at half height, already moved by the taper and shift.
  // Directions from it to the middle of a face point outward.
  const Vec3 center = BevelCorner(box, {0, 0, 0}, 0);
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign : {-1, 1}) {
      std::array<Vec3, 4> face;
      const auto corners = CornersAcross(axis, sign);
      for (size_t i = 0; i < 4; ++i) face[i] = BevelCorner(box, corners[i], axis);
      FaceFrom(builder, face, center, surface);
    }
  }
  if (box.bevel <= 0) return;
  // The cut edges: one between each pair of neighbouring faces.
  for (int a = 0; a < 3; ++a) {
    // The edge between a face across `a` and one across `b` runs along `w`.
    const int b = (a + 1) % 3, w = (a + 2) % 3;
    for (int signA : {-1, 1}) {
      for (int signB : {-1, 1}) {
        glm::ivec3 low(0), high(0);
        low[a] = high[a] = signA;
        low[b] = high[b] = signB;
        low[w] = -1;
        high[w] = 1;
        // Both points on one face come first, then those on the other in reverse, so the outline
        // goes round the strip without crossing itself.
        const std::array<Vec3, 4> face{BevelCorner(box, low, a), BevelCorner(box, high, a),
                                       BevelCorner(box, high, b), BevelCorner(box, low, b)};
        FaceFrom(builder, face, center, surface);
      }
    }
  }
  for (int x : {-1, 1}) {
    for (int y : {-1, 1}) {
      for (int z : {-1, 1}) {
        // The same corner as seen from its three faces gives the small triangle that closes the
        // cut.
        const std::array<Vec3, 3> face{BevelCorner(box, {x, y, z}, 0),
                                       BevelCorner(box, {x, y, z}, 1),
                                       BevelCorner(box, {x, y, z}, 2)};
        FaceFrom(builder, face, center, surface);
      }
    }
  }
}

void AddLathe(MeshBuilder& builder, const LatheShape& lathe, const Surface& surface) {
  const std::vector<Vec2>& profile = lathe.profile;
  const int segments = std::max(lathe.segments, 3);
  const auto around = [&](Vec2 point, int segment) {
    const float angle = (lathe.angle + 360.0f * float(segment) / float(segments)) * kDegToRad;
    return Vec3(point.x * std::cos(angle) * lathe.scale.x, point.y,
                point.x * std::sin(angle) * lathe.scale.y);
  };
  for (size_t j = 0; j + 1 < profile.size(); ++j) {
    const Vec2 from = profile[j], to = profile[j + 1];
    // An edge going up, from (1, 0) to (1, 1), gives (1, 0), away from the axis. The same edge
    // going down gives (-1, 0), which is right for the inside of a pipe.
    const Vec2 side(to.y - from.y, from.x - to.x);  // outward in the profile's plane
    for (int i = 0; i < segments; ++i) {
      const float middle = (lathe.angle + 360.0f * (float(i) + 0.5f) / float(segments)) * kDegToRad;
      // Stretching the round tilts its normals the opposite way, hence the division by the scale,
      // which must not be 0.
      const Vec3 outward(side.x * std::cos(middle) / lathe.scale.x, side.y,
                         side.x * std::sin(middle) / lathe.scale.y);
      // Where a profile point lies on the axis, two of these corners coincide and the face is
      // really a triangle.
      const std::array<Vec3, 4> face{around(from, i), around(from, i + 1), around(to, i + 1),
                                     around(to, i)};
      builder.Face(face, outward, surface);
    }
  }
  // Ends that stop short of the axis get flat caps.
  const auto cap = [&](Vec2 end, float facing) {
    if (end.x <= 0) return;
    std::vector<Vec3> ring;
    ring.reserve(size_t(segments));
    for (int i = 0; i < segments; ++i) ring.push_back(around(end, i));
    builder.Face(ring, Vec3(0, facing, 0), surface);
  };
  // A profile that ends where it began, such as a pipe's, is closed already and gets no caps.
  if (profile.size() >= 2 && profile.front() != profile.back()) {
    cap(profile.front(), profile.front().y <= profile[1].y ? -1.0f : 1.0f);
    cap(profile.back(), profile.back().y >= profile[profile.size() - 2].y ? 1.0f : -1.0f);
  }
}

std::vector<Vec2> SphereProfile(int rings) {
  rings = std::max(rings, 2);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float angle = std::numbers::pi_v<float> * float(i) / float(rings);
    // The ends are set to exactly 0 because the sine of a rounded pi is not quite 0, and they must
    // lie on the axis. Two rings give (0, -1), (1, 0), (0, 1).
    profile.emplace_back(i == 0 || i == rings ? 0 : std::sin(angle), -std::cos(angle));
  }
  return profile;
}

std::vector<Vec2> CylinderProfile(float bottomRadius, float topRadius, float height, float bevel) {
  const float half = height / 2;
  bevel = std::min({bevel, half, std::max(bottomRadius, topRadius)});
  if (bevel <= 0) return {{0, -half}, {bottomRadius, -half}, {topRadius, half}, {0, half}};
  // How much the radius changes per unit of height, which keeps the bevel's outer points on the
  // cone's side. Radii 1 and 0.5 with height 2 and bevel 0.25 give -0.25, so the lower point has
  // the radius 0.9375 and the upper one 0.5625.
  const float slope = (topRadius - bottomRadius) / std::max(height, 1e-6f);
  return {{0, -half},
          {std::max(bottomRadius - bevel, 0.0f), -half},
          {bottomRadius + slope * bevel, -half + bevel},
          {topRadius - slope * bevel, half - bevel},
          {std::max(topRadius - bevel, 0.0f), half},
          {0, half}};
}

std::vector<Vec2> TubeProfile(float outerRadius, float innerRadius, float height) {
  const float half = height / 2;
  // The first point is repeated at the end to mark the profile as closed for AddLathe.
  return {{innerRadius, -half},
          {outerRadius, -half},
          {outerRadius, half},
          {innerRadius, half},
          {innerRadius, -half}};
}

void AddExtrusion(MeshBuilder& builder, std::span<const Vec2> outline, float depth,
                  const Surface& surface) {
  const float half = depth / 2;
  // Twice the signed area; only its sign is used, which is positive for an anticlockwise outline.
  // The square (0, 0), (1, 0), (1, 1), (0, 1) gives 2.
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - a.y * b.x;
  }
  std::vector<Vec3> front, back;
  for (const Vec2& point : outline) {
    front.emplace_back(point, -half);
    back.emplace_back(point, half);
  }
  builder.Face(front, -kForward, surface);
  builder.Face(back, kForward, surface);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
    // Outward is to the right of an edge of an anticlockwise outline.
    const Vec2 outward = Vec2(b.y - a.y, a.x - b.x) * (area >= 0 ? 1.0f : -1.0f);
    const std::array<Vec3, 4> side{Vec3(a, -half), Vec3(b, -half), Vec3(b, half), Vec3(a, half)};
    builder.Face(side, Vec3(outward, 0), surface);
  }
}

}  // namespace muster::bake
