#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw/quad.h"
#include "engine/render/draw/view.h"
#include "engine/render/mesh.h"

namespace muster {

class Material;
class ShaderValues;
class Texture;

/// See-through things are drawn by rising order, and within one order from far to near.
namespace draw_order {
constexpr int kShadows = -200;
constexpr int kGround = -100;
constexpr int kDefault = 0;
}  // namespace draw_order

/// How something is painted. What it points to must last until the frame is drawn.
struct Paint {
  const Material* material = nullptr;
  const Texture* texture = nullptr;      ///< takes the place of the material's _MainTex
  const ShaderValues* values = nullptr;  ///< take the place of the material's
  int order = draw_order::kDefault;

  /// Whether one draw call can serve both.
  bool Matches(const Paint& other) const;
};

/// One copy of a mesh.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  Paint paint;
  Mat4 matrix{1};
  Vec4 tint{1};
  float flash = 0;
  int firstJoint = -1;  ///< from `DrawQueue::AddJoints`; -1 draws the mesh unposed
  bool onScreen = true;
  bool castsShadow = false;
  /// No higher than a road and its kerbs: what stands on it hides it, and it hides nothing upright.
  bool lowLying = false;
  float depth = 0;
};

/// Triangles that are made anew each frame, in runs that are painted alike.
struct FlatGeometry {
  struct Run {
    Paint paint;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    float depth = 0;
  };

  /// Lengthens the last run if `mayJoin` and it is painted alike, and else begins a new one.
  void Add(std::span<const FlatVertex> corners, std::span<const uint32_t> triangles,
           const Paint& paint, float depth, bool mayJoin);

  std::vector<FlatVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
};

/// Collects what one view shows.
class DrawQueue {
 public:
  /// With a `sunDirection`, things off screen are kept for the shadows they cast into it.
  explicit DrawQueue(const View& view, std::optional<Vec3> sunDirection = {});

  const View& view() const { return view_; }
  bool has_shadows() const { return sunDirection_.has_value(); }

  /// Sets the draw's `onScreen`, `castsShadow` and `depth` from the box round it. False when
  /// neither it nor its shadow can be seen.
  bool Cull(MeshDraw& draw, const Extent& extent) const;
  void AddMesh(const MeshDraw& draw) { meshes_.push_back(draw); }
  /// Stores a pose for skinned meshes, and gives its `firstJoint`.
  int AddJoints(std::span<const Mat4> matrices);

  /// Unlit geometry in world space. Calls with the same paint and `anchor` in a row are kept
  /// together, in order; the anchor is the point by which they are sorted.
  void AddTriangles(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices,
                    const Paint& paint, const Vec3& anchor);
  /// Drops a quad that cannot be seen.
  void AddQuad(const Quad& quad, const Paint& paint, const Vec3& anchor);

  /// Puts opaque meshes that are painted alike side by side, and the rest in drawing order.
  void Sort();

  const std::vector<MeshDraw>& meshes() const { return meshes_; }
  const FlatGeometry& flat() const { return flat_; }
  /// Three rows for each joint.
  const std::vector<Vec4>& joint_rows() const { return jointRows_; }

 private:
  View view_;
  std::optional<Vec3> sunDirection_;
  std::vector<MeshDraw> meshes_;
  FlatGeometry flat_;
  std::vector<Vec4> jointRows_;
};

bool IsOpaque(const Paint& paint);

/// Whether a see-through mesh or run must be drawn before another.
bool DrawnBefore(const auto& a, const auto& b) {
  return a.paint.order != b.paint.order ? a.paint.order < b.paint.order : a.depth > b.depth;
}

}  // namespace muster
