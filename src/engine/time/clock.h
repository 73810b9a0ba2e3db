#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace muster {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// A reading of the local calendar and clock, without a zone. By default 0001-01-01 00:00:00.
class DateTime {
 public:
  DateTime();
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The device's local time.
  static DateTime Now();
  static DateTime FromUnixSeconds(int64_t seconds);
  /// Reads "2026-12-31 23:59:59" or "2026-12-31"; anything else gives nothing.
  static std::optional<DateTime> Parse(std::string_view text);

  /// As "2026-12-31 23:59:59", whatever the locale.
  std::string ToText() const;
  int64_t ToUnixSeconds() const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  /// Sunday is 0.
  int day_of_week() const;
  /// The first of January is 1.
  int day_of_year() const;
  /// Midnight at the start of this day.
  DateTime date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const;
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;
  /// Negative when `earlier` is later.
  double SecondsSince(DateTime earlier) const;
  /// The number of midnights between the two; negative when `earlier` is later.
  int CalendarDaysSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t days() const;
  int64_t millisecond_of_day() const;

  /// Since 1970-01-01 00:00:00 on the same clock face.
  int64_t milliseconds_;
};

/// The device clock. A world with a fixed start time has a clock that moves with its frames.
namespace device_clock {

int64_t UnixSeconds();
int64_t UnixMilliseconds();
/// Moves the clock as a user would in the device's settings; for tests and scenarios.
void Set(DateTime now);
/// How far the local clock face is ahead of universal time; 0 on a fixed clock.
int64_t ZoneOffsetSeconds();

}  // namespace device_clock
}  // namespace muster
