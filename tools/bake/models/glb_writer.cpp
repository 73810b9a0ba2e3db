/*
 * Writes a baked model as a binary glTF file held in a string. GlbBuilder fills one
 * tinygltf::Model in a fixed order: bones, skin, meshes, clips. Bones come first so that a bone's
 * index is also its node's index, which the skin and the animations rely on. Numbers go through
 * AddAccessor and AddView into a single shared buffer, and positions, normals and turns pass
 * through Mirror on the way. Clips are sampled at even steps with SampleKeys, so a reader needs no
 * knowledge of the curves.
 */
#include "bake/models/glb_writer.h"

#include <tiny_gltf.h>

#include <cstring>
#include <sstream>

#include "bake/models/clip_curves.h"
#include "engine/base/log.h"

namespace muster::bake {
namespace {

// glTF takes vertex colours as linear light, so display colours are raised to this power.
constexpr float kDisplayGamma = 2.2f;

/// glTF is right-handed: points and directions cross over in x.
std::array<float, 3> Mirror(const Vec3& v) { return {-v.x, v.y, v.z}; }
// Mirroring in x keeps a turn about the x axis and reverses turns about y and z.
std::array<float, 4> Mirror(const Quat& q) { return {q.x, -q.y, -q.z, q.w}; }

// Good for one call of Write, which adds to `file_`: a second call would add the whole model
// again.
class GlbBuilder {
 public:
  explicit GlbBuilder(const BakedModel& model) : model_(model) {
    file_.asset.version = "2.0";
    file_.asset.generator = "Last Muster bake";
    file_.buffers.emplace_back();
    file_.scenes.emplace_back();
    file_.defaultScene = 0;
    // The meshes share this one material, at index 0. Their colours come from the vertices.
    tinygltf::Material surface;
    surface.name = "Painted";
    surface.pbrMetallicRoughness.metallicFactor = 0;
    surface.pbrMetallicRoughness.roughnessFactor = 1;
    file_.materials.push_back(surface);
  }

  std::string Write() {
    AddBones();
    if (!model_.bones.empty()) AddSkin();
    for (const BakedMesh& mesh : model_.meshes) AddMesh(mesh);
    for (const BakedClip& clip : model_.clips) AddClip(clip);
    std::ostringstream out;
    // The two flags ask for no pretty printing and for the binary form.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, out, false, true)) {
      throw Error("the model could not be written as glTF");
    }
    return out.str();
  }

 private:
  template <class T>
  int AddView(std::span<const T> items, int target = 0) {
    std::vector<unsigned char>& bytes = file_.buffers[0].data;
    // Pads to a multiple of four before the offset is taken, because glTF wants data aligned to
    // its component size. Three 16-bit indices end at byte 6, so floats after them start at 8.
    bytes.resize((bytes.size() + 3) / 4 * 4);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = items.size_bytes();
    view.target = target;
    bytes.resize(bytes.size() + items.size_bytes());
    std::memcpy(&bytes[view.byteOffset], items.data(), items.size_bytes());
    file_.bufferViews.push_back(view);
    return int(file_.bufferViews.size() - 1);
  }

  template <class T>
  int AddAccessor(std::span<const T> items, int componentType, int type, int target = 0,
                  bool bounded = false) {
    tinygltf::Accessor accessor;
    accessor.bufferView = AddView(items, target);
    accessor.componentType = componentType;
    accessor.type = type;
    // Items may be single numbers rather than whole elements: 12 floats read as VEC3 are 12 * 4 /
    // (4 * 3) = 4 elements.
    accessor.count =
        items.size() * sizeof(T) /
        (tinygltf::GetComponentSizeInBytes(componentType) * tinygltf::GetNumComponentsInType(type));
    if (bounded) Bound(accessor, items);
    file_.accessors.push_back(accessor);
    return int(file_.accessors.size() - 1);
  }

  /// Positions and key times need their least and greatest values.
  template <class T>
  void Bound(tinygltf::Accessor& accessor, std::span<const T> items) {
    const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    // Reads the items as floats, so `bounded` may be set only for float data.
    const auto* numbers = reinterpret_cast<const float*>(items.data());
    accessor.minValues.assign(width, std::numeric_limits<double>::max());
    accessor.maxValues.assign(width, std::numeric_limits<double>::lowest());
    // The remainder picks the component: with a width of 3, number 4 is the y of the second point.
    for (size_t i = 0; i < accessor.count * width; ++i) {
      accessor.minValues[i % width] = std::min<double>(accessor.minValues[i % width], numbers[i]);
      accessor.maxValues[i % width] = std::max<double>(accessor.maxValues[i % width], numbers[i]);
    }
  }

