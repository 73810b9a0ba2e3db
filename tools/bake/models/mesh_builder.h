#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace muster::bake {

/// How a face is painted: an sRGB colour, a glow that lit shaders show unshaded, and the bone that
/// carries it (-1 for none).
struct Surface {
  Vec3 color{1};
  float glow = 0;
  int bone = -1;
  /// How much the brightness may differ from face to face, as a share.
  float vary = 0;
};

/// A corner of a baked mesh, in the engine's left-handed space.
struct BakedVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec3 color{1};
  float glow = 0;
  int bone = -1;
};

/// Collects flat-shaded faces: every face has corners of its own, so that the low-poly facets show.
class MeshBuilder {
 public:
  /// Adds a flat polygon with its corners in order round its edge, either way round: it is turned
  /// to face `outward`. Repeated corners are dropped; fewer than three add nothing.
  void Face(std::span<const Vec3> corners, const Vec3& outward, const Surface& surface);
  /// Adds a polygon that already faces the side from which its corners run clockwise.
  void OrientedFace(std::span<const Vec3> corners, const Surface& surface);

  /// Moves what was added from `first` on; a mirroring matrix keeps the faces' fronts outside.
  void Transform(size_t firstVertex, const Mat4& matrix);

  std::vector<BakedVertex>& vertices() { return vertices_; }
  const std::vector<BakedVertex>& vertices() const { return vertices_; }
  /// Three for each triangle, clockwise seen from its front.
  std::vector<uint32_t>& indices() { return indices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  size_t triangles() const { return indices_.size() / 3; }
  /// How many faces have been added, for variations from face to face.
  int faces() const { return faces_; }

  /// Appends another builder's triangles.
  void Append(const MeshBuilder& other);
  /// Starts a part: a closed shape on one bone, made of the faces added until the next part.
  void BeginPart() { partStarts_.push_back(indices_.size()); }
  /// Leaves out the triangles that lie inside a convex part on the same bone, and the corners
  /// they alone had: no camera sees them, however the bones turn.
  void DropHiddenFaces();
  /// Leaves out the triangles whose normal's y is below `lowest`, and the corners they alone had.
  void DropFacingDown(float lowest);

 private:
  std::vector<BakedVertex> vertices_;
  std::vector<uint32_t> indices_;
  int faces_ = 0;
  /// Where each part's triangles begin in `indices_`.
  std::vector<size_t> partStarts_;

  /// Keeps the triangles for which `keep(first index)` holds, and the corners they use.
  void KeepTriangles(auto keep);
};

/// The normal of a polygon, by Newell's method, for corners that run clockwise seen from it.
Vec3 PolygonNormal(std::span<const Vec3> corners);

}  // namespace muster::bake
