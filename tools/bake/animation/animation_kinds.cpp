// The animator graphs and clips: checked here so that a dangling name fails the bake, with its
// file and line, rather than a frame of the game.
#include <algorithm>
#include <set>

#include "bake/baker.h"
#include "engine/animation/condition_text.h"
#include "engine/animation/ease.h"

namespace muster::bake {
namespace {

constexpr std::string_view kAnyState = "any";
constexpr size_t kMaxLayers = 16;
constexpr char kModelSeparator = '#';

const std::set<std::string, std::less<>> kParameterTypes = {"bool", "int", "float", "trigger"};

/// Runs a check of the value that `keys` reach in the recipe, and puts what it throws at that
/// value's line, after `context`.
template <class F>
void CheckAt(const Recipe& recipe, const std::vector<std::string>& keys, std::string_view context,
             F check) {
  try {
    check();
  } catch (const PlacedError&) {
    throw;
  } catch (const std::exception& error) {
    throw PlacedError(recipe.SourceOf(keys), fmt::format("{}{}", context, error.what()));
  }
}

std::string ParameterType(std::string_view name, const Json& description) {
  if (description.is_string()) return description.AsString();
  if (description.is_object() && description.size() == 1) {
    return description.members().front().first;
  }
  throw Error("parameter \"{}\": a type, or a map of its type to its initial value", name);
}

/// Parameter types by name.
std::map<std::string, std::string, std::less<>> CheckParameters(const Json& parameters) {
  std::map<std::string, std::string, std::less<>> types;
  for (const auto& [name, description] : parameters.members()) {
    std::string type = ParameterType(name, description);
    if (!kParameterTypes.contains(type)) {
      throw Error("parameter \"{}\": \"{}\" is no type: bool, int, float or trigger", name, type);
    }
    types[name] = std::move(type);
  }
  return types;
}

void CheckClipReference(const Json& clip, Job& job) {
  const std::string& path = clip.AsString();
  // A model's own clips are checked when the game loads them; they need no recipe.
  if (path.find(kModelSeparator) != std::string::npos) return;
  try {
    job.Need("clips", path);
  } catch (const std::exception&) {
    throw Error("clip: there is no clip \"{}\"", path);
  }
}

void CheckState(const std::string& name, const Json& state, const auto& parameters, Job& job) {
  try {
    if (state.is_string()) return CheckClipReference(state, job);
    if (const Json* clip = state.Find("clip")) CheckClipReference(*clip, job);
    if (const Json* parameter = state.Find("speedParameter")) {
      const auto found = parameters.find(parameter->AsString());
      if (found == parameters.end() || found->second != "float") {
        throw Error("speedParameter: no float parameter \"{}\"", parameter->AsString());
      }
    }
  } catch (const std::exception& error) {
    throw Error("state \"{}\": {}", name, error.what());
  }
}

/// Answers how many there are.
size_t CheckConditions(const Json& when, const auto& parameters) {
  std::vector<std::string> texts;
  if (when.is_string()) {
    texts.push_back(when.AsString());
  } else {
    for (const Json& item : when.items()) texts.push_back(item.AsString());
  }
  for (const std::string& text : texts) {
    const std::optional<ConditionText> condition = ConditionText::Parse(text);
    if (!condition) throw Error("when: \"{}\" is no condition", text);
    if (!parameters.contains(condition->parameter)) {
      throw Error("when: \"{}\" names an unknown parameter \"{}\"", text, condition->parameter);
    }
  }
  return texts.size();
}

void CheckTransition(const Json& transition, const Json& states, const auto& parameters) {
  const std::string& from = transition.At("from").AsString();
  if (from != kAnyState && !states.Has(from)) throw Error("from: no state \"{}\"", from);
  const std::string& to = transition.At("to").AsString();
  if (!states.Has(to)) throw Error("to: no state \"{}\"", to);
  if (CheckConditions(transition["when"], parameters) == 0 && !transition.Has("exit")) {
    throw Error("it needs a condition (when) or an exit time (exit)");
  }
}

void CheckLayer(const Recipe& recipe, const std::string& name, const Json& layer,
                const auto& parameters, Job& job) {
  const std::string context = fmt::format("layer \"{}\": ", name);
  const std::vector<std::string> keys = {"layers", name};
  const Json& states = layer["states"];
  CheckAt(recipe, keys, context, [&] {
    if (states.size() == 0) throw Error("no states");
    if (const Json* initial = layer.Find("default"); initial && !states.Has(initial->AsString())) {
      throw Error("default: no state \"{}\"", initial->AsString());
    }
    for (const Json& path : layer["mask"].items()) {
      if (!path.is_string()) throw Error("mask: a list of paths");
    }
  });
  // Named, not structured, bindings: lambdas capture them more plainly.
  for (const auto& entry : states.members()) {
    const std::string& state = entry.first;
    const Json& description = entry.second;
    CheckAt(recipe, {"layers", name, "states", state}, context,
            [&] { CheckState(state, description, parameters, job); });
  }
  const Json& transitions = layer["transitions"];
  for (size_t i = 0; i < transitions.size(); ++i) {
    CheckAt(recipe, {"layers", name, "transitions", std::to_string(i)},
            fmt::format("{}transition {}: ", context, i + 1),
            [&] { CheckTransition(transitions.At(i), states, parameters); });
  }
}

void BakeAnimator(const Recipe& recipe, Job& job) {
  std::map<std::string, std::string, std::less<>> parameters;
  CheckAt(recipe, {"parameters"}, "",
          [&] { parameters = CheckParameters(recipe.data["parameters"]); });
  const Json& layers = recipe.data["layers"];
  if (layers.size() == 0) throw Error("an animator needs layers");
  if (layers.size() > kMaxLayers) throw Error("more than {} layers", kMaxLayers);
  for (const auto& [name, layer] : layers.members())
    CheckLayer(recipe, name, layer, parameters, job);
  AsJson(".animator")(recipe, job);
}

void CheckKeys(const Json& track) {
  const Json& keys = track.is_object() && track.Has("keys") ? track.At("keys") : track;
  if (keys.size() == 0) throw Error("a track needs keys");
  if (keys.is_object()) {
    for (const auto& [time, value] : keys.members()) {
      if (!ParseFloat(time)) throw Error("key time \"{}\" is no number", time);
    }
  }
  if (track.is_object()) {
    if (const Json* ease = track.Find("ease"); ease && !ParseEnum<Ease>(ease->AsString())) {
      throw Error("no ease \"{}\"", ease->AsString());
    }
  }
}

void CheckEvent(const Json& event, size_t index) {
  if (event["name"].is_null() || event["name"].AsString().empty()) {
    throw Error("events: event {} has no name", index + 1);
  }
  const auto arguments = std::ranges::count_if(std::array{"int", "float", "text"},
                                               [&](const char* kind) { return event.Has(kind); });
  if (arguments > 1) {
    throw Error("events: \"{}\" has more than one argument", event["name"].AsString());
  }
  if (!event["time"].is_null() && event["time"].AsFloat() < 0) {
    throw Error("events: \"{}\" lies before the start", event["name"].AsString());
  }
}

void BakeClip(const Recipe& recipe, Job& job) {
  for (const auto& [path, properties] : recipe.data["tracks"].members()) {
    for (const auto& entry : properties.members()) {
      const Json& track = entry.second;
      CheckAt(recipe, {"tracks", path, entry.first},
              fmt::format("tracks: {} {}: ", path, entry.first), [&] { CheckKeys(track); });
    }
  }
  const Json& events = recipe.data["events"];
  for (size_t i = 0; i < events.size(); ++i) {
    CheckAt(recipe, {"events", std::to_string(i)}, "", [&] { CheckEvent(events.At(i), i); });
  }
  CheckAt(recipe, {"skeleton"}, "", [&] {
    const Json* skeleton = recipe.data.Find("skeleton");
    if (skeleton && skeleton->AsString().find(kModelSeparator) == std::string::npos) {
      throw Error("skeleton: \"{}\" is no MODEL#CLIP", skeleton->AsString());
    }
  });
  AsJson(".clip")(recipe, job);
}

const Kind kAnimators{"animators", BakeAnimator};
const Kind kClips{"clips", BakeClip};

}  // namespace
}  // namespace muster::bake
