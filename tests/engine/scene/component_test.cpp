/*
 * Checks when component hooks run and how objects and components come to an end. The tests build
 * objects, drive time with StepFrames or StepSeconds, and compare the journal: hooks append
 * entries with Note, and Take hands them over and empties the journal, so an expectation covers
 * only what happened since the previous Take. Targets are held through Ref, which turns false once
 * its target is destroyed, and that is how the tests see an end. The later groups destroy or
 * create objects from inside hooks, while the engine is in the middle of a walk.
 */
#include "engine/scene/component.h"

#include <gmock/gmock.h>

#include "engine/scene/templates.h"
#include "support/journal.h"

namespace muster {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_journal::HookProbe;
using testing_journal::Note;
using testing_journal::Take;

class ComponentTest : public testing_journal::SceneTest {};

class Base : public Component {
 private:
  void Update() override { Note("Base.Update"); }
};

class Derived : public Base {
 private:
  void Update() override { Note("Derived.Update"); }
};

/// Overrides nothing: it must never reach a step list.
class Quiet : public Component {};

TEST_F(ComponentTest, CreationRunsInsideTheCallAndStartWaitsForTheFrame) {
  const Ref<Object> hero = Object::Create("Hero");
  const Ref<HookProbe> probe = hero->AddComponent<HookProbe>();
  EXPECT_THAT(Take(), ElementsAre("Hero.Awake", "Hero.OnEnable"));
  StepFrames();
  EXPECT_THAT(Take(), ElementsAre("Hero.Start", "Hero.Update", "Hero.LateUpdate"));
  EXPECT_EQ(probe->updates, 1);
}

TEST_F(ComponentTest, AnInactiveObjectWakesItsComponentsWhenItBecomesActive) {
  const Ref<Object> parent = Object::Create("Parent");
  parent->SetActive(false);
  const Ref<Object> child = Object::Create("Child", parent);
  child->AddComponent<HookProbe>();
  // The child's own flag is still on, but an inactive ancestor is enough to hold back Awake and
  // OnEnable. They are postponed, not dropped: activating the parent runs them inside that call.
  EXPECT_THAT(Take(), IsEmpty());
  StepFrames();
  EXPECT_THAT(Take(), IsEmpty());
  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("Child.Awake", "Child.OnEnable"));
  parent->SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("Child.OnDisable"));
}

TEST_F(ComponentTest, ADisabledComponentGetsNoStepsButItsRoutinesGoOn) {
  struct Ticker : Component {
    int ticks = 0;
    Routine Tick() {
      for (;;) {
        ++ticks;
        co_await NextFrame();
      }
    }
  };
  const Ref<Object> object = Object::Create("Thing");
  const Ref<HookProbe> probe = object->AddComponent<HookProbe>();
  const Ref<Ticker> ticker = object->AddComponent<Ticker>();
  ticker->Run(&Ticker::Tick);
  StepFrames();
  probe->SetEnabled(false);
  ticker->SetEnabled(false);
  // Discards the entries of the first frame and the OnDisable of the probe, so that the check
  // below sees only the three disabled frames.
  Take();
  StepFrames(3);
  EXPECT_EQ(probe->updates, 1);
  // Run executes the routine up to its first co_await, which is tick 1. The enabled frame adds one
  // and the three disabled frames add three: 1 + 1 + 3 = 5.
  EXPECT_EQ(ticker->ticks, 5);
  EXPECT_THAT(Take(), IsEmpty());
  probe->SetEnabled(true);
  EXPECT_THAT(Take(), ElementsAre("Thing.OnEnable"));
  StepFrames();
  EXPECT_EQ(probe->updates, 2);
}

TEST_F(ComponentTest, ADisabledComponentStartsWhenFirstEnabled) {
  const Ref<Object> object = Object::Create("Late");
  // The object must be inactive before the component is added. On an active one, AddComponent
  // would run OnEnable before SetEnabled(false) could prevent it.
  object->SetActive(false);
  const Ref<HookProbe> probe = object->AddComponent<HookProbe>();
  probe->SetEnabled(false);
  object->SetActive(true);
  StepFrames();
  // Awake depends on the object alone, so a disabled component still gets it. OnEnable and Start
  // wait until the component itself is enabled.
  EXPECT_THAT(Take(), ElementsAre("Late.Awake"));
  probe->SetEnabled(true);
  StepFrames();
  EXPECT_THAT(Take(), ElementsAre("Late.OnEnable", "Late.Start", "Late.Update", "Late.LateUpdate"));
}

