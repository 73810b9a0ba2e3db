/*
 * Checks the order of steps within a frame and what belongs to a single World: services,
 * singletons, the random seed, settings and the hooks at its end. Probes note the phases and steps
 * they get, and the tests compare the journal. The fixture keeps the running world in world_ and
 * its options in options_; a second world cannot be made while one lives, so a test that ends it
 * early makes a new one. Restart makes a new world from the options, so changes to them must come
 * first.
 */
#include "engine/scene/world.h"

#include <gmock/gmock.h>

#include "engine/data/settings.h"
#include "engine/math/random.h"
#include "engine/scene/singleton.h"
#include "support/journal.h"

namespace muster {
namespace {

using ::testing::ElementsAre;
using testing_journal::Note;
using testing_journal::Take;

class WorldTest : public testing_journal::SceneTest {};

/// Notes each phase it is stepped in.
class PhaseRecorder : public Service<PhaseRecorder> {
 public:
  void Step(Phase phase) override {
    if (phase == Phase::Physics) Note("physics");
    if (phase == Phase::Tweens) Note("tweens");
    if (phase == Phase::Sound) Note("sound");
  }
  // Tells instances apart by number, since a new one could well be placed at the address of the
  // old. The counter is static so that it outlives the worlds.
  int made = ++madeCount;
  static inline int madeCount = 0;
};

/// Notes the steps of one frame from the component's side.
class FrameProbe : public Component {
 public:
  Routine Waits() {
    for (;;) {
      co_await NextFrame();
      Note("routine");
    }
  }

 protected:
  void Start() override {
    Note("start");
    // Runs the routine at once up to its first NextFrame, so it resumes in the frame after the one
    // that ran Start.
    Run(&FrameProbe::Waits);
  }

 private:
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
};

class Hud : public Singleton<Hud> {};

TEST_F(WorldTest, AFrameRunsItsStepsInOrder) {
  // A service exists only once it has been asked for; without this call no phases would be noted.
  PhaseRecorder::Instance();
  Object::Create("HookProbe")->AddComponent<FrameProbe>();
  // A frame exactly as long as one physics step gives one FixedUpdate per frame.
  StepFrames(1, Time::kPhysicsStep);
  EXPECT_THAT(Take(),
              ElementsAre("start", "fixed", "physics", "update", "tweens", "late", "sound"));
  StepFrames(1, Time::kPhysicsStep);
  // Waiting routines resume after Update and before the tweens.
  EXPECT_THAT(Take(),
              ElementsAre("fixed", "physics", "update", "routine", "tweens", "late", "sound"));
}

TEST_F(WorldTest, FrameStepsRunAtScaleZeroButPhysicsStepsDoNot) {
  Object::Create("HookProbe")->AddComponent<FrameProbe>();
  Time::SetScale(0);
  StepFrames(2);
  // No game time passes at scale 0, so no physics step falls due, but routines waiting for a frame
  // still go on.
  EXPECT_THAT(Take(), ElementsAre("start", "update", "late", "update", "routine", "late"));
}

TEST_F(WorldTest, ServicesAndSingletonsBelongToOneWorld) {
  const int first = PhaseRecorder::Instance().made;
  EXPECT_EQ(&PhaseRecorder::Instance(), PhaseRecorder::Find());
  const Ref<Hud> hud = Object::Create("Hud")->AddComponent<Hud>();
  EXPECT_EQ(&Hud::Instance(), hud.get());
  Restart();
  EXPECT_EQ(PhaseRecorder::Find(), nullptr);
  EXPECT_FALSE(Hud::Find());
  // Asking for a service creates it, but a singleton component has to be added by someone, so
  // Instance throws when there is none.
  EXPECT_THROW(Hud::Instance(), Error);
  EXPECT_NE(PhaseRecorder::Instance().made, first);
}

TEST_F(WorldTest, OnlyOneWorldRunsAtATime) {
  EXPECT_EQ(&World::Current(), world_.get());
  EXPECT_THROW(World{options_}, Error);
  world_.reset();
  EXPECT_EQ(World::Find(), nullptr);
  EXPECT_THROW(World::Current(), Error);
  // Leaves the fixture with a running world, as it had at the start.
  world_ = std::make_unique<World>(options_);
}

TEST_F(WorldTest, EndingTheWorldRunsDestroyHooks) {
  Object::Create("HookProbe")->AddComponent<testing_journal::HookProbe>();
  Take();
  world_.reset();
  // There is no Start, since no frame was stepped, but the component woke and so gets both end
  // hooks.
  EXPECT_THAT(Take(), ElementsAre("HookProbe.OnDisable", "HookProbe.OnDestroy"));
  world_ = std::make_unique<World>(options_);
}

TEST_F(WorldTest, BackgroundAndQuitReachEveryComponent) {
  struct Listener : Component {
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "back"); }
    void OnApplicationQuit() override { Note("quit"); }
  };
  const Ref<Object> parent = Object::Create("Parent");
  // Placed on a child to show that the notice goes through the whole tree and not just the roots.
  Object::Create("Child", parent)->AddComponent<Listener>();
  world_->SetInBackground(true);
  world_->SetInBackground(false);
  world_->NotifyQuit();
  EXPECT_THAT(Take(), ElementsAre("paused", "back", "quit"));
  world_->RequestExit(World::Exit::Restart);
  EXPECT_EQ(world_->exit_request(), World::Exit::Restart);
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

// Lives outside any world; its value is looked up in the options of the current one, with "normal"
// as the default.
const Setting kDifficulty{"test-difficulty", "normal", "how hard the test world is"};

TEST_F(WorldTest, TheSeedAndTheSettingsComeFromTheWorld) {
  const uint64_t first = Random::Shared().Next();
  Restart();
  // The same seed gives the same first number, so a restarted world repeats its random sequence.
  EXPECT_EQ(Random::Shared().Next(), first);
  options_.seed = 2;
  options_.settings.Set("test-difficulty", "hard");
  Restart();
  EXPECT_NE(Random::Shared().Next(), first);
  EXPECT_EQ(kDifficulty.value(), "hard");
  EXPECT_EQ(DeviceInfo::Current().language, "en");
}

}  // namespace
}  // namespace muster
