/*
 * Pins the results of blends, angle wrapping, conversions from double to integer, rounding and
 * 64-bit sums at their edges. The checks compare exactly, without a tolerance, so a change in the
 * last bit fails. Where a value does not fit, ToInt64 answers with the lowest integer, while
 * SaturateToInt64 stops at the nearer end and turns NaN into 0.
 */
#include "engine/math/scalar.h"

#include <gtest/gtest.h>

namespace muster {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Just past the int64_t range, which ends near 9.22e18.
constexpr double kHuge = 1e19;

TEST(Scalar, LerpIsClampedAndInverseLerpToo) {
  EXPECT_EQ(Lerp(0, 10, 1.5f), 10);
  EXPECT_EQ(Lerp(0, 10, -1), 0);
  EXPECT_EQ(Lerp(0, 10, 0.25f), 2.5f);
  EXPECT_EQ(LerpUnclamped(0, 10, 1.5f), 15);
  EXPECT_EQ(InverseLerp(10, 20, 25), 1);
  // A range of no width would mean dividing by zero; the answer is 0.
  EXPECT_EQ(InverseLerp(10, 10, 25), 0);
}

TEST(Scalar, AnglesWrap) {
  EXPECT_EQ(Repeat(370, 360), 10);
  // The result lies from 0 up to but not including the length, so -10 becomes 350, where std::fmod
  // would give -10.
  EXPECT_EQ(Repeat(-10, 360), 350);
  EXPECT_EQ(Repeat(360, 360), 0);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_EQ(DeltaAngle(10, 350), -20);
  EXPECT_EQ(DeltaAngle(0, 180), 180);
  // Both half turns come out as +180, so -180 is not a result here.
  EXPECT_EQ(DeltaAngle(0, -180), 180);
  EXPECT_EQ(MoveTowards(0, 10, 3), 3);
  EXPECT_EQ(MoveTowards(0, -10, 3), -3);
  EXPECT_EQ(MoveTowards(9, 10, 3), 10);
}

TEST(Scalar, ToInt64TruncatesAndGivesTheLowestValueOutOfRange) {
  // The last row is 2^63, one past kInt64Max. A double cannot hold kInt64Max and rounds it to this
  // very value, so a check of the form value <= kInt64Max would let it through.
  const std::pair<double, int64_t> cases[] = {{3.9, 3},
                                              {-3.9, -3},
                                              {9.2e18, 9200000000000000000},
                                              {kHuge, kInt64Min},
                                              {-kHuge, kInt64Min},
                                              {kNaN, kInt64Min},
                                              {kInfinity, kInt64Min},
                                              {9223372036854775808.0, kInt64Min}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(ToInt64(value), expected) << value;
  EXPECT_EQ(ToInt32(3e9), std::numeric_limits<int>::min());
  EXPECT_EQ(ToInt32(-2147483648.5), std::numeric_limits<int>::min());
  // The fraction is dropped before the range matters, so a value just under 2^31 still fits.
  EXPECT_EQ(ToInt32(2147483647.9), 2147483647);
}

TEST(Scalar, SaturateToInt64StopsAtTheEnds) {
  const std::pair<double, int64_t> cases[] = {
      {kHuge, kInt64Max}, {-kHuge, kInt64Min}, {kNaN, 0}, {-2.5, -2}, {kInfinity, kInt64Max}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(SaturateToInt64(value), expected) << value;
}

TEST(Scalar, RoundingTakesHalvesToEven) {
  const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},   {-0.5, 0},
                                          {-1.5, -2}, {2.51, 3}, {-2.49, -2}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
  // 0.125 and 0.375 are exact in binary and so are true halves at two places: 12.5 goes to 12 and
  // 37.5 to 38.
  EXPECT_EQ(RoundHalfToEven(0.125, 2), 0.12);
  EXPECT_EQ(RoundHalfToEven(0.375, 2), 0.38);
  EXPECT_EQ(RoundHalfToEven(2.5), 2);
  EXPECT_EQ(FloorToInt(-0.5), -1);
  EXPECT_EQ(CeilToInt(-0.5), 0);
}

TEST(Scalar, WrappingAndSaturatingSums) {
  EXPECT_EQ(WrappingAdd(kInt64Max, 1), kInt64Min);
  EXPECT_EQ(WrappingSub(kInt64Min, 1), kInt64Max);
  // Twice kInt64Max is 2^64 - 2, which wraps to -2.
  EXPECT_EQ(WrappingMul(kInt64Max, 2), -2);
  EXPECT_EQ(SaturatingAdd(kInt64Max, 1), kInt64Max);
  EXPECT_EQ(SaturatingAdd(kInt64Min, -1), kInt64Min);
  EXPECT_EQ(SaturatingSub(kInt64Min, 1), kInt64Min);
  // Negating kInt64Min gives 2^63, one too many for int64_t, so a subtraction written as adding
  // the negative would overflow.
  EXPECT_EQ(SaturatingSub(0, kInt64Min), kInt64Max);
  EXPECT_EQ(SaturatingMul(kInt64Min, -1), kInt64Max);
  EXPECT_EQ(SaturatingMul(kInt64Max, -2), kInt64Min);
  EXPECT_EQ(SaturatingMul(-3, 4), -12);
}

// Fusing a product into a sum keeps bits that single precision drops; the rules see the
// difference, so the build must not fuse.
TEST(Scalar, ProductsAndSumsAreNotFused) {
  // The volatile reads stop the compiler from working out the answer while building. Rounded to a
  // float, a * a loses its 2^-24, half of the last place, and equals 1 + 2^-11, so the difference
  // is 0; a fused operation would leave 2^-24.
  volatile float a = 1.0f + 1.0f / 4096;  // a * a = 1 + 2^-11 + 2^-24 exactly
  volatile float rounded = 1.0f + 1.0f / 2048;
  const float x = a;
  const float y = rounded;
  EXPECT_EQ(x * x - y, 0.0f);
}

}  // namespace
}  // namespace muster
