/*
 * Exercises calling components by action name and notifying listeners through a signal. Handlers
 * write a line to a shared journal, and Take hands back the lines since the last Take, so the
 * expected lists check which handlers ran, in what order and with what argument. Failures inside a
 * handler are expected in the engine's error log instead of reaching the caller.
 */
#include "engine/scene/actions.h"

#include <gmock/gmock.h>

#include "engine/scene/signal.h"
#include "support/journal.h"

namespace muster {
namespace {

using ::testing::ElementsAre;
using testing_journal::Note;
using testing_journal::Take;

class ActionsTest : public testing_journal::SceneTest {};

class Boss : public Component {
 public:
  // Each call on the list returns something that can be called again, so entries chain. A handler
  // may be a member function with no argument or one, or a plain lambda.
  void Actions(ActionList& action) override {
    action("SphereHit", &Boss::SphereHit)("Roar", &Boss::Roar)("Say", &Boss::Say)(
        "Speed", &Boss::Speed)("Inline", [] { Note("inline"); })("Fail", &Boss::Fail);
  }
  void SphereHit() { Note("sphere hit"); }
  void Roar(int times) { Note(fmt::format("roar {}", times)); }
  void Say(const std::string& text) { Note("say " + text); }
  void Speed(float factor) { Note(fmt::format("speed {}", factor)); }
  void Fail() { throw Error("no such skill"); }
};

class Minion : public Component {
 public:
  void Actions(ActionList& action) override { action("Roar", &Minion::Roar); }
  void Roar(int times) { Note(fmt::format("minion roar {}", times)); }
};

// Components answer in the order they were added, so Boss notes its roar before Minion. One answer
// is enough for true: Minion has no "Say".
TEST_F(ActionsTest, AnActionReachesEveryComponentThatAnswersEnabledOrNot) {
  const Ref<Object> boss = Object::Create("Boss");
  boss->AddComponent<Boss>()->SetEnabled(false);
  boss->AddComponent<Minion>();
  EXPECT_TRUE(SendAction(*boss, "Roar", 3));
  EXPECT_TRUE(SendAction(*boss, "Say", "hello"));
  EXPECT_TRUE(SendAction(*boss, "Speed", 1.5f));
  EXPECT_TRUE(SendAction(*boss, "SphereHit"));
  EXPECT_TRUE(SendAction(*boss, "Inline"));
  EXPECT_TRUE(SendAction(*boss, "Roar"));  // no argument: the type's default
  EXPECT_FALSE(SendAction(*boss, "Dance"));
  EXPECT_THAT(Take(), ElementsAre("roar 3", "minion roar 3", "say hello", "speed 1.5", "sphere hit",
                                  "inline", "roar 0", "minion roar 0"));
}

TEST_F(ActionsTest, HasActionOnlyLooks) {
  const Ref<Object> boss = Object::Create("Boss");
  boss->AddComponent<Boss>();
  EXPECT_TRUE(HasAction(*boss, "Roar"));
  EXPECT_FALSE(HasAction(*boss, "Dance"));
  EXPECT_THAT(Take(), ::testing::IsEmpty());
}

TEST_F(ActionsTest, WhatAnActionThrowsIsLogged) {
  const Ref<Object> boss = Object::Create("Boss");
  boss->AddComponent<Boss>();
  // True means that a handler was found, not that it succeeded.
  EXPECT_TRUE(SendAction(*boss, "Fail"));
  ExpectEngineError("Boss (Boss): no such skill");
  // Roar takes an int, so this text fails as an argument and is logged too.
  EXPECT_TRUE(SendAction(*boss, "Roar", "many"));
  ExpectEngineError("Boss (Boss)");
}

TEST_F(ActionsTest, ASignalDropsListenersWithTheirOwners) {
  Signal<int> changed;
  const Ref<Object> first = Object::Create("First");
  const Ref<Minion> minion = first->AddComponent<Minion>();
  const Ref<Object> second = Object::Create("Second");
  const Ref<Boss> boss = second->AddComponent<Boss>();
  changed.Add(minion.get(), &Minion::Roar);
  // Fire(2) adds a listener that first runs in the next firing. Fire(1) throws before it can add
  // another, yet the one added earlier still runs, so its line appears once.
  changed.Add(boss, [&](int value) {
    if (value == 1) throw Error("listener failed");
    Note(fmt::format("boss heard {}", value));
    changed.Add(boss, [](int) { Note("added while firing"); });
  });
  changed.Fire(2);
  EXPECT_THAT(Take(), ElementsAre("minion roar 2", "boss heard 2"));
  changed.Fire(1);
  ExpectEngineError("listener failed");
  EXPECT_THAT(Take(), ElementsAre("minion roar 1", "added while firing"));
  // The minion's listener goes with its object, although the test still holds a Ref to the
  // component.
  DestroyImmediate(first);
  // Removes both listeners owned by boss, the original and the one added while firing.
  changed.Remove(boss);
  changed.Fire(3);
  EXPECT_THAT(Take(), ::testing::IsEmpty());
  EXPECT_TRUE(changed.empty());
}

}  // namespace
}  // namespace muster
