/*
 * Builds animation clips from JSON or from a model's skeletal clip, and samples their keyed
 * properties. Load chooses by the path: one with a '#' goes to the model and FromSkeleton, any
 * other is read as JSON and goes to FromJson, which may call Load again for a skeletal base.
 * Sorting while reading is what lets PropertyTrack::Sample search its keys by halves. A source
 * that gives no data yields null, while bad data throws an Error that gains the track and the
 * source on its way up.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/render/model/model_data.h"

namespace muster {
namespace {

/// A path that names the animated object itself.
constexpr std::string_view kSelf = ".";

std::string LastStep(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A bool or number fills all four parts, so true gives (1, 1, 1, 1); a list leaves the parts it
// does not reach at zero, so [2, 5] gives (2, 5, 0, 0).
Vec4 ReadValue(const Json& value) {
  if (value.is_bool()) return Vec4(value.AsBool() ? 1.0f : 0.0f);
  if (value.is_number()) return Vec4(value.AsFloat());
  if (value.is_string()) {
    const std::optional<Color> color = Color::Parse(value.AsString());
    if (!color) throw Error("\"{}\" is no colour", value.AsString());
    return {color->r, color->g, color->b, color->a};
  }
  if (!value.is_array() || value.size() == 0 || value.size() > 4) {
    throw Error("a key's value is a number, a bool, a colour or a list of 1 to 4 numbers");
  }
  Vec4 parts(0);
  for (size_t i = 0; i < value.size(); ++i) parts[int(i)] = value.At(i).AsFloat();
  return parts;
}

/// Keys are a map from time to value, or a list of [time, value] pairs.
void ReadKeys(const Json& keys, PropertyTrack& track) {
  std::vector<std::pair<float, Vec4>> pairs;
  if (keys.is_object()) {
    for (const auto& [time, value] : keys.members()) {
      const std::optional<float> seconds = ParseFloat(time);
      if (!seconds) throw Error("key time \"{}\" is no number", time);
      pairs.emplace_back(*seconds, ReadValue(value));
    }
  } else {
    for (const Json& pair : keys.items()) {
      if (pair.size() != 2) throw Error("a key is [time, value]");
      pairs.emplace_back(pair.At(0).AsFloat(), ReadValue(pair.At(1)));
    }
  }
  // Sample takes values.front() and ReadTracks takes times.back(), so no track may leave here
  // without a key.
  if (pairs.empty()) throw Error("a track needs at least one key");
  // Stable, so keys that share a time keep the order they were read in. Two keys at 1 s make a
  // hard cut: the blend runs towards the first of them, and from 1 s on Sample starts at the
  // second.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [time, value] : pairs) {
    if (time < 0) throw Error("key time {} is below 0", time);
    track.times.push_back(time);
    track.values.push_back(value);
  }
}

// Takes either the bare keys or an object that holds them under "keys" beside the optional "ease"
// and "stepped"; bare keys are linear and not stepped.
PropertyTrack ReadTrack(std::string_view path, std::string_view property, const Json& data) {
  PropertyTrack track;
  track.path = path == kSelf ? "" : std::string(path);
  track.property = property;
  if (data.is_object() && data.Has("keys")) {
    ReadKeys(data.At("keys"), track);
    if (const Json* ease = data.Find("ease")) {
      const std::optional<Ease> parsed = ParseEnum<Ease>(ease->AsString());
      if (!parsed) throw Error("no ease \"{}\"", ease->AsString());
      track.ease = *parsed;
    }
    if (const Json* stepped = data.Find("stepped")) track.stepped = stepped->AsBool();
  } else {
    ReadKeys(data, track);
  }
  return track;
}

}  // namespace

// Blends from the last key at or before `seconds` to the next one. With keys at 0, 2 and 4 s, a
// sample at 3 s finds next = 2 and a share of (3 - 2) / 2 = 0.5 before easing. Before the first
// key and after the last, the nearest value holds.
Vec4 PropertyTrack::Sample(float seconds, bool flag) const {
  const size_t next = std::upper_bound(times.begin(), times.end(), seconds) - times.begin();
  if (next == 0) return values.front();
  if (next == times.size() || stepped || flag) return values[next - 1];
  const float span = times[next] - times[next - 1];
  const float share = span > 0 ? Eased(ease, (seconds - times[next - 1]) / span) : 1;
  return values[next - 1] + (values[next] - values[next - 1]) * share;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
  const size_t separator = path.find(kModelSeparator);
  if (separator != std::string::npos) {
    Asset<ModelData> model = TryLoad<ModelData>(path.substr(0, separator));
    const int clip = model ? model->FindClip(path.substr(separator + 1)) : -1;
    return clip < 0 ? nullptr : FromSkeleton(std::move(model), clip);
  }
  const std::optional<Json> data = resources::ReadJson(path, kExtension);
  if (!data) return nullptr;
  std::shared_ptr<AnimationClip> clip = FromJson(*data, path);
  // Reached only when neither the data nor a skeletal base gave a name, since copying the base
  // brings its name along.
  if (clip->name_.empty()) clip->name_ = LastStep(path);
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromSkeleton(Asset<ModelData> model, int clip) {
  auto made = std::make_shared<AnimationClip>();
  const SkeletalClip& skeletal = model->clips.at(clip);
  made->name_ = skeletal.name;
  made->length_ = skeletal.length;
  made->loop_ = skeletal.loop;
  // The clip holds on to the model because skeleton() points into the model's own list of clips.
  made->model_ = std::move(model);
  made->skeletalClip_ = clip;
  return made;
}

// The order of the steps decides which value wins. The base is copied first so that later fields
// override it, tracks may then extend its length, and an explicit "length" replaces the result.
// Events are checked last, against the final length: a 1.2 s base with a key at 2 s lasts 2 s, but
// with "length" 1.5 an event at 1.8 s is refused.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& data, std::string_view source) {
  auto clip = std::make_shared<AnimationClip>();
  try {
    if (const Json* skeleton = data.Find("skeleton")) {
      const std::shared_ptr<AnimationClip> base = Load(skeleton->AsString());
      if (!base || !base->skeleton()) {
        throw Error("skeleton: no model clip \"{}\"", skeleton->AsString());
      }
      *clip = *base;
    }
    if (const Json* name = data.Find("name")) clip->name_ = name->AsString();
    if (const Json* loop = data.Find("loop")) clip->loop_ = loop->AsBool();
    clip->ReadTracks(data["tracks"]);
    clip->ReadEvents(data["events"]);
    if (const Json* length = data.Find("length")) {
      clip->length_ = length->AsFloat();
      if (clip->length_ < 0) throw Error("length: below 0");
    }
    for (const AnimationEvent& event : clip->events_) {
      if (event.time > clip->length_) {
        throw Error("events: \"{}\" at {} s lies beyond the clip's {} s", event.name, event.time,
                    clip->length_);
      }
    }
  } catch (const std::exception& error) {
    throw Error("clip {}: {}", source, error.what());
  }
  return clip;
}

void AnimationClip::ReadTracks(const Json& tracks) {
  for (const auto& [path, properties] : tracks.members()) {
    for (const auto& [property, keys] : properties.members()) {
      try {
        tracks_.push_back(ReadTrack(path, property, keys));
      } catch (const std::exception& error) {
        throw Error("tracks: {} {}: {}", path, property, error.what());
      }
      // The keys are sorted, so back() is the latest; tracks can extend the length but not shorten
      // it.
      length_ = std::max(length_, tracks_.back().times.back());
    }
  }
}

void AnimationClip::ReadEvents(const Json& events) {
  for (const Json& data : events.items()) {
    AnimationEvent event;
    event.time = data["time"].is_null() ? 0 : data["time"].AsFloat();
    event.name = data["name"].is_null() ? "" : data["name"].AsString();
    if (event.name.empty()) throw Error("events: an event without a name");
    if (event.time < 0)
      throw Error("events: \"{}\" at {} s, before the start", event.name, event.time);
    if (const Json* argument = data.Find("int")) {
      event.argument = Json(argument->AsInt());
    } else if (const Json* number = data.Find("float")) {
      event.argument = Json(number->AsFloat());
    } else if (const Json* text = data.Find("text")) {
      event.argument = Json(text->AsString());
    }
    events_.push_back(std::move(event));
  }
  // The animator stops at the first event past its step, so the list must be in order, including
  // events copied from a base. Events at one time keep their order.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
}

const SkeletalClip* AnimationClip::skeleton() const {
  return skeletalClip_ < 0 ? nullptr : &model_->clips[skeletalClip_];
}

}  // namespace muster
