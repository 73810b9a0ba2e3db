/*
 * Pins the rounding and day arithmetic of TimeTool, then the switch and the tag of Logger. The
 * clock is set by hand, and log output is read back from the engine's recent lines.
 */
#include "sdk/time_tool.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "sdk/logger.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class TimeToolTest : public EngineTest {};

TEST_F(TimeToolTest, SecondsRoundToTheNearestAndHalvesToTheEven) {
  // Halves go to the even neighbour: 500 gives 0, while 1500 and 2500 both give 2.
  const std::pair<int64_t, int64_t> cases[] = {
      {600, 1}, {400, 0}, {500, 0}, {1500, 2}, {2500, 2}, {2501, 3}, {-500, 0}, {-600, -1},
  };
  for (const auto& [milliseconds, seconds] : cases) {
    EXPECT_EQ(TimeTool::RoundToSeconds(milliseconds), seconds) << milliseconds;
  }
  device_clock::Set(DateTime(1970, 1, 1).AddSeconds(0.6));
  EXPECT_EQ(TimeTool::GetSecTime(), 1);
  EXPECT_EQ(TimeTool::GetTsTime(), 600);
  // One day and one second after the epoch: 86,400 s + 1 s, in milliseconds.
  EXPECT_EQ(TimeTool::GetTsTimeBy(DateTime(1970, 1, 2, 0, 0, 1)), 86'401'000);
}

TEST_F(TimeToolTest, WholeDaysAreTruncatedTowardZero) {
  // 172800 s is exactly two days of 86400 s; -1 s truncates to 0, where flooring would give -1.
  EXPECT_EQ(TimeTool::Timediff(172800, 0), 2);
  EXPECT_EQ(TimeTool::Timediff(-1, 0), 0);
  EXPECT_EQ(TimeTool::Timediff(0, 172801), -2);
}

TEST_F(TimeToolTest, TheLoggerWritesUnderItsTagOnlyWhileOn) {
  const auto logged = [](std::string_view text) {
    for (const std::string& line : log::RecentLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  };
  Logger::Log("the sdk is awake");
  EXPECT_TRUE(logged("vrqgame: the sdk is awake"));
  Logger::SetEnableLog(false);
  Logger::Log("quiet line one");
  Logger::LogError("quiet line two");
  Logger::LogWarning("other", "quiet line three");
  // Switch and tag are set through static calls, not on an object of this test, so the test puts
  // both back itself.
  Logger::SetEnableLog(true);
  EXPECT_FALSE(logged("quiet line"));
  Logger::SetDefaultTag("tagged");
  Logger::LogWarning("a warning");
  Logger::SetDefaultTag("vrqgame");
  EXPECT_TRUE(logged("tagged: a warning"));
}

}  // namespace
}  // namespace muster
