#pragma once

#include <string>
#include <vector>

#include "bake/models/mesh_builder.h"

namespace muster::bake {

/// A joint of a skeleton at rest. Bones are never turned at rest, so that their axes are the
/// model's and a pose reads the same on every bone.
struct Bone {
  std::string name;
  int parent = -1;   ///< comes before this bone
  Vec3 position{0};  ///< in the model's space
};

/// One key of one bone; what a key leaves out keeps its value from the keys round it.
struct BoneKey {
  float time = 0;
  Vec3 turn{0};  ///< Euler degrees, as the engine turns
  Vec3 move{0};  ///< added to the rest position, in the parent's axes
  Vec3 scale{1};
};

/// The keys of one bone in a clip, by what they change.
struct BoneTrack {
  int bone = 0;
  std::vector<BoneKey> turns, moves, scales;
};

struct BakedClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<BoneTrack> tracks;
};

/// One drawn node of a model.
struct BakedMesh {
  std::string name;
  MeshBuilder builder;
};

/// A model as the bake builds it, in the engine's space, before it is written as glTF.
struct BakedModel {
  std::vector<Bone> bones;  ///< none for a rigid model
  std::vector<BakedMesh> meshes;
  std::vector<BakedClip> clips;

  int FindBone(std::string_view name) const;
  size_t triangles() const;
};

}  // namespace muster::bake
