/*
 * Drives the tween functions with frames of chosen length and compares the values they write with
 * ones worked out by hand. Each test starts tweens on a fresh box or on its gauge component, steps
 * time, and reads the target back. Steps often overshoot the end on purpose, so that an exact
 * comparison shows the value landing on its target. Later tests cover lifetime, with targets and
 * owners destroyed in mid-tween, and sequences, which place several tweens on one shared time
 * line.
 */
#include "engine/animation/tween/tweens.h"

#include <gtest/gtest.h>

#include "engine/animation/property.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// Something with a fill, a size and a colour, as a widget has.
class Gauge : public Component {
 public:
  float fill() const { return fill_; }
  void SetFill(float fill) { fill_ = fill; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  float fill_ = 0;
  Vec2 size_{100, 100};
  Color color_ = kWhite;
};

// The tween functions are given only the component, so these registrations are what ties a
// property name to Gauge's getter and setter.
REGISTER_PROPERTY(Gauge, "fill", &Gauge::fill, &Gauge::SetFill);
REGISTER_PROPERTY(Gauge, "size", &Gauge::size, &Gauge::SetSize);
REGISTER_PROPERTY(Gauge, "color", &Gauge::color, &Gauge::SetColor);

/// The eased share at `t` of the default ease, out-quad.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }

class TweenTest : public EngineTest {
 protected:
  TweenTest() {
    box_ = Object::Create("Box");
    gauge_ = box_->AddComponent<Gauge>();
  }

