/*
 * Keeps a local date and time as one count of milliseconds and works out year, month, hour and the
 * rest from it on demand. Calendar day numbers link the count to dates, and rounding down keeps
 * this right before 1970. Parse and the constructor accept the same range of values, but one
 * returns nothing on bad input and the other throws. Unix times are shifted by the device's zone
 * offset on the way in and out.
 */
#include "engine/time/clock.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/time/calendar.h"

namespace muster {
namespace {

using calendar::kMillisecondsPerDay;
constexpr int64_t kMillisecondsPerSecond = 1000;

// The month is tested before DaysInMonth, which uses it as an index; && stops at the first
// failure.
bool IsValid(int64_t year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= calendar::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
         minute < 60 && second >= 0 && second < 60;
}

/// Reads exactly `width` ASCII digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t width) {
  // Too short a text fails here, and signs or blanks fail below, so "+1" is no number.
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool HasAt(std::string_view text, size_t at, char wanted) {
  return at < text.size() && text[at] == wanted;
}

}  // namespace

DateTime::DateTime() : DateTime(1, 1, 1) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!IsValid(year, month, day, hour, minute, second)) {
    throw Error("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
  }
  // 1970-01-02 01:00:00 gives 86400000 + 3600000 = 90000000. The 64-bit 60 keeps the sum from
  // being worked out in int.
  milliseconds_ = calendar::DaysFromDate(year, month, day) * kMillisecondsPerDay +
                  ((hour * int64_t{60} + minute) * 60 + second) * kMillisecondsPerSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr size_t kDateLength = 10;
  constexpr size_t kDateTimeLength = 19;
  // With the length fixed to one of two values, trailing text cannot slip through.
  if (text.size() != kDateLength && text.size() != kDateTimeLength) return std::nullopt;
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  if (!year || !month || !day || !HasAt(text, 4, '-') || !HasAt(text, 7, '-')) return std::nullopt;
  // A date alone means midnight.
  int hour = 0, minute = 0, second = 0;
  if (text.size() == kDateTimeLength) {
    const auto h = Digits(text, 11, 2), m = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!h || !m || !s || !HasAt(text, 10, ' ') || !HasAt(text, 13, ':') || !HasAt(text, 16, ':')) {
      return std::nullopt;
    }
    hour = *h, minute = *m, second = *s;
  }
  // Catches dates such as 2026-02-30, whose digits are fine. Without this check the constructor
  // would throw where Parse promises an empty result.
  if (!IsValid(*year, *month, *day, hour, minute, second)) return std::nullopt;
  return DateTime(*year, *month, *day, hour, minute, second);
}

std::string DateTime::ToText() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(),
                     minute(), second());
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  DateTime time;
  // Overwrites the default value. The zone offset is asked for at the time of the call, here and
  // in ToUnixSeconds, so the two undo each other while it stays the same.
  time.milliseconds_ = (seconds + device_clock::ZoneOffsetSeconds()) * kMillisecondsPerSecond;
  return time;
}

int64_t DateTime::ToUnixSeconds() const {
  // Rounds down, so one millisecond before 1970 belongs to second -1, not 0.
  return calendar::FloorDivide(milliseconds_, kMillisecondsPerSecond) -
         device_clock::ZoneOffsetSeconds();
}

DateTime DateTime::Now() {
  DateTime time;
  time.milliseconds_ =
      device_clock::UnixMilliseconds() + device_clock::ZoneOffsetSeconds() * kMillisecondsPerSecond;
  return time;
}

int DateTime::year() const { return static_cast<int>(calendar::DateFromDays(days()).year); }
int DateTime::month() const { return calendar::DateFromDays(days()).month; }
int DateTime::day() const { return calendar::DateFromDays(days()).day; }
int DateTime::hour() const { return static_cast<int>(millisecond_of_day() / 3600000); }
int DateTime::minute() const { return static_cast<int>(millisecond_of_day() / 60000 % 60); }
int DateTime::second() const { return static_cast<int>(millisecond_of_day() / 1000 % 60); }

int DateTime::day_of_week() const {
  constexpr int64_t kThursday = 4;  // 1970-01-01
  // The remainder is negative before 1970, hence the extra 7: day -1 gives (-1 + 7 + 4) % 7 = 3, a
  // Wednesday.
  return static_cast<int>((days() % 7 + 7 + kThursday) % 7);
}

int DateTime::day_of_year() const {
  return static_cast<int>(days() - calendar::DaysFromDate(year(), 1, 1) + 1);
}

DateTime DateTime::date() const {
  DateTime midnight;
  midnight.milliseconds_ = days() * kMillisecondsPerDay;
  return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
  DateTime later = *this;
  // Rounds to the nearest millisecond: 1.2346 seconds adds 1235. Negative values go back.
  later.milliseconds_ += std::llround(seconds * kMillisecondsPerSecond);
  return later;
}

DateTime DateTime::AddDays(int days) const {
  DateTime later = *this;
  // The constant is 64-bit, so the product is too; in int it would overflow at 25 days.
  later.milliseconds_ += days * kMillisecondsPerDay;
  return later;
}

DateTime DateTime::AddMonths(int months) const {
  const calendar::Date from = calendar::DateFromDays(days());
  // Counts months from year 0, so that carrying into another year is a plain division. 2026-01-31
  // plus 1 gives 24313, which is year 2026 and month 2, and the day drops to 28. The lost days
  // don't come back: one more month gives March 28, while adding 2 at once gives March 31.
  const int64_t monthIndex = from.year * 12 + (from.month - 1) + months;
  const int64_t year = calendar::FloorDivide(monthIndex, 12);
  const int month = static_cast<int>(monthIndex - year * 12) + 1;
  const int day = std::min(from.day, calendar::DaysInMonth(year, month));
  DateTime later;
  later.milliseconds_ =
      calendar::DaysFromDate(year, month, day) * kMillisecondsPerDay + millisecond_of_day();
  return later;
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(milliseconds_ - earlier.milliseconds_) / kMillisecondsPerSecond;
}

// Compares dates, not durations: from 23:59:59 to 00:00:00 is one day, though only a second
// passed.
int DateTime::CalendarDaysSince(DateTime earlier) const {
  return static_cast<int>(days() - earlier.days());
}

int64_t DateTime::days() const { return calendar::FloorDivide(milliseconds_, kMillisecondsPerDay); }

// Stays within 0 to 86399999 even before 1970, because days() rounds down; hour, minute and second
// rely on that.
int64_t DateTime::millisecond_of_day() const {
  return milliseconds_ - days() * kMillisecondsPerDay;
}

}  // namespace muster
