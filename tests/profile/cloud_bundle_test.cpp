/*
 * Checks how the save stores are packed into one cloud bundle and whether a bundle read back
 * replaces the local data, is kept out or is rejected. SaveOnlineData builds the text, and
 * MergeOnlineData weighs the bundle's OnlineDataManage part against the local record by device,
 * play time and, on one edition, account. Launch builds the managers on the current data folder
 * and LaunchElsewhere moves to a fresh one, so one test can play two installs. The gold balance
 * shows which side won: a new player has 1000.
 */
#include <gmock/gmock.h>

#include "engine/data/storage.h"
#include "profile/online_data_manage.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class CloudBundleTest : public EngineTest {
 protected:
  CloudBundleTest() {
    AddResource("Json/role.json", R"({"role":[]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
  }

  /// An install names its device through its host, which keeps the id with the saves.
  void Launch(Platform platform = Platform::PC) {
    Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{
        .platform = platform, .channel = "wembo", .deviceId = DesktopHost::KeptDeviceId()}));
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<PlayerConfig>();
    holder->AddComponent<RolesDataManage>();
    online_ = holder->AddComponent<OnlineDataManage>();
    StepFrames();
  }
  /// Another install: its own data folder.
  void LaunchElsewhere(const char* folder) {
    // The folder is switched and created before Restart, so the managers made by Launch find no
    // saves there and begin as a new player.
    options_.dataFolder = scratch_ / folder;
    std::filesystem::create_directories(options_.dataFolder);
    Restart();
    Launch();
  }
  // Maps file names to contents, so comparing two results reveals added, removed and changed files
  // alike. A file that cannot be read keeps its entry with a marker text.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(options_.dataFolder)) {
      const std::string name = entry.path().filename().string();
      files[name] = storage::Read(name).value_or("(unreadable)");
    }
    return files;
  }

  Ref<PlayerDataManage> profile_;
  Ref<OnlineDataManage> online_;
};

TEST_F(CloudBundleTest, TheBundleHoldsThePartsThatHaveFilesInItsOrder) {
  Launch();
  // These stores are saved first so that they have files to be bundled. The keys follow the
  // bundle's own order and not the order of saving: PlayerConfig is saved before the online record
  // but comes after it.
  RolesDataManage::Instance().SaveData(false);
  PlayerConfig::Instance().SaveData(false);
  online_->SaveOnlineData();
  std::vector<std::string> keys;
  for (const auto& [key, text] : online_->_online_data) keys.push_back(key);
  EXPECT_THAT(keys, ::testing::ElementsAre("RolesDataManage", "PlayerDataManage",
                                           "OnlineDataManage", "PlayerConfig"));
  const std::string bundle = online_->SaveOnlineData();
  // Each part is a key, an ampersand, the store's JSON and a star, and the last part has its star
  // too.
  EXPECT_TRUE(bundle.starts_with("RolesDataManage&[]*PlayerDataManage&{\"_user_level\":1,"));
  EXPECT_TRUE(bundle.ends_with("}*"));
}

