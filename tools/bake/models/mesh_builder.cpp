/*
 * Turns polygons into flat-shaded triangles and thins them out afterwards. Face settles which way
 * a polygon looks and hands it to OrientedFace, which gives it corners of its own with one normal
 * and one colour, and has Triangulate cut it. DropHiddenFaces and DropFacingDown choose the
 * triangles to lose and leave the removal to KeepTriangles, which renumbers corners and part
 * starts together. A part is begun before its faces are added, and hidden faces can be judged only
 * once the parts stand in their final places, because the test compares positions.
 */
#include "bake/models/mesh_builder.h"

#include <algorithm>

namespace muster::bake {
namespace {

/// Corners closer than this are one.
constexpr float kSamePoint = 1e-5f;

// Compares a corner with the last one kept, so a point that the outline comes back to later stays
// in. The last corner also neighbours the first, hence the trimming at the end: A, B, B, C, A
// becomes A, B, C.
std::vector<Vec3> DistinctCorners(std::span<const Vec3> corners) {
  std::vector<Vec3> distinct;
  for (const Vec3& corner : corners) {
    if (distinct.empty() || Distance(distinct.back(), corner) > kSamePoint) {
      distinct.push_back(corner);
    }
  }
  while (distinct.size() > 1 && Distance(distinct.front(), distinct.back()) <= kSamePoint) {
    distinct.pop_back();
  }
  return distinct;
}

/// How far outside a face's plane a point may lie and still be on it, and how far a face is lifted
/// off its own plane before it is asked whether another part holds it: a face that only touches
/// another part's face from outside, looking the same way, stays.
constexpr float kOnSurface = 2e-4f;
// Ten times kOnSurface, so that the lift outweighs the tolerance. A face flush with another part's
// and looking the same way ends 0.002 outside a plane that forgives 0.0002; one pressed against
// that part from outside is lifted into it and counts as held.
constexpr float kLift = 2e-3f;

/// The inside of a face's plane: `Dot(normal, point) <= offset`.
struct Plane {
  Vec3 normal;
  float offset;
};

// An empty list of planes holds any point, so callers must first rule out the one that stands for
// a part that is not convex.
bool Inside(std::span<const Plane> planes, const Vec3& point) {
  return std::ranges::all_of(planes, [&](const Plane& plane) {
    return Dot(plane.normal, point) <= plane.offset + kOnSurface;
  });
}

/// The planes of a part's faces when every corner of the part lies inside each of them, so that
/// the part is convex; otherwise none.
std::vector<Plane> ConvexHullPlanes(std::span<const BakedVertex> vertices,
                                    std::span<const uint32_t> triangles,
                                    std::span<const Vec3> corners) {
  std::vector<Plane> planes;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const BakedVertex& first = vertices[triangles[i]];
    planes.push_back({first.normal, Dot(first.normal, first.position)});
  }
  // A closed solid has at least four faces.
  if (planes.size() < 4) return {};
  for (const Vec3& corner : corners) {
    if (!Inside(planes, corner)) return {};
  }
  return planes;
}

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Works for either winding, and counts a point on an edge as inside.
bool Inside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  const float ab = Cross2(b - a, point - a), bc = Cross2(c - b, point - b);
  const float ca = Cross2(a - c, point - c);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

/// Cuts a simple polygon into triangles that run the same way round as it does.
std::vector<uint32_t> Triangulate(std::span<const Vec3> corners, const Vec3& normal) {
  // The helper axis must not run along the normal, or the cross product would vanish and leave u
  // without a direction.
  const Vec3 across = std::abs(normal.x) < 0.9f ? kRight : kUp;
  const Vec3 u = Normalized(Cross(across, normal)), v = Cross(normal, u);
  std::vector<Vec2> flat;
  for (const Vec3& corner : corners) flat.emplace_back(Dot(corner, u), Dot(corner, v));
  float area = 0;
  // Twice the signed area. Its sign tells which way a convex corner turns in this flat view.
  for (size_t i = 0; i < flat.size(); ++i) area += Cross2(flat[i], flat[(i + 1) % flat.size()]);

  std::vector<uint32_t> left(corners.size()), triangles;
  for (uint32_t i = 0; i < left.size(); ++i) left[i] = i;
  while (left.size() > 3) {
    bool cut = false;
    for (size_t i = 0; i < left.size() && !cut; ++i) {
      const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i];
      const uint32_t c = left[(i + 1) % left.size()];
      // A corner that bends against the outline's sense, or not at all, is no ear.
      if (Cross2(flat[b] - flat[a], flat[c] - flat[b]) * area <= 0) continue;
      const bool empty = std::ranges::none_of(left, [&](uint32_t other) {
        return other != a && other != b && other != c &&
               Inside(flat[other], flat[a], flat[b], flat[c]);
      });
      if (!empty) continue;
      triangles.insert(triangles.end(), {a, b, c});
      left.erase(left.begin() + long(i));
      cut = true;
    }
    // A polygon that crosses itself has no ear left: fan out the rest.
    if (!cut) break;
  }
  // Covers the last three corners as well as a rest that could not be cut, so n corners give n - 2
  // triangles either way: five lose two ears and leave one triangle.
  for (size_t i = 1; i + 1 < left.size(); ++i) {
    triangles.insert(triangles.end(), {left[0], left[i], left[i + 1]});
  }
  return triangles;
}

