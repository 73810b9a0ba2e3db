#include "engine/data/storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/data/files.h"
#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class StorageTest : public EngineTest {};

TEST_F(StorageTest, FilesAreWrittenWholeInTheDataFolder) {
  EXPECT_FALSE(storage::Read("save.json"));
  EXPECT_TRUE(storage::Write("save.json", "first"));
  EXPECT_TRUE(storage::Write("save.json", "second"));
  EXPECT_EQ(storage::Read("save.json"), "second");
  EXPECT_EQ(storage::FileOf("save.json"), options_.dataFolder / "save.json");
  // A folder in the file's place makes the write fail, and says so.
  std::filesystem::create_directories(options_.dataFolder / "blocked" / "x");
  EXPECT_FALSE(storage::Write("blocked", "bytes"));
  storage::Remove("save.json");
  EXPECT_FALSE(storage::Exists("save.json"));
}

// A write that fails, as on a full disk, leaves the old file whole but keeps what it was asked to
// write: reads answer it, every later write tries it again, and the world's end makes a last try.
TEST_F(StorageTest, AFailedWriteIsWrittenOnceThereIsRoom) {
  const std::filesystem::path roles = options_.dataFolder / "roles.json";
  // A folder where the new file is made first stops the write for as long as it stands.
  std::filesystem::path blocker = roles;
  blocker += fmt::format(".{}.tmp", getpid());
  ASSERT_TRUE(storage::Write("roles.json", "level 1"));

  std::filesystem::create_directories(blocker);
  EXPECT_FALSE(storage::Write("roles.json", "level 2"));
  EXPECT_FALSE(storage::Write("roles.json", "level 3"));
  EXPECT_TRUE(storage::Write("gold.json", "90"));
  EXPECT_EQ(ReadFile(roles), "level 1");
  EXPECT_EQ(storage::Read("roles.json"), "level 3");
  EXPECT_TRUE(storage::Exists("roles.json"));

  std::filesystem::remove(blocker);
  EXPECT_TRUE(storage::Write("gold.json", "80"));
  EXPECT_EQ(ReadFile(roles), "level 3");
  EXPECT_EQ(ReadFile(options_.dataFolder / "gold.json"), "80");

  // Unwritten when the world ends, written by its end.
  std::filesystem::create_directories(blocker);
  EXPECT_FALSE(storage::Write("roles.json", "level 4"));
  std::filesystem::remove(blocker);
  Restart();
  EXPECT_EQ(ReadFile(roles), "level 4");

  // A file removed or set aside is no longer written.
  std::filesystem::create_directories(blocker);
  EXPECT_FALSE(storage::Write("roles.json", "level 5"));
  storage::Remove("roles.json");
  EXPECT_FALSE(storage::Exists("roles.json"));
  std::filesystem::remove(blocker);
  EXPECT_TRUE(storage::Write("gold.json", "70"));
  EXPECT_FALSE(std::filesystem::exists(roles));
}

TEST_F(StorageTest, AnUnreadableFileIsSetAsideUnderAFreeName) {
  storage::Write("profile", "garbage");
  EXPECT_TRUE(storage::SetAside("profile"));
  storage::Write("profile", "garbage again");
  EXPECT_TRUE(storage::SetAside("profile"));
  EXPECT_FALSE(storage::Exists("profile"));
  EXPECT_EQ(storage::Read("profile.unreadable-1"), "garbage");
  EXPECT_EQ(storage::Read("profile.unreadable-2"), "garbage again");
}

TEST_F(StorageTest, NamesCannotLeaveTheirFolder) {
  for (const char* name : {"../escape", "/etc/passwd", "a/../../b", ""}) {
    EXPECT_THROW(storage::FileOf(name), Error) << name;
    if (*name) EXPECT_THROW(resources::FileOf(name, ".json"), Error) << name;
  }
}

TEST_F(StorageTest, PreferencesSurviveARestart) {
  preferences::SetInt("music", 0);
  preferences::SetFloat("volume", 0.75f);
  preferences::SetString("language", "pt_BR");
  Restart();
  EXPECT_TRUE(preferences::Has("music"));
  EXPECT_EQ(preferences::GetInt("music", 1), 0);
  EXPECT_EQ(preferences::GetFloat("volume"), 0.75f);
  EXPECT_EQ(preferences::GetString("language"), "pt_BR");
  EXPECT_EQ(preferences::GetInt("language", 7), 7);
  preferences::Remove("music");
  EXPECT_FALSE(preferences::Has("music"));
  preferences::RemoveAll();
  Restart();
  EXPECT_FALSE(preferences::Has("volume"));
}

TEST_F(StorageTest, ResourcesAreFoundByPathAndListed) {
  AddResource("Tables/Roles.json", R"({"a": 1})");
  AddResource("Tables/中文.json", "[]");
  AddResource("Broken.json", "{");
  EXPECT_TRUE(resources::Exists("Tables/Roles", ".json"));
  EXPECT_EQ(resources::ReadJson("Tables/Roles"), Json::Parse(R"({"a": 1})"));
  EXPECT_FALSE(resources::ReadJson("Tables/Missing"));
  EXPECT_THROW(resources::ReadJson("Broken"), Error);
  EXPECT_EQ(resources::List(".json"),
            (std::vector<std::string>{"Broken", "Tables/Roles", "Tables/中文"}));
}

const Setting kChannel{"test-channel", "store", "where the game was got",
                       Setting::OneOf({"store", "web"})};

TEST(Settings, TakeDeclaredKeysAndCheckedValues) {
  Settings settings;
  EXPECT_EQ(settings.Get(kChannel), "store");
  settings.Read("# a comment\n\n test-channel = web \n");
  EXPECT_EQ(settings.Get(kChannel), "web");
  EXPECT_THROW(settings.Assign("test-channel=shop"), Error);
  EXPECT_THROW(settings.Assign("no-such-setting=1"), Error);
  EXPECT_THROW(settings.Assign("test-channel"), Error);
  EXPECT_EQ(Setting::All().at("test-channel"), &kChannel);
}

}  // namespace
}  // namespace muster
