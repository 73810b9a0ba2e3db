/*
 * Converts a binary glTF file into `ModelData`, changing from the file's axes to the engine's on
 * the way. `FromGlb` lets tinygltf parse the bytes, then `GltfReader` walks the scene's nodes from
 * the roots down and reads the meshes they carry, and after that the animations, which refer to
 * those nodes. Raw numbers pass through `Numbers`, which checks their bounds, and often on through
 * `Vectors`, which packs them into fours.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>

#include "engine/base/log.h"

#include "engine/render/model/model_data.h"
#include "engine/render/texture.h"

namespace muster {
namespace {

constexpr float kDisplayGamma = 2.2f;

// glTF is right-handed and the engine left-handed: everything is mirrored in x.
Vec3 MirrorPoint(const Vec4& v) { return {-v.x, v.y, v.z}; }
// A turn about x survives the mirror, while turns about y and z change direction.
Quat MirrorRotation(const Vec4& q) { return {q.w, q.x, -q.y, -q.z}; }
Vec3 KeepScale(const Vec4& v) { return v; }
// The mirror is its own inverse, so having it on both sides expresses the same transform in
// mirrored axes; a translation of (3, 0, 0) becomes (-3, 0, 0).
Mat4 MirrorMatrix(const Mat4& matrix) {
  Mat4 mirror(1);
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

// Numbers that the file leaves out keep the defaults in `result`, and those past the fourth are
// dropped.
Vec4 ReadVector(const std::vector<double>& numbers, Vec4 result) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) result[i] = float(numbers[i]);
  return result;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalised) {
  T value;
  // Copied because the bytes need not be aligned for `T`.
  std::memcpy(&value, bytes, sizeof value);
  return normalised ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadNumber<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadNumber<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>(bytes, false);
    default:
      throw Error("an accessor has an unknown number type");
  }
}

NodePose ReadPose(const tinygltf::Node& node) {
  // A node has either a full matrix or separate parts, each of which may be missing. The matrix is
  // mirrored before it is split, and its skew and perspective are discarded.
  if (node.matrix.size() != 16) {
    return {MirrorPoint(ReadVector(node.translation, Vec4(0))),
            MirrorRotation(ReadVector(node.rotation, {0, 0, 0, 1})),
            ReadVector(node.scale, Vec4(1))};
  }
  NodePose pose;
  Vec3 skew;
  Vec4 perspective;
  glm::decompose(MirrorMatrix(Mat4(glm::make_mat4(node.matrix.data()))), pose.scale, pose.rotation,
                 pose.position, skew, perspective);
  return pose;
}

class GltfReader {
 public:
  explicit GltfReader(const tinygltf::Model& file)
      : file_(file), nodeIndices_(file.nodes.size(), -1) {}

  std::shared_ptr<ModelData> Read() {
    // A file without a default scene has -1 here and uses its first one. Nodes come before clips,
    // since `ReadClip` looks them up in `nodeIndices_`.
    for (int root : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) AddNode(root, -1);
    for (const auto& animation : file_.animations) model_->clips.push_back(ReadClip(animation));
    return model_;
  }

 private:
  /// All the numbers of an accessor, element after element.
  std::vector<float> Numbers(int index) const {
    const auto& accessor = file_.accessors.at(index);
    const auto& view = file_.bufferViews.at(accessor.bufferView);
    const auto& bytes = file_.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view);
    const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The count is tested first so that `count - 1` cannot wrap, and `start` before it is
    // subtracted. The last element needs only its own bytes, not a whole stride: 3 elements of 12
    // bytes at stride 16 take 2 * 16 + 12 = 44.
    if (stride <= 0 || accessor.count == 0 || accessor.count > bytes.size() ||
        start > bytes.size() ||
        (accessor.count - 1) * stride + width * size > bytes.size() - start) {
      throw Error("an accessor reaches beyond its buffer");
    }
    std::vector<float> numbers(accessor.count * width);
    for (size_t i = 0; i < numbers.size(); ++i) {
      numbers[i] = ReadComponent(&bytes[start + i / width * stride + i % width * size], accessor);
    }
    return numbers;
  }

  /// The elements of an accessor, filled up with zeros.
  std::vector<Vec4> Vectors(int index) const {
    const std::vector<float> numbers = Numbers(index);
    std::vector<Vec4> vectors(file_.accessors[index].count, Vec4(0));
    // `Numbers` refuses an empty accessor, so this does not divide by zero.
    const size_t width = numbers.size() / vectors.size();
    for (size_t i = 0; i < vectors.size(); ++i) {
      std::copy_n(&numbers[i * width], std::min<size_t>(width, 4), glm::value_ptr(vectors[i]));
    }
    return vectors;
  }

  // Nodes and joints both get their names here, so a joint finds its node by name even if the file
  // gives none.
  std::string NodeName(int index) const {
    const std::string& name = file_.nodes.at(index).name;
    return name.empty() ? fmt::format("node{}", index) : name;
  }

  void AddNode(int index, int parent) {
    // The index is stored before the children are visited, so this also stops a cycle. Parents
    // land in the model's list ahead of their children, which `NodeMatrices` and `Model::Expand`
    // rely on.
    if (nodeIndices_.at(index) >= 0) throw Error("a node has two parents");
    const auto& node = file_.nodes[index];
    nodeIndices_[index] = int(model_->nodes.size());
    model_->nodes.push_back(
        {NodeName(index), parent, ReadPose(node), node.mesh < 0 ? nullptr : ReadMesh(node)});
    for (int child : node.children) AddNode(child, nodeIndices_[index]);
  }

  std::shared_ptr<Mesh> ReadMesh(const tinygltf::Node& node) const {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture> texture;
    for (const auto& primitive : file_.meshes.at(node.mesh).primitives) {
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
      const std::vector<Vertex> part = ReadVertices(primitive);
      for (uint32_t index : ReadIndices(primitive, part.size())) {
        // Each part counts its vertices from 0, so its indices are shifted past the parts before:
        // after 24 vertices, index 2 becomes 26.
        indices.push_back(uint32_t(vertices.size()) + index);
      }
      vertices.insert(vertices.end(), part.begin(), part.end());
      // A mesh has a single texture, so the first one found serves all its parts.
      if (!texture) texture = ReadTexture(primitive);
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), ReadJoints(node.skin),
                                  std::move(texture));
  }

  std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive) const {
    // The material's base colour is baked into the vertex colours; its alpha is not used.
    const Vec3 tint = ReadVector(Surface(primitive).baseColorFactor, Vec4(1));
    const auto paint = [&](const Vec4& linear) {
      // Linear light is encoded for display: 0.5 becomes about 0.73. Alpha passes through without
      // that curve.
      return Rgba::From(Vec4(glm::pow(Vec3(linear) * tint, Vec3(1 / kDisplayGamma)), linear.w));
    };
    const auto bytes = [](const Vec4& v) {
      return std::array{uint8_t(v.x), uint8_t(v.y), uint8_t(v.z), uint8_t(v.w)};
    };
    std::vector<Vertex> vertices;
    for (const Vec4& position : Vectors(primitive.attributes.at("POSITION"))) {
      // Alpha 0 means no glow to lit shaders.
      vertices.push_back({.position = MirrorPoint(position), .color = paint({1, 1, 1, 0})});
    }
    const auto read = [&](const char* name, auto store) {
      const auto attribute = primitive.attributes.find(name);
      // A missing attribute leaves the vertex as it is; one with too few values makes `at` throw.
      if (attribute == primitive.attributes.end()) return;
      const std::vector<Vec4> values = Vectors(attribute->second);
      for (size_t i = 0; i < vertices.size(); ++i) store(vertices[i], values.at(i));
    };
    read("NORMAL", [](Vertex& vertex, const Vec4& v) { vertex.normal = MirrorPoint(v); });
    read("TEXCOORD_0", [](Vertex& vertex, const Vec4& v) { vertex.uv = v; });
    read("COLOR_0", [&](Vertex& vertex, const Vec4& v) { vertex.color = paint(v); });
    read("JOINTS_0", [&](Vertex& vertex, const Vec4& v) { vertex.joints = bytes(v); });
    // Adding 0.5 rounds to the nearest byte: 0.25 gives 64.25, stored as 64 rather than 63.
    read("WEIGHTS_0",
         [&](Vertex& vertex, const Vec4& v) { vertex.weights = bytes(v * 255.0f + 0.5f); });
    return vertices;
  }

  std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertices) const {
    // Without an index list the vertices are used in order, three to a triangle.
    std::vector<uint32_t> indices(vertices);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) {
      const std::vector<float> numbers = Numbers(primitive.indices);
      indices.assign(numbers.begin(), numbers.end());
    }
    // glTF's front faces run anticlockwise and `Mesh` wants clockwise, so 0 1 2 becomes 0 2 1.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  tinygltf::PbrMetallicRoughness Surface(const tinygltf::Primitive& primitive) const {
    if (primitive.material < 0) return {};
    return file_.materials.at(primitive.material).pbrMetallicRoughness;
  }

  std::shared_ptr<Texture> ReadTexture(const tinygltf::Primitive& primitive) const {
    const int index = Surface(primitive).baseColorTexture.index;
    if (index < 0) return nullptr;
    const auto& source = file_.images.at(file_.textures.at(index).source);
    Bitmap bitmap(std::max(source.width, 0), std::max(source.height, 0));
    // The sizes must agree exactly, or the copy below would overrun the bitmap or leave part of it
    // unfilled.
    if (source.image.empty() || source.image.size() != bitmap.pixels.size() * sizeof(Rgba)) {
      throw Error("a texture is not embedded with 8 bits a channel");
    }
    std::memcpy(bitmap.pixels.data(), source.image.data(), source.image.size());
    return std::make_shared<Texture>(std::move(bitmap), true);
  }

  std::vector<Joint> ReadJoints(int skinIndex) const {
    std::vector<Joint> joints;
    if (skinIndex < 0) return joints;
    const auto& skin = file_.skins.at(skinIndex);
    // The skin's order is kept, because a vertex's joint numbers index this list.
    for (int node : skin.joints) joints.push_back({NodeName(node)});
    if (skin.inverseBindMatrices < 0) return joints;
    const std::vector<float> numbers = Numbers(skin.inverseBindMatrices);
    if (numbers.size() < joints.size() * 16) throw Error("a skin lacks bind matrices");
    for (size_t i = 0; i < joints.size(); ++i) {
      // Mirrored like the nodes, so that the two still cancel out in the bind pose.
      joints[i].inverseBind = MirrorMatrix(glm::make_mat4(&numbers[i * 16]));
    }
    return joints;
  }

  /// A spline is read as straight lines through its keys.
  template <class T>
  KeyTrack<T> ReadTrack(const tinygltf::AnimationSampler& sampler,
                        T (*convert)(const Vec4&)) const {
    KeyTrack<T> track{Numbers(sampler.input), {}, sampler.interpolation == "STEP"};
    const std::vector<Vec4> values = Vectors(sampler.output);
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    for (size_t i = 0; i < track.times.size(); ++i) {
      // A spline has three entries a key, with the value between its two tangents: key 2 is at 2 *
      // 3 + 1 = 7.
      track.values.push_back(convert(values.at(spline ? i * 3 + 1 : i)));
    }
    return track;
  }

  NodeChannel& ChannelOf(SkeletalClip& clip, int node) const {
    // The file animates translation, rotation and scale in separate channels; those of one node
    // are gathered in one `NodeChannel`.
    for (NodeChannel& channel : clip.channels) {
      if (channel.node == node) return channel;
    }
    clip.channels.push_back({.node = node, .name = model_->nodes.at(node).name});
    return clip.channels.back();
  }

  SkeletalClip ReadClip(const tinygltf::Animation& animation) const {
    SkeletalClip clip{.name = animation.name};
    clip.loop = animation.extras.Has("loop") && animation.extras.Get("loop").Get<bool>();
    for (const auto& source : animation.channels) {
      const auto& sampler = animation.samplers.at(source.sampler);
      NodeChannel& channel = ChannelOf(clip, nodeIndices_.at(source.target_node));
      // Another path, such as morph weights, matches none of these and adds no track.
      if (source.target_path == "translation") channel.position = ReadTrack(sampler, MirrorPoint);
      if (source.target_path == "rotation") channel.rotation = ReadTrack(sampler, MirrorRotation);
      if (source.target_path == "scale") channel.scale = ReadTrack(sampler, KeepScale);
      // The clip lasts until the latest key of its channels. `back` has an element to return
      // because `Numbers` throws on an empty accessor.
      clip.length = std::max(clip.length, Numbers(sampler.input).back());
    }
    return clip;
  }

  const tinygltf::Model& file_;
  std::vector<int> nodeIndices_;  ///< from the file's order to the model's
  std::shared_ptr<ModelData> model_ = std::make_shared<ModelData>();
};

}  // namespace

std::shared_ptr<ModelData> ModelData::FromGlb(std::string_view bytes) {
  tinygltf::Model file;
  std::string error, warning;
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
          &file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
          unsigned(bytes.size()))) {
    throw Error("not a binary glTF file: {}", error);
  }
  // The reader only refers to `file`, which lives until this returns; the model has its own copies
  // of the data.
  return GltfReader(file).Read();
}

}  // namespace muster
