/*
 * Tests the record of the player's roles against a small role and equipment table that the fixture
 * supplies. Launch starts the profile, which holds the gold, beside the role manager, which reads
 * its save, adds missing kinds and mends bad values. Upgrades take gold from the profile, while
 * equipment feeds the computed stats and through them the squad's power. Tables and save files
 * have to be in place before Launch.
 */
#include "profile/roles_data_manage.h"

#include <gmock/gmock.h>

#include "engine/data/storage.h"
#include "profile/player_data_manage.h"
#include "profile/save_cipher.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using ::testing::ElementsAre;

// The parameters do not follow the order of the JSON fields: unlockLevel comes before hp here but
// near the end of the row. Doubled braces are literal ones to fmt.
std::string RoleRow(int id, int type, int rank, int level, int unlockLevel, int64_t hp, int gold,
                    int pieces, int state, int64_t attack = 100) {
  return fmt::format(
      R"({{"ID":{},"Type":{},"Rank":{},"Level":{},"Common_Eq":"1","HP":{},"Attack":{},)"
      R"("Attack_Rate":1.0,"Attack_Distance":20,"Shot":2,"Boom":2.5,"GoldNumber":{},)"
      R"("PieceNumber":{},"Unlook_Level":{},"LevelState":{},"Weapon_Level":1}})",
      id, type, rank, level, hp, attack, gold, pieces, unlockLevel, state);
}

class RolesDataManageTest : public EngineTest {
 protected:
  RolesDataManageTest() {
    // Kind 1 has the whole track: rank 0 at levels 1 and 2, then rank 1 at level 1, with steps
    // priced at 100 and 200 gold. Kind 2 also asks for 10 pieces, and kind 10 has a single row.
    AddResource(
        "Json/role.json",
        fmt::format(R"({{"role":[{},{},{},{},{}]}})", RoleRow(1, 1, 0, 1, 0, 1000, 100, 0, 1),
                    RoleRow(2, 1, 0, 2, 0, 1200, 200, 0, 2), RoleRow(3, 1, 1, 1, 0, 1500, 0, 0, 3),
                    RoleRow(4, 2, 0, 1, 5, 800, 50, 10, 1),
                    RoleRow(5, 10, 0, 1, 9, 900, 50, 0, 1)));
    AddResource("Json/role_eq.json", R"({"role_eq":[
      {"ID":501,"Role_Type":1,"Type":1,"Add_Type":1,"Number":10},
      {"ID":502,"Role_Type":1,"Type":2,"Add_Type":3,"Number":25}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    AddResource("Json/userData.json", R"({"userData":[]})");
  }

  Ref<RolesDataManage> Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    const Ref<RolesDataManage> roles = holder->AddComponent<RolesDataManage>();
    StepFrames();
    return roles;
  }

  Ref<PlayerDataManage> profile_;
};

TEST_F(RolesDataManageTest, ANewPlayerHasEveryKindAndTheStartingRolesUnlocked) {
  Ref<RolesDataManage> roles = Launch();
  // Five table rows but three distinct kinds, so three records.
  ASSERT_EQ(roles->_save_data.size(), 3u);
  EXPECT_TRUE(roles->IsRoleUnLock(RoleType::Role_MachineGun));
  EXPECT_FALSE(roles->IsRoleUnLock(RoleType::Role_Medic));
  EXPECT_FALSE(roles->IsRoleUnLock(RoleType::Role_Signalman));
  EXPECT_NE(roles->GetData(), "");
  EXPECT_THAT(roles->GetUnlockRole(1), ElementsAre(RoleType::Role_MachineGun));
  // A file that lacks a kind gets it locked, even a starting one.
  storage::Write("RolesDataManage.json",
                 RSAEncryption::Encrypt(R"([{"_role_type":2,"_role_level":3,"_role_eq":[501]}])"));
  // The comma makes Restart run before Launch. The saved medic stays first in the list, and
  // equipment given only as an id in _role_eq comes out at level 1.
  roles = (Restart(), Launch());
  ASSERT_EQ(roles->_save_data.size(), 3u);
  EXPECT_EQ(roles->_save_data[0]._role_type, RoleType::Role_Medic);
  EXPECT_FALSE(roles->IsRoleUnLock(RoleType::Role_MachineGun));
  EXPECT_EQ(roles->GetRoleDataByType(RoleType::Role_Medic)->_role_eq_level.at(501), 1);
}

