/*
 * Feeds events into the Input singleton's queue, lets StepFrames take them, and reads the
 * resulting state through the static readers. Presses, releases, typed text and movement last for
 * one frame, while held state lasts until a release. An event that would hide an earlier change of
 * the same key or finger stays queued for a later frame, and events queued after it can wait too.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace muster {
namespace {

class InputTest : public EngineTest {};

TEST_F(InputTest, APressAndItsReleaseAreNeverSeenInOneFrame) {
  Input& input = Input::Instance();
  input.QueuePointerButton({10, 20}, true);
  // Taken in one frame, the press and release would leave a quick tap unseen, so the first step
  // takes only the press and the second takes the release together with Space.
  input.QueuePointerButton({10, 20}, false);
  input.QueueKey(Key::Space, true);
  StepFrames();
  EXPECT_TRUE(Input::pointer_pressed());
  EXPECT_TRUE(Input::pointer_held());
  EXPECT_FALSE(Input::KeyHeld(Key::Space));  // behind the release that waits
  EXPECT_EQ(Input::pointer(), Vec2(10, 20));
  StepFrames();
  EXPECT_TRUE(Input::pointer_released());
  EXPECT_FALSE(Input::pointer_pressed());
  EXPECT_TRUE(Input::KeyPressed(Key::Space));
  StepFrames();
  EXPECT_FALSE(Input::KeyPressed(Key::Space));
  EXPECT_TRUE(Input::KeyHeld(Key::Space));
  input.QueueReleaseAll();
  StepFrames();
  EXPECT_FALSE(Input::KeyHeld(Key::Space));
}

TEST_F(InputTest, FingersAreSeenApartAndGoOnceLifted) {
  Input& input = Input::Instance();
  // The last argument tells the fingers apart. Finger 0 is the one that the readers without an id
  // follow in this test.
  input.QueuePointerButton({10, 10}, true, 0);
  input.QueuePointerButton({50, 60}, true, 2);
  StepFrames();
  ASSERT_EQ(Input::pointers().size(), 2u);
  EXPECT_TRUE(Input::any_pointer_pressed());
  ASSERT_NE(Input::FindPointer(2), nullptr);
  EXPECT_EQ(Input::FindPointer(2)->position, Vec2(50, 60));
  EXPECT_TRUE(Input::FindPointer(2)->pressed);
  // The second finger's release does not wait behind the first's press, nor the other way.
  input.QueuePointerButton({55, 60}, false, 2);
  input.QueuePointerMove({12, 10}, 0);
  StepFrames();
  EXPECT_FALSE(Input::any_pointer_pressed());
  EXPECT_TRUE(Input::FindPointer(2)->released);
  // The release carries a position too, so it counts as movement: 55 - 50 = 5 since the last
  // frame.
  EXPECT_EQ(Input::FindPointer(2)->delta, Vec2(5, 0));
  EXPECT_TRUE(Input::pointer_held());
  EXPECT_EQ(Input::pointer_delta(), Vec2(2, 0));
  StepFrames();
  // A lifted finger stays listed for the one frame in which its release can be read, and is then
  // dropped.
  EXPECT_EQ(Input::FindPointer(2), nullptr);
  EXPECT_EQ(Input::pointers().size(), 1u);
  input.QueueReleaseAll();
  StepFrames();
  EXPECT_TRUE(Input::pointer_released());
}

TEST_F(InputTest, ARepeatedKeyIsPressedAgainWithoutBeingLetGo) {
  Input& input = Input::Instance();
  input.QueueKey(Key::Left, true);
  StepFrames();
  EXPECT_TRUE(Input::KeyPressed(Key::Left));
  input.QueueKeyRepeat(Key::Left);
  input.QueueKeyRepeat(Key::Left);
  StepFrames();
  EXPECT_TRUE(Input::KeyPressed(Key::Left));
  EXPECT_TRUE(Input::KeyHeld(Key::Left));
  // The second repeat waits for its own frame.
  StepFrames();
  EXPECT_TRUE(Input::KeyPressed(Key::Left));
  StepFrames();
  EXPECT_FALSE(Input::KeyPressed(Key::Left));
  // A repeat of a key that is up presses nothing.
  input.QueueKeyRepeat(Key::Right);
  StepFrames();
  EXPECT_FALSE(Input::KeyPressed(Key::Right));
}

TEST_F(InputTest, KeyAxesAreUnitLengthOrExactlyZero) {
  Input& input = Input::Instance();
  StepFrames();
  EXPECT_EQ(Input::key_axes(), Vec2(0));
  // One letter key and one arrow key add up to a diagonal of length sqrt(2), which is scaled back
  // to 1.
  input.QueueKey(Key::W, true);
  input.QueueKey(Key::Right, true);
  StepFrames();
  EXPECT_NEAR(Length(Input::key_axes()), 1, 1e-6);
  EXPECT_GT(Input::key_axes().x, 0);
  // Left cancels Right and S cancels W. The sum has no direction, so it must stay exactly zero and
  // not be divided by its own length.
  input.QueueKey(Key::Left, true);
  input.QueueKey(Key::S, true);
  StepFrames();
  EXPECT_EQ(Input::key_axes(), Vec2(0));
}

TEST_F(InputTest, PointerMovesAddUpAndTextArrivesOnce) {
  Input& input = Input::Instance();
  // Moves carry positions, not offsets: the delta runs from (0, 0) to the last position, (4, 5),
  // and is not the sum (5, 6).
  input.QueuePointerMove({1, 1});
  input.QueuePointerMove({4, 5});
  input.QueueText("héllo");
  input.QueueWheel(2);
  StepFrames();
  EXPECT_EQ(Input::pointer_delta(), Vec2(4, 5));
  EXPECT_EQ(Input::typed_text(), "héllo");
  EXPECT_EQ(Input::wheel(), 2);
  StepFrames();
  EXPECT_EQ(Input::pointer_delta(), Vec2(0));
  EXPECT_EQ(Input::typed_text(), "");
  std::string copied;
  input.onClipboardSet = [&](const std::string& text) { copied = text; };
  Input::SetClipboard("code");
  EXPECT_EQ(copied, "code");
  EXPECT_EQ(Input::clipboard(), "code");
}

}  // namespace
}  // namespace muster
