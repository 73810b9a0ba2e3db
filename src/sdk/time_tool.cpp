/*
 * Reads the device clock as milliseconds or as rounded whole seconds, and converts a given date to
 * milliseconds.
 */
#include "sdk/time_tool.h"

#include <cmath>

namespace muster {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kHalfSecond = 500;

}  // namespace

int64_t TimeTool::RoundToSeconds(int64_t milliseconds) {
  int64_t seconds = milliseconds / kMillisecondsPerSecond;
  int64_t rest = milliseconds % kMillisecondsPerSecond;
  // Division truncates toward zero, so a negative time is moved to the second below: -1500 becomes
  // -2 with a rest of 500, and stays at the even -2.
  if (rest < 0) {
    rest += kMillisecondsPerSecond;
    --seconds;
  }
  // 2500 gives 2 and 3500 gives 4.
  if (rest > kHalfSecond || (rest == kHalfSecond && seconds % 2 != 0)) ++seconds;
  return seconds;
}

int32_t TimeTool::GetSecTime() {
  return static_cast<int32_t>(RoundToSeconds(device_clock::UnixMilliseconds()));
}

int64_t TimeTool::GetTsTime() { return device_clock::UnixMilliseconds(); }

int64_t TimeTool::GetTsTimeBy(const DateTime& inTime) {
  return std::llround(inTime.SecondsSince(DateTime(1970, 1, 1)) *
                      static_cast<double>(kMillisecondsPerSecond));
}

}  // namespace muster
