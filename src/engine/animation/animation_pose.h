#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/property.h"

namespace muster {

/// What one animator drives: the objects and properties that its clips key, each with its value
/// at rest, and the blend of one frame's samples over them.
///
/// A frame goes: for each layer `BeginLayer`, `AddSample` for each clip that it plays, with its
/// share of the layer; then `Write`. A layer blends its clips over the result of the layers
/// before it, and what no clip of a layer keys keeps that result. What no clip keys this frame is
/// left as it is.
class AnimationPose {
 public:
  explicit AnimationPose(Object& root) : root_(root) {}

  /// Finds the objects again, and the masks' objects, keeping what was learnt of their rest.
  void Rebind(const AnimatorController* controller);

  void BeginLayer(int layer, float weight);
  void AddSample(const AnimationClip& clip, float seconds, float share);
  void Write();

 private:
  enum class Channel : uint8_t { Position, Rotation, Scale, Property };

  struct Binding {
    Ref<Object> object;
    Channel channel = Channel::Position;
    std::optional<Property> property;
    PropertyType::Kind kind = PropertyType::Kind::Vector3;
    Vec4 rest{0};
    /// One bit for each layer whose mask lets it drive this.
    uint32_t layers = ~0u;

    // The frame's blend.
    Vec4 value{0};
    Vec4 layerValue{0};
    /// The shares of the clips of its latest layer so far, and that layer's weight.
    float layerShare = 0;
    float layerWeight = 0;
    uint32_t layerStamp = ~0u;
    bool touched = false;
  };
  /// The bindings of a clip's tracks, then three for each of its skeletal channels; -1 for what
  /// could not be found.
  using ClipBindings = std::vector<int>;

  const ClipBindings& BindingsOf(const AnimationClip& clip);
  int Bind(Object* object, Channel channel, std::string_view property = {});
  uint32_t LayersFor(const Object& object) const;
  void Blend(int index, Vec4 sample, float share);
  /// Blends the value of the binding's latest layer over those of the layers before it.
  static void Fold(Binding& binding);
  static Vec4 Read(const Binding& binding);
  static void Apply(const Binding& binding, Vec4 value);

  Object& root_;
  std::vector<Binding> bindings_;
  std::map<std::tuple<uint64_t, Channel, std::string>, int> bindingIndex_;
  std::unordered_map<const AnimationClip*, ClipBindings> clipBindings_;
  /// For each layer, the objects of its mask; none means everything.
  std::vector<std::vector<Ref<Object>>> masks_;

  int layer_ = 0;
  float layerWeight_ = 1;
  /// Counts layers across frames, so that a binding knows whether this layer touched it yet.
  uint32_t layerStamp_ = 0;
  std::vector<int> touched_;
};

}  // namespace muster
