#pragma once

#include <cstdint>

namespace muster::calendar {

inline constexpr int64_t kMillisecondsPerDay = int64_t{86400} * 1000;

struct Date {
  int64_t year;
  int month;
  int day;
};

/// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
int64_t DaysFromDate(int64_t year, int month, int day);
Date DateFromDays(int64_t days);
int DaysInMonth(int64_t year, int month);
/// Rounds towards minus infinity.
int64_t FloorDivide(int64_t value, int64_t divisor);

}  // namespace muster::calendar
