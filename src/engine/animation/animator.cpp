/*
 * Plays a controller's state graph on an object and poses the object from it. Restart builds the
 * parameters and the playback of each layer; Advance then moves every layer through StepLayer,
 * which follows transitions, runs the clocks and fires events, and afterwards samples the states
 * into the pose. An event handler may restart, jump, disable or destroy the animator in the middle
 * of a step. For that reason epoch_ counts restarts and `jumps` counts a layer's state changes,
 * and both are compared after an event before the step goes on.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_pose.h"
#include "engine/animation/animation_system.h"

namespace muster {
namespace {

/// Transitions that a layer may follow in one step, so that a ring of states that leave at
/// once cannot hold the frame.
constexpr int kMaxHops = 8;
/// Passes of a looping clip whose events one step fires, for a clip far shorter than a frame.
constexpr int kMaxPasses = 1000;
/// Frame times add up a hair short of a round length.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

REGISTER_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Fields(FieldList& field) {
  Component::Fields(field);
  field("controller", controller_)("unscaled", unscaled_)("speed", speed_);
}

// Enabling starts over from the default states and initial parameters. registered_ stays true
// until the system drops the animator, so switching it off and on between two steps does not list
// it twice.
void Animator::OnEnable() {
  Restart();
  if (!registered_) {
    AnimationSystem::Instance().Add(*this);
    registered_ = true;
  }
}

// Refuses an event that no component answers, where SendEvent only logs a warning while playing.
void Animator::Validate() {
  if (!controller_) return;
  for (const Asset<AnimationClip>& clip : controller_->clips()) {
    for (const AnimationEvent& event : clip->events()) {
      if (!HasAction(object(), event.name)) {
        throw Error("no component here answers the event \"{}\" of the clip \"{}\"", event.name,
                    clip->name());
      }
    }
  }
}

void Animator::SetController(Asset<AnimatorController> controller) {
  controller_ = std::move(controller);
  Restart();
}

void Animator::Restart() {
  // Tells a step in progress that layers_ and parameters_ are rebuilt and that its references into
  // them are dead.
  ++epoch_;
  parameters_.clear();
  layers_.clear();
  // The pose outlives a restart because it holds the rest values, which could not be read again
  // from objects that are already animated.
  if (!pose_) pose_ = std::make_unique<AnimationPose>(object());
  pose_->Rebind(controller_.get());
  if (!controller_) return;
  for (const AnimatorParameter& parameter : controller_->parameters()) {
    parameters_.push_back(parameter.initial);
  }
  for (const AnimatorLayer& layer : controller_->layers()) {
    LayerPlayback& playback = layers_.emplace_back();
    playback.current.state = layer.defaultState;
    playback.weight = layer.weight;
  }
}

void Animator::Rebind() {
  if (pose_) pose_->Rebind(controller_.get());
}

// Parameters.

void Animator::SetParameter(std::string_view name, float value) {
  if (!controller_) return;
  const int index = controller_->FindParameter(name);
  if (index >= 0 && index < std::ssize(parameters_)) parameters_[index] = value;
}

void Animator::SetBool(std::string_view name, bool value) { SetParameter(name, value ? 1 : 0); }
void Animator::SetFloat(std::string_view name, float value) { SetParameter(name, value); }
// Parameters of every type are kept as floats, so integers are exact only up to 2^24 = 16777216.
void Animator::SetInteger(std::string_view name, int value) {
  SetParameter(name, static_cast<float>(value));
}
// Stays set until a transition that tests it is followed, or until ResetTrigger.
void Animator::SetTrigger(std::string_view name) { SetParameter(name, 1); }
void Animator::ResetTrigger(std::string_view name) { SetParameter(name, 0); }

float Animator::GetFloat(std::string_view name) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  return index >= 0 && index < std::ssize(parameters_) ? parameters_[index] : 0;
}
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// States and layers.

int Animator::StateLayer(std::string_view state, int layer) const {
  if (!controller_) return -1;
  const std::vector<AnimatorLayer>& graph = controller_->layers();
  // A given layer must hold the state itself; a negative one asks for the first layer that does.
  if (layer >= 0) {
    return layer < std::ssize(layers_) && graph[layer].FindState(state) >= 0 ? layer : -1;
  }
  for (int i = 0; i < std::ssize(layers_); ++i) {
    if (graph[i].FindState(state) >= 0) return i;
  }
  return -1;
}

// Without a time, asking for the state that already plays does nothing, so it can be called every
// frame. Passing 0 restarts the state. During a transition the call goes through even for the same
// state, and ends the fade.
void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  if (!normalizedTime) {
    const int found = StateLayer(state, layer);
    if (found >= 0 && current_state(found).name == state && !IsInTransition(found)) return;
  }
  CrossFade(state, 0, layer, normalizedTime.value_or(0));
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
  const int found = StateLayer(state, layer);
  if (found < 0) {
    LogWarning("{}: the animator has no state \"{}\" on layer {}", object().path(), state, layer);
    return;
  }
  Jump(found, controller_->layers()[found].FindState(state), normalizedTime, seconds);
}

void Animator::Jump(int layer, int state, float normalizedTime, float fadeSeconds) {
  LayerPlayback& playback = layers_[layer];
  ++playback.jumps;
  if (fadeSeconds > 0) {
    // Only one state can fade out: a jump in the middle of a fade drops the older state and fades
    // from the current one.
    playback.previous = playback.current;
    playback.fade = 0;
    playback.fadeSeconds = fadeSeconds;
  } else {
    playback.previous.state = -1;
    playback.fade = 1;
  }
  playback.current.state = state;
  // Needs the new state set above, as the time is a share of that state's length: 0.25 of a 2 s
  // state starts at 0.5 s.
  playback.current.time =
      std::max(0.0f, normalizedTime) * StateOf(layer, playback.current).length();
  playback.ended = false;
}

int Animator::LayerIndex(std::string_view name) const {
  return controller_ ? controller_->FindLayer(name) : -1;
}

float Animator::layer_weight(int layer) const {
  return layer >= 0 && layer < layer_count() ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layer_count()) layers_[layer].weight = Clamp01(weight);
}

Animator::StateInfo Animator::current_state(int layer) const {
  if (layer < 0 || layer >= layer_count()) return {};
  const Source& source = layers_[layer].current;
  const AnimatorState& state = StateOf(layer, source);
  // The time is not wrapped, so 5 s into a looping 2 s state gives a normalizedTime of 2.5: two
  // full passes and half of the third.
  return {.name = state.name,
          .normalizedTime = source.time / state.length(),
          .length = state.length(),
          .loop = state.loop};
}

bool Animator::IsInState(std::string_view name, int layer) const {
  return layer >= 0 && layer < layer_count() && current_state(layer).name == name;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layer_count() && layers_[layer].previous.state >= 0;
}

const AnimatorState& Animator::StateOf(int layer, const Source& source) const {
  return controller_->layers()[layer].states[source.state];
}

// A negative speed or parameter holds the state still. FireEvents counts on this, as it expects
// `to` not to lie before `from`.
float Animator::StateSpeed(const AnimatorState& state) const {
  const float factor = state.speedParameter >= 0 ? parameters_[state.speedParameter] : 1;
  return std::max(0.0f, state.speed * factor);
}

// Playing.

float Animator::FrameSeconds() const { return unscaled_ ? Time::unscaled_delta() : Time::delta(); }

void Animator::Advance(float seconds) {
  // An event that advances its own animator would step the layers from inside their own step.
  if (!controller_ || layers_.empty() || !active_and_enabled() || stepping_) return;
  stepping_ = true;
  // A handler may destroy the animator, so the reference is tested before a member is touched
  // again.
  const Ref<Animator> self = *this;
  const auto done = [&self] {
    if (self) self->stepping_ = false;
  };
  const uint32_t epoch = epoch_;
  // An event may swap the graph: the one being stepped must outlive the step.
  const Asset<AnimatorController> stepped = controller_;
  seconds = std::max(0.0f, seconds * speed_);
  for (int layer = 0; layer < layer_count(); ++layer) {
    StepLayer(layer, seconds);
    // An event may have swapped the graph or switched the animator off.
    if (!self || epoch != epoch_ || !active_and_enabled()) return done();
  }
  // Sampling waits until all layers have stepped, so a jump that a later layer's event causes in
  // an earlier layer shows in this frame. A step cut short above writes no pose.
  for (int layer = 0; layer < layer_count(); ++layer) {
    const LayerPlayback& playback = layers_[layer];
    pose_->BeginLayer(layer, playback.weight);
    if (playback.previous.state >= 0) AddSample(layer, playback.previous, 1 - playback.fade);
    AddSample(layer, playback.current, playback.fade);
  }
  pose_->Write();
  done();
}

void Animator::AddSample(int layer, const Source& source, float share) {
  const AnimatorState& state = StateOf(layer, source);
  // A state without a clip adds nothing, so the result of the layers before it shows through for
  // its share.
  if (!state.clip) return;
  const float length = state.length();
  const float seconds = state.loop ? Repeat(source.time, length) : std::min(source.time, length);
  pose_->AddSample(*state.clip, seconds, share);
}

// Splits the step where the state changes, so that no time is lost. At speed 1, with 0.1 s to play
// and an exit 0.04 s ahead, the first pass plays 0.04 s, follows the transition, and the next pass
// plays the other 0.06 s in the new state. Time still left after kMaxHops passes is dropped.
void Animator::StepLayer(int layer, float seconds) {
  for (int hop = 0; hop < kMaxHops; ++hop) {
    const bool fading = layers_[layer].previous.state >= 0;
    // During a fade only the any-state transitions may interrupt; the state's own ones wait until
    // it has faded in.
    if (TakeTransition(layer, /*anyStateOnly=*/fading)) continue;

    LayerPlayback& playback = layers_[layer];
    const AnimatorState& state = StateOf(layer, playback.current);
    const float speed = StateSpeed(state);
    float stepSeconds = seconds;
    // Stops at the end of the fade, so the rest of the time can look for the state's own exits. At
    // fade 0.75 of 0.2 s, 0.05 s are left.
    if (fading) stepSeconds = std::min(seconds, (1 - playback.fade) * playback.fadeSeconds);

    const float from = playback.current.time;
    float to = from + stepSeconds * speed;
    const std::optional<Exit> exit = fading ? std::nullopt : NextExit(layer, to);
    if (exit) {
      to = exit->time;
      // Turns clip time back into frame time: at speed 2, an exit 0.1 s ahead in the clip uses up
      // 0.05 s.
      stepSeconds = speed > 0 ? (to - from) / speed : 0;
    }
    if (fading) {
      Source& previous = playback.previous;
      previous.time += stepSeconds * StateSpeed(StateOf(layer, previous));
      playback.fade += stepSeconds / playback.fadeSeconds;
      if (playback.fade >= 1 - kTimeTolerance) {
        playback.fade = 1;
        previous.state = -1;
      }
    }
    // Stored before the events fire, since a handler that jumps sets a time of its own, which must
    // not be overwritten.
    playback.current.time = to;
    seconds -= stepSeconds;

    // An event exactly at `to` normally waits for the next step, but an exit leaves the state for
    // good, so it is included then. After false, `playback` and `state` may no longer be valid.
    if (!FireEvents(layer, from, to, exit.has_value())) return;
    if (exit) {
      Follow(layer, state.transitions[exit->transition]);
      continue;
    }
    if (seconds <= kTimeTolerance) return;
  }
}

