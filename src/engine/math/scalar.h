#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace muster {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float MoveTowards(float from, float to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn in degrees, in (-180, 180].
float DeltaAngle(float from, float to);

/// Truncates. Out of range or not a number gives the lowest value, which overflow guards look for.
int64_t ToInt64(double value);
int ToInt32(double value);
/// Truncates, stopping at the ends of the range; not a number gives 0.
int64_t SaturateToInt64(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
double RoundHalfToEven(double value, int decimals = 0);
int FloorToInt(double value);
int CeilToInt(double value);

int64_t WrappingAdd(int64_t a, int64_t b);
int64_t WrappingSub(int64_t a, int64_t b);
int64_t WrappingMul(int64_t a, int64_t b);
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingSub(int64_t a, int64_t b);
int64_t SaturatingMul(int64_t a, int64_t b);

}  // namespace muster
