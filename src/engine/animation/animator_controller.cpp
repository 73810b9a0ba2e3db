/*
 * Turns the JSON of an animator graph into an AnimatorController and answers lookups in it by
 * name. The order of reading matters, since names are resolved to indices at once: parameters come
 * before layers, and within a layer the states come before its default and its transitions. A bad
 * field throws, and each enclosing reader catches the error and puts its own place in front, so
 * the message leads from the source down to the field and no half-read graph is returned.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace muster {
namespace {

/// A transition's `from` that stands for every state of the layer.
constexpr std::string_view kAnyState = "any";
/// What a state without a clip lasts, so that exit times still mean something.
constexpr float kEmptyStateSeconds = 1;

ParameterType ReadParameterType(std::string_view name) {
  if (name == "bool") return ParameterType::Bool;
  if (name == "int") return ParameterType::Int;
  if (name == "float") return ParameterType::Float;
  if (name == "trigger") return ParameterType::Trigger;
  throw Error("\"{}\" is no parameter type: bool, int, float or trigger", name);
}

// Accepts one condition as a bare string or several as a list. The views point into the text that
// `when` holds, so it must outlive them.
std::vector<std::string_view> ConditionTexts(const Json& when) {
  std::vector<std::string_view> texts;
  if (when.is_string()) {
    texts.push_back(when.AsString());
  } else {
    for (const Json& item : when.items()) texts.push_back(item.AsString());
  }
  return texts;
}

// The position serves as the item's identity throughout the graph. With duplicate names the first
// one wins.
template <class T>
int IndexOfName(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find_if(items, [&](const T& item) { return item.name == name; });
  return found == items.end() ? -1 : int(found - items.begin());
}

}  // namespace

// Comparisons are strict and exact: with a threshold of 0.1, a value of exactly 0.1 is neither
// Greater nor Less, only Equal.
bool AnimatorCondition::Holds(float value) const {
  using enum ConditionText::Test;
  switch (test) {
    case IsSet:
      return value != 0;
    case IsNotSet:
      return value == 0;
    case Greater:
      return value > threshold;
    case Less:
      return value < threshold;
    case Equal:
      return value == threshold;
    case NotEqual:
      return value != threshold;
  }
  return false;
}

// Never 0, even for a clip of no length, so it is fit to divide by. An exit time of 0.5 on a state
// without a clip falls half a second in at speed 1.
float AnimatorState::length() const {
  return clip && clip->length() > 0 ? clip->length() : kEmptyStateSeconds;
}

int AnimatorLayer::FindState(std::string_view name) const { return IndexOfName(states, name); }

// Null when no JSON could be read from the path; JSON that was read but is wrong throws from
// FromJson instead.
std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
  const std::optional<Json> data = resources::ReadJson(path, kExtension);
  return data ? FromJson(*data, path) : nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& data,
                                                                 std::string_view source) {
  auto controller = std::make_shared<AnimatorController>();
  try {
    controller->ReadParameters(data["parameters"]);
    for (const auto& [name, layer] : data["layers"].members()) {
      try {
        controller->layers_.push_back(controller->ReadLayer(layer));
        // ReadLayer doesn't know the name, so it is filled in here, and the handler below adds it
        // to errors.
        controller->layers_.back().name = name;
      } catch (const std::exception& error) {
        throw Error("layer \"{}\": {}", name, error.what());
      }
    }
    if (controller->layers_.empty()) throw Error("no layers");
    if (controller->layers_.size() > kMaxLayers) throw Error("more than {} layers", kMaxLayers);
  } catch (const std::exception& error) {
    throw Error("animator {}: {}", source, error.what());
  }
  return controller;
}

int AnimatorController::FindParameter(std::string_view name) const {
  return IndexOfName(parameters_, name);
}

int AnimatorController::FindLayer(std::string_view name) const {
  return IndexOfName(layers_, name);
}

// The linear search drops repeats while keeping the order of first use, which a sorted set would
// lose.
std::vector<Asset<AnimationClip>> AnimatorController::clips() const {
  std::vector<Asset<AnimationClip>> all;
  for (const AnimatorLayer& layer : layers_) {
    for (const AnimatorState& state : layer.states) {
      if (state.clip && std::ranges::find(all, state.clip) == all.end()) all.push_back(state.clip);
    }
  }
  return all;
}

void AnimatorController::ReadParameters(const Json& data) {
  for (const auto& [name, description] : data.members()) {
    AnimatorParameter parameter{.name = name};
    // A bare "trigger" starts at 0, while {"float": 0.5} names the type as its key and starts at
    // 0.5.
    if (description.is_string()) {
      parameter.type = ReadParameterType(description.AsString());
    } else if (description.size() == 1 && description.is_object()) {
      const auto& [type, initial] = description.members().front();
      parameter.type = ReadParameterType(type);
      // Every type is stored as a float, so true becomes 1 and false 0.
      parameter.initial = initial.is_bool() ? (initial.AsBool() ? 1.0f : 0.0f) : initial.AsFloat();
    } else {
      throw Error("parameter \"{}\": a type, or a map of its type to its initial value", name);
    }
    parameters_.push_back(std::move(parameter));
  }
}

AnimatorLayer AnimatorController::ReadLayer(const Json& data) const {
  AnimatorLayer layer;
  if (const Json* weight = data.Find("weight")) layer.weight = Clamp01(weight->AsFloat());
  for (const Json& path : data["mask"].items()) layer.mask.push_back(path.AsString());
  for (const auto& [name, state] : data["states"].members()) {
    layer.states.push_back(ReadState(name, state));
  }
  // An empty layer is refused because `defaultState` stays 0 when the data names no default, and
  // that index must exist.
  if (layer.states.empty()) throw Error("no states");
  if (const Json* initial = data.Find("default")) {
    layer.defaultState = layer.FindState(initial->AsString());
    if (layer.defaultState < 0) throw Error("default: no state \"{}\"", initial->AsString());
  }

  // Read only once all states are in place, since a transition may lead to a state that is listed
  // later.
  const Json& transitions = data["transitions"];
  for (size_t i = 0; i < transitions.size(); ++i) {
    const Json& transition = transitions.At(i);
    try {
      const std::string& from = transition.At("from").AsString();
      // Tested before the state names, so "any" never refers to a single state here.
      if (from == kAnyState) {
        layer.fromAnyState.push_back(ReadTransition(layer, transition));
        continue;
      }
      const int state = layer.FindState(from);
      if (state < 0) throw Error("from: no state \"{}\"", from);
      // Appending keeps the order of the data, which decides when several transitions could be
      // taken, as the first one wins.
      layer.states[state].transitions.push_back(ReadTransition(layer, transition));
    } catch (const std::exception& error) {
      // Transitions have no names, so the message counts them from 1: the entry at index 0 is
      // "transition 1".
      throw Error("transition {}: {}", i + 1, error.what());
    }
  }
  return layer;
}

AnimatorState AnimatorController::ReadState(std::string name, const Json& data) const {
  AnimatorState state{.name = std::move(name)};
  try {
    // A state is either just the name of its clip or a map with further fields. The clip may be
    // left out of the map, but one that is named and can't be loaded is an error.
    const Json& clip = data.is_string() ? data : data["clip"];
    if (!clip.is_null()) {
      state.clip = TryLoad<AnimationClip>(clip.AsString());
      if (!state.clip) throw Error("clip: no clip \"{}\"", clip.AsString());
      // The clip's own setting is the default; a "loop" field further down overrides it.
      state.loop = state.clip->loop();
    }
    if (data.is_string()) return state;
    // A negative speed becomes 0, so the state stands still rather than playing backwards.
    if (const Json* speed = data.Find("speed")) state.speed = std::max(0.0f, speed->AsFloat());
    if (const Json* loop = data.Find("loop")) state.loop = loop->AsBool();
    if (const Json* parameter = data.Find("speedParameter")) {
      state.speedParameter = FindParameter(parameter->AsString());
      // The index is tested first, because -1 must not reach the subscript.
      if (state.speedParameter < 0 ||
          parameters_[state.speedParameter].type != ParameterType::Float) {
        throw Error("speedParameter: no float parameter \"{}\"", parameter->AsString());
      }
    }
  } catch (const std::exception& error) {
    throw Error("state \"{}\": {}", state.name, error.what());
  }
  return state;
}

// The target is looked up in the same layer, so a transition can't cross layers. `layer` must
// already hold all its states.
AnimatorTransition AnimatorController::ReadTransition(const AnimatorLayer& layer,
                                                      const Json& data) const {
  AnimatorTransition transition;
  const std::string& to = data.At("to").AsString();
  transition.to = layer.FindState(to);
  if (transition.to < 0) throw Error("to: no state \"{}\"", to);
  for (std::string_view text : ConditionTexts(data["when"])) {
    transition.conditions.push_back(ReadCondition(text));
  }
  if (const Json* exit = data.Find("exit")) transition.exitTime = std::max(0.0f, exit->AsFloat());
  // With neither, nothing would hold the transition back and its state would be left at once. An
  // exit time of 0 passes, as the test asks whether one is given, not how large it is.
  if (transition.conditions.empty() && !transition.exitTime) {
    throw Error("it needs a condition (when) or an exit time (exit)");
  }
  if (const Json* duration = data.Find("duration")) {
    transition.duration = std::max(0.0f, duration->AsFloat());
  }
  if (const Json* offset = data.Find("offset")) transition.offset = Clamp01(offset->AsFloat());
  if (const Json* canSelf = data.Find("canSelf")) transition.canSelf = canSelf->AsBool();
  return transition;
}

// For "speed > 0.1" the result holds the index of "speed", the test Greater and the threshold 0.1.
// An unknown parameter is refused here, so a condition that was read can index the parameters
// without a check.
AnimatorCondition AnimatorController::ReadCondition(std::string_view text) const {
  const std::optional<ConditionText> parsed = ConditionText::Parse(text);
  if (!parsed) throw Error("when: \"{}\" is no condition", text);
  AnimatorCondition condition{.test = parsed->test, .threshold = parsed->threshold};
  condition.parameter = FindParameter(parsed->parameter);
  if (condition.parameter < 0) throw Error("when: no parameter \"{}\"", parsed->parameter);
  return condition;
}

}  // namespace muster
