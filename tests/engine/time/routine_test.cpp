/*
 * Checks when a component's coroutines and delayed calls start, resume and end, by having them
 * note text in a journal. Walker and SelfEnding write entries with Note; a test steps frames and
 * compares what Take returns. Take also empties the journal, so its result covers just the span
 * since the last call. Frame numbers and times inside the entries show the moment of resumption.
 * The last test ends a call or its object from inside that very call.
 */
#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "support/journal.h"

namespace muster {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_journal::Note;
using testing_journal::Take;

class RoutineTest : public testing_journal::SceneTest {};

/// Notes where its routines are, by frame.
class Walker : public Component {
 public:
  Routine Steps(int count) {
    for (int i = 0; i < count; ++i) {
      Note(fmt::format("step {} at frame {}", i, Time::frame()));
      co_await NextFrame();
    }
    Note("done");
  }
  Routine Wait(float seconds) {
    co_await Seconds(seconds);
    Note(fmt::format("waited at frame {}", Time::frame()));
  }
  Routine WaitReal(float seconds) {
    co_await RealSeconds(seconds);
    Note(fmt::format("waited real at frame {}", Time::frame()));
  }
  Routine Outer() {
    Note("outer begins");
    co_await Inner();
    Note(fmt::format("outer ends at frame {}", Time::frame()));
  }
  Routine Inner() {
    co_await NextFrame();
    Note(fmt::format("inner ends at frame {}", Time::frame()));
  }
  Routine StopsItself() {
    Note("before");
    // The stop takes effect at the next co_await and not here, so the note after it still appears
    // and the one after the wait does not.
    Stop(&Walker::StopsItself);
    Note("still runs to its wait");
    co_await NextFrame();
    Note("never");
  }
  Routine Throws() {
    co_await NextFrame();
    throw Error("the routine failed");
  }
  Routine Physics() {
    for (;;) {
      co_await NextPhysicsStep();
      ++physicsSteps;
    }
  }
  Routine WaitFor(bool* flag) {
    co_await Until([flag] { return *flag; });
    Note(fmt::format("condition at frame {}", Time::frame()));
  }
  void Ping() { Note(fmt::format("ping at {:.2f}", Time::now())); }

