/*
 * Blends the sampled clips of an animator's layers and writes the result to the objects below a
 * root. BindingsOf resolves a clip to indices into bindings_, AddSample passes each sampled value
 * to Blend, and Fold lays a layer's average over the value built so far. Objects change only in
 * Write, which folds the last layer and empties touched_. The blend of a frame starts from the
 * value stored when the binding was made, not from what the object shows now.
 */
#include "engine/animation/animation_pose.h"

#include "engine/render/model/model_data.h"
#include "engine/scene/component.h"

namespace muster {
namespace {

/// Where in its clip a sample of `seconds` into the state falls.
float ClipSeconds(const AnimationClip& clip, float seconds) {
  // Loops are wrapped by the caller; here the time is only held inside the clip, so 2.5 s into a 2
  // s clip samples its end.
  return std::clamp(seconds, 0.0f, clip.length());
}

/// "." is the root; a plain name that is no child's is looked for among all descendants, as a
/// bone is.
Ref<Object> FindBelow(Object& root, std::string_view path) {
  if (path.empty() || path == ".") return root;
  if (Ref<Object> found = root.Find(path)) return found;
  // A path with a slash gets no wider search: if Find does not know it, it counts as missing.
  return path.find('/') == std::string_view::npos ? root.FindDescendant(path) : Ref<Object>();
}

}  // namespace

void AnimationPose::Rebind(const AnimatorController* controller) {
  masks_.clear();
  clipBindings_.clear();
  if (controller) {
    for (const AnimatorLayer& layer : controller->layers()) {
      std::vector<Ref<Object>>& objects = masks_.emplace_back();
      for (const std::string& path : layer.mask) {
        const Ref<Object> found = FindBelow(root_, path);
        if (!found)
          LogWarning("{}: layer \"{}\" masks a missing \"{}\"", root_.path(), layer.name, path);
        // A missing object is kept as an empty reference. Left out, it could make the mask empty,
        // and an empty mask lets the layer drive everything.
        objects.push_back(found);
      }
    }
  }
  // What could not be bound may be there now, such as a component added since.
  std::erase_if(bindingIndex_, [](const auto& entry) { return entry.second < 0; });
  // Bindings keep their rest values: the objects may stand in an animated pose by now.
  for (Binding& binding : bindings_) {
    // Must follow the rebuilding of masks_, from which LayersFor works out the bits.
    if (binding.object) binding.layers = LayersFor(*binding.object);
  }
}

// Sets bit n when layer n may drive the object. If layer 0 has no mask and layer 1 masks an arm, a
// bone below the arm gets binary 11 and a bone elsewhere 01. With no layers at all, every bit is
// set.
uint32_t AnimationPose::LayersFor(const Object& object) const {
  uint32_t layers = 0;
  for (size_t layer = 0; layer < masks_.size(); ++layer) {
    const std::vector<Ref<Object>>& mask = masks_[layer];
    const bool inside = mask.empty() || std::ranges::any_of(mask, [&](const Ref<Object>& top) {
                          return top && object.IsChildOf(*top);
                        });
    if (inside) layers |= 1u << layer;
  }
  return masks_.empty() ? ~0u : layers;
}

// Clips that key the same property of the same object share one binding, which is how their
// samples come to be blended with each other.
int AnimationPose::Bind(Object* object, Channel channel, std::string_view property) {
  if (!object) return -1;
  const auto key = std::make_tuple(object->id(), channel, std::string(property));
  if (const auto found = bindingIndex_.find(key); found != bindingIndex_.end())
    return found->second;

  Binding binding{.object = *object, .channel = channel};
  if (channel == Channel::Property) {
    try {
      binding.property.emplace(*object, property);
    } catch (const std::exception& error) {
      LogWarning("{}: {}", root_.path(), error.what());
      // The failure is remembered, so other clips that key this property do not warn again. Rebind
      // erases such entries to allow another try.
      bindingIndex_[key] = -1;
      return -1;
    }
    binding.kind = binding.property->kind();
  } else if (channel == Channel::Rotation) {
    binding.kind = PropertyType::Kind::Rotation;
  }
  // The rest value is taken once, before this binding first writes to the object; read later, it
  // would hold an animated value.
  binding.rest = Read(binding);
  binding.layers = LayersFor(*object);
  bindings_.push_back(std::move(binding));
  return bindingIndex_[key] = int(bindings_.size() - 1);
}

// AddSample walks this list in step with the clip, so each track and channel must push its entries
// even when they are -1. With two tracks, the rotation of the second channel sits at 2 + 3 + 1 =
// 6.
const AnimationPose::ClipBindings& AnimationPose::BindingsOf(const AnimationClip& clip) {
  if (const auto found = clipBindings_.find(&clip); found != clipBindings_.end()) {
    return found->second;
  }
  ClipBindings indices;
  for (const PropertyTrack& track : clip.tracks()) {
    const Ref<Object> object = FindBelow(root_, track.path);
    if (!object)
      LogWarning("{}: clip \"{}\" keys a missing \"{}\"", root_.path(), clip.name(), track.path);
    indices.push_back(Bind(object.get(), Channel::Property, track.property));
  }
  if (const SkeletalClip* skeleton = clip.skeleton()) {
    for (const NodeChannel& channel : skeleton->channels) {
      Object* bone =
          root_.name() == channel.name ? &root_ : root_.FindDescendant(channel.name).get();
      indices.push_back(channel.position.empty() ? -1 : Bind(bone, Channel::Position));
      indices.push_back(channel.rotation.empty() ? -1 : Bind(bone, Channel::Rotation));
      indices.push_back(channel.scale.empty() ? -1 : Bind(bone, Channel::Scale));
    }
  }
  return clipBindings_[&clip] = std::move(indices);
}

// The new stamp makes each binding's stored layer value count as an earlier layer's, without a
// visit to every binding.
void AnimationPose::BeginLayer(int layer, float weight) {
  layer_ = layer;
  layerWeight_ = weight;
  ++layerStamp_;
}

void AnimationPose::AddSample(const AnimationClip& clip, float seconds, float share) {
  // Returning here leaves the bindings untouched, so a clip without weight does not pull its
  // properties back to rest.
  if (share <= 0 || layerWeight_ <= 0) return;
  const ClipBindings& indices = BindingsOf(clip);
  const float at = ClipSeconds(clip, seconds);
  size_t next = 0;
  for (const PropertyTrack& track : clip.tracks()) {
    const int index = indices[next++];
    if (index < 0) continue;
    Blend(index, track.Sample(at, bindings_[index].kind == PropertyType::Kind::Flag), share);
  }
  if (const SkeletalClip* skeleton = clip.skeleton()) {
    for (const NodeChannel& channel : skeleton->channels) {
      if (const int index = indices[next++]; index >= 0) {
        Blend(index, Pack(channel.position.Sample(at)), share);
      }
      if (const int index = indices[next++]; index >= 0) {
        Blend(index, Pack(channel.rotation.Sample(at)), share);
      }
      if (const int index = indices[next++]; index >= 0) {
        Blend(index, Pack(channel.scale.Sample(at)), share);
      }
    }
  }
}

void AnimationPose::Blend(int index, Vec4 sample, float share) {
  Binding& binding = bindings_[index];
  if (!(binding.layers & (1u << layer_))) return;
  // Starting from rest each frame keeps a partly weighted layer steady; starting from the last
  // written value would creep further towards the clip with every frame.
  if (!binding.touched) {
    binding.touched = true;
    binding.value = binding.rest;
    touched_.push_back(index);
  }
  if (binding.layerStamp != layerStamp_) {
    // The first sample of this layer for it: the layers before it give the base.
    Fold(binding);
    binding.layerStamp = layerStamp_;
    binding.layerWeight = layerWeight_;
    binding.layerValue = sample;
    binding.layerShare = share;
  } else {
    // Clips of one layer are averaged by their shares.
    const float total = binding.layerShare + share;
    // A running average: 10 with share 0.25, then 20 with share 0.75, blends by 0.75 / 1 and gives
    // 17.5 for a plain number.
    binding.layerValue =
        muster::BlendValues(binding.kind, binding.layerValue, sample, share / total);
    binding.layerShare = total;
  }
}

void AnimationPose::Fold(Binding& binding) {
  if (binding.layerShare <= 0) return;
  // If just one clip of a cross-fade keys the property, at share 0.3 on a layer of weight 0.5, the
  // value moves 0.15 of the way. Clearing layerShare below makes a second Fold do nothing.
  const float share = std::min(binding.layerShare, 1.0f) * binding.layerWeight;
  binding.value = muster::BlendValues(binding.kind, binding.value, binding.layerValue, share);
  binding.layerShare = 0;
}

void AnimationPose::Write() {
  for (const int index : touched_) {
    Binding& binding = bindings_[index];
    // No later layer comes to fold the last one, so it happens here.
    Fold(binding);
    binding.touched = false;
    if (binding.object) Apply(binding, binding.value);
  }
  touched_.clear();
}

Vec4 AnimationPose::Read(const Binding& binding) {
  const Object& object = *binding.object;
  switch (binding.channel) {
    case Channel::Position:
      return Pack(object.local_position());
    case Channel::Rotation:
      return Pack(object.local_rotation());
    case Channel::Scale:
      return Pack(object.local_scale());
    case Channel::Property:
      return binding.property ? binding.property->Get() : binding.rest;
  }
  return {};
}

void AnimationPose::Apply(const Binding& binding, Vec4 value) {
  Object& object = *binding.object;
  switch (binding.channel) {
    case Channel::Position:
      object.SetLocalPosition(Vec3(value));
      break;
    case Channel::Rotation:
      // Blended quaternions can drift from unit length, which a rotation needs.
      object.SetLocalRotation(glm::normalize(Unpack<Quat>(value)));
      break;
    case Channel::Scale:
      object.SetLocalScale(Vec3(value));
      break;
    case Channel::Property:
      if (binding.property && *binding.property) binding.property->Set(value);
      break;
  }
}

}  // namespace muster
