/*
 * Checks vectors, quaternions and matrices against results worked out by hand. Results that carry
 * rounding go through ExpectNear, while degenerate input such as a zero vector is mostly held to
 * an exact answer. Rotations are compared by the angle between them or by where they send an axis,
 * because different numbers can describe the same turn.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

namespace muster {
namespace {

// The tolerance is absolute and applies to each component. A failure is reported at the lines in
// here, not at the caller's.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Vector, EqualityIsWithinATenThousandth) {
  EXPECT_TRUE(Approximately({1, 2, 3}, {1, 2, 3.000009f}));
  EXPECT_FALSE(Approximately({1, 2, 3}, {1, 2, 3.00002f}));
}

// A zero vector has no direction, and dividing by its length would give NaN.
TEST(Vector, NormalisingZeroGivesZero) {
  EXPECT_EQ(Normalized(Vec3{}), Vec3{});
  EXPECT_EQ(Normalized(Vec2{}), Vec2{});
  ExpectNear(Normalized(Vec3{0, 3, 4}), {0, 0.6f, 0.8f});
  EXPECT_EQ(Angle(Vec3{}, kUp), 0);
}

TEST(Vector, LerpClampsAndSlerpBlendsDirectionAndLength) {
  EXPECT_EQ(Lerp(Vec3{}, Vec3{10, 0, 0}, 1.5f), (Vec3{10, 0, 0}));
  EXPECT_EQ(Lerp(Vec3{}, Vec3{10, 0, 0}, -1), Vec3{});
  // Halfway between lengths 1 and 2 is 1.5, and halfway through the right angle is 45 degrees, so
  // x and z are each 1.5 * sqrt(0.5).
  const float half = 1.5f * std::sqrt(0.5f);
  ExpectNear(Slerp(kRight, Vec3{0, 0, 2}, 0.5f), {half, 0, half});
  ExpectNear(Slerp(kRight, Vec3{0, 0, 2}, 2), {0, 0, 2});
  // Opposite vectors do not settle which way to turn, so the check accepts any perpendicular
  // direction and fixes only the length, (1 + 3) / 2 = 2.
  const Vec3 across = Slerp(kRight, -kRight * 3.0f, 0.5f);
  EXPECT_NEAR(Dot(across, kRight), 0, 1e-4f);
  EXPECT_NEAR(Length(across), 2, 1e-4f);
  ExpectNear(Slerp(Vec3{}, Vec3{0, 0, 2}, 0.5f), {0, 0, 1});
}

TEST(Vector, MovesAndClamps) {
  ExpectNear(MoveTowards(Vec3{}, {10, 0, 0}, 3), {3, 0, 0});
  ExpectNear(MoveTowards(Vec3{}, {1, 0, 0}, 3), {1, 0, 0});
  ExpectNear(ClampLength({0, 0, 10}, 2), {0, 0, 2});
  ExpectNear(ClampLength({0, 0, 1}, 2), {0, 0, 1});
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4f);
  EXPECT_NEAR(SignedAngle(kRight, kForward, kUp), -90, 1e-4f);
  // At one half the weights are 1/4, 1/2 and 1/4, giving x = 2 / 4 and y = 2 / 2.
  ExpectNear(QuadraticBezier({}, {0, 2, 0}, {2, 0, 0}, 0.5f), {0.5f, 1, 0});
}

// Left-handed with y up: yaw turns forward towards +x, pitch towards -y.
TEST(Rotation, EulerTurnsAboutZThenXThenY) {
  ExpectNear(Euler(0, 90, 0) * kForward, kRight);
  ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
  ExpectNear(Euler(0, 0, 90) * kRight, kUp);
  // The rightmost factor turns first: roll 20, pitch 30, then yaw 40. Euler takes the same angles
  // in the order pitch, yaw, roll.
  const Quat composed = AngleAxis(40, kUp) * AngleAxis(30, kRight) * AngleAxis(20, kForward);
  EXPECT_NEAR(Angle(Euler(30, 40, 20), composed), 0, 1e-3f);
}

TEST(Rotation, EulerAnglesReadBackInZeroTo360) {
  const std::pair<Vec3, Vec3> cases[] = {{{30, 45, 60}, {30, 45, 60}},
                                         {{0, -90, 0}, {0, 270, 0}},
                                         {{-30, 0, 0}, {330, 0, 0}},
                                         {{10, 200, 350}, {10, 200, 350}},
                                         {{0, 0, 0}, {0, 0, 0}}};
  for (const auto& [given, expected] : cases) ExpectNear(EulerAngles(Euler(given)), expected);
  // Straight down, yaw and roll share one axis: the rotation is what matters.
  const Quat down = Euler(90, 30, 20);
  EXPECT_NEAR(Angle(Euler(EulerAngles(down)), down), 0, 0.05f);
}

TEST(Rotation, LookRotationFacesForwardAndIgnoresZero) {
  ExpectNear(LookRotation(kRight) * kForward, kRight);
  ExpectNear(LookRotation({0, 0, -5}) * kForward, -kForward);
  ExpectNear(LookRotation(kRight) * kUp, kUp);
  EXPECT_EQ(LookRotation(Vec3{}), kNoRotation);
  // Looking straight up runs along the usual up direction, which then cannot fix the roll; only
  // the facing is checked.
  ExpectNear(LookRotation(kUp) * kForward, kUp);
  // A half turn between opposite directions has no single axis, so only the place where forward
  // lands is checked.
  ExpectNear(FromToRotation(kForward, -kForward) * kForward, -kForward);
  EXPECT_EQ(AngleAxis(30, Vec3{}), kNoRotation);
}

TEST(Rotation, TurnsTowardsByAtMostTheStep) {
  const Quat from = kNoRotation;
  const Quat to = Euler(0, 90, 0);
  EXPECT_NEAR(Angle(from, to), 90, 1e-3f);
  EXPECT_NEAR(Angle(RotateTowards(from, to, 30), from), 30, 1e-3f);
  // The step of 120 is more than the 90 left, so the turn ends at the target and does not
  // overshoot.
  EXPECT_NEAR(Angle(RotateTowards(from, to, 120), to), 0, 1e-3f);
  EXPECT_NEAR(Angle(Slerp(from, to, 0.5f), from), 45, 1e-3f);
  EXPECT_NEAR(Angle(Lerp(from, to, 7), to), 0, 1e-3f);
}

TEST(Rotation, ComposePlacesScalesAndTurns) {
  const Mat4 m = Compose({1, 2, 3}, Euler(0, 90, 0), {2, 2, 2});
  // Scale comes first, then turn, then place: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
  // (3, 2, 3).
  ExpectNear(Vec3(m * Vec4(0, 0, 1, 1)), {3, 2, 3});
}

}  // namespace
}  // namespace muster