TEST_F(ComponentTest, ASubclassStepReplacesItsBase) {
  Object::Create("A")->AddComponent<Derived>();
  Object::Create("B")->AddComponent<Base>();
  Object::Create("C")->AddComponent<Quiet>();
  StepFrames(2);
  // Two frames, stepped in creation order. A contributes one entry a frame, without an extra
  // Base.Update, and C contributes nothing.
  EXPECT_THAT(Take(),
              ElementsAre("Derived.Update", "Base.Update", "Derived.Update", "Base.Update"));
}

TEST_F(ComponentTest, ComponentsAreFoundByBaseClassInTheirOrder) {
  const Ref<Object> root = Object::Create("Root");
  const Ref<Object> child = Object::Create("Child", root);
  const Ref<Derived> derived = child->AddComponent<Derived>();
  const Ref<Base> base = child->AddComponent<Base>();
  // Lookup accepts subclasses, so the Derived that was added first wins over the exact Base behind
  // it.
  EXPECT_EQ(child->GetComponent<Base>().get(), derived.get());
  EXPECT_EQ(child->GetComponents<Base>().size(), 2u);
  EXPECT_EQ(root->GetComponentInChildren<Base>().get(), derived.get());
  // The search upwards begins at the object itself; Root has no Derived.
  EXPECT_EQ(child->GetComponentInParent<Derived>().get(), derived.get());
  EXPECT_FALSE(root->GetComponent<Base>());
  EXPECT_EQ(child->GetComponents<Base>()[1].get(), base.get());
  child->SetActive(false);
  EXPECT_FALSE(root->GetComponentInChildren<Base>());
  // The argument includes inactive objects, which are skipped by default.
  EXPECT_TRUE(root->GetComponentInChildren<Base>(true));
  EXPECT_THROW(root->Require<Base>(), Error);
  // Require takes a path as well and, unlike the default search in children, reaches the inactive
  // child.
  EXPECT_EQ(&root->Require<Base>("Child"), derived.get());
}

TEST_F(ComponentTest, DestructionWaitsForTheFrameEndButHidesAtOnce) {
  const Ref<Object> parent = Object::Create("Parent");
  const Ref<Object> child = Object::Create("Child", parent);
  const Ref<HookProbe> probe = child->AddComponent<HookProbe>();
  const Ref<Object> other = Object::Create("Other", parent);
  Take();
  Destroy(child);
  // Condemning an object twice counts once: the journal below holds a single OnDisable and
  // OnDestroy.
  Destroy(child);
  EXPECT_TRUE(child);
  EXPECT_TRUE(child->awaiting_destruction());
  // The ref stays true until the frame ends, yet the parent already leaves the child out of its
  // count, indices and searches, so Other moves from index 1 to 0.
  EXPECT_EQ(parent->child_count(), 1);
  EXPECT_EQ(parent->child(0).get(), other.get());
  EXPECT_FALSE(parent->Find("Child"));
  EXPECT_FALSE(parent->GetComponentInChildren<HookProbe>());
  StepFrames();
  EXPECT_FALSE(child);
  EXPECT_FALSE(probe);
  // A condemned object still gets its last frame in full, including the Start it was owed, before
  // its end hooks run.
  EXPECT_THAT(Take(), ElementsAre("Child.Start", "Child.Update", "Child.LateUpdate",
                                  "Child.OnDisable", "Child.OnDestroy"));
}

