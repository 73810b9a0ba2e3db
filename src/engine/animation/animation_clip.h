#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/data/resources.h"

namespace muster {

struct SkeletalClip;
class ModelData;

/// A named moment of a clip. Reaching it calls the operation of that name, with the argument if
/// there is one, on every component of the animated object that has it.
struct AnimationEvent {
  float time = 0;
  std::string name;
  /// Null, an integer, a number or a text.
  Json argument;
};

/// The keys of one property of one object below the animated one.
struct PropertyTrack {
  /// From the animated object: "" is the object itself, else a path such as "Panel/Title".
  std::string path;
  /// A registered property: "scale", "position.y", "alpha", "active", "Image.fill"...
  std::string property;
  std::vector<float> times;
  /// As given: a number fills every part, a list fills the first parts, a colour or a bool is
  /// turned into numbers. The property's own kind decides what is read.
  std::vector<Vec4> values;
  /// Between each pair of keys.
  Ease ease = Ease::Linear;
  /// Jumps from key to key; flags always do.
  bool stepped = false;

  Vec4 Sample(float seconds, bool flag) const;
};

/// An animation: keys for properties of objects, optionally over a skeletal clip of a model, and
/// events. Loaded from a baked clip (".clip"), or straight from a model as "MODEL#CLIP".
class AnimationClip {
 public:
  static constexpr std::string_view kExtension = ".clip";
  static constexpr char kModelSeparator = '#';

  static std::shared_ptr<AnimationClip> Load(const std::string& path);
  /// Bad data throws an Error that names `source` and the field.
  static std::shared_ptr<AnimationClip> FromJson(const Json& data, std::string_view source);
  static std::shared_ptr<AnimationClip> FromSkeleton(Asset<ModelData> model, int clip);

  /// The last step of its path, unless the data names it; a skeletal clip's own name otherwise.
  const std::string& name() const { return name_; }
  /// Seconds; 0 for a pose.
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<PropertyTrack>& tracks() const { return tracks_; }
  /// In order of time.
  const std::vector<AnimationEvent>& events() const { return events_; }
  /// Null when it keys no bones.
  const SkeletalClip* skeleton() const;

 private:
  void ReadTracks(const Json& tracks);
  void ReadEvents(const Json& events);

  std::string name_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<PropertyTrack> tracks_;
  std::vector<AnimationEvent> events_;
  Asset<ModelData> model_;
  int skeletalClip_ = -1;
};

}  // namespace muster