bool Animator::TakeTransition(int layer, bool anyStateOnly) {
  const LayerPlayback& playback = layers_[layer];
  const AnimatorLayer& graph = controller_->layers()[layer];
  // Any-state transitions are tried before the state's own, and in each list the first that fits
  // wins.
  for (const AnimatorTransition& transition : graph.fromAnyState) {
    if (!transition.canSelf && transition.to == playback.current.state) continue;
    if (ExitReached(transition, layer) && ConditionsHold(transition)) {
      Follow(layer, transition);
      return true;
    }
  }
  if (anyStateOnly) return false;
  for (const AnimatorTransition& transition : StateOf(layer, playback.current).transitions) {
    if (ExitReached(transition, layer) && ConditionsHold(transition)) {
      Follow(layer, transition);
      return true;
    }
  }
  return false;
}

bool Animator::ExitReached(const AnimatorTransition& transition, int layer) const {
  if (!transition.exitTime) return true;
  const Source& source = layers_[layer].current;
  const AnimatorState& state = StateOf(layer, source);
  // A looping state leaves only as it passes the point; see NextExit.
  if (state.loop && *transition.exitTime < 1) return false;
  // Exit times count in lengths of the state: 0.5 of a 2 s state is reached at 1 s, and 3 on a
  // looping state means after three passes.
  return source.time >= *transition.exitTime * state.length() - kTimeTolerance;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  // An empty list holds, so a transition with neither conditions nor an exit time is taken at
  // once.
  return std::ranges::all_of(transition.conditions, [&](const AnimatorCondition& condition) {
    return condition.Holds(parameters_[condition.parameter]);
  });
}

