// Starts the game's program as a player would, for what it does before it opens a window.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/data/files.h"

namespace muster {
namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

std::filesystem::path GameProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "last-muster";
}

/// Runs the game with its output and errors, and no display, so that it can never open a window.
Outcome RunGame(const std::string& arguments,
                const std::filesystem::path& program = GameProgram()) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none " +
                              program.string() + " " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) outcome.output += buffer.data();
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

class GameProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(GameProgram())) GTEST_SKIP() << "the game is not built";
    folder_ = std::filesystem::temp_directory_path() / ("game-process-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    // The game's own settings file stays out of the user's folders.
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(GameProcessTest, HelpListsTheSettings) {
  const Outcome outcome = RunGame("--help");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.output.find("--data-dir"), std::string::npos);
  EXPECT_NE(outcome.output.find("package_id"), std::string::npos) << outcome.output;
}

TEST_F(GameProcessTest, ABadSettingOrArgumentIsAClearError) {
  Outcome outcome = RunGame("--set full_screen=sometimes --data-dir " + (folder_ / "d").string());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.output.find("full_screen"), std::string::npos) << outcome.output;
  outcome = RunGame("--fly");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.output.find("--fly"), std::string::npos) << outcome.output;
}

TEST_F(GameProcessTest, ASecondCopyOnTheSameDataFolderSaysSoAndEnds) {
  const std::filesystem::path data = folder_ / "data";
  std::filesystem::create_directories(data);
  const FolderLock first(data);
  ASSERT_FALSE(first.taken_by_another());
  const Outcome outcome = RunGame("--data-dir " + data.string());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("another copy"), std::string::npos) << outcome.output;
}

TEST_F(GameProcessTest, ADataFolderThatCannotBeWrittenIsAClearError) {
  // Neither can hold a save: a file stands where the folder would be, or inside its path.
  const std::filesystem::path file = folder_ / "file";
  ReplaceFile(file, "not a folder");
  for (const std::filesystem::path& data : {file, file / "data"}) {
    const Outcome outcome = RunGame("--data-dir " + data.string());
    EXPECT_EQ(outcome.status, 1) << data << ": " << outcome.output;
    EXPECT_NE(outcome.output.find("the saves cannot be kept"), std::string::npos) << outcome.output;
  }
  // A folder that cannot be made says why, not what then failed for want of it.
  const Outcome outcome = RunGame("--data-dir " + (file / "data").string());
  EXPECT_NE(outcome.output.find("cannot make the folder " + (file / "data").string() + ": "),
            std::string::npos)
      << outcome.output;
  EXPECT_EQ(ReadFile(file), "not a folder");
}

TEST_F(GameProcessTest, WithoutItsContentTheGameSaysWhatIsMissing) {
  // The program alone, without the resources that the build puts beside it.
  const std::filesystem::path program = folder_ / "bin" / "last-muster";
  std::filesystem::create_directories(program.parent_path());
  std::filesystem::copy_file(GameProgram(), program);
  // Then with the folder made but nothing baked into it.
  for (const bool folderMade : {false, true}) {
    if (folderMade) std::filesystem::create_directories(folder_ / "resources" / "Json");
    const Outcome outcome = RunGame("--data-dir " + (folder_ / "data").string(), program);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("content is missing"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find((folder_ / "resources").string()), std::string::npos);
  }
}

TEST_F(GameProcessTest, WithoutADisplayTheGameSaysItCannotOpenAWindow) {
  const Outcome outcome = RunGame("--data-dir " + (folder_ / "data").string());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("window"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace muster
