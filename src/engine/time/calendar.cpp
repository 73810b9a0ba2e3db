/*
 * Converts between dates and day numbers by arithmetic alone. Both directions split time into
 * 400-year eras of years that start in March, rounding down so that early dates land in the right
 * era.
 */
#include "engine/time/calendar.h"

namespace muster::calendar {
namespace {

constexpr int64_t kDaysPerEra = 146097;  // 400 years
constexpr int64_t kEpochShift = 719468;  // from 0000-03-01 to 1970-01-01

}  // namespace

// Plain division gives -1 / 400 = 0; the correction makes it -1.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Years counted from March, so that the leap day ends a year.
int64_t DaysFromDate(int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = FloorDivide(year, 400);
  const int64_t yearOfEra = year - era * 400;
  // The fraction counts the days before a month: March 0, April 155 / 5 = 31, May 308 / 5 = 61.
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPerEra + dayOfEra - kEpochShift;
}

Date DateFromDays(int64_t days) {
  days += kEpochShift;
  const int64_t era = FloorDivide(days, kDaysPerEra);
  const int64_t dayOfEra = days - era * kDaysPerEra;
  // Takes out the leap days before dividing. The era's last day, 146096, gives (146096 - 100 + 4 -
  // 1) / 365 = 399, not 400.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int DaysInMonth(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // `month` must be 1 to 12, as it indexes the table.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace muster::calendar
