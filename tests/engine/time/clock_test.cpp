/*
 * Checks calendar arithmetic on DateTime and the device clock that feeds DateTime::Now. The
 * DateTime tests compare most results through ToText, so one text pattern serves as the yardstick
 * for parsing, month steps and shifts in time. The device clock test reads the time, steps frames,
 * sets the clock and reads again; each reading builds on the one before, so its order matters.
 */
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace muster {
namespace {

TEST(DateTime, ReadsAndWritesOneFixedPattern) {
  struct Case {
    const char* text;
    const char* read;  // null when refused
  };
  const Case cases[] = {
      {"2026-12-31 23:59:59", "2026-12-31 23:59:59"},
      {"2024-02-29", "2024-02-29 00:00:00"},
      {"0001-01-01 00:00:00", "0001-01-01 00:00:00"},
      {"2025-02-29", nullptr},
      {"2026-13-01", nullptr},
      {"2026-1-01", nullptr},
      {"2026-01-01T10:00:00", nullptr},
      {"2026-01-01 24:00:00", nullptr},
      {" 2026-01-01", nullptr},
      {"", nullptr},
  };
  for (const Case& test : cases) {
    const std::optional<DateTime> read = DateTime::Parse(test.text);
    if (test.read) {
      ASSERT_TRUE(read) << test.text;
      EXPECT_EQ(read->ToText(), test.read);
    } else {
      EXPECT_FALSE(read) << test.text;
    }
  }
  EXPECT_EQ(DateTime().ToText(), "0001-01-01 00:00:00");
  EXPECT_THROW(DateTime(2026, 2, 30), Error);
}

TEST(DateTime, CountsTheCalendar) {
  const DateTime leap(2024, 2, 29, 18, 30, 15);
  EXPECT_EQ(leap.day_of_week(), 4);  // a Thursday
  EXPECT_EQ(leap.day_of_year(), 60);
  EXPECT_EQ(leap.date().ToText(), "2024-02-29 00:00:00");
  // A month step that would land past the end of the target month falls back to its last day: 29
  // February 2024 plus 12 months gives 28 February 2025, with the time of day kept.
  EXPECT_EQ(leap.AddMonths(12).ToText(), "2025-02-28 18:30:15");
  EXPECT_EQ(DateTime(2026, 1, 31).AddMonths(1).ToText(), "2026-02-28 00:00:00");
  EXPECT_EQ(DateTime(2026, 3, 31).AddMonths(-13).ToText(), "2025-02-28 00:00:00");
  EXPECT_EQ(leap.AddDays(1).ToText(), "2024-03-01 18:30:15");
  EXPECT_EQ(leap.AddSeconds(-18.5 * 3600).ToText(), "2024-02-29 00:00:15");
  const DateTime late(2026, 1, 1, 23, 59, 59);
  const DateTime early(2026, 1, 2, 0, 0, 1);
  // Counted by date and not by elapsed time: the two moments lie two seconds apart, yet midnight
  // falls between them, so the answer is one day.
  EXPECT_EQ(early.CalendarDaysSince(late), 1);
  EXPECT_EQ(late.CalendarDaysSince(early), -1);
  EXPECT_DOUBLE_EQ(early.SecondsSince(late), 2);
  EXPECT_EQ(DateTime(1969, 12, 31).day_of_week(), 3);
  EXPECT_LT(late, early);
}

class DeviceClockTest : public EngineTest {};

TEST_F(DeviceClockTest, AFixedClockMovesWithTheFramesAndCanBeSet) {
  EXPECT_EQ(DateTime::Now().ToText(), "2026-06-01 12:00:00");
  EXPECT_EQ(device_clock::UnixSeconds(), DateTime(2026, 6, 1, 12).ToUnixSeconds());
  Time::SetScale(0);  // the device clock ignores the game's time scale
  StepSeconds(2);
  EXPECT_EQ(DateTime::Now().ToText(), "2026-06-01 12:00:02");
  device_clock::Set(DateTime(2026, 6, 3, 8));
  EXPECT_EQ(DateTime::Now().ToText(), "2026-06-03 08:00:00");
  StepSeconds(1);
  EXPECT_EQ(DateTime::Now().ToText(), "2026-06-03 08:00:01");
  // A time set by hand outlives the restart, and the restart itself adds no time.
  Restart();
  EXPECT_EQ(DateTime::Now().ToText(), "2026-06-03 08:00:01");
}

}  // namespace
}  // namespace muster
