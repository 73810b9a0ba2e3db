/*
 * Drives an Animator with small JSON graphs and clips and checks what comes out: the events its
 * object hears, the state it is in, and the poses written to transforms and widgets. SetUp
 * registers the clips, Make puts a graph on a fresh hero with an event log, and the test then
 * steps frames of a chosen length and compares. The event times are spaced so that a missed,
 * repeated or late event changes the log. The last suite needs no scene and checks the errors for
 * faulty graphs and clips.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_pose.h"
#include "engine/render/model/model_data.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// Writes down every animation event that reaches its object, with its argument.
class AnimationEventLog : public Component {
 public:
  // Each call on the list binds one event name and returns something that can be called again,
  // hence the chain. The handlers with a parameter receive the event's int, float or text.
  void Actions(ActionList& action) override {
    action("Hit", [this] { heard.push_back("Hit"); })(
        "Start", [this] { heard.push_back("Start"); })("End", [this] { heard.push_back("End"); })(
        "Step", [this] { heard.push_back("Step"); })("Count", &AnimationEventLog::Count)(
        "Weigh", &AnimationEventLog::Weigh)("Say", &AnimationEventLog::Say)("Leave", [this] {
      // The entry is written before the hook runs, and nothing follows the hook, since a hook may
      // switch the clip or destroy this very object.
      heard.push_back("Leave");
      if (onLeave) onLeave();
    });
  }
  void Count(int n) { heard.push_back(fmt::format("Count {}", n)); }
  void Weigh(float x) { heard.push_back(fmt::format("Weigh {}", x)); }
  void Say(const std::string& text) { heard.push_back("Say " + text); }

  std::vector<std::string> heard;
  std::function<void()> onLeave;
};

// Registration lets a JSON description name the component, as the load check below does. EchoLog
// is added from code and goes without.
REGISTER_COMPONENT(AnimationEventLog);

/// A second listener on the same object: every component that answers hears the event.
class EchoLog : public Component {
 public:
  void Actions(ActionList& action) override {
    action("Hit", [this] { ++hits; });
  }
  int hits = 0;
};

// Matches whole entries, so an event with an argument must be asked for with it, as in "Say
// hello".
int CountOf(const std::vector<std::string>& heard, std::string_view name) {
  return static_cast<int>(std::ranges::count(heard, std::string(name)));
}

class AnimatorTest : public EngineTest {
 protected:
  /// One-shot "Clip/Once" of 1 s with events at 0, 0.25 (an int), 0.5 (a float) and at its end;
  /// looping "Clip/Loop" of 0.5 s with events at 0, 0.25 and its end; "Clip/Tail" with an event at
  /// 0.8; "Clip/Grow" and "Clip/Big", poses of scale 1 and 3.
  void SetUp() override {
    AddResource("Clip/Once.clip", R"({"length": 1, "events": [
        {"time": 0, "name": "Start"}, {"time": 0.25, "name": "Count", "int": 7},
        {"time": 0.5, "name": "Weigh", "float": 0.5}, {"time": 1, "name": "End"}]})");
    AddResource("Clip/Loop.clip", R"({"length": 0.5, "loop": true, "events": [
        {"time": 0, "name": "Step"}, {"time": 0.25, "name": "Hit"},
        {"time": 0.5, "name": "End"}]})");
    // "Leave" comes early so that its hook can act while "Hit" is still ahead.
    AddResource("Clip/Tail.clip", R"({"length": 1, "events": [
        {"time": 0.2, "name": "Leave"}, {"time": 0.8, "name": "Hit"}]})");
    // Both scale clips key the root and the arm alike, so that a mask on "Arm" shows up as a
    // difference between the two.
    AddResource("Clip/Grow.clip",
                R"({"tracks": {".": {"scale": {"0": 1}}, "Arm": {"scale": {"0": 1}}}})");
    AddResource("Clip/Big.clip",
                R"({"tracks": {".": {"scale": {"0": 3}}, "Arm": {"scale": {"0": 3}}}})");
    AddResource("Clip/Say.clip",
                R"({"length": 0.1, "events": [{"time": 0.05, "name": "Say", "text": "hello"}]})");
  }

  // Replaces the hero, arm and log that the fixture remembers; a test that calls it again destroys
  // the old hero first. The arm is a child named as the clips' tracks name it.
  Ref<Animator> Make(std::string_view graph) {
    hero_ = Object::Create("Hero");
    arm_ = Object::Create("Arm", hero_);
    log_ = hero_->AddComponent<AnimationEventLog>();
    Ref<Animator> animator = hero_->AddComponent<Animator>();
    animator->SetController(Graph(graph));
    return animator;
  }

  static Asset<AnimatorController> Graph(std::string_view json) {
    return AnimatorController::FromJson(Json::Parse(json), "test");
  }

  /// A graph of one layer that plays one state of that clip.
  static std::string OneState(std::string_view clip) {
    // The doubled braces are literal ones for fmt; the single pair takes the clip's path, which
    // goes without its extension.
    return fmt::format(R"({{"layers": {{"Base": {{"states": {{"Only": "{}"}}}}}}}})", clip);
  }

  const std::vector<std::string>& heard() const { return log_->heard; }

  Ref<Object> hero_;
  Ref<Object> arm_;
  Ref<AnimationEventLog> log_;
};

// One way of cutting time into frames. The game time it covers is frames * secondsEach *
// timeScale, and it must exceed the 1 s of "Clip/Once" for "End" to be due: 30 frames at triple
// speed give 30 / 60 * 3 = 1.5 s.
struct Pace {
  const char* what;
  float timeScale;
  int frames;
  float secondsEach;
};

class AnimatorEventsAtAnyPace : public AnimatorTest, public testing::WithParamInterface<Pace> {};

TEST_P(AnimatorEventsAtAnyPace, FireEachEventOfAOneShotClipOnceInOrder) {
  const Pace& pace = GetParam();
  Make(OneState("Clip/Once"));
  Time::SetScale(pace.timeScale);
  StepFrames(1);  // the scale takes effect at the next frame
  StepFrames(pace.frames, pace.secondsEach);
  // By now the clip is over; the extra frames would reveal an event fired a second time.
  StepFrames(30);
  EXPECT_EQ(heard(), (std::vector<std::string>{"Start", "Count 7", "Weigh 0.5", "End"}))
      << pace.what;
}

INSTANTIATE_TEST_SUITE_P(Paces, AnimatorEventsAtAnyPace,
                         testing::Values(Pace{"60 frames a second", 1, 70, 1.0f / 60},
                                         Pace{"frames of half a second", 1, 3, 0.5f},
                                         Pace{"one long frame", 1, 1, 5},
                                         Pace{"triple speed", 3, 30, 1.0f / 60},
                                         Pace{"triple speed, long frames", 3, 2, 0.5f}));

TEST_F(AnimatorTest, FiresALoopsEventsOnEveryPassWhateverTheFrames) {
  // Frames of binary fractions land exactly on the ends of passes.
  for (const float secondsEach : {1.0f / 64, 0.125f, 0.375f, 1.875f}) {
    Make(OneState("Clip/Loop"));
    // The division is exact for each length and gives 120, 15, 5 and 1 frames, so the cast drops
    // nothing and each run covers the same 1.875 s.
    StepFrames(static_cast<int>(1.875f / secondsEach), secondsEach);
    // 1.875 s of a 0.5 s loop: passes begin at 0, 0.5, 1 and 1.5 and end at 0.5, 1 and 1.5.
    EXPECT_EQ(CountOf(heard(), "Step"), 4) << secondsEach;
    // "Hit" falls at 0.25, 0.75, 1.25 and 1.75 s, the last one inside the unfinished fourth pass.
    EXPECT_EQ(CountOf(heard(), "Hit"), 4) << secondsEach;
    EXPECT_EQ(CountOf(heard(), "End"), 3) << secondsEach;
    // The old hero goes before the next one is made, so that only one animator plays at a time.
    Destroy(hero_);
    StepFrames(1);
  }
}

TEST_F(AnimatorTest, GivesEventsToEveryComponentThatAnswersAndTextArguments) {
  Make(R"({"layers": {"Base": {"states": {"Loop": "Clip/Loop", "Say": "Clip/Say"}}}})");
  const Ref<EchoLog> echo = hero_->AddComponent<EchoLog>();
  // 20 frames are a third of a second: past the "Hit" at 0.25 s, but short of the next pass.
  StepFrames(20);
  EXPECT_EQ(echo->hits, 1);
  EXPECT_EQ(CountOf(heard(), "Hit"), 1);
  hero_->Require<Animator>().Play("Say");
  StepFrames(10);
  EXPECT_EQ(CountOf(heard(), "Say hello"), 1);
}

TEST_F(AnimatorTest, ChecksAtLoadThatEveryEventHasAListener) {
  AddResource("Animator/Tail.animator", OneState("Clip/Tail"));
  EXPECT_TRUE(Build(R"({"name": "Heard", "AnimationEventLog": {},
      "Animator": {"controller": "Animator/Tail"}})"));
  try {
    Build(R"({"name": "Deaf", "Animator": {"controller": "Animator/Tail"}})");
    // Reached only if Build did not throw. The message must name both the event and the clip, so
    // that the fault can be found from the text alone.
    ADD_FAILURE() << "an event without a listener was accepted";
  } catch (const Error& error) {
    EXPECT_NE(std::string_view(error.what()).find("\"Leave\" of the clip \"Tail\""),
              std::string_view::npos)
        << error.what();
  }
}

TEST_F(AnimatorTest, ALeftClipFiresNoMore) {
  const Ref<Animator> animator =
      Make(R"({"layers": {"Base": {"states": {"Tail": "Clip/Tail", "Once": "Clip/Once"}}}})");
  StepSeconds(0.5f);
  animator->Play("Once");
  // Had the tail gone on, it would now be at 0.9 s and past its "Hit". The new clip stands at 0.4
  // s, before its "Weigh" at 0.5 s.
  StepSeconds(0.4f);
  EXPECT_EQ(heard(), (std::vector<std::string>{"Leave", "Start", "Count 7"}))
      << "the tail's event at 0.8 s must not fire";
}

TEST_F(AnimatorTest, AnEventThatLeavesTheClipEndsItsEventsInTheSameFrame) {
  const Ref<Animator> animator =
      Make(R"({"layers": {"Base": {"states": {"Tail": "Clip/Tail", "Once": "Clip/Once"}}}})");
  // The hook switches the state while the animator is still handing out the events of the same
  // frame, so the rest of the old clip's events must be dropped.
  log_->onLeave = [animator] { animator->Play("Once"); };
  StepFrames(1, 2);  // one frame that passes both of the tail's events
  StepFrames(1);
  EXPECT_EQ(CountOf(heard(), "Hit"), 0);
  EXPECT_EQ(CountOf(heard(), "Start"), 1) << "the new clip begins with its own events";
}

TEST_F(AnimatorTest, AClipFadingOutFiresNoMoreAndAnyStateCutsAFadeShort) {
  const Ref<Animator> animator = Make(R"({
      "parameters": {"dead": "bool"},
      "layers": {"Base": {"states": {"Tail": "Clip/Tail", "Loop": "Clip/Loop", "Die": "Clip/Once"},
        "transitions": [{"from": "any", "to": "Die", "when": "dead"}]}}})");
  StepSeconds(0.5f);
  // The fade starts with the tail at 0.5 s and lasts 1 s. Half a second later the tail would have
  // passed its "Hit" at 0.8 s, while the loop has passed its own at 0.25 s.
  animator->CrossFade("Loop", 1);
  StepSeconds(0.5f);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(CountOf(heard(), "Hit"), 1) << "the loop's, not the tail's at 0.8 s";
  animator->SetBool("dead", true);
  // The transition from any state has no duration, so one frame both enters "Die" and ends the
  // running fade.
  StepFrames(1);
  EXPECT_TRUE(animator->IsInState("Die"));
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(CountOf(heard(), "Start"), 1);
}

TEST_F(AnimatorTest, FollowsAnExitInsideALongFrameAndKeepsBothClipsEvents) {
  Make(R"({"layers": {"Base": {
      "states": {"Once": "Clip/Once", "Loop": "Clip/Loop"},
      "transitions": [{"from": "Once", "to": "Loop", "exit": 1}]}}})");
  // The frame is split at the exit: 1 s finishes "Once" and the remaining 0.3 s plays "Loop" past
  // its events at 0 and 0.25 s.
  StepFrames(1, 1.3f);
  EXPECT_EQ(heard(),
            (std::vector<std::string>{"Start", "Count 7", "Weigh 0.5", "End", "Step", "Hit"}));
  EXPECT_TRUE(hero_->Require<Animator>().IsInState("Loop"));
}

TEST_F(AnimatorTest, FiresTheEventsAtTheStartOfAStatePlayedFromANormalizedTime) {
  const Ref<Animator> animator =
      Make(R"({"layers": {"Base": {"states": {"Loop": "Clip/Loop", "Once": "Clip/Once"}}}})");
  animator->Play("Once", 0, 0.5f);
  StepFrames(40);
  // The start is included: the event at exactly 0.5 fires, while those at 0 and 0.25 are skipped
  // without a sound.
  EXPECT_EQ(heard(), (std::vector<std::string>{"Weigh 0.5", "End"}));
  // The normalized time of a one-shot clip runs on past 1, here to about 1.17, instead of stopping
  // at its end.
  EXPECT_NEAR(animator->current_state().normalizedTime, 0.5f + 40.0f / 60, 1e-3f);
}

TEST_F(AnimatorTest, PlayGoesOnWithTheStateThatPlaysUnlessGivenATime) {
  const Ref<Animator> animator =
      Make(R"({"layers": {"Base": {"states": {"Loop": "Clip/Loop", "Once": "Clip/Once"}}}})");
  animator->Play("Once");
  StepSeconds(0.4f);
  // Without a time, playing the state that already plays changes nothing. With an explicit 0 it
  // starts over, which accounts for the second "Start".
  animator->Play("Once");
  StepFrames(1);
  EXPECT_GT(animator->current_state().normalizedTime, 0.4f);
  animator->Play("Once", 0, 0);
  StepFrames(1);
  EXPECT_LT(animator->current_state().normalizedTime, 0.1f);
  EXPECT_EQ(CountOf(heard(), "Start"), 2);
}

TEST_F(AnimatorTest, LatchesATriggerUntilATransitionTakesIt) {
  const Ref<Animator> animator = Make(R"({
      "parameters": {"go": "trigger"},
      "layers": {"Base": {
        "states": {"A": "Clip/Once", "B": {}, "C": {}, "D": {}},
        "transitions": [
          {"from": "A", "to": "B", "exit": 1},
          {"from": "B", "to": "C", "when": "go"},
          {"from": "C", "to": "D", "when": "go"}]}}})");
  // Set while "A" plays, although the first transition that wants it leaves "B". It must outlast
  // the whole of "A" and then be used up by exactly one transition.
  animator->SetTrigger("go");
  StepSeconds(0.5f);
  EXPECT_TRUE(animator->IsInState("A"));
  EXPECT_TRUE(animator->GetBool("go")) << "nothing in A takes it";
  StepSeconds(1);
  EXPECT_TRUE(animator->IsInState("C")) << "B took it; C must not take it again";
  EXPECT_FALSE(animator->GetBool("go"));
  // Only a fresh trigger moves on from "C", which shows that the first one was cleared and not
  // merely ignored.
  animator->SetTrigger("go");
  StepFrames(1);
  EXPECT_TRUE(animator->IsInState("D"));
}

TEST_F(AnimatorTest, TakesConditionsOfEveryKindAndFromAnyStateWithoutRestarting) {
  const Ref<Animator> animator = Make(R"({
      "parameters": {"dead": "bool", "speed": {"float": 0}, "weapon": {"int": 1}},
      "layers": {"Base": {
        "states": {"Idle": "Clip/Loop", "Run": "Clip/Loop", "Gun2": "Clip/Loop", "Die": "Clip/Once"},
        "transitions": [
          {"from": "Idle", "to": "Run", "when": ["speed > 0.5", "!dead"]},
          {"from": "Run", "to": "Gun2", "when": "weapon == 2"},
          {"from": "any", "to": "Die", "when": "dead"}]}}})");
  // Both conditions of the first transition now hold: the speed is above 0.5 and "dead" has not
  // been set.
  animator->SetFloat("speed", 1);
  StepFrames(1);
  EXPECT_TRUE(animator->IsInState("Run"));
  animator->SetInteger("weapon", 2);
  StepFrames(1);
  EXPECT_TRUE(animator->IsInState("Gun2"));
  animator->SetBool("dead", true);
  // "dead" stays true all this time, so the transition from any state matches in every frame, even
  // in "Die" itself. Restarting there would hold the clip at its beginning and repeat "Start".
  StepSeconds(0.5f);
  EXPECT_TRUE(animator->IsInState("Die"));
  EXPECT_EQ(CountOf(heard(), "Start"), 1) << "a held bool must not restart the state";
  EXPECT_GT(animator->current_state().normalizedTime, 0.4f);
}

TEST_F(AnimatorTest, IgnoresNamesThatTheGraphLacks) {
  const Ref<Animator> animator = Make(OneState("Clip/Loop"));
  // Unknown parameters, states and layers are passed over without an error. Reading them gives
  // false or 0, and the playing state is left alone.
  animator->SetBool("nothing", true);
  animator->SetTrigger("nothing");
  animator->SetLayerWeight(5, 1);
  animator->Play("Nowhere");
  animator->Play("Only", 3);
  EXPECT_FALSE(animator->GetBool("nothing"));
  EXPECT_FALSE(animator->HasParameter("nothing"));
  EXPECT_EQ(animator->layer_weight(5), 0);
  StepFrames(2);
  EXPECT_TRUE(animator->IsInState("Only"));
}

TEST_F(AnimatorTest, BlendsLayersByWeightWithinTheirMasks) {
  const Ref<Animator> animator = Make(R"({"layers": {
      "Base": {"states": {"Grow": "Clip/Grow"}},
      "Over": {"weight": 0.5, "mask": ["Arm"], "states": {"Big": "Clip/Big"}}}})");
  StepFrames(1);
  EXPECT_FLOAT_EQ(hero_->local_scale().x, 1) << "outside the mask";
  // The base gives 1 and the upper layer 3 at a weight of 0.5: 1 + (3 - 1) * 0.5 = 2. The root
  // keeps 1 although "Big" keys it too, because the mask names the arm alone.
  EXPECT_FLOAT_EQ(arm_->local_scale().x, 2);
  animator->SetLayerWeight(1, 1);
  StepFrames(1);
  EXPECT_FLOAT_EQ(arm_->local_scale().x, 3);
  animator->SetLayerWeight(1, 0);
  StepFrames(1);
  EXPECT_FLOAT_EQ(arm_->local_scale().x, 1);
  EXPECT_EQ(animator->LayerIndex("Over"), 1);
}

TEST_F(AnimatorTest, CrossFadesOverTheTransitionsDuration) {
  const Ref<Animator> animator = Make(R"({
      "parameters": {"big": "bool"},
      "layers": {"Base": {"states": {"Grow": "Clip/Grow", "Big": "Clip/Big"},
        "transitions": [{"from": "Grow", "to": "Big", "when": "big", "duration": 0.5}]}}})");
  StepFrames(1);
  animator->SetBool("big", true);
  // The transition is taken and advanced in the same frame. A quarter second of a half-second fade
  // is half the way from 1 to 3, so the scale is 2.
  StepFrames(1, 0.25f);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(hero_->local_scale().x, 2, 1e-4f);
  // 0.25 + 0.3 s goes past the fade's 0.5 s, and the pose must then be the new state's alone.
  StepFrames(1, 0.3f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_FLOAT_EQ(hero_->local_scale().x, 3);
}

TEST_F(AnimatorTest, SpeedsAStateByItsParameter) {
  const Ref<Animator> animator = Make(R"({
      "parameters": {"pace": {"float": 2}},
      "layers": {"Base": {"states": {"Once": {"clip": "Clip/Once", "speedParameter": "pace"}}}}})");
  // The parameter multiplies the clip's pace: 0.25 s * 2 = 0.5. The next step adds 0.5 s * 0.5 =
  // 0.25 and shows that a change works in mid-clip without moving what was already played.
  StepFrames(1, 0.25f);
  EXPECT_NEAR(animator->current_state().normalizedTime, 0.5f, 1e-5f);
  animator->SetFloat("pace", 0.5f);
  StepFrames(1, 0.5f);
  EXPECT_NEAR(animator->current_state().normalizedTime, 0.75f, 1e-5f);
}

TEST_F(AnimatorTest, PlaysOnRealTimeWhenUnscaledOrByHand) {
  const Ref<Animator> scaled = Make(OneState("Clip/Once"));
  const Ref<Object> other = Object::Create("Other");
  const Ref<Animator> unscaled = other->AddComponent<Animator>();
  unscaled->SetController(Graph(OneState("Clip/Once")));
  unscaled->SetUnscaled(true);
  Time::SetScale(0);
  StepFrames(1);
  StepSeconds(0.5f);
  EXPECT_EQ(scaled->current_state().normalizedTime, 0);
  // The tolerance covers the single frame that was stepped first, 1/60 s on top of the half
  // second.
  EXPECT_NEAR(unscaled->current_state().normalizedTime, 0.5f, 0.02f);
  scaled->Advance(0.25f);
  EXPECT_NEAR(scaled->current_state().normalizedTime, 0.25f, 1e-5f);
  // The scaled clip now stands exactly on the event at 0.25 s, and that event has not been heard
  // yet.
  EXPECT_EQ(heard(), (std::vector<std::string>{"Start"}));
}

TEST_F(AnimatorTest, SwapsItsControllerAtRunTime) {
  const Ref<Animator> animator = Make(R"({
      "parameters": {"bow": "bool"},
      "layers": {"Base": {"states": {"Shoot": "Clip/Loop"}}}})");
  animator->SetBool("bow", true);
  StepSeconds(0.3f);
  animator->SetController(Graph(R"({
      "parameters": {"sword": "trigger"},
      "layers": {"Base": {"states": {"Idle": "Clip/Grow", "Slash": "Clip/Once"},
        "transitions": [{"from": "Idle", "to": "Slash", "when": "sword"}]}}})"));
  // A new controller brings its own parameters and starts in its first state; neither the old
  // values nor the old state carry over.
  EXPECT_FALSE(animator->HasParameter("bow"));
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetTrigger("sword");
  StepSeconds(0.1f);
  EXPECT_TRUE(animator->IsInState("Slash"));
  EXPECT_EQ(CountOf(heard(), "Start"), 1);
}

TEST_F(AnimatorTest, StartsAfreshWhenEnabledAgainAndFreezesWhileOff) {
  const Ref<Animator> animator = Make(R"({
      "parameters": {"big": "bool"},
      "layers": {"Base": {"states": {"Grow": "Clip/Grow", "Big": "Clip/Big"},
        "transitions": [{"from": "Grow", "to": "Big", "when": "big"}]}}})");
  animator->SetBool("big", true);
  StepFrames(2);
  EXPECT_FLOAT_EQ(hero_->local_scale().x, 3);
  animator->SetEnabled(false);
  // A scale that no clip writes. It survives while the animator is off, and the first frame after
  // it is switched on overwrites it with the 1 of "Grow".
  hero_->SetLocalScale(5);
  StepFrames(2);
  EXPECT_FLOAT_EQ(hero_->local_scale().x, 5);
  animator->SetEnabled(true);
  // Enabling resets the parameters along with the state. If "big" had stayed true, the graph would
  // go straight back to "Big".
  EXPECT_TRUE(animator->IsInState("Grow"));
  EXPECT_FALSE(animator->GetBool("big"));
  StepFrames(1);
  EXPECT_FLOAT_EQ(hero_->local_scale().x, 1);
}

TEST_F(AnimatorTest, IgnoresAnEventThatAdvancesItsOwnAnimator) {
  const Ref<Animator> animator = Make(OneState("Clip/Tail"));
  // Advancing by 5 s from inside an event would run past the "Hit" at 0.8 s. The nested call must
  // have no effect, so the clip keeps to the time that was stepped.
  log_->onLeave = [animator] { animator->Advance(5); };
  StepSeconds(0.5f);
  EXPECT_EQ(heard(), std::vector<std::string>{"Leave"});
  EXPECT_NEAR(animator->current_state().normalizedTime, 0.5f, 0.02f);
}

TEST_F(AnimatorTest, SurvivesAnEventThatDestroysItsObject) {
  const Ref<Animator> animator = Make(R"({"layers": {"Base": {"states": {"Tail": "Clip/Tail"}}}})");
  log_->onLeave = [this] { Destroy(hero_); };
  // One frame passes both "Leave" and "Hit", so the object is destroyed with an event still
  // waiting.
  StepFrames(1, 2);
  StepFrames(2);
  // The reference reads as empty once its component is gone.
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, KeysTheWidgetsOfAWindow) {
  // Numbers are blended between keys, but "active" is a switch that holds its value until the next
  // key. At 0.125 s the bar is still off; at 0.25 s it is on, and the numbers are halfway: -20,
  // 0.5 and 0.5.
  AddResource("Clip/Open.clip", R"({"tracks": {
      "Panel": {"anchoredPosition.y": {"0": -40, "0.5": 0}, "alpha": {"0": 0, "0.5": 1}},
      "Panel/Bar": {"Image.fill": {"0": 0, "0.5": 1}, "active": {"0": false, "0.25": true}}}})");
  const Ref<Object> window = Build(R"({"name": "Window", "RectTransform": {}, "children": {
      "Panel": {"RectTransform": {}, "Image": {}, "children": {"Bar": {"RectTransform": {},
      "Image": {}}}}}})");
  const Ref<Animator> animator = window->AddComponent<Animator>();
  animator->SetController(Graph(OneState("Clip/Open")));
  Object& panel = window->Child("Panel");
  Object& bar = window->Child("Panel/Bar");
  StepFrames(1, 0.125f);
  EXPECT_FALSE(bar.active_self());
  StepFrames(1, 0.125f);
  EXPECT_NEAR(panel.Require<RectTransform>().anchored_position().y, -20, 1e-4f);
  EXPECT_NEAR(panel.Require<Image>().color().a, 0.5f, 1e-4f);
  EXPECT_NEAR(bar.Require<Image>().fill(), 0.5f, 1e-4f);
  EXPECT_TRUE(bar.active_self());
}

TEST_F(AnimatorTest, MovesBonesBySkeletalClipsWithinMasks) {
  Make(OneState("Clip/Grow"));
  const Ref<Object> leg = Object::Create("Leg", hero_);
  auto model = std::make_shared<ModelData>();
  SkeletalClip& swing = model->clips.emplace_back(SkeletalClip{.name = "Swing", .length = 1});
  for (const char* bone : {"Arm", "Leg"}) {
    // The reference stays valid only until the next channel is added, as the vector may move its
    // elements, so each bone is filled in before the next begins.
    NodeChannel& channel = swing.channels.emplace_back(NodeChannel{.name = bone});
    channel.rotation = {.times = {0, 1}, .values = {kNoRotation, Euler(0, 90, 0)}};
    channel.position = {.times = {0}, .values = {Vec3(0, 2, 0)}};
  }
  const std::shared_ptr<AnimationClip> clip =
      AnimationClip::FromSkeleton(Asset<ModelData>(model), 0);
  const Asset<AnimatorController> masked = Graph(R"({"layers": {
      "Base": {"states": {"Idle": {}}},
      "Upper": {"mask": ["Arm"], "states": {"Idle": {}}}}})");

  // The pose is worked by hand, without the animator: bind it to the graph's masks, open layer 1
  // at full weight, add the clip at 0.5 s, and only then write to the objects.
  AnimationPose pose(*hero_);
  pose.Rebind(masked.get());
  pose.BeginLayer(1, 1);
  pose.AddSample(*clip, 0.5f, 1);
  pose.Write();
  // Halfway between no rotation and 90 degrees is 45. The turned forward vectors are compared
  // rather than the rotations themselves.
  EXPECT_TRUE(Approximately(arm_->local_rotation() * kForward, Euler(0, 45, 0) * kForward));
  EXPECT_EQ(arm_->local_position(), Vec3(0, 2, 0));
  EXPECT_EQ(leg->local_position(), Vec3(0)) << "the leg lies outside the layer's mask";
}

// Each graph is paired with a part of the message it must cause. The first one spells out the
// whole path from the file through the layer to the transition, and transitions are counted from
// 1.
TEST(AnimationContent, BadGraphsAndClipsNameTheFileAndTheFault) {
  const std::pair<const char*, const char*> kGraphs[] = {
      {R"({"layers": {"Base": {"states": {"A": {}}, "transitions": [{"from": "A", "to": "B",
          "exit": 1}]}}})",
       "animator Animator/Bad: layer \"Base\": transition 1: to: no state \"B\""},
      {R"({"layers": {"Base": {"states": {"A": {}}, "transitions": [{"from": "any", "to": "A",
          "when": "fast > 1"}]}}})",
       "when: no parameter \"fast\""},
      {R"({"parameters": {"go": "trigger"}, "layers": {"Base": {"states": {"A": {"speedParameter":
          "go"}}}}})",
       "state \"A\": speedParameter: no float parameter \"go\""},
      {R"({"layers": {}})", "no layers"}};
  for (const auto& [json, message] : kGraphs) {
    try {
      AnimatorController::FromJson(Json::Parse(json), "Animator/Bad");
      ADD_FAILURE() << "accepted " << json;
    } catch (const Error& error) {
      EXPECT_NE(std::string_view(error.what()).find(message), std::string_view::npos)
          << error.what();
    }
  }
  // An event must have a name, and below, its time must not lie beyond the clip's length.
  EXPECT_THROW(AnimationClip::FromJson(Json::Parse(R"({"events": [{"time": 0.5}]})"), "Clip/Bad"),
               Error);
  EXPECT_THROW(
      AnimationClip::FromJson(
          Json::Parse(R"({"length": 1, "events": [{"time": 2, "name": "Late"}]})"), "Clip/Bad"),
      Error);
}

}  // namespace
}  // namespace muster
