#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/log.h"
#include "engine/math/vector.h"

namespace muster {

/// A small generator that gives the same numbers for a seed on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  /// The generator of the game's rules, seeded by the world. What is only seen or heard keeps a
  /// generator of its own, so that it cannot change a run.
  static Random& Shared();

  uint64_t Next();
  /// 0 to 1.
  float Value();
  /// Excludes `top`; an empty range gives `low`.
  int Int(int low, int top);
  int64_t Int64(int64_t low, int64_t top);
  float Float(float low, float high);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  uint64_t state_;
};

/// Excludes `top`; an empty range gives `low`.
inline int RandomInt(int low, int top) { return Random::Shared().Int(low, top); }
inline float RandomFloat(float low, float high) { return Random::Shared().Float(low, high); }

template <class List>
auto RandomItem(const List& items) {
  if (std::empty(items)) throw Error("a random item of an empty list");
  return *std::next(std::begin(items), RandomInt(0, static_cast<int>(std::size(items))));
}

}  // namespace muster