/// A repeatable number from -1 to 1 for the nth face.
float FaceNoise(int face) {
  uint32_t x = uint32_t(face) * 0x9e3779b9u + 0x7f4a7c15u;
  x = (x ^ (x >> 16)) * 0x85ebca6bu;
  x = (x ^ (x >> 13)) * 0xc2b2ae35u;
  x ^= x >> 16;
  return float(x) / float(0xffffffffu) * 2 - 1;
}

}  // namespace

Vec3 PolygonNormal(std::span<const Vec3> corners) {
  Vec3 normal(0);
  // The unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0) sums to (0,0,2), twice its area along the
  // normal. Corners in a line do no harm, as no single corner decides the direction.
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3& a = corners[i];
    const Vec3& b = corners[(i + 1) % corners.size()];
    normal += Vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  }
  return Normalized(normal);
}

void MeshBuilder::Face(std::span<const Vec3> corners, const Vec3& outward, const Surface& surface) {
  std::vector<Vec3> distinct = DistinctCorners(corners);
  if (distinct.size() < 3) return;
  if (Dot(PolygonNormal(distinct), outward) < 0) std::ranges::reverse(distinct);
  OrientedFace(distinct, surface);
}

void MeshBuilder::OrientedFace(std::span<const Vec3> corners, const Surface& surface) {
  const std::vector<Vec3> distinct = DistinctCorners(corners);
  if (distinct.size() < 3) return;
  const Vec3 normal = PolygonNormal(distinct);
  // A polygon without area has no front. It also leaves faces_ as it was, so later faces keep
  // their noise.
  if (SqrLength(normal) == 0) return;
  const auto first = uint32_t(vertices_.size());
  // The noise hangs on how many faces came before, so a face put in early changes the shade of
  // those after it. With `vary` 0.1 the colour is scaled by 0.9 to 1.1.
  const Vec3 color = surface.color * (1 + surface.vary * FaceNoise(faces_));
  for (const Vec3& corner : distinct) {
    vertices_.push_back({corner, normal, color, surface.glow, surface.bone});
  }
  for (uint32_t index : Triangulate(distinct, normal)) indices_.push_back(first + index);
  ++faces_;
}

void MeshBuilder::Transform(size_t firstVertex, const Mat4& matrix) {
  // The inverse transpose keeps normals at right angles to their faces under uneven scaling; it
  // needs a matrix that can be inverted.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (size_t i = firstVertex; i < vertices_.size(); ++i) {
    vertices_[i].position = matrix * Vec4(vertices_[i].position, 1);
    vertices_[i].normal = Normalized(normalMatrix * vertices_[i].normal);
  }
  if (glm::determinant(glm::mat3(matrix)) >= 0) return;
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    // Looking at one corner is enough, since a triangle's corners come from one face and so lie on
    // the same side of `firstVertex`.
    if (indices_[i] >= firstVertex) std::swap(indices_[i + 1], indices_[i + 2]);
  }
}