  // The parent must already have been added; a negative parent puts the node at the top of the
  // scene.
  int AddNode(tinygltf::Node node, int parent) {
    file_.nodes.push_back(std::move(node));
    const int index = int(file_.nodes.size() - 1);
    if (parent < 0) {
      file_.scenes[0].nodes.push_back(index);
    } else {
      file_.nodes[parent].children.push_back(index);
    }
    return index;
  }

  void AddBones() {
    for (const Bone& bone : model_.bones) {
      tinygltf::Node node;
      node.name = bone.name;
      // Node translations are relative to the parent, while bones store their place in the model's
      // space.
      const Vec3 local =
          bone.position - (bone.parent < 0 ? Vec3(0) : model_.bones[bone.parent].position);
      if (local != Vec3(0)) {
        const auto mirrored = Mirror(local);
        node.translation.assign(mirrored.begin(), mirrored.end());
      }
      AddNode(std::move(node), bone.parent);
    }
  }

  void AddSkin() {
    tinygltf::Skin skin;
    skin.name = "Skeleton";
    std::vector<float> inverseBinds;
    for (size_t i = 0; i < model_.bones.size(); ++i) {
      skin.joints.push_back(int(i));
      const auto at = Mirror(model_.bones[i].position);
      // Bones are not turned at rest, so only their place needs undoing.
      Mat4 inverse(1);
      // The fourth column holds the translation. A bone at (1, 2, 0) is mirrored to (-1, 2, 0), so
      // its inverse moves by (1, -2, 0).
      inverse[3] = Vec4(-at[0], -at[1], -at[2], 1);
      // glm stores matrices column by column, as glTF does, so the 16 numbers are copied as they
      // lie.
      const float* numbers = &inverse[0][0];
      inverseBinds.insert(inverseBinds.end(), numbers, numbers + 16);
    }
    skin.skeleton = 0;
    skin.inverseBindMatrices = AddAccessor(std::span<const float>(inverseBinds),
                                           TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
    file_.skins.push_back(skin);
  }

  void AddMesh(const BakedMesh& baked) {
    const std::vector<BakedVertex>& vertices = baked.builder.vertices();
    // A mesh without vertices gets neither a mesh nor a node.
    if (vertices.empty()) return;
    std::vector<float> positions, normals, colors, weights;
    std::vector<uint8_t> joints;
    for (const BakedVertex& vertex : vertices) {
      const auto position = Mirror(vertex.position), normal = Mirror(vertex.normal);
      positions.insert(positions.end(), position.begin(), position.end());
      normals.insert(normals.end(), normal.begin(), normal.end());
      // Clamped first, since a negative base has no such power. A channel of 0.5 becomes about
      // 0.22. The glow travels unchanged in the alpha channel.
      const Vec3 linear = glm::pow(glm::clamp(vertex.color, 0.0f, 1.0f), Vec3(kDisplayGamma));
      colors.insert(colors.end(), {linear.r, linear.g, linear.b, vertex.glow});
      // Each vertex follows a single bone with full weight, and a negative bone counts as bone 0.
      // The index is stored in one byte, so it must not exceed 255.
      joints.insert(joints.end(), {uint8_t(std::max(vertex.bone, 0)), 0, 0, 0});
      weights.insert(weights.end(), {1, 0, 0, 0});
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = 0;
    constexpr int kVertices = TINYGLTF_TARGET_ARRAY_BUFFER;
    const auto floats = [&](const std::vector<float>& numbers, int type, bool bounded = false) {
      return AddAccessor(std::span<const float>(numbers), TINYGLTF_COMPONENT_TYPE_FLOAT, type,
                         kVertices, bounded);
    };
    primitive.attributes["POSITION"] = floats(positions, TINYGLTF_TYPE_VEC3, true);
    primitive.attributes["NORMAL"] = floats(normals, TINYGLTF_TYPE_VEC3);
    primitive.attributes["COLOR_0"] = floats(colors, TINYGLTF_TYPE_VEC4);
    // A rigid model has no skin to refer to, so the joints and weights gathered above are left
    // out.
    const bool skinned = !model_.bones.empty();
    if (skinned) {
      primitive.attributes["JOINTS_0"] =
          AddAccessor(std::span<const uint8_t>(joints), TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                      TINYGLTF_TYPE_VEC4, kVertices);
      primitive.attributes["WEIGHTS_0"] = floats(weights, TINYGLTF_TYPE_VEC4);
    }
    primitive.indices = AddIndices(baked.builder.indices(), vertices.size());

    tinygltf::Mesh mesh;
    mesh.name = baked.name;
    mesh.primitives.push_back(std::move(primitive));
    file_.meshes.push_back(std::move(mesh));
    tinygltf::Node node;
    node.name = baked.name;
    node.mesh = int(file_.meshes.size() - 1);
    if (skinned) node.skin = 0;
    // Mesh nodes come after the bones and stand at the top of the scene, so they do not shift the
    // bones' indexes.
    AddNode(std::move(node), -1);
  }

  /// Clockwise fronts in the engine's space run anticlockwise once mirrored.
  int AddIndices(const std::vector<uint32_t>& indices, size_t vertexCount) {
    std::vector<uint32_t> turned = indices;
    // Swapping the last two corners reverses a triangle: 0, 1, 2 becomes 0, 2, 1.
    for (size_t i = 0; i + 2 < turned.size(); i += 3) std::swap(turned[i + 1], turned[i + 2]);
    constexpr int kIndices = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    // With 65535 vertices the highest index is 65534. That keeps 65535 out of the data, which glTF
    // does not allow as a 16-bit index.
    if (vertexCount <= std::numeric_limits<uint16_t>::max()) {
      const std::vector<uint16_t> small(turned.begin(), turned.end());
      return AddAccessor(std::span<const uint16_t>(small), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                         TINYGLTF_TYPE_SCALAR, kIndices);
    }
    return AddAccessor(std::span<const uint32_t>(turned), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                       TINYGLTF_TYPE_SCALAR, kIndices);
  }

  void AddClip(const BakedClip& clip) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    if (clip.loop)
      animation.extras = tinygltf::Value(tinygltf::Value::Object{{"loop", tinygltf::Value(true)}});
    // Rounded up, so that a step is never longer than a frame: at 30 frames a second, 1.01 seconds
    // would take 31 steps. At least one step keeps the division below valid.
    const int frames = std::max(int(std::ceil(clip.length * kClipFramesPerSecond)), 1);
    std::vector<float> times;
    // Each time is worked out from its index, so rounding errors do not add up, and both ends of
    // the clip are included.
    for (int i = 0; i <= frames; ++i) times.push_back(clip.length * float(i) / float(frames));
    // The channels of a clip share this one list of times, so each must supply one value per time.
    const int input = AddAccessor(std::span<const float>(times), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                  TINYGLTF_TYPE_SCALAR, 0, true);
    const auto channel = [&](int bone, const char* path, const std::vector<float>& values,
                             int type) {
      tinygltf::AnimationSampler sampler;
      sampler.input = input;
      sampler.output =
          AddAccessor(std::span<const float>(values), TINYGLTF_COMPONENT_TYPE_FLOAT, type);
      sampler.interpolation = "LINEAR";
      animation.samplers.push_back(sampler);
      tinygltf::AnimationChannel target;
      target.sampler = int(animation.samplers.size() - 1);
      // Works because bone nodes were added first and in order.
      target.target_node = bone;
      target.target_path = path;
      animation.channels.push_back(target);
    };
    for (const BoneTrack& track : clip.tracks) {
      // Throws when a track names a bone that the model lacks.
      const Bone& bone = model_.bones.at(track.bone);
      // An animated translation replaces the node's own instead of adding to it, so the rest
      // offset goes into each value. A bone resting 1 above its parent and moved by 0.5 is written
      // as 1.5.
      const Vec3 rest =
          bone.position - (bone.parent < 0 ? Vec3(0) : model_.bones[bone.parent].position);
      std::vector<float> turns, moves, scales;
      for (float time : times) {
        const auto sample = [&](const std::vector<BoneKey>& keys, Vec3 BoneKey::*property) {
          return SampleKeys(keys, property, time, clip.length, clip.loop);
        };
        if (!track.turns.empty()) {
          // The curve runs through the angles and only its samples become quaternions, so keys of
          // 0 and 360 degrees make a full round. glTF requires unit quaternions.
          const auto q = Mirror(glm::normalize(Euler(sample(track.turns, &BoneKey::turn))));
          turns.insert(turns.end(), q.begin(), q.end());
        }
        if (!track.moves.empty()) {
          const auto p = Mirror(rest + sample(track.moves, &BoneKey::move));
          moves.insert(moves.end(), p.begin(), p.end());
        }
        if (!track.scales.empty()) {
          // Sizes along the axes are the same in a mirror, so scales are not mirrored.
          const Vec3 s = sample(track.scales, &BoneKey::scale);
          scales.insert(scales.end(), {s.x, s.y, s.z});
        }
      }
      // A property without keys gets no channel and keeps the node's rest value.
      if (!turns.empty()) channel(track.bone, "rotation", turns, TINYGLTF_TYPE_VEC4);
      if (!moves.empty()) channel(track.bone, "translation", moves, TINYGLTF_TYPE_VEC3);
      if (!scales.empty()) channel(track.bone, "scale", scales, TINYGLTF_TYPE_VEC3);
    }
    // glTF requires an animation to have at least one channel, so a clip that moves nothing is
    // left out.
    if (!animation.channels.empty()) file_.animations.push_back(std::move(animation));
  }

  const BakedModel& model_;
  tinygltf::Model file_;
};

}  // namespace

std::string WriteGlb(const BakedModel& model) { return GlbBuilder(model).Write(); }

}  // namespace muster::bake
