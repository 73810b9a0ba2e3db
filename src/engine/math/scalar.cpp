/*
 * Number helpers for wrapping, rounding, and conversions and arithmetic that stay defined at the
 * ends of the integer ranges. The int roundings all pass through ToInt32, so they share its answer
 * for values that do not fit.
 */
#include "engine/math/scalar.h"

namespace muster {
namespace {

// 2^63 and 2^31 are exact doubles; a value is in range when it lies in [-2^63, 2^63).
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo31 = 2147483648.0;

bool FitsInt64(double value) { return value >= -kTwoTo63 && value < kTwoTo63; }

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
  // Floor makes negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land exactly on `length`, which the range excludes.
  return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 wraps to 340, which becomes -20; from 350 to 10 gives 20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

int64_t ToInt64(double value) {
  // NaN fails the comparison too.
  return FitsInt64(value) ? static_cast<int64_t>(value) : kInt64Min;
}

int ToInt32(double value) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  // The lower bound is one below the range because truncation goes towards zero: -2147483648.5
  // still fits.
  return value > -kTwoTo31 - 1 && value < kTwoTo31 ? static_cast<int>(value) : kLowest;
}

int64_t SaturateToInt64(double value) {
  // NaN would fail both comparisons below and reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value >= kTwoTo63) return kInt64Max;
  if (value < -kTwoTo63) return kInt64Min;
  return static_cast<int64_t>(value);
}

int RoundToInt(double value) { return ToInt32(std::nearbyint(value)); }

double RoundHalfToEven(double value, int decimals) {
  if (decimals <= 0) return std::nearbyint(value);
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // A product too large for a double leaves the value as it was.
  if (!std::isfinite(scaled)) return value;
  return std::nearbyint(scaled) / scale;
}

int FloorToInt(double value) { return ToInt32(std::floor(value)); }
int CeilToInt(double value) { return ToInt32(std::ceil(value)); }

// Unsigned arithmetic wraps where signed overflow is undefined: the highest value plus 1 gives the
// lowest.
int64_t WrappingAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t WrappingSub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t WrappingMul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both signs agree, so the sign of b tells which end was passed.
  return b > 0 ? kInt64Max : kInt64Min;
}

int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? kInt64Max : kInt64Min;
}

int64_t SaturatingMul(int64_t a, int64_t b) {
  int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Zero never overflows, so comparing signs is enough to pick the end.
  return (a < 0) == (b < 0) ? kInt64Max : kInt64Min;
}

}  // namespace muster
