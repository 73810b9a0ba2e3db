#pragma once

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu_resource.h"

namespace muster {

class Texture;

/// An axis-aligned box; empty until a point is added.
struct Extent {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Add(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  /// The box round this one once it is moved by `matrix`.
  Extent Transformed(const Mat4& matrix) const;
};

/// A corner of a mesh. Lit shaders read the colour's alpha as glow, flat ones as opacity.
struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Rgba color;
  std::array<uint8_t, 4> joints{};
  std::array<uint8_t, 4> weights{255, 0, 0, 0};
};

/// A bone that a skinned mesh follows.
struct Joint {
  std::string name;
  Mat4 inverseBind{1};
};

/// Triangles, whose front is the side from which their corners run clockwise.
class Mesh : public GpuResource {
 public:
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<Joint> joints = {},
       std::shared_ptr<Texture> texture = nullptr);

  /// "Model/Car" is all of that model as one mesh; "Model/Car#wheel" is one node's mesh.
  static std::shared_ptr<Mesh> Load(const std::string& path);

  /// Replaces the geometry. Throws on an index or a joint that is out of range.
  void Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Joint>& joints() const { return joints_; }
  /// The picture that came with the model file, if any.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Extent& extent() const { return extent_; }
  /// A box that holds the mesh whatever these matrices of its joints do to it.
  Extent PosedExtent(std::span<const Mat4> pose) const;
  /// The most joints that move any one vertex; 0 for a rigid mesh.
  int joints_per_vertex() const { return jointsPerVertex_; }
  /// Whether each triangle's corners share one normal (see `IsFaceted`).
  bool faceted() const { return faceted_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Joint> joints_;
  std::shared_ptr<Texture> texture_;
  Extent extent_;
  std::vector<Extent> jointExtents_;  ///< of the vertices that each joint moves
  int jointsPerVertex_ = 0;
  bool faceted_ = false;
};

}  // namespace muster
