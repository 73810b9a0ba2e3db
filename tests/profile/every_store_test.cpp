#include <map>
#include <string>

#include "core/scenes/scene_names.h"
#include "engine/scene/scenes.h"
#include "profile/online_data_manage.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_owner.h"
#include "shop/chest_data_manage.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// Every save-owning manager as the start scene makes them, on a data folder of its own.
class EveryStoreTest : public EngineTest {
 protected:
  void Launch() {
    Restart();
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(3);
  }

  /// What each store of the bundle holds now, as its file would hold it after a save.
  static std::map<std::string, std::string> SavedRecords() {
    std::map<std::string, std::string> records;
    for (const auto& [key, file] : OnlineDataManage::BundleParts()) {
      SaveOwner* owner = SaveOwners::Instance().Owner(file);
      if (!owner) {
        ADD_FAILURE() << "the start scene has no store of " << file;
        continue;
      }
      owner->SaveData(false);
      records[std::string(file)] = owner->GetData();
    }
    return records;
  }
};

TEST_F(EveryStoreTest, EveryStoreSurvivesARestartAndABundleFromOneFolderRestoresAnother) {
  Launch();
  PlayerDataManage::Instance().ChangeGold(4321, false, true);
  PlayerDataManage::Instance().ChangeDiamond(77, false, true);
  RolesDataManage::Instance().UnlockRoleByType(RoleType::Role_Sniper);
  ChestDataManage::Instance().AddChestByID(1001);
  const std::map<std::string, std::string> played = SavedRecords();
  ASSERT_EQ(played.size(), OnlineDataManage::BundleParts().size());

  Launch();
  EXPECT_EQ(SavedRecords(), played) << "a restart reads back what every store wrote";
  const std::string bundle = OnlineDataManage::Instance().SaveOnlineData();

  options_.dataFolder = scratch_ / "another-install";
  std::filesystem::create_directories(options_.dataFolder);
  Launch();
  EXPECT_EQ(PlayerDataManage::Instance().GetGoldNumber(), 1000) << "a new player there";
  ASSERT_EQ(OnlineDataManage::Instance().MergeOnlineData(bundle), BundleMerge::Replaced);
  Launch();
  const std::map<std::string, std::string> restored = SavedRecords();
  for (const auto& [file, text] : played) {
    // The online record says where it came from; the merge rule's tests check it.
    if (file == "OnlineDataManage.json") continue;
    EXPECT_EQ(restored.at(file), text) << file;
  }
  EXPECT_EQ(PlayerDataManage::Instance().GetGoldNumber(), 5321);
  EXPECT_TRUE(RolesDataManage::Instance().IsRoleUnLock(RoleType::Role_Sniper));
}

}  // namespace
}  // namespace muster
