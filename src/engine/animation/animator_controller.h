#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/condition_text.h"

namespace muster {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  /// Bools and triggers hold 0 or 1.
  float initial = 0;
};

struct AnimatorCondition {
  int parameter = 0;
  ConditionText::Test test = ConditionText::Test::IsSet;
  float threshold = 0;

  bool Holds(float value) const;
};

struct AnimatorTransition {
  int to = 0;
  /// All must hold.
  std::vector<AnimatorCondition> conditions;
  /// In lengths of the state left: it may leave only once it has played this far. For a looping
  /// state below 1, at that point of every pass.
  std::optional<float> exitTime;
  /// Seconds of cross-fade.
  float duration = 0;
  /// Where the new state starts, in its lengths.
  float offset = 0;
  /// For transitions from any state: may it restart the state that plays?
  bool canSelf = false;
};

struct AnimatorState {
  std::string name;
  /// Absent for a state that animates nothing; such a state lasts a second.
  Asset<AnimationClip> clip;
  float speed = 1;
  /// A float parameter that multiplies the speed, or -1.
  int speedParameter = -1;
  bool loop = false;
  std::vector<AnimatorTransition> transitions;

  /// Seconds of one pass.
  float length() const;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  /// Paths from the animated object; the layer drives only these and what lies below them. Empty
  /// means everything.
  std::vector<std::string> mask;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  /// Checked before those of the state that plays.
  std::vector<AnimatorTransition> fromAnyState;

  /// -1 when there is none.
  int FindState(std::string_view name) const;
};

/// A graph of states, transitions and parameters in layers, read from a baked animator
/// (".animator"). Many animators share one.
class AnimatorController {
 public:
  static constexpr std::string_view kExtension = ".animator";
  /// Layers are blended with masks of this many bits.
  static constexpr int kMaxLayers = 16;

  static std::shared_ptr<AnimatorController> Load(const std::string& path);
  /// Bad data throws an Error that names `source`, the layer and the field.
  static std::shared_ptr<AnimatorController> FromJson(const Json& data, std::string_view source);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  /// -1 when there is none.
  int FindParameter(std::string_view name) const;
  int FindLayer(std::string_view name) const;
  /// Every clip that a state plays, each once, in the order of the layers and states.
  std::vector<Asset<AnimationClip>> clips() const;

 private:
  void ReadParameters(const Json& data);
  AnimatorLayer ReadLayer(const Json& data) const;
  AnimatorState ReadState(std::string name, const Json& data) const;
  AnimatorTransition ReadTransition(const AnimatorLayer& layer, const Json& data) const;
  AnimatorCondition ReadCondition(std::string_view text) const;

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
};

}  // namespace muster
