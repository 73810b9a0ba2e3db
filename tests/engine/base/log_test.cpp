/*
 * Checks where log lines go: to the terminal by level, to a list of engine errors, to the recent
 * lines, and to a file that rolls over by size. The log is state shared by the whole process, so
 * the fixture clears it of errors before each test and closes the file after. Terminal output is
 * read by capturing standard error.
 */
#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/files.h"

namespace muster {
namespace {

using testing::HasSubstr;
using testing::Not;

class LogTest : public testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  LogTest()
      : folder_(std::filesystem::temp_directory_path() / fmt::format("log_test_{}", getpid())) {
    std::filesystem::remove_all(folder_);
    // Drains errors that earlier tests in this process may have left, which would upset the exact
    // list expected below.
    log::TakeEngineErrors();
  }
  ~LogTest() override {
    log::CloseFile();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
};

TEST_F(LogTest, TerminalShowsOnlyWarningsAndErrors) {
  testing::internal::CaptureStderr();
  LogInfo("the info line");
  LogWarning("the warning line");
  LogError("the error line");
  const std::string terminal = testing::internal::GetCapturedStderr();
  EXPECT_THAT(terminal, Not(HasSubstr("the info line")));
  EXPECT_THAT(terminal, HasSubstr("the warning line"));
  EXPECT_THAT(terminal, HasSubstr("the error line"));
}

TEST_F(LogTest, EngineErrorsAreCountedApartFromGameErrors) {
  testing::internal::CaptureStderr();
  LogError("a handled failure");
  LogEngineError("absent object {}", "Squad/Hero");
  LogEngineError("missing resource");
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(log::TakeEngineErrors(),
              testing::ElementsAre("absent object Squad/Hero", "missing resource"));
  // Taking the errors also empties the list, so a second call finds nothing.
  EXPECT_TRUE(log::TakeEngineErrors().empty());
  EXPECT_THAT(log::RecentLines().back(), HasSubstr("missing resource"));
}

TEST_F(LogTest, FileTakesEveryLevelAndRollsOverWhenFull) {
  const auto file = folder_ / "state" / "game.log";
  constexpr size_t kMaxBytes = 1000;
  log::OpenFile(file, kMaxBytes);
  LogInfo("first line");
  EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("first line"));

  // Each line has at least 28 characters, so 40 of them come to over 1100 bytes and force a
  // rollover at 1000.
  for (int i = 0; i < 40; ++i) LogInfo("line number {} of some length", i);
  auto old = file;
  old += ".old";
  ASSERT_TRUE(std::filesystem::exists(old));
  EXPECT_LE(std::filesystem::file_size(file), kMaxBytes);
  EXPECT_LE(std::filesystem::file_size(old), kMaxBytes);
  EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("line number 39"));
  EXPECT_THAT(ReadFile(file).value_or(""), Not(HasSubstr("first line")));
}

}  // namespace
}  // namespace muster
