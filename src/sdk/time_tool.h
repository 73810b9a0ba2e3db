#pragma once

#include <cstdint>

#include "engine/time/clock.h"

namespace muster {

/// The SDK layer's clock: universal time since 1970-01-01, as every publisher request stamps it.
class TimeTool {
 public:
  static constexpr int64_t DayTS = kSecondsPerDay;

  /// Whole seconds, rounded to the nearest (a half to the even second).
  static int32_t GetSecTime();
  static int64_t GetTsTime();
  /// The milliseconds from 1970-01-01 to `inTime`, read on the same clock face, without a zone.
  static int64_t GetTsTimeBy(const DateTime& inTime);
  /// Whole days from `bTime` to `aTime`, both in seconds, truncated toward zero.
  static int64_t Timediff(int64_t aTime, int64_t bTime) { return (aTime - bTime) / DayTS; }
  /// Milliseconds to whole seconds, a half to the even second.
  static int64_t RoundToSeconds(int64_t milliseconds);
};

}  // namespace muster