TEST_F(ComponentTest, AComponentCanBeDestroyedAloneAndAtOnce) {
  const Ref<Object> object = Object::Create("Thing");
  const Ref<HookProbe> first = object->AddComponent<HookProbe>();
  const Ref<Base> second = object->AddComponent<Base>();
  // Passed as a Ref<Component>, the component goes alone and its object stays.
  Destroy(Ref<Component>(first));
  EXPECT_EQ(object->GetComponent<HookProbe>().get(), nullptr);
  EXPECT_TRUE(first);
  StepFrames();
  EXPECT_FALSE(first);
  DestroyImmediate(Ref<Component>(second));
  EXPECT_FALSE(second);
  EXPECT_TRUE(object);
  DestroyImmediate(object);
  EXPECT_FALSE(object);
  // Destroying through a ref that is already false must do nothing and not throw.
  Destroy(object);
}

TEST_F(ComponentTest, DelayedDestructionCountsGameSeconds) {
  const Ref<Object> object = Object::Create("Doomed");
  Destroy(object, 0.5f);
  Time::SetScale(0.5f);
  // At scale 0.5 these 0.9 seconds count as 0.45 of game time, short of the 0.5 delay. The next
  // 0.2 bring it to 0.55, past the delay.
  StepSeconds(0.9f);
  EXPECT_TRUE(object);
  StepSeconds(0.2f);
  EXPECT_FALSE(object);
}

TEST_F(ComponentTest, OnDestroyRunsOnlyAfterAwake) {
  const Ref<Object> sleeping = Object::Create("Sleeping");
  sleeping->SetActive(false);
  sleeping->AddComponent<HookProbe>();
  DestroyImmediate(sleeping);
  // The component never woke, so neither OnDisable nor OnDestroy has anything to undo.
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ComponentTest, AFalseRefThrowsAUsefulError) {
  const Ref<Object> object = Object::Create("Gone");
  Ref<HookProbe> probe = object->AddComponent<HookProbe>();
  DestroyImmediate(object);
  // Caught by hand because the message matters too: it must name the type of the component that is
  // gone.
  try {
    probe->updates = 1;
    FAIL() << "no throw";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("destroyed HookProbe"));
  }
  EXPECT_THROW(*Ref<Object>(), Error);
}

class Faulty : public Component {
  void Start() override { throw Error("out of bullets"); }
};

TEST_F(ComponentTest, WhatGameCodeThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
  const Ref<Object> parent = Object::Create("Squad");
  Object::Create("Gunner", parent)->AddComponent<Faulty>();
  // Made after the Gunner, so its steps come after the throw and show that the frame was not cut
  // short.
  const Ref<HookProbe> probe = Object::Create("Medic")->AddComponent<HookProbe>();
  StepFrames();
  // The log entry is the object's path, the component type in brackets and the thrown text.
  ExpectEngineError("Squad/Gunner (Faulty): out of bullets");
  EXPECT_EQ(probe->updates, 1);
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

// Sits on a child of the moved object, which shows that the whole subtree hears of the change and
// not just the object given a new parent.
class ParentWatcher : public Component {
 protected:
  void OnParentChanged(bool keptWorldPose) override {
    Note(fmt::format("{} moved, {}", name(), keptWorldPose ? "kept" : "local"));
  }
};

TEST_F(ComponentTest, ReparentingMovesActivityAndTellsTheSubtree) {
  const Ref<Object> shown = Object::Create("Shown");
  const Ref<Object> hidden = Object::Create("Hidden");
  hidden->SetActive(false);
  const Ref<Object> item = Object::Create("Item", shown);
  item->AddComponent<HookProbe>();
  Object::Create("Part", item)->AddComponent<ParentWatcher>();
  Take();
  item->SetParent(hidden);
  // OnParentChanged comes before the hooks for the change of activity, in both directions.
  EXPECT_THAT(Take(), ElementsAre("Part moved, kept", "Item.OnDisable"));
  EXPECT_FALSE(item->active_in_hierarchy());
  item->SetParent(shown, false);
  EXPECT_THAT(Take(), ElementsAre("Part moved, local", "Item.OnEnable"));
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

/// Ends its victim at once in its step, and leaves a successor.
class Killer : public Component {
 public:
  Ref<Object> victim;

 private:
  void Update() override {
    // The ref is false from the second frame on, so just one successor is made.
    if (!victim) return;
    DestroyImmediate(victim);
    Object::Create("Successor")->AddComponent<HookProbe>();
  }
};

/// Takes its neighbour along when it goes.
class Chain : public Component {
 public:
  // Left empty on the last link, where Destroy gets a false ref.
  Ref<Object> next;

 protected:
  void OnDestroy() override {
    Note(name() + " goes");
    // Called while the engine is already destroying at the frame end, so it adds to the work in
    // progress.
    Destroy(next);
  }
};

TEST_F(ComponentTest, StepsSurviveObjectsEndedAndMadeDuringThem) {
  const Ref<Killer> killer = Object::Create("Killer")->AddComponent<Killer>();
  const Ref<Object> victim = Object::Create("Victim");
  victim->AddComponent<HookProbe>();
  killer->victim = victim;
  StepFrames(2);
  EXPECT_FALSE(victim);
  const std::vector<std::string> entries = Take();
  // Killer was created first and so updates first; its victim must drop out of the Update step
  // that is already running.
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "Victim.Update"), 0);
  // One update in two frames: an object made during a step does not join that step and begins with
  // the next frame.
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "Successor.Update"), 1);
}

