/*
 * Follows chests from being added, through waiting, speeding up and upgrading, to being opened,
 * and checks what each step does to the player's and the roles' data. The fixture supplies small
 * JSON tables and sets the clock; Launch then builds the managers on one object. Restart followed
 * by another Launch shows what was really saved.
 */
#include "shop/chest_data_manage.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class ChestDataManageTest : public EngineTest {
 protected:
  // UP_ID links 1001 to 1002, where 0 ends the chain. Chests 3001 and 3002 differ in the role
  // their Content names: role 2 takes fragments, while role 1, with a PieceNumber of 0, takes
  // none.
  ChestDataManageTest() {
    AddResource("Json/chestData.json", R"({"chestData":[
      {"ID":1001,"Type":1,"Open_Type":1,"Number":"10|20","Content":"","Time":3600,"UP_ID":1002},
      {"ID":1002,"Type":1,"Open_Type":1,"Number":"20|40","Content":"","Time":7200,"UP_ID":0},
      {"ID":3001,"Type":3,"Open_Type":1,"Number":"4|5","PeopleNumber":1,"Content":"2|10","Time":0},
      {"ID":3002,"Type":3,"Open_Type":1,"Number":"4|5","PeopleNumber":1,"Content":"1|10","Time":0},
      {"ID":4001,"Type":4,"Open_Type":2,"Number":"1","Content":"501|10","Time":0,"UP_ID":0}]})");
    AddResource("Json/role.json", R"({"role":[
      {"ID":1,"Type":1,"Rank":0,"Level":1,"Common_Eq":"1","PieceNumber":0,"LevelState":1},
      {"ID":2,"Type":2,"Rank":0,"Level":1,"Common_Eq":"1","PieceNumber":10,"Unlook_Level":5,
       "LevelState":1}]})");
    AddResource("Json/role_eq.json",
                R"({"role_eq":[{"ID":501,"Role_Type":1,"Type":1,"Add_Type":1,"Number":10}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    // One hour before midnight at the end of a month, so a 3600 s chest ends exactly on the first
    // of June.
    device_clock::Set(DateTime(2026, 5, 31, 23, 0, 0));
  }
  // The JSON loader is added first and the managers after it; the frames let them start. The
  // references belong to this launch, so a test that calls Restart must call Launch again before
  // using them.
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    roles_ = holder->AddComponent<RolesDataManage>();
    chests_ = holder->AddComponent<ChestDataManage>();
    StepFrames();
  }
  Ref<PlayerDataManage> profile_;
  Ref<ChestDataManage> chests_;
  Ref<RolesDataManage> roles_;
};

TEST_F(ChestDataManageTest, ChestsGetFreeOnceIdsAndSurviveARestart) {
  Launch();
  const DateTime added(2026, 5, 31, 23, 0, 0);
  // 0.6 s rounds up, so the first once id is one above the whole second.
  device_clock::Set(added.AddSeconds(0.6));
  const int64_t first = chests_->AddChestByID(1001);
  EXPECT_EQ(first, added.ToUnixSeconds() + 1) << "the nearest whole second";
  // The clock has hardly moved, so an id taken from the time alone would repeat; the next free
  // number is used.
  EXPECT_EQ(chests_->AddChestByID(1001), first + 1);
  EXPECT_EQ(chests_->AddChestByID(4001), first + 2);
  EXPECT_EQ(profile_->_save_data.Get_Eq_Chest_number, 1);
  EXPECT_TRUE(chests_->IsEqChest(4001));
  // 23:00:00.6 plus 3600 s; the text keeps whole seconds only.
  EXPECT_EQ(chests_->_save_data[0]._chest_end_time, "2026-06-01 00:00:00");
  Restart();
  Launch();
  ASSERT_EQ(chests_->_save_data.size(), 3u);
  EXPECT_EQ(chests_->_save_data[2].once_id, first + 2);
  // Still 1: loading the saved chests does not count them as newly received.
  EXPECT_EQ(profile_->_save_data.Get_Eq_Chest_number, 1);
}

