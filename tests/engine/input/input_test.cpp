#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace muster {
namespace {

class InputTest : public EngineTest {};

TEST_F(InputTest, APressAndItsReleaseAreNeverSeenInOneFrame) {
  Input& input = Input::Instance();
  input.QueuePointerButton({10, 20}, true);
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

TEST_F(InputTest, KeyAxesAreUnitLengthOrExactlyZero) {
  Input& input = Input::Instance();
  StepFrames();
  EXPECT_EQ(Input::key_axes(), Vec2(0));
  input.QueueKey(Key::W, true);
  input.QueueKey(Key::Right, true);
  StepFrames();
  EXPECT_NEAR(Length(Input::key_axes()), 1, 1e-6);
  EXPECT_GT(Input::key_axes().x, 0);
  input.QueueKey(Key::Left, true);
  input.QueueKey(Key::S, true);
  StepFrames();
  EXPECT_EQ(Input::key_axes(), Vec2(0));
}

TEST_F(InputTest, PointerMovesAddUpAndTextArrivesOnce) {
  Input& input = Input::Instance();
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