TEST_F(ComponentTest, DestroyHooksMayCondemnMore) {
  const Ref<Object> first = Object::Create("First");
  const Ref<Object> second = Object::Create("Second");
  const Ref<Object> third = Object::Create("Third");
  first->AddComponent<Chain>()->next = second;
  second->AddComponent<Chain>()->next = third;
  third->AddComponent<Chain>();
  Destroy(first);
  StepFrames();
  // One frame clears the whole chain: objects condemned by an OnDestroy go in the same frame end,
  // not one link per frame.
  EXPECT_THAT(Take(), ElementsAre("First goes", "Second goes", "Third goes"));
  EXPECT_FALSE(third);
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

/// Ends its object from its first hook that can.
class ShortLived : public Component {
 protected:
  void OnEnable() override { DestroyImmediate(object()); }
};

TEST_F(ComponentTest, AComponentMayEndItsObjectInItsEnableHook) {
  const Ref<Object> object = Object::Create("Brief");
  // OnEnable runs inside this call, so the object and the new component are gone before it
  // returns.
  object->AddComponent<ShortLived>();
  EXPECT_FALSE(object);
  // Has no expectation of its own; it lets a frame run in which a leftover entry for the ended
  // component, such as its pending Start, would be touched.
  StepFrames();
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

/// Ends its object at once from the hook that its name says.
class EndsInAwake : public Component {
 protected:
  void Awake() override { DestroyImmediate(object()); }
};
class EndsInDisable : public Component {
 protected:
  void OnDisable() override { DestroyImmediate(object()); }
};
class EndsInDestroy : public Component {
 protected:
  void OnDestroy() override { DestroyImmediate(object()); }
};

TEST_F(ComponentTest, HooksMayEndTheirObjectAtOnceWhileTheEngineWalksIt) {
  const Ref<Object> parent = Object::Create("Parent");
  // Inactive while it is filled, so that SetActive(true) wakes everything in one walk and the
  // object ends with a component and a child still to be visited.
  parent->SetActive(false);
  const Ref<Object> early = Object::Create("Early", parent);
  early->AddComponent<EndsInAwake>();
  early->AddComponent<HookProbe>();
  Object::Create("Child", early)->AddComponent<HookProbe>();
  parent->SetActive(true);
  EXPECT_FALSE(early);
  // The unary plus turns each lambda into a plain function pointer. Without it the two would have
  // different types and could not share one list.
  for (auto* make : {+[](Object& o) { o.AddComponent<EndsInDisable>(); },
                     +[](Object& o) { o.AddComponent<EndsInDestroy>(); }}) {
    const Ref<Object> doomed = Object::Create("Doomed");
    make(*doomed);
    doomed->AddComponent<HookProbe>();
    Object::Create("Child", doomed)->AddComponent<HookProbe>();
    // The hook then calls DestroyImmediate on an object whose destruction is already under way, so
    // the end must tolerate being entered again.
    Destroy(doomed);
    StepFrames();
    EXPECT_FALSE(doomed);
  }
}

}  // namespace
}  // namespace muster