TEST_F(CloudBundleTest, ABundleFromOneFolderRestoresAnother) {
  Launch();
  profile_->ChangeGold(4321, false, true);
  // The codes contain both separator characters, Chinese text and a character beyond 16 bits,
  // which JSON escapes have to write as a surrogate pair.
  profile_->_save_data._giftCode = {"队长 & co * 2", "\U0001F600"};
  profile_->SaveData(false);
  const std::string bundle = online_->SaveOnlineData();
  EXPECT_TRUE(std::all_of(bundle.begin(), bundle.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  EXPECT_NE(bundle.find(R"(\u961f\u957f \u0026 co \u002a 2)"), std::string::npos);
  // Copied now because LaunchElsewhere puts another install's manager into online_.
  const std::string sourceDevice = online_->_save_data._device_id;

  LaunchElsewhere("other");
  EXPECT_EQ(profile_->GetGoldNumber(), 1000);
  // The bundle comes from another device and wins: gold goes from 1000 to the source's 1000 + 4321
  // = 5321. The merge also takes over the source's device id, so the same bundle then meets its
  // own device with no more play time and is kept out.
  EXPECT_EQ(online_->MergeOnlineData(bundle), BundleMerge::Replaced);
  EXPECT_EQ(profile_->GetGoldNumber(), 5321);
  EXPECT_THAT(profile_->_save_data._giftCode,
              ::testing::ElementsAre("队长 & co * 2", "\U0001F600"));
  EXPECT_EQ(online_->_save_data._device_id, sourceDevice);
  EXPECT_TRUE(online_->_save_data._is_online);
  EXPECT_EQ(online_->MergeOnlineData(bundle), BundleMerge::Kept) << "the same bundle again";
  // The restart proves that the merge reached the files and not just the running managers.
  Restart();
  Launch();
  EXPECT_EQ(profile_->GetGoldNumber(), 5321);
}

TEST_F(CloudBundleTest, OnChinasAndroidEditionAnotherChannelAccountWins) {
  options_.settings.Set("package_id", "com.zeva.brimfallowtide.cn");
  Restart();
  Launch(Platform::Android);
  // With 100 here against 1 in the bundle, on the same device, play time speaks for the local
  // save. A Replaced result can therefore come only from the account.
  online_->_save_data._play_time = 100;
  online_->SetUserID("account-1");
  online_->SaveData(false);
  // The device id is read at each call, so the bundle matches the running install even after a
  // merge or relaunch. Doubled braces are fmt's way to write a single one.
  const auto bundleOf = [&](const std::string& account) {
    return fmt::format(R"(PlayerDataManage&{{"_gold":7}}*OnlineDataManage&{{"_device_id":"{}",)"
                       R"("_play_time":1,"UserID":"{}"}}*)",
                       online_->_save_data._device_id, account);
  };
  EXPECT_EQ(online_->MergeOnlineData(bundleOf("account-1")), BundleMerge::Kept);
  // An empty account in the bundle does not count as a different one.
  EXPECT_EQ(online_->MergeOnlineData(bundleOf("")), BundleMerge::Kept);
  EXPECT_EQ(online_->MergeOnlineData(bundleOf("account-2")), BundleMerge::Replaced)
      << "another account's save, from this device and with less play time";
  EXPECT_EQ(profile_->GetGoldNumber(), 7);

  Restart();
  Launch(Platform::PC);
  // The account differs again, but the device is the same and the play time of 1 equals the 1
  // taken over from account-2's bundle, so nothing speaks for replacing.
  EXPECT_EQ(online_->MergeOnlineData(bundleOf("account-3")), BundleMerge::Kept)
      << "elsewhere the account does not decide";
}

TEST_F(CloudBundleTest, OnOneDeviceMorePlayTimeWins) {
  Launch();
  online_->_save_data._play_time = 100;
  online_->SaveData(false);
  const std::string device = online_->_save_data._device_id;
  const auto bundleWith = [&](const std::string& id, int64_t playTime) {
    return fmt::format(
        R"(PlayerDataManage&{{"_gold":7}}*OnlineDataManage&{{"_device_id":"{}","_play_time":{}}}*)",
        id, playTime);
  };
  // The bundle needs strictly more play time: 100 against 100 is kept out, 101 replaces. An empty
  // device id is treated like the same device.
  EXPECT_EQ(online_->MergeOnlineData(bundleWith(device, 100)), BundleMerge::Kept);
  EXPECT_EQ(profile_->GetGoldNumber(), 1000);
  EXPECT_EQ(online_->MergeOnlineData(bundleWith("", 100)), BundleMerge::Kept);
  EXPECT_EQ(online_->MergeOnlineData(bundleWith("", 101)), BundleMerge::Replaced);
  EXPECT_EQ(profile_->GetGoldNumber(), 7);
  EXPECT_EQ(online_->MergeOnlineData(bundleWith("another phone", 1)), BundleMerge::Replaced)
      << "another device wins with less play time";
}

TEST_F(CloudBundleTest, AMalformedBundleRestoresNothing) {
  Launch();
  // Gives the install something to lose, 1000 + 5 = 1005 gold, and saves it before the files are
  // recorded for comparison.
  profile_->ChangeGold(5, false, true);
  online_->SaveData(false);
  const std::map<std::string, std::string> before = Files();
  // The longer texts have one flaw each: words where a number belongs, a key given twice, an array
  // in place of an object, an object cut off before its brace.
  const char* bundles[] = {
      "",
      "hello",
      "***&&&",
      // One part that does not read spoils the others.
      R"(ScoreManager&{"x":1}*PlayerDataManage&{"_gold":"many"}*OnlineDataManage&{"_device_id":"b"}*)",
      R"(PlayerDataManage&{"_gold":1}*PlayerDataManage&{"_gold":2}*OnlineDataManage&{"_device_id":"b"}*)",
      R"(PlayerConfig&[1,2]*OnlineDataManage&{"_device_id":"b"}*)",
      R"(OnlineDataManage&{"_device_id":"b"*)",
  };
  for (const char* bundle : bundles) {
    EXPECT_EQ(online_->MergeOnlineData(bundle), BundleMerge::Rejected) << bundle;
    // Since the files must be untouched, no part may be written before the whole bundle has been
    // read.
    EXPECT_EQ(Files(), before) << bundle;
  }
  EXPECT_EQ(profile_->GetGoldNumber(), 1005);
  // A rejected bundle gives 3 whichever first argument comes with it, while Kept and Replaced both
  // give 2.
  EXPECT_EQ(OnlineDataManage::DownloadResult(1, "x", BundleMerge::Rejected), 3);
  EXPECT_EQ(OnlineDataManage::DownloadResult(1, "No Save Files", BundleMerge::Rejected), 3);
  EXPECT_EQ(OnlineDataManage::DownloadResult(2, "", BundleMerge::Rejected), 3);
  EXPECT_EQ(OnlineDataManage::DownloadResult(1, "x", BundleMerge::Kept), 2);
  EXPECT_EQ(OnlineDataManage::DownloadResult(1, "x", BundleMerge::Replaced), 2);
}

TEST_F(CloudBundleTest, ABundleWithoutTheOnlineRecordNeverReplaces) {
  Launch();
  // Without the online part there is no device or play time to compare, so local gold stays, yet
  // the local record is still marked online.
  EXPECT_EQ(online_->MergeOnlineData(R"(PlayerDataManage&{"_gold":9}*)"), BundleMerge::Kept);
  EXPECT_EQ(profile_->GetGoldNumber(), 1000);
  EXPECT_TRUE(online_->_save_data._is_online);
}

TEST_F(CloudBundleTest, AStoreThatIsNotRunningGetsItsFile) {
  Launch();
  // Launch adds no ScoreManager, so its part goes straight to a file named after its key, for a
  // later start to load.
  EXPECT_EQ(online_->MergeOnlineData(
                R"(ScoreManager&{"_max":3}*OnlineDataManage&{"_device_id":"elsewhere"}*)"),
            BundleMerge::Replaced);
  EXPECT_EQ(WriteReadDJsonData::LoadJsonFromFile("ScoreManager.json"), R"({"_max":3})");
}

TEST_F(CloudBundleTest, PlayTimeGrowsInTheMenus) {
  Launch();
  // Play time standing still in this scene also keeps the merge tests exact, such as 100 against
  // 100.
  StepSeconds(6);
  EXPECT_EQ(online_->_save_data._play_time, 0) << "this scene is no menu";
}

}  // namespace
}  // namespace muster