TEST_F(RolesDataManageTest, ARecordOffTheTableIsMendedOnlyThen) {
  storage::Write("RolesDataManage.json",
                 RSAEncryption::Encrypt(R"([{"_role_type":10,"_role_level":60,"_role_rank":9},)"
                                        R"({"_role_type":1,"_role_level":2,"_role_rank":0}])"));
  // Level 60 is cut to 50 and rank 9 to 1. These limits do not come from the table, whose single
  // row for this kind is rank 0, level 1. The machine gunner's values have a row and stay as they
  // are.
  const Ref<RolesDataManage> roles = Launch();
  const RolesDataSave& signalman = *roles->GetRoleDataByType(RoleType::Role_Signalman);
  EXPECT_EQ(signalman._role_level, 50);
  EXPECT_EQ(signalman._role_rank, 1);
  EXPECT_EQ(roles->GetRoleDataByType(RoleType::Role_MachineGun)->_role_level, 2);
  EXPECT_NE(roles->GetData().find(R"("_role_rank":1,"_role_level":50)"), std::string::npos)
      << "the mended record was saved";
}

TEST_F(RolesDataManageTest, LevelAndRankUpsPayTheirStep) {
  const Ref<RolesDataManage> roles = Launch();
  // This takes all the starting gold, so the first upgrade fails with 1. The 300 added next pays
  // 100 for level 2 and then 200 for the rank, which sets the level back to 1.
  profile_->ChangeGold(-1000, false, true);
  EXPECT_EQ(roles->RoleLevelUp(RoleType::Role_MachineGun), 1);
  EXPECT_EQ(roles->GetRoleDataByType(RoleType::Role_MachineGun)->_role_level, 1);
  profile_->ChangeGold(300, false, true);
  EXPECT_EQ(roles->RoleLevelUp(RoleType::Role_MachineGun), 0);
  EXPECT_EQ(profile_->GetGoldNumber(), 200);
  EXPECT_EQ(roles->RoleRankUp(RoleType::Role_MachineGun), 0);
  EXPECT_EQ(profile_->GetGoldNumber(), 0);
  const RolesDataSave& gunner = *roles->GetRoleDataByType(RoleType::Role_MachineGun);
  EXPECT_EQ(gunner._role_rank, 1);
  EXPECT_EQ(gunner._role_level, 1);
  EXPECT_TRUE(roles->IsRoleMaxLevel(RoleType::Role_MachineGun));
  // 100 gold covers the medic's 50, but the 10 pieces are missing. The gold must stay whole, so
  // both costs have to be checked before either is taken.
  profile_->ChangeGold(100, false, true);
  EXPECT_EQ(roles->RoleLevelUp(RoleType::Role_Medic), 3) << "no fragments";
  EXPECT_EQ(profile_->GetGoldNumber(), 100) << "a step that cannot be paid costs nothing";
}

TEST_F(RolesDataManageTest, EquipmentStacksToLevelTwentyAndRaisesTheStats) {
  const Ref<RolesDataManage> roles = Launch();
  roles->UnlockEqByID(501);
  EXPECT_EQ(roles->GetRoleAddEqData(RoleType::Role_MachineGun).HP, 1100);
  roles->UnlockEqByID(501);
  roles->UnlockEqByID(501);
  EXPECT_EQ(roles->GetEqLevel(501), 3);
  // The first copy raised 1000 health by 100. Three equal steps would give 1300, so 2156 shows
  // that later copies add more than the first.
  EXPECT_EQ(roles->GetRoleAddEqData(RoleType::Role_MachineGun).HP, 2156);
  EXPECT_THAT(roles->GetAddEqScale(501, 2), ElementsAre(1, 14));
  roles->UnlockEqByID(502);
  // The 25 divides the rate, 1.0 / 1.25 = 0.8, where taking off a quarter would give 0.75. Power
  // is divided by the rate, so a lower one means a stronger role.
  EXPECT_FLOAT_EQ(roles->GetRoleAddEqData(RoleType::Role_MachineGun).Attack_Rate, 0.8f);
  // Level 3 plus 30 copies would be 33, but the level stops at 20. The list of unseen pieces still
  // holds each id once.
  for (int copy = 0; copy < 30; ++copy) roles->UnlockEqByID(501);
  EXPECT_EQ(roles->GetEqLevel(501), 20);
  EXPECT_FALSE(roles->IsGetRoleEq(501));
  EXPECT_THAT(profile_->_save_data._no_see_eq, ElementsAre(501, 502));
  Restart();
  const Ref<RolesDataManage> again = Launch();
  EXPECT_EQ(again->GetEqLevel(501), 20);
  EXPECT_TRUE(again->IsRoleEqUnLock(502));
}