  int physicsSteps = 0;
};

class RoutineTestWithWalker : public RoutineTest {
 protected:
  RoutineTestWithWalker() : walker(Object::Create("Walker")->AddComponent<Walker>()) {}
  Ref<Walker> walker;
};

TEST_F(RoutineTestWithWalker, ARoutineRunsToItsFirstWaitInsideTheCall) {
  walker->Run(&Walker::Steps, 2);
  EXPECT_THAT(Take(), ElementsAre("step 0 at frame 0"));
  // The loop waits after its last step too: step 1 comes in frame 1, and the routine must resume
  // once more, in frame 2, to leave the loop and note "done".
  StepFrames(3);
  EXPECT_THAT(Take(), ElementsAre("step 1 at frame 1", "done"));
  EXPECT_FALSE(walker->IsRunning(&Walker::Steps));
}

TEST_F(RoutineTestWithWalker, AWaitLastsAtLeastAFrameAndDropsTheSurplus) {
  walker->Run(&Walker::Wait, 0.0f);
  walker->Run(&Walker::Wait, 0.05f);  // three frames of 1/60 s
  StepFrames(4);
  EXPECT_THAT(Take(), ElementsAre("waited at frame 1", "waited at frame 3"));
  // A long frame ends the wait once; the next wait counts from then.
  walker->Run(&Walker::Wait, 0.1f);
  StepFrames(1, 1.0f);
  // The frame before this lasted a whole second, but the 0.9 s left over is not credited to this
  // wait: 0.1 s takes six more frames of 1/60 s, from frame 5 to frame 11.
  walker->Run(&Walker::Wait, 0.1f);
  StepFrames(6);
  EXPECT_THAT(Take(), ElementsAre("waited at frame 5", "waited at frame 11"));
}

TEST_F(RoutineTestWithWalker, GameSecondsFollowTheScaleAndRealSecondsDoNot) {
  Time::SetScale(0.5f);
  walker->Run(&Walker::Wait, 0.5f);
  walker->Run(&Walker::WaitReal, 0.5f);
  // 45 frames pass here. The real wait of 0.5 s ends at frame 30; at half scale the game wait
  // needs a full real second and ends at frame 60, which the next 15 frames reach.
  StepSeconds(0.75f);
  EXPECT_THAT(Take(), ElementsAre("waited real at frame 30"));
  StepSeconds(0.25f);
  EXPECT_THAT(Take(), ElementsAre("waited at frame 60"));
  // At scale zero game time stands still, so even 0.01 s does not run out in two real seconds and
  // the routine stays pending.
  Time::SetScale(0);
  walker->Run(&Walker::Wait, 0.01f);
  StepSeconds(2);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_TRUE(walker->IsRunning(&Walker::Wait));
}

TEST_F(RoutineTestWithWalker, ARoutineMayAwaitAnother) {
  walker->Run(&Walker::Outer);
  // Outer goes on in the same frame in which Inner ends, so awaiting a routine adds no frame of
  // its own.
  StepFrames(2);
  EXPECT_THAT(Take(),
              ElementsAre("outer begins", "inner ends at frame 1", "outer ends at frame 1"));
}

TEST_F(RoutineTestWithWalker, RoutinesStopByMemberByHandleOrAll) {
  const TaskHandle first = walker->Run(&Walker::Steps, 10);
  walker->Run(&Walker::Steps, 10);
  walker->Run(&Walker::Wait, 1.0f);
  // Discards the two "step 0" notes, so that the single "step 1" below shows that the handle
  // stopped one routine and left its twin running.
  Take();
  walker->Stop(first);
  StepFrames();
  EXPECT_THAT(Take(), ElementsAre("step 1 at frame 1"));
  walker->Stop(&Walker::Steps);
  EXPECT_FALSE(walker->IsRunning(&Walker::Steps));
  EXPECT_TRUE(walker->IsRunning(&Walker::Wait));
  walker->StopAllRoutines();
  StepSeconds(2);
  EXPECT_THAT(Take(), IsEmpty());
  walker->Stop(first);  // stale: harmless
}

TEST_F(RoutineTestWithWalker, ARoutineThatStopsItselfRunsToItsNextWait) {
  walker->Run(&Walker::StopsItself);
  StepFrames(2);
  EXPECT_THAT(Take(), ElementsAre("before", "still runs to its wait"));
}

TEST_F(RoutineTestWithWalker, RoutinesDieWithDeactivationButNotWithDisabling) {
  walker->Run(&Walker::Steps, 5);
  walker->SetEnabled(false);
  StepFrames();
  EXPECT_THAT(Take(), ElementsAre("step 0 at frame 0", "step 1 at frame 1"));
  // Turning the object off ends its routines for good, and turning it on again does not resume
  // them; disabling just the component, as above, left them running.
  walker->object().SetActive(false);
  walker->object().SetActive(true);
  StepFrames(3);
  EXPECT_THAT(Take(), IsEmpty());
  walker->object().SetActive(false);
  // On an inactive object Run gives back an empty handle and does not enter the body, or "step 0"
  // would be noted.
  EXPECT_FALSE(walker->Run(&Walker::Steps, 1));
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(RoutineTestWithWalker, WhatARoutineThrowsIsLogged) {
  walker->Run(&Walker::Throws);
  // The routine throws after its first wait, so the error arises while frames are stepped. It is
  // caught there and logged under the component's label instead of reaching the test.
  StepFrames(2);
  ExpectEngineError("Walker (Walker): the routine failed");
}

TEST_F(RoutineTestWithWalker, PhysicsStepWaitsFollowTheStepsOfGameTime) {
  walker->Run(&Walker::Physics);
  // One second of game time holds 50 physics steps. At scale 3 the next real second holds 150
  // more, which brings the count to 200.
  StepSeconds(1);
  EXPECT_EQ(walker->physicsSteps, 50);
  Time::SetScale(3);
  StepSeconds(1);
  EXPECT_EQ(walker->physicsSteps, 200);
}

TEST_F(RoutineTestWithWalker, AConditionIsAskedOnceAFrameFromTheNextOn) {
  // The flag is true before the wait begins, and still nothing is noted inside Run: the first
  // question comes in frame 1.
  bool flag = true;
  walker->Run(&Walker::WaitFor, &flag);
  EXPECT_THAT(Take(), IsEmpty());
  StepFrames();
  EXPECT_THAT(Take(), ElementsAre("condition at frame 1"));
}

TEST_F(RoutineTestWithWalker, DelayedCallsStackCancelAndSurviveDeactivation) {
  walker->Invoke(&Walker::Ping, 0.5f);
  // Two calls of the same member do not merge; both fire at 0.50, after the lambda that was queued
  // last but is due first.
  walker->Invoke(&Walker::Ping, 0.5f);
  walker->Invoke([] { Note("lambda"); }, 0.25f);
  walker->object().SetActive(false);
  EXPECT_TRUE(walker->IsInvoking(&Walker::Ping));
  StepSeconds(1);
  EXPECT_THAT(Take(), ElementsAre("lambda", "ping at 0.50", "ping at 0.50"));
  // The first number is the delay and the second the interval. Game time stands at 1.00 here, so
  // calls fall at 1.10, 1.35 and 1.60; cancelling after 0.6 s prevents the one at 1.85.
  walker->InvokeRepeating(&Walker::Ping, 0.1f, 0.25f);
  StepSeconds(0.6f);
  walker->CancelInvoke(&Walker::Ping);
  StepSeconds(1);
  EXPECT_THAT(Take(), ElementsAre("ping at 1.10", "ping at 1.35", "ping at 1.60"));
}

TEST_F(RoutineTestWithWalker, DelayedCallsAndRoutinesDieWithTheObject) {
  walker->Invoke(&Walker::Ping, 0.5f);
  walker->Run(&Walker::Steps, 10);
  // The object goes at the end of the next frame stepped, so the ping due at 0.5 s is lost with
  // it.
  Destroy(walker->object());
  StepSeconds(1);
  // The frame in which it was condemned still runs its routines.
  EXPECT_THAT(Take(), ElementsAre("step 0 at frame 0", "step 1 at frame 1"));
}

TEST_F(RoutineTest, TheScaleStaysBetweenZeroAndThree) {
  EXPECT_THROW(Time::SetScale(-1), Error);
  EXPECT_THROW(Time::SetScale(3.5f), Error);
  // The upper bound is itself allowed, and zero is used as a valid scale in the tests above.
  Time::SetScale(3);
  EXPECT_EQ(Time::scale(), 3);
  StepFrames();
  EXPECT_FLOAT_EQ(Time::delta(), 3 * kFrame);
  EXPECT_FLOAT_EQ(Time::unscaled_delta(), kFrame);
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

/// Its calls end themselves and their object from inside.
class SelfEnding : public Component {
 public:
  void CancelSelf() {
    Note("cancelling");
    // Cancels the repeating call while it is being run, so "cancelling" is noted once although the
    // interval would bring it round again.
    CancelInvoke(&SelfEnding::CancelSelf);
  }
  Routine EndInCondition() {
    // The condition destroys the object that owns the routine and then reads its own capture. A
    // label of 64 characters is too long for the inline buffer of common string implementations,
    // so it lives on the heap, where reading it after release is likely to show up. It returns
    // false, yet is not asked again, since the routine has ended with its object.
    co_await Until([self = Ref<SelfEnding>(this), label = std::string(64, 'y')] {
      DestroyImmediate(self->object());
      Note(label.substr(0, 3));
      return false;
    });
  }
  void EndObject() {
    const std::string label = "ending " + name();  // a capture that must outlive the call
    DestroyImmediate(object());
    Note(label);
  }
};

TEST_F(RoutineTest, ACallMayCancelItselfOrEndItsObject) {
  const Ref<SelfEnding> ending = Object::Create("Ender")->AddComponent<SelfEnding>();
  ending->InvokeRepeating(&SelfEnding::CancelSelf, 0.1f, 0.1f);
  // This call and the lambda below are due at the same moment. They run in the order they were
  // queued, so the first destroys the object and the second is dropped with it.
  ending->Invoke(&SelfEnding::EndObject, 0.5f);
  ending->Invoke([] { Note("never, for the object is gone"); }, 0.5f);
  StepSeconds(1);
  EXPECT_THAT(Take(), ElementsAre("cancelling", "ending Ender"));
  // A Ref does not keep its object alive: it tests false once the object has been destroyed.
  EXPECT_FALSE(ending);
  // A capture on the heap must outlive the call that ends its owner.
  const Ref<SelfEnding> other = Object::Create("Other")->AddComponent<SelfEnding>();
  other->Invoke(
      [other, label = std::string(64, 'x')] {
        DestroyImmediate(other->object());
        Note(label.substr(0, 3));
      },
      0.1f);
  StepSeconds(0.5f);
  EXPECT_THAT(Take(), ElementsAre("xxx"));
  const Ref<SelfEnding> third = Object::Create("Third")->AddComponent<SelfEnding>();
  third->Run(&SelfEnding::EndInCondition);
  StepFrames(2);
  EXPECT_THAT(Take(), ElementsAre("yyy"));
  EXPECT_FALSE(third);
}

}  // namespace
}  // namespace muster
