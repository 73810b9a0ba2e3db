/*
 * Checks the sampled curve and the control point of a leap by working out single points by hand.
 */
#include "battle/monsters/curve_path.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace muster {
namespace {

TEST(CurvePath, SamplesStopShortOfTheEnd) {
  std::vector<Vec3> points = ThirdOrder({{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, 60);
  ASSERT_EQ(points.size(), 60u);
  EXPECT_EQ(points[0], Vec3(0, 0, 0));
  // Sample i lies at t = i / 60, so sample 30 is halfway: x = 0.25 x 10 and y = 0.5 x 10.
  EXPECT_NEAR(points[30].x, 2.5f, 1e-5f);
  EXPECT_NEAR(points[30].y, 5, 1e-5f);
  float last = 59.0f / 60;
  EXPECT_NEAR(points[59].x, 10 * last * last, 1e-4f);
  EXPECT_GT(points[59].y, 0);
  EXPECT_THROW(ThirdOrder({{0, 0, 0}}, 60), Error);
}

TEST(CurvePath, OnlyALedgeOfTwoOrMoreRaisesTheLeap) {
  Vec3 low = LeapControlPoint({0, 1.5f, 0}, {10, 0, 0});
  EXPECT_EQ(low, Vec3(-5, 2.25f, 0));
  Vec3 high = LeapControlPoint({0, 2, 0}, {10, 0, 0});
  EXPECT_EQ(high, Vec3(-5, 13, 0));
}

}  // namespace
}  // namespace muster