void Animator::Follow(int layer, const AnimatorTransition& transition) {
  // Spends the triggers it tested. The layers share the parameters, so layers stepped later in the
  // frame read 0.
  for (const AnimatorCondition& condition : transition.conditions) {
    if (controller_->parameters()[condition.parameter].type == ParameterType::Trigger) {
      parameters_[condition.parameter] = 0;
    }
  }
  Jump(layer, transition.to, transition.offset, transition.duration);
}

std::optional<Animator::Exit> Animator::NextExit(int layer, float until) const {
  const Source& source = layers_[layer].current;
  const AnimatorState& state = StateOf(layer, source);
  const float length = state.length();
  std::optional<Exit> earliest;
  for (int i = 0; i < std::ssize(state.transitions); ++i) {
    const AnimatorTransition& transition = state.transitions[i];
    if (!transition.exitTime || !ConditionsHold(transition)) continue;
    const float point = *transition.exitTime;
    float at = point * length;
    if (state.loop && point < 1) {
      // Finds the next pass over the point. With length 2, point 0.25 and time 3, it is (floor(1.5
      // - 0.25) + 1 + 0.25) * 2 = 4.5 s.
      at = (std::floor(source.time / length - point) + 1 + point) * length;
    }
    // The current time itself is left out, so an exit point is not met twice. On a tie the
    // transition listed first stays.
    if (at <= source.time || at > until) continue;
    if (!earliest || at < earliest->time) earliest = Exit{at, i};
  }
  return earliest;
}

