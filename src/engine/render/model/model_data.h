#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace muster {

/// Where a node stands in its parent.
struct NodePose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Mat4 ToMatrix() const { return Compose(position, rotation, scale); }
};

/// The keys of one property of one node. An empty track leaves the property alone.
template <class T>
struct KeyTrack {
  std::vector<float> times;
  std::vector<T> values;
  bool stepped = false;

  bool empty() const { return times.empty(); }

  /// Holds the first and last values beyond the ends.
  T Sample(float seconds) const {
    const size_t next = std::upper_bound(times.begin(), times.end(), seconds) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size() || stepped) return values[next - 1];
    const float share = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
    if constexpr (std::is_same_v<T, Quat>) {
      return glm::slerp(values[next - 1], values[next], share);
    } else {
      return glm::mix(values[next - 1], values[next], share);
    }
  }
};

/// What a clip does to one node.
struct NodeChannel {
  int node = 0;  ///< index into the nodes of the clip's model
  std::string name;
  KeyTrack<Vec3> position;
  KeyTrack<Quat> rotation;
  KeyTrack<Vec3> scale;

  void Apply(float seconds, NodePose& pose) const;
};

/// An animation that came with a model.
struct SkeletalClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<NodeChannel> channels;
};

struct ModelNode {
  std::string name;
  int parent = -1;  ///< always comes before its children
  NodePose pose;
  std::shared_ptr<Mesh> mesh;
};

/// A glTF file, turned into the engine's left-handed space.
class ModelData {
 public:
  static std::shared_ptr<ModelData> Load(const std::string& path);
  /// Throws when the bytes are no binary glTF that can be drawn.
  static std::shared_ptr<ModelData> FromGlb(std::string_view bytes);

  /// These give -1 when there is none of the name.
  int FindNode(std::string_view name) const;
  int FindClip(std::string_view name) const;

  /// Every node's place in the model's space, `seconds` into a clip, or at rest for clip -1.
  std::vector<Mat4> NodeMatrices(int clip = -1, float seconds = 0) const;
  /// What moves the vertices of a skinned node's mesh into the model's space, joint by joint.
  std::vector<Mat4> JointMatrices(const Mesh& mesh, std::span<const Mat4> nodeMatrices) const;

  /// The only mesh if it is skinned; else all of them at rest, as one without joints.
  const std::shared_ptr<Mesh>& WholeMesh() const;

  std::vector<ModelNode> nodes;
  std::vector<SkeletalClip> clips;

 private:
  mutable std::shared_ptr<Mesh> wholeMesh_;
};

}  // namespace muster