void MeshBuilder::Append(const MeshBuilder& other) {
  // Must come before the indices are appended, because their count is still the shift that the
  // other builder's starts need.
  for (size_t start : other.partStarts_) partStarts_.push_back(indices_.size() + start);
  const auto offset = uint32_t(vertices_.size());
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
  for (uint32_t index : other.indices_) indices_.push_back(offset + index);
  faces_ += other.faces_;
}

void MeshBuilder::DropFacingDown(float lowest) {
  // Every corner of a flat face carries the face's normal.
  KeepTriangles([&](size_t i) { return vertices_[indices_[i]].normal.y >= lowest; });
}

void MeshBuilder::DropHiddenFaces() {
  struct Part {
    size_t begin, end;
    int bone;
    std::vector<Plane> planes;  ///< empty unless the part is convex
    Vec3 low{1e30f}, high{-1e30f};
  };
  std::vector<Part> parts;
  for (size_t k = 0; k < partStarts_.size(); ++k) {
    const size_t end = k + 1 < partStarts_.size() ? partStarts_[k + 1] : indices_.size();
    // An empty part has no first corner to take the bone from.
    if (end <= partStarts_[k]) continue;
    Part& part =
        parts.emplace_back(Part{partStarts_[k], end, vertices_[indices_[partStarts_[k]]].bone});
    std::vector<Vec3> corners;
    for (size_t i = part.begin; i < part.end; ++i)
      corners.push_back(vertices_[indices_[i]].position);
    for (const Vec3& corner : corners) {
      part.low = glm::min(part.low, corner);
      part.high = glm::max(part.high, corner);
    }
    part.planes = ConvexHullPlanes(
        std::span(vertices_), std::span(indices_).subspan(part.begin, end - part.begin), corners);
  }
  // One other part must hold all three lifted corners; being convex, it then holds the whole
  // triangle. A triangle covered by two parts jointly stays. Two equal boxes in one place both
  // keep their faces, as the lift takes each face out of the other box.
  const auto hidden = [&](size_t triangle, const Part& own) {
    const Vec3 lift = vertices_[indices_[triangle]].normal * kLift;
    return std::ranges::any_of(parts, [&](const Part& other) {
      if (&other == &own || other.bone != own.bone || other.planes.empty()) return false;
      for (size_t corner = triangle; corner < triangle + 3; ++corner) {
        const Vec3 point = vertices_[indices_[corner]].position + lift;
        // The box test is a cheap way out before the planes are tried.
        if (glm::any(glm::lessThan(point, other.low - kOnSurface)) ||
            glm::any(glm::greaterThan(point, other.high + kOnSurface)) ||
            !Inside(other.planes, point)) {
          return false;
        }
      }
      return true;
    });
  };
  // Triangles added before the first part belong to none and stay. The verdicts are complete
  // before anything is removed, so the order of the parts does not matter.
  std::vector<bool> keep(indices_.size() / 3, true);
  for (const Part& part : parts) {
    for (size_t i = part.begin; i + 2 < part.end; i += 3) keep[i / 3] = !hidden(i, part);
  }
  KeepTriangles([&](size_t i) { return keep[i / 3]; });
}

void MeshBuilder::KeepTriangles(auto keep) {
  std::vector<uint32_t> kept, renumbered(vertices_.size(), UINT32_MAX);
  std::vector<BakedVertex> used;
  std::vector<size_t> starts;
  size_t part = 0;
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    // Several parts may start at the same index when some are empty, hence a loop. If a part of 36
    // indices loses one triangle, the next start moves from 36 to 33.
    while (part < partStarts_.size() && partStarts_[part] <= i) {
      starts.push_back(kept.size());
      ++part;
    }
    if (!keep(i)) continue;
    for (size_t corner = i; corner < i + 3; ++corner) {
      uint32_t& index = renumbered[indices_[corner]];
      if (index == UINT32_MAX) {
        index = uint32_t(used.size());
        used.push_back(vertices_[indices_[corner]]);
      }
      kept.push_back(index);
    }
  }
  while (part++ < partStarts_.size()) starts.push_back(kept.size());
  // Replaced only now, because `keep` and the loop read the old arrays.
  vertices_ = std::move(used);
  indices_ = std::move(kept);
  partStarts_ = std::move(starts);
}

}  // namespace muster::bake