bool Animator::FireEvents(int layer, float from, float to, bool toInclusive) {
  LayerPlayback& playback = layers_[layer];
  const AnimatorState& state = StateOf(layer, playback.current);
  const float length = state.length();
  if (!state.loop) {
    if (playback.ended) return true;
    // The end of a one-shot clip is played once, with whatever lies on it.
    const bool reachesEnd = to >= length - kTimeTolerance;
    // Set before any event fires: a handler that jumps clears it for the new state, and a later
    // write would undo that.
    playback.ended = reachesEnd;
    if (!state.clip) return true;
    return FireEventsOfPass(layer, *state.clip, 0, from, reachesEnd ? std::max(to, length) : to,
                            toInclusive || reachesEnd);
  }
  if (!state.clip || state.clip->events().empty()) return true;
  // A pass's end and the next one's start are one moment, so the pass before `from` may still owe
  // its end.
  const int first = std::max(0, static_cast<int>(std::floor(from / length)) - 1);
  // A step can span several passes: with a 0.5 s clip, going from 0.4 to 1.2 s visits passes 0, 1
  // and 2, which start at 0, 0.5 and 1 s.
  const int last = std::min(static_cast<int>(std::floor(to / length)), first + kMaxPasses);
  for (int pass = first; pass <= last; ++pass) {
    if (!FireEventsOfPass(layer, *state.clip, static_cast<float>(pass) * length, from, to,
                          toInclusive)) {
      return false;
    }
  }
  return true;
}

// Fires what lies from `from` up to but not at `to`, unless toInclusive is set. As the next step
// begins at this `to`, an event on the border fires once.
bool Animator::FireEventsOfPass(int layer, const AnimationClip& clip, float passStart, float from,
                                float to, bool toInclusive) {
  const Ref<Animator> self = *this;
  const uint32_t epoch = epoch_;
  const uint32_t jumps = layers_[layer].jumps;
  for (const AnimationEvent& event : clip.events()) {
    const float at = passStart + event.time;
    if (at < from) continue;
    if (at > to) break;
    // A step that ends where a pass begins has not played that pass.
    if (at == to && (!toInclusive || (event.time == 0 && passStart > 0))) break;
    SendEvent(event);
    // The order of the tests matters: `self` guards every member, and the epoch guards
    // layers_[layer], which a restart may have removed.
    if (!self || epoch != epoch_ || layers_[layer].jumps != jumps || !active_and_enabled()) {
      return false;
    }
  }
  return true;
}

void Animator::SendEvent(const AnimationEvent& event) {
  if (SendAction(object(), event.name, event.argument)) return;
  // insert reports true only for a new name, so each unanswered event warns once and not on every
  // pass.
  if (unansweredEvents_.insert(event.name).second) {
    LogWarning("{}: nothing answers the animation event \"{}\"", object().path(), event.name);
  }
}

Ref<Animator> FindEnabledAnimator(const Object& root) {
  // The object's own animator wins over those below it; a disabled one is passed over, and none at
  // all gives an empty reference.
  if (const Ref<Animator> own = root.GetComponent<Animator>(); own && own->enabled()) return own;
  for (const Ref<Animator>& animator : root.GetComponentsInChildren<Animator>()) {
    if (animator->enabled()) return animator;
  }
  return {};
}

}  // namespace muster