TEST_F(RolesDataManageTest, AtTheTopOfTheRangeAPieceHoldsTheStatsAtTheirCeiling) {
  // A hero of the last steps, whose health and attack a piece's bonus would carry past 64 bits.
  constexpr int64_t kNearTop = 9'000'000'000'000'000'000;
  AddResource("Json/role.json", fmt::format(R"({{"role":[{}]}})",
                                            RoleRow(1, 1, 0, 1, 0, kNearTop, 100, 0, 1, kNearTop)));
  const Ref<RolesDataManage> roles = Launch();
  // Ten percent on 9.0e18 makes 9.9e18, above the 64-bit limit of about 9.22e18. The result must
  // stop at that limit, as a wrapped value would turn negative.
  roles->UnlockEqByID(501);
  const RolesStruct stats = roles->GetRoleAddEqData(RoleType::Role_MachineGun);
  EXPECT_EQ(stats.HP, std::numeric_limits<int64_t>::max());
  const float power = RolesDataManage::AttackComputing(RoleType::Role_MachineGun, stats);
  EXPECT_GT(power, 1e18f);
  EXPECT_TRUE(std::isfinite(power));
}

TEST_F(RolesDataManageTest, TheSquadsPowerAndTheLevelTrack) {
  const Ref<RolesDataManage> roles = Launch();
  // 100 x 2 shots x 1.9 x 20 / 40 over a rate of 1.
  EXPECT_FLOAT_EQ(
      RolesDataManage::AttackComputing(RoleType::Role_MachineGun,
                                       roles->GetRoleAddEqData(RoleType::Role_MachineGun)),
      190);
  // Only the machine gunner is unlocked, so the squad's figure equals that one role's power.
  EXPECT_EQ(roles->GetUnlockRoleNumber(), 190);
  EXPECT_EQ(roles->GetLevelDis(RoleType::Role_MachineGun, 1), (std::map<int, int64_t>{{1, 1}}));
  EXPECT_EQ(roles->GetLevelDis(RoleType::Role_MachineGun, 2), (std::map<int, int64_t>{{2, 200}}));
  EXPECT_FLOAT_EQ(RolesDataManage::GetFloatByDouble(1.234f), 1.23f);
}

TEST_F(RolesDataManageTest, ACloudListReplacesTheRolesAndTheResetRebuildsThem) {
  const Ref<RolesDataManage> roles = Launch();
  EXPECT_FALSE(roles->LoadingData(std::string_view(R"({"_role_type":1})"))) << "not a list";
  // The list names only the medic. The other two kinds are added as locked, so the machine gunner
  // is lost although a new player starts with it.
  EXPECT_TRUE(roles->LoadingData(std::string_view(R"([{"_role_type":2,"_role_level":4}])")));
  EXPECT_TRUE(roles->IsRoleUnLock(RoleType::Role_Medic));
  EXPECT_FALSE(roles->IsRoleUnLock(RoleType::Role_MachineGun));
  EXPECT_EQ(roles->_save_data.size(), 3u);
  // Passing true throws away the cloud's roles and builds a new player's set.
  roles->SaveData(true);
  EXPECT_TRUE(roles->IsRoleUnLock(RoleType::Role_MachineGun));
  EXPECT_FALSE(roles->IsRoleUnLock(RoleType::Role_Medic));
}

}  // namespace
}  // namespace muster