TEST_F(ChestDataManageTest, TheSpeedUpPriceFollowsTheTimeLeft) {
  Launch();
  const int64_t chest = chests_->AddChestByID(1001);
  device_clock::Set(DateTime(2026, 5, 31, 23, 0, 0));  // the frames moved the clock on
  // The prices here fit one diamond plus one for each full 300 s left: 3600 s gives 13, 300 s
  // gives 2 and 299 s gives 1.
  EXPECT_EQ(chests_->GetReceiveDiamond(chest), 13) << "one hour";
  ChestSaveData& held = *chests_->GetChestByData(chest);
  // Takes 55 minutes off the hour, which leaves 300 s.
  held.ExpediteAD(55);
  EXPECT_EQ(chests_->GetReceiveDiamond(chest), 2) << "300 s";
  held._chest_end_time = "2026-05-31 23:04:59";
  EXPECT_EQ(chests_->GetReceiveDiamond(chest), 1);
  EXPECT_FALSE(chests_->IsChestOverdue(chest));
  held._chest_end_time = "31/05/2026 23:04";  // another device's locale: counts as empty
  EXPECT_TRUE(chests_->IsChestOverdue(chest));
  EXPECT_EQ(chests_->GetReceiveDiamond(chest), 0);
  // An id that no chest has costs nothing and cannot be upgraded.
  EXPECT_EQ(chests_->GetReceiveDiamond(987), 0);
  EXPECT_EQ(chests_->UpChestID(987), ChestDataManage::kNoChest);
}

TEST_F(ChestDataManageTest, OpeningChargesTheTimeLeftAndRemovesTheChest) {
  Launch();
  profile_->ChangeDiamond(20, false, true);
  const int64_t chest = chests_->AddChestByID(1001);
  // Set back so that the whole hour is charged: 20 - 13 leaves 7 diamonds.
  device_clock::Set(DateTime(2026, 5, 31, 23, 0, 0));
  // This chest's Content is empty, so it grants nothing, yet it is paid for and removed.
  EXPECT_TRUE(chests_->ReceiveAwards(chest).empty());
  EXPECT_EQ(profile_->GetDiamondNumber(), 7);
  EXPECT_TRUE(chests_->_save_data.empty());
  EXPECT_EQ(chests_->GetData(), "[]");
}

TEST_F(ChestDataManageTest, CardAndEquipmentChestsGrantWhatTheyDraw) {
  Launch();
  // One entry for each fragment: four times role 2, matching the fragment count below.
  EXPECT_EQ(chests_->ReceiveAwards(chests_->AddChestByID(3001)), (std::vector<int>{2, 2, 2, 2}));
  EXPECT_EQ(roles_->GetRoleDataByType(RoleType::Role_Medic)->_role_fragment, 4);
  // 9999 takes the place of a role id when the draw turns into gold; the player held 1000 before.
  EXPECT_EQ(chests_->ReceiveAwards(chests_->AddChestByID(3002)), (std::vector<int>{9999}));
  EXPECT_EQ(profile_->GetGoldNumber(), 2000) << "no role takes fragments: 1000 gold instead";
  EXPECT_EQ(chests_->ReceiveAwards(chests_->AddChestByID(4001)), (std::vector<int>{501}));
  EXPECT_EQ(roles_->GetEqLevel(501), 1);
  EXPECT_EQ(profile_->_save_data.Open_Eq_Chest_number, 1);
  EXPECT_EQ(profile_->_save_data._eq_chest_open_number, 1);
  EXPECT_TRUE(chests_->_save_data.empty());
  Restart();
  Launch();
  EXPECT_EQ(roles_->GetRoleDataByType(RoleType::Role_Medic)->_role_fragment, 4);
  EXPECT_EQ(roles_->GetEqLevel(501), 1);
}

TEST_F(ChestDataManageTest, AnUpgradeRestartsTheTimerOnce) {
  Launch();
  const int64_t chest = chests_->AddChestByID(1001);
  device_clock::Set(DateTime(2026, 5, 31, 23, 30, 0));
  // The new time runs from the moment of the upgrade: 23:30 plus 7200 s is 01:30, and the half
  // hour already waited is not credited.
  EXPECT_EQ(chests_->UpChestID(chest), 1002);
  EXPECT_EQ(chests_->GetChestByData(chest)->_chest_end_time, "2026-06-01 01:30:00");
  // With UP_ID 0 the call returns the chest's own id and leaves the end time alone.
  EXPECT_EQ(chests_->UpChestID(chest), 1002) << "the top chest stays";
  EXPECT_EQ(chests_->GetChestByData(chest)->_chest_end_time, "2026-06-01 01:30:00");
  EXPECT_FALSE(chests_->isNextDay());
  device_clock::Set(DateTime(2026, 6, 1, 0, 0, 1));
  EXPECT_TRUE(chests_->isNextDay());
  // Saving with true on the new day drops the chest that was held, so an empty list is stored.
  chests_->SaveData(true);
  EXPECT_EQ(chests_->GetData(), "[]");
}

}  // namespace
}  // namespace muster
