/*
 * Checks how the command line is parsed, how a settings file and command-line assignments combine,
 * and where the data folder lies by default. The file tests work on real files in a temporary
 * folder, written through Write and read with ReadSettings. The last test changes the process's
 * environment and puts it back.
 */
#include "app/app_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/command_line.h"
#include "engine/base/log.h"
#include "engine/data/files.h"

namespace muster {
namespace {

// The arguments are given without the program's name in front.
CommandLine Parse(std::vector<const char*> arguments) { return CommandLine::Parse(arguments); }

TEST(CommandLine, TakesSettingsAndTheDataFolderInEitherForm) {
  // Both settings must come out in the order given. In the joined form only the first equals sign
  // belongs to the option: "--set=package_id=com.example.x" yields "package_id=com.example.x".
  const CommandLine line =
      Parse({"--set", "full_screen=true", "--set=package_id=com.example.x", "--data-dir=saves"});
  EXPECT_FALSE(line.help);
  EXPECT_EQ(line.settings,
            (std::vector<std::string>{"full_screen=true", "package_id=com.example.x"}));
  // A folder that was not parsed becomes an empty path, which fails the checks below instead of
  // throwing. The relative "saves" must come back absolute.
  const std::filesystem::path folder = line.dataFolder.value_or("");
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_EQ(folder.filename(), "saves");
  EXPECT_TRUE(Parse({"-h"}).help);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  // In turn: a misspelt option, two options without their value, an empty value and a bare word.
  for (const std::vector<const char*>& bad : std::vector<std::vector<const char*>>{
           {"--sett", "a=b"}, {"--set"}, {"--data-dir"}, {"--data-dir="}, {"play"}}) {
    EXPECT_THROW(Parse(bad), Error) << bad.front();
  }
}

TEST(CommandLine, TheHelpListsEverySetting) {
  const std::string usage = CommandLine::Usage("last-muster");
  // Goes through the settings' own list, so a newly added setting is checked without a change
  // here.
  for (const auto& [key, setting] : Setting::All()) {
    EXPECT_NE(usage.find(key), std::string::npos) << key;
    EXPECT_NE(usage.find(setting->help()), std::string::npos) << key;
  }
}

class SettingsFileTest : public testing::Test {
 protected:
  SettingsFileTest() {
    // The process id keeps test programs that run at the same time apart. Tests within one process
    // share the path, which the destructor clears after each.
    folder_ =
        std::filesystem::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  ~SettingsFileTest() override { std::filesystem::remove_all(folder_); }

  // Every call writes the same settings.conf, so a second text replaces the first.
  std::filesystem::path Write(std::string_view text) {
    std::filesystem::path file = folder_ / "settings.conf";
    ReplaceFile(file, text, false);
    return file;
  }

  std::filesystem::path folder_;
};

TEST_F(SettingsFileTest, TheCommandLineOverridesTheFile) {
  // The comment and the blank line must be skipped. Only package_id is given twice, so full_screen
  // shows that an override leaves the file's other values alone.
  const auto file = Write("# mine\n\nfull_screen=true\npackage_id=com.example.first\n");
  const Settings settings = ReadSettings(file, {"package_id=com.example.second"});
  EXPECT_EQ(settings.Get(kFullScreen), "true");
  EXPECT_EQ(settings.Get(kPackageId), "com.example.second");
  // A missing file is no error: every setting keeps its default.
  EXPECT_EQ(ReadSettings(folder_ / "none.conf", {}).Get(kFullScreen), "false");
}

TEST_F(SettingsFileTest, AnErrorNamesTheLineOrTheAssignment) {
  // The bad value stands on the third line, and the blank second line has to be counted for the
  // error to say 3.
  const auto file = Write("full_screen=true\n\nfull_screen=perhaps\n");
  try {
    ReadSettings(file, {});
    ADD_FAILURE() << "a refused value was taken";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("settings.conf:3"), std::string::npos) << error.what();
  }
  try {
    // With no file to read, the error can only come from the assignment.
    ReadSettings(folder_ / "none.conf", {"no_such_key=1"});
    ADD_FAILURE() << "an unknown key was taken";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("--set no_such_key=1"), std::string::npos);
  }
}

TEST_F(SettingsFileTest, ThePackageIdCannotLeadOutOfTheDataFolder) {
  // A parent path, a separator, the parent alone, a leading dot and an empty id are refused; dots,
  // underscores, hyphens and digits within the name are accepted below.
  for (const char* bad : {"../elsewhere", "com/example", "..", ".hidden", ""}) {
    EXPECT_THROW(ReadSettings(folder_ / "none.conf", {fmt::format("package_id={}", bad)}), Error)
        << bad;
  }
  EXPECT_NO_THROW(ReadSettings(folder_ / "none.conf", {"package_id=com.zeva.brim_fallow-tide2"}));
}

TEST_F(SettingsFileTest, TheDocumentedFileReadsBackAsTheDefaults) {
  const std::string text = DocumentedSettings();
  // Defaults are written commented out, as in "#full_screen=false", so reading the file back sets
  // nothing.
  for (const auto& [key, setting] : Setting::All()) {
    EXPECT_NE(text.find(fmt::format("#{}={}\n", key, setting->fallback())), std::string::npos);
  }
  const Settings settings = ReadSettings(Write(text), {});
  EXPECT_EQ(settings.Get(kPackageId), kPackageId.fallback());
}

TEST(DataFolder, FollowsTheXdgVariableWhenItIsAbsolute) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the pointer from getenv. Afterwards saved serves
  // only to tell an unset variable from an empty one.
  const std::string before = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(DefaultDataFolder("com.example.x"), "/srv/data/com.example.x");
  // A relative value is ignored in favour of the folder under HOME, which must be set for this
  // test.
  setenv("XDG_DATA_HOME", "relative/data", 1);
  EXPECT_EQ(DefaultDataFolder("com.example.x"),
            std::filesystem::path(std::getenv("HOME")) / ".local/share/com.example.x");
  // A failed EXPECT does not end the test, so the variable is still restored.
  saved ? setenv("XDG_DATA_HOME", before.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace muster