  Ref<Object> box_;
  Ref<Gauge> gauge_;
};

TEST_F(TweenTest, EasesOutQuadByDefaultAndEndsExactly) {
  TweenLocalX(box_, 10, 1);
  StepFrames(1, 0.5f);
  // Half way in time the eased share is 1 - 0.5 * 0.5 = 0.75, so x is 7.5.
  EXPECT_NEAR(box_->local_position().x, 10 * OutQuad(0.5f), 1e-4f);
  StepFrames(1, 0.6f);
  EXPECT_EQ(box_->local_position().x, 10);
}

TEST_F(TweenTest, TakesItsStartValueWhenItBegins) {
  TweenLocalPosition(box_, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  // Moved after the tween was made: a start value captured at creation would be the origin, and
  // the checks below would fail.
  box_->SetLocalPosition({4, 2, 0});
  StepFrames(1, 0.25f);
  EXPECT_EQ(box_->local_position(), Vec3(4, 2, 0)) << "nothing moves during the delay";
  box_->SetLocalPosition({6, 0, 0});
  StepFrames(1, 0.75f);  // half way
  // Of the 1 s now passed, 0.5 s was delay, so the tween is at half: 6 + (10 - 6) / 2 = 8.
  EXPECT_NEAR(box_->local_position().x, 8, 1e-4f);
}

TEST_F(TweenTest, MovesOneWorldAxisAndLeavesTheOthersFree) {
  const Ref<Object> parent = Object::Create("Parent");
  parent->SetPosition({0, 5, 0});
  box_->SetParent(parent, /*keepWorldPose=*/false);
  box_->SetLocalPosition({1, 0, 2});
  // The child stands at world (1, 5, 2), so reaching world y 0 means local y -5 under this parent.
  TweenY(box_, 0, 1).SetEase(Ease::Linear);
  StepFrames(1, 0.5f);
  // Changes x and z in mid-tween and hands y back as it is. A tween that wrote the whole position
  // would undo this in the next frame.
  box_->SetPosition({3, box_->position().y, 4});
  StepFrames(1, 0.6f);
  EXPECT_TRUE(Approximately(box_->position(), {3, 0, 4})) << box_->position().y;
}

TEST_F(TweenTest, TweensScaleRotationSizeColourAlphaAndFill) {
  TweenScale(box_, 2.0f, 1);
  TweenLocalRotation(box_, {0, 350, 0}, 1);
  TweenSize(gauge_, {200, 50}, 1);
  TweenColor(gauge_, Color{0, 0, 0, 1}, 1);
  // The delay starts this one when the colour tween has ended at opaque black, so only alpha is
  // left to change, from 1 to 0.5 between 1 s and 2 s.
  TweenAlpha(gauge_, 0.5f, 1).SetDelay(1);
  TweenFill(gauge_, 1, 1).SetEase(Ease::Linear);
  StepFrames(1, 0.5f);
  EXPECT_FLOAT_EQ(gauge_->fill(), 0.5f);
  // The eased share is 0.75, so the short way has turned by -7.5 degrees and reads as 352.5. The
  // long way would read 262.5.
  EXPECT_GT(EulerAngles(box_->local_rotation()).y, 300) << "350 is 10 degrees the other way";
  StepFrames(1, 0.5f);
  StepFrames(1, 1.0f);
  EXPECT_EQ(box_->local_scale(), Vec3(2));
  EXPECT_NEAR(EulerAngles(box_->local_rotation()).y, 350, 1e-3f);
  EXPECT_EQ(gauge_->size(), Vec2(200, 50));
  EXPECT_EQ(gauge_->color(), (Color{0, 0, 0, 0.5f})) << "the alpha began from the tweened colour";
  EXPECT_EQ(gauge_->fill(), 1);
}

TEST_F(TweenTest, CountsFloatsIntsAndInt64sToTheirEnds) {
  float number = 0;
  int count = 0;
  int64_t big = 0;
  // Both ends lie far above 2^53, past which a double cannot hold every whole number, so the exact
  // end value must not come from rounded arithmetic.
  constexpr int64_t kFrom = 4'000'000'000'000'000'000;
  TweenFloat(box_, 1, 3, 1, [&](float value) { number = value; }).SetEase(Ease::Linear);
  TweenInt(box_, 0, 10, 1, [&](int value) { count = value; }).SetEase(Ease::Linear);
  TweenInt64(box_, kFrom, kInt64Max, 1, [&](int64_t value) { big = value; });
  StepFrames(1, 0.5f);
  EXPECT_FLOAT_EQ(number, 2);
  EXPECT_EQ(count, 5);
  EXPECT_GT(big, kFrom);
  StepFrames(1, 0.5f);
  EXPECT_EQ(number, 3);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(big, kInt64Max);
}

TEST_F(TweenTest, LetsTheNewestOfOverlappingTweensWriteLast) {
  // Both tweens write the same x. At 0.5 s the older one stands at 7.5 and the newer has arrived
  // at -10, so the value read tells which wrote last.
  TweenLocalX(box_, 10, 1);
  TweenLocalX(box_, -10, 0.5f);
  StepFrames(1, 0.5f);
  EXPECT_EQ(box_->local_position().x, -10);
  StepFrames(1, 0.6f);
  EXPECT_EQ(box_->local_position().x, 10) << "the older one goes on once the newer ends";
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  bool completed = false;
  // The owner stays alive throughout, so only the death of the target can silence the call.
  const Ref<Object> owner = Object::Create("Owner");
  TweenScale(box_, 3.0f, 1).OnComplete(owner, [&] { completed = true; });
  StepFrames(1, 0.5f);
  Destroy(box_);
  StepFrames(1, 0.1f);  // gone at the end of this frame
  // Adds 1.5 s, well past the 1 s at which the tween would have completed.
  StepFrames(3, 0.5f);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DropsTheCompletionCallOfAGoneOwner) {
  bool completed = false;
  const Ref<Object> owner = Object::Create("Owner");
  TweenScale(box_, 3.0f, 1).OnComplete(owner, [&] { completed = true; });
  // Here the target lives on: the tween must still reach its end scale, and only the call is
  // dropped.
  Destroy(owner);
  StepFrames(1, 0.1f);  // gone at the end of this frame
  StepFrames(1, 1.5f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(box_->local_scale(), Vec3(3));
}

TEST_F(TweenTest, RunsOnRealTimeWhenUnscaled) {
  Time::SetScale(0);
  StepFrames(1);
  TweenLocalX(box_, 10, 1).SetUnscaled();
  TweenLocalY(box_, 10, 1);
  StepFrames(1, 1.5f);
  // The unscaled tween has used up its 1 s of real time, while the scaled one has seen no time
  // pass and leaves y at 0.
  EXPECT_EQ(box_->local_position(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, KillStopsWithoutTheCompletionCall) {
  bool completed = false;
  const Tween tween = TweenLocalX(box_, 10, 1).OnComplete(box_, [&] { completed = true; });
  StepFrames(1, 0.5f);
  EXPECT_TRUE(tween.playing());
  tween.Kill();
  // Read after the kill, so the test asks only that the value stays put from here on, wherever the
  // tween had got to.
  const float stoppedAt = box_->local_position().x;
  StepFrames(1, 1);
  EXPECT_EQ(box_->local_position().x, stoppedAt);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.playing());
}

TEST_F(TweenTest, LaysASequenceOutInTime) {
  std::vector<std::string> calls;
  const Ref<Object> other = Object::Create("Other");
  // Append begins where the appended steps so far end, Join begins together with the last appended
  // step, and the Insert calls take a time counted from the start of the sequence. The whole lasts
  // 3 s, as the inserted z tween is over by 0.75 s.
  Sequence(box_)
      .Append(TweenLocalX(box_, 1, 1).SetEase(Ease::Linear))    // 0 to 1
      .Join(TweenLocalX(other, 1, 0.5f).SetEase(Ease::Linear))  // 0 to 0.5
      .AppendInterval(1)                                        // 1 to 2
      .AppendCallback([&] { calls.push_back("after the interval"); })
      .Append(TweenLocalY(box_, 1, 1).SetEase(Ease::Linear))  // 2 to 3
      .Insert(0.25f, TweenLocalZ(box_, 1, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.5f, [&] { calls.push_back("at half a second"); })
      .OnComplete(box_, [&] { calls.push_back("done"); });
  StepFrames(1, 0.5f);
  EXPECT_FLOAT_EQ(box_->local_position().x, 0.5f);
  EXPECT_FLOAT_EQ(other->local_position().x, 1);
  // Started at 0.25 s, so it has run 0.25 s of its 0.5 s.
  EXPECT_FLOAT_EQ(box_->local_position().z, 0.5f);
  EXPECT_EQ(calls, std::vector<std::string>{"at half a second"});
  StepFrames(1, 1.6f);  // 2.1
  EXPECT_EQ(box_->local_position().x, 1);
  EXPECT_NEAR(box_->local_position().y, 0.1f, 1e-4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"at half a second", "after the interval"}));
  StepFrames(1, 1);
  EXPECT_EQ(box_->local_position(), Vec3(1, 1, 1));
  EXPECT_EQ(calls.back(), "done");
}

TEST_F(TweenTest, BendsTheTimeOfAWholeSequenceByItsEase) {
  // The ease of the sequence turns the share of its 2 s that has passed into a place on its time
  // line. The inner tweens are linear so that only this outer bend shows.
  Sequence(box_)
      .Append(TweenLocalX(box_, 1, 1).SetEase(Ease::Linear))
      .Append(TweenLocalX(box_, 2, 1).SetEase(Ease::Linear))
      .SetEase(Ease::InQuad);
  StepFrames(1, 1);  // the whole is at (1/2)^2 = 1/4, so 0.5 s into the first
  EXPECT_NEAR(box_->local_position().x, 0.5f, 1e-4f);
  StepFrames(1, 1);
  EXPECT_EQ(box_->local_position().x, 2);
}

TEST_F(TweenTest, PunchesAndShakesComeBackHomeEvenWhenTheyOverlap) {
  // A home away from the origin tells a return to the start apart from a reset to zero.
  box_->SetLocalPosition({1, 2, 3});
  PunchPosition(box_, {0, 1, 0}, 0.5f);
  StepFrames(1, 0.1f);
  EXPECT_NE(box_->local_position(), Vec3(1, 2, 3));
  // Starts while the punch holds the box off its home. A shake that took this displaced place for
  // its home would leave the box there. Both effects end at 0.5 s, and the steps below run on to
  // 0.8 s.
  ShakePosition(box_, 0.4f, 2);
  StepFrames(3, 0.1f);
  EXPECT_GT(Distance(box_->local_position(), {1, 2, 3}), 0);
  StepFrames(4, 0.1f);
  EXPECT_TRUE(Approximately(box_->local_position(), {1, 2, 3})) << box_->local_position().x;
}

TEST_F(TweenTest, KillTweensStopsThoseOfAnObjectAndItsComponents) {
  TweenLocalX(box_, 10, 1);
  TweenFill(gauge_, 1, 1);
  // The fill tween targets the component, not the box itself, yet must stop too. No frame has run,
  // so neither tween has written anything.
  KillTweens(box_);
  StepFrames(1, 1);
  EXPECT_EQ(box_->local_position().x, 0);
  EXPECT_EQ(gauge_->fill(), 0);
}

}  // namespace
}  // namespace muster
