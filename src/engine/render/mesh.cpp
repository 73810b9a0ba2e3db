/*
 * Checks a mesh's triangles and works out the boxes that culling needs, one for the whole mesh and
 * one for each joint. `Set` computes them from the vertices, and `PosedExtent` later moves the
 * joint boxes instead of the vertices. `Load` takes its meshes from a `ModelData`.
 */
#include "engine/render/mesh.h"

#include "engine/data/resources.h"
#include "engine/render/model/model_data.h"
#include "engine/render/shared_corners.h"

namespace muster {

Extent Extent::Transformed(const Mat4& matrix) const {
  if (empty()) return {};
  const Vec3 middle = matrix * Vec4(center(), 1);
  Vec3 reach(0);
  // Each axis adds its column's absolute reach: a box of size (2, 1, 4) turned by 90 degrees about
  // y comes out as (4, 1, 2).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * size()[axis] / 2.0f;
  return {middle - reach, middle + reach};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, std::vector<Joint> joints,
           std::shared_ptr<Texture> texture)
    : joints_(std::move(joints)), texture_(std::move(texture)) {
  Set(std::move(vertices), std::move(indices));
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
  const size_t mark = path.find('#');
  const Asset<ModelData> model = TryLoad<ModelData>(path.substr(0, mark));
  if (!model) return nullptr;
  if (mark == std::string::npos) return model->WholeMesh();
  const int node = model->FindNode(path.substr(mark + 1));
  return node < 0 ? nullptr : model->nodes[node].mesh;
}

Extent Mesh::PosedExtent(std::span<const Mat4> pose) const {
  if (pose.empty()) return extent_;
  Extent extent;
  for (size_t i = 0; i < pose.size(); ++i) {
    // An unused joint's empty box would add its huge sentinel corners and swell the result.
    if (jointExtents_[i].empty()) continue;
    const Extent moved = jointExtents_[i].Transformed(pose[i]);
    extent.Add(moved.min);
    extent.Add(moved.max);
  }
  return extent;
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  // This check and the one on joints throw before a member is assigned, so a failed call leaves
  // the old geometry whole.
  if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
    throw Error("a triangle names a vertex that the mesh lacks");
  }
  Extent extent;
  std::vector<Extent> jointExtents(joints_.size());
  int jointsPerVertex = 0;
  for (const Vertex& vertex : vertices) {
    extent.Add(vertex.position);
    for (int slot = 0; slot < 4 && !joints_.empty(); ++slot) {
      if (vertex.weights[slot] == 0) continue;
      if (vertex.joints[slot] >= joints_.size()) throw Error("a vertex follows an unknown joint");
      jointExtents[vertex.joints[slot]].Add(vertex.position);
      // Counts up to the last slot in use: weights {128, 0, 127, 0} give 3.
      jointsPerVertex = std::max(jointsPerVertex, slot + 1);
    }
  }
  faceted_ = IsFaceted(vertices, indices);
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  extent_ = extent;
  jointExtents_ = std::move(jointExtents);
  jointsPerVertex_ = jointsPerVertex;
  MarkChanged();
}

}  // namespace muster
