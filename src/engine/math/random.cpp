/*
 * Draws numbers, ranges and points from one 64-bit state. Each draw advances that state, so the
 * order and number of calls decide what later calls give.
 */
#include "engine/math/random.h"

namespace muster {

// SplitMix64: any seed, zero too, gives a full-period sequence.
uint64_t Random::Next() {
  uint64_t z = state_ += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Random::Value() {
  // 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and 1 is never reached.
  constexpr float kUnit = 1.0f / (1 << 24);
  return static_cast<float>(Next() >> 40) * kUnit;
}

int Random::Int(int low, int top) { return static_cast<int>(Int64(low, top)); }

int64_t Random::Int64(int64_t low, int64_t top) {
  if (top <= low) return low;
  const uint64_t span = static_cast<uint64_t>(top) - static_cast<uint64_t>(low);
  // The high half of the product lies in [0, span): with a span of 10, a draw of 2^63 gives 5.
  const auto scaled = static_cast<unsigned __int128>(Next()) * span;
  return static_cast<int64_t>(static_cast<uint64_t>(low) + static_cast<uint64_t>(scaled >> 64));
}

float Random::Float(float low, float high) { return low + (high - low) * Value(); }

Vec2 Random::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    // Corners of the square are redrawn, which keeps the spread even.
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (SqrLength(point) <= 1) return point;
  }
}

Vec3 Random::OnUnitSphere() {
  while (true) {
    const Vec3 point = InsideUnitSphere();
    if (SqrLength(point) > 1e-4f) return Normalized(point);
  }
}

}  // namespace muster
