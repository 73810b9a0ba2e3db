#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace muster {

class AnimationPose;

/// Plays an animator graph on its object and what lies below it: skeletons, windows and cameras
/// alike.
///
/// Each layer plays one state at a time and blends it over the layers before it by its weight,
/// only where its mask lets it. A transition leaves a state when its conditions hold and, if it
/// has an exit time, once the state has played that far; it takes its triggers. Events fire on
/// the object whenever a playing clip passes them, however long the frame and however fast the
/// clip, each loop again; a clip that is left, by a transition or by `Play`, fires no more.
///
/// Names of parameters, states and layers that the graph lacks are ignored. Disabling the
/// animator or its object freezes the pose; enabling it again starts the graph afresh.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  void Fields(FieldList& field) override;

  const Asset<AnimatorController>& controller() const { return controller_; }
  /// Starts the new graph from its defaults; the pose stays until it is played over.
  void SetController(Asset<AnimatorController> controller);

  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  /// Stays set until a transition takes it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  /// False, or 0, for a name that the graph lacks.
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  /// Whether the graph has the state on that layer, or with a negative `layer` on any.
  bool HasState(std::string_view state, int layer = -1) const {
    return StateLayer(state, layer) >= 0;
  }

  /// Jumps to a state at once, from `normalizedTime` lengths in; without a time, a state that
  /// plays already goes on and any other starts from its beginning. A negative `layer` takes the
  /// first layer that has the state.
  void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = {});
  /// Blends into a state over `seconds`.
  void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);

  int layer_count() const { return static_cast<int>(layers_.size()); }
  /// -1 when there is none.
  int LayerIndex(std::string_view name) const;
  float layer_weight(int layer) const;
  /// Held within 0 to 1.
  void SetLayerWeight(int layer, float weight);

  /// What a layer plays, or would play next frame after a `Play`.
  struct StateInfo {
    std::string_view name;
    /// Lengths played; past 1 once the state has played through, and on with each loop.
    float normalizedTime = 0;
    /// Seconds of one pass.
    float length = 0;
    bool loop = false;
  };
  /// An empty name for a layer that the graph lacks.
  StateInfo current_state(int layer = 0) const;
  bool IsInState(std::string_view name, int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = std::max(0.0f, speed); }
  /// Plays on real time, so also while the game stands still.
  bool unscaled() const { return unscaled_; }
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }

  /// Plays on by `seconds` now, on top of the frames: a hand-driven animator at time scale 0. A
  /// disabled animator stays as it is.
  void Advance(float seconds);
  /// Finds the animated objects again, after parts were added or replaced below it.
  void Rebind();

 protected:
  void OnEnable() override;
  /// An animator read from data must have a listener on its object for every event of its clips.
  void Validate() override;

 private:
  friend class AnimationSystem;

  struct Source {
    int state = -1;
    /// Seconds into the state, counting every pass.
    float time = 0;
  };
  struct LayerPlayback {
    Source current;
    /// The state being faded out, if any; it fires no events.
    Source previous;
    float fade = 1;
    float fadeSeconds = 0;
    float weight = 1;
    /// Changes whenever the layer jumps, so that the events of a left clip stop.
    uint32_t jumps = 0;
    /// A one-shot state that reached its end has fired its last events.
    bool ended = false;
  };

  /// An exit time that a state passes within a step.
  struct Exit {
    float time;
    int transition;
  };

  void Restart();
  float FrameSeconds() const;
  void SetParameter(std::string_view name, float value);
  int StateLayer(std::string_view state, int layer) const;
  void Jump(int layer, int state, float normalizedTime, float fadeSeconds);
  const AnimatorState& StateOf(int layer, const Source& source) const;
  float StateSpeed(const AnimatorState& state) const;

  void StepLayer(int layer, float seconds);
  /// Follows the first transition that may be taken now.
  bool TakeTransition(int layer, bool anyStateOnly);
  bool ExitReached(const AnimatorTransition& transition, int layer) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  /// Takes its triggers.
  void Follow(int layer, const AnimatorTransition& transition);
  /// Where the state playing next passes an exit time whose conditions hold, up to `until`.
  std::optional<Exit> NextExit(int layer, float until) const;
  /// Answers false if the layer jumped, or the animator stopped, meanwhile.
  bool FireEvents(int layer, float from, float to, bool toInclusive);
  bool FireEventsOfPass(int layer, const AnimationClip& clip, float passStart, float from, float to,
                        bool toInclusive);
  void SendEvent(const AnimationEvent& event);
  void AddSample(int layer, const Source& source, float share);

  Asset<AnimatorController> controller_;
  bool unscaled_ = false;
  float speed_ = 1;

  std::vector<float> parameters_;
  std::vector<LayerPlayback> layers_;
  std::unique_ptr<AnimationPose> pose_;
  std::set<std::string, std::less<>> unansweredEvents_;
  /// Changes whenever the graph starts afresh, so that a step in progress stops.
  uint32_t epoch_ = 0;
  bool registered_ = false;
  bool stepping_ = false;
};

/// The first enabled animator of a figure: on `root` itself, else on what lies below it.
Ref<Animator> FindEnabledAnimator(const Object& root);

}  // namespace muster
