/*
 * Loads a model and computes where its nodes are at a moment of a clip. `NodeMatrices` starts from
 * the rest poses, lets the clip's channels overwrite parts of them and chains nodes to their
 * parents; `JointMatrices` turns the result into what moves a skin. `WholeMesh` gives the model as
 * a single mesh, which it keeps for later calls.
 */
#include "engine/render/model/model_data.h"

#include "engine/data/resources.h"

namespace muster {
namespace {

int IndexOfName(const auto& items, std::string_view name) {
  const auto found =
      std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
  return found == items.end() ? -1 : int(found - items.begin());
}

std::shared_ptr<Mesh> MergeMeshes(const ModelData& model) {
  const std::vector<Mat4> matrices = model.NodeMatrices();
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::shared_ptr<Texture> texture;
  for (size_t node = 0; node < matrices.size(); ++node) {
    const Mesh* mesh = model.nodes[node].mesh.get();
    if (!mesh) continue;
    // Vertices of a skinned mesh are not placed by its node, so they are taken as they stand.
    const Mat4 matrix = mesh->joints().empty() ? matrices[node] : Mat4(1);
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (uint32_t index : mesh->indices()) indices.push_back(uint32_t(vertices.size()) + index);
    // A mirroring matrix turns triangles inside out; reversing the indices just added restores
    // them, as 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(matrix) < 0) {
      std::reverse(indices.end() - std::ssize(mesh->indices()), indices.end());
    }
    for (Vertex vertex : mesh->vertices()) {
      vertex.position = matrix * Vec4(vertex.position, 1);
      vertex.normal = Normalized(normalMatrix * vertex.normal);
      vertices.push_back(vertex);
    }
    if (!texture) texture = mesh->texture();
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::vector<Joint>(),
                                texture);
}

}  // namespace

void NodeChannel::Apply(float seconds, NodePose& pose) const {
  // A part without keys keeps its rest pose.
  if (!position.empty()) pose.position = position.Sample(seconds);
  if (!rotation.empty()) pose.rotation = rotation.Sample(seconds);
  if (!scale.empty()) pose.scale = scale.Sample(seconds);
}

std::shared_ptr<ModelData> ModelData::Load(const std::string& path) {
  const std::optional<std::string> bytes = resources::ReadBytes(path, ".glb");
  try {
    return bytes ? FromGlb(*bytes) : nullptr;
  } catch (const std::exception& error) {
    throw Error("model {}: {}", path, error.what());
  }
}

int ModelData::FindNode(std::string_view name) const { return IndexOfName(nodes, name); }
int ModelData::FindClip(std::string_view name) const { return IndexOfName(clips, name); }

std::vector<Mat4> ModelData::NodeMatrices(int clip, float seconds) const {
  std::vector<NodePose> poses;
  for (const ModelNode& node : nodes) poses.push_back(node.pose);
  if (clip >= 0) {
    for (const NodeChannel& channel : clips.at(clip).channels) {
      channel.Apply(seconds, poses[channel.node]);
    }
  }
  std::vector<Mat4> matrices(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    matrices[i] = poses[i].ToMatrix();
    // One pass is enough because a parent precedes its children, so its matrix is already
    // complete.
    if (nodes[i].parent >= 0) matrices[i] = matrices[nodes[i].parent] * matrices[i];
  }
  return matrices;
}

std::vector<Mat4> ModelData::JointMatrices(const Mesh& mesh,
                                           std::span<const Mat4> nodeMatrices) const {
  std::vector<Mat4> matrices;
  for (const Joint& joint : mesh.joints()) {
    const int node = FindNode(joint.name);
    // The inverse bind matrix takes a vertex into the joint's space, and the node's matrix from
    // there to the model's. A joint without a node gets the identity.
    matrices.push_back(node < 0 ? Mat4(1) : nodeMatrices[node] * joint.inverseBind);
  }
  return matrices;
}

const std::shared_ptr<Mesh>& ModelData::WholeMesh() const {
  if (wholeMesh_) return wholeMesh_;
  const auto hasMesh = [](const ModelNode& node) { return node.mesh != nullptr; };
  if (std::ranges::count_if(nodes, hasMesh) == 1)
    wholeMesh_ = std::ranges::find_if(nodes, hasMesh)->mesh;
  // A lone skinned mesh is returned as it is and can still be posed; a lone rigid one is merged
  // too, since its node may move it.
  if (!wholeMesh_ || wholeMesh_->joints().empty()) wholeMesh_ = MergeMeshes(*this);
  return wholeMesh_;
}

}  // namespace muster
