/*
 * Checks what a battle collects and what it pays. InitStage opens a stage from the JSON tables,
 * the pick-up and kill calls fill its totals, and GameOver freezes those totals and pays them out.
 * UpRewardGame and FailSurplusReward then pay extra on top of a finished battle. The first fixture
 * runs the stage alone, so totals can be checked without a profile; the second adds the profile,
 * config and chest stores and compares their balances before and after.
 */
#include "battle/flow/stage_data_manage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/data/files.h"
#include "engine/data/storage.h"
#include "engine/platform/host.h"
#include "modes/cavern/cavern_monster_manage.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "shop/chest_data_manage.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class StageDataManageTest : public EngineTest {
 protected:
  StageDataManageTest() {
    // Columns that play no part in these tests, shared so that the three stage rows differ only in
    // id, play type, camera angle and brightness.
    const std::string packed =
        R"("Position": "0", "Time": "0", "Monster_Type": "0", "Elite_Type": "0", "BOSS_Type": "0",
           "Normal_Point": "0", "Move_Point": "0", "Jump_Point": "0", "Move_Time": "0",
           "Jump_Time": "0", "LandingPoint": "0", "RewardPoint": "0", "RewardList": "0")";
    std::string stages;
    for (const char* row : {R"("ID": 1001, "Play_Type": 1, "Degrees": 90, "Brightness": 32)",
                            R"("ID": 1002, "Play_Type": 1, "Degrees": 45, "Brightness": 11)",
                            R"("ID": 2001, "Play_Type": 2, "Degrees": 180, "Brightness": 23)"}) {
      // Doubled braces print as single ones, so each pass appends one JSON object made of the
      // row's own fields and the shared ones, with a comma before all but the first.
      stages += fmt::format("{}{{{}, {}}}", stages.empty() ? "" : ",", row, packed);
    }
    AddResource("Json/stageData.json", fmt::format(R"({{"stageData": [{}]}})", stages));
    std::string chests;
    // Types 1, 2 and 4 have a chest and 3 has none, while chest 99 has type 0, outside the four
    // known types. The sorting test relies on both gaps.
    for (const auto& [id, type] : {std::pair{11, 1}, {21, 2}, {41, 4}, {99, 0}}) {
      chests += fmt::format(R"({}{{"ID": {}, "Type": {}, "Number": "0", "Content": "0"}})",
                            chests.empty() ? "" : ",", id, type);
    }
    AddResource("Json/chestData.json", fmt::format(R"({{"chestData": [{}]}})", chests));
    camera_ = Build(R"({"name": "Main Camera"})");
    stage_ = Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
    // Handed over directly so that InitStage has a camera to turn and the tests can read its
    // angles.
    stage_->_main_camera = camera_;
  }

  Ref<Object> camera_;
  Ref<StageDataManage> stage_;
};

TEST_F(StageDataManageTest, OpeningAStageTurnsTheCameraAndTakesItsPlayType) {
  stage_->InitStage(2001);
  EXPECT_EQ(stage_->_stage_id, 2001);
  EXPECT_EQ(stage_->_now_play_type, PlayType::ESCAPE);
  EXPECT_EQ(stage_->_player_move_type, RoleMoveType::RoleMoveType_180);
  EXPECT_NEAR(camera_->local_euler_angles().x, 56, 0.01f);
  // With no profile in the scene there is no chosen difficulty, and pick-ups keep their plain
  // amounts.
  EXPECT_FLOAT_EQ(stage_->_addition_pro, 1);
  EXPECT_EQ(StageDataManage::Find(), stage_);
}

TEST_F(StageDataManageTest, AnOddYawTurnsTheCameraButNotTheJoystick) {
  stage_->InitStage(1001);
  EXPECT_EQ(stage_->_player_move_type, RoleMoveType::RoleMoveType_90);
  // The joystick has types for quarter turns only. At 45 degrees the camera turns, but the move
  // type keeps the 90 that stage 1001 left.
  stage_->InitStage(1002);
  EXPECT_EQ(stage_->_player_move_type, RoleMoveType::RoleMoveType_90);
  // The heading is measured from the camera's forward vector on the ground plane, because the
  // Euler angles also carry the 56-degree tilt.
  const Vec3 turned = camera_->rotation() * Vec3{0, 0, 1};
  EXPECT_NEAR(std::atan2(turned.x, turned.z) * kRadToDeg, 45, 1.0f);
}

TEST_F(StageDataManageTest, KillsRankByRoleTypeInTheOrderOfTheFirstKill) {
  stage_->Kill_NORMAL(RoleType::Role_Medic);
  stage_->Kill_NORMAL(RoleType::Role_Medic);
  stage_->Kill_NORMAL(RoleType::Role_MachineGun);
  // A kill without a role adds to the total of 4 but opens no rank, so two ranks remain and asking
  // for No_Role gives 0. The elite and the boss go to counters of their own.
  stage_->Kill_NORMAL(RoleType::No_Role);
  stage_->Kill_ELITE();
  stage_->Kill_BOSS();
  EXPECT_EQ(stage_->GetAllKillNumber(), 4);
  ASSERT_EQ(stage_->kill_ranks().size(), 2u);
  EXPECT_EQ(stage_->kill_ranks()[0].role_type, RoleType::Role_Medic);
  EXPECT_EQ(stage_->GetKillNumberByType(RoleType::Role_Medic), 2);
  EXPECT_EQ(stage_->GetKillNumberByType(RoleType::Role_MachineGun), 1);
  EXPECT_EQ(stage_->GetKillNumberByType(RoleType::Role_Ninja), 0);
  EXPECT_EQ(stage_->GetKillNumberByType(RoleType::No_Role), 0);
  EXPECT_EQ(stage_->_kill_elite, 1);
  EXPECT_EQ(stage_->_kill_Boss, 1);
}

TEST_F(StageDataManageTest, LootCountsUnderTheBonusUntilTheEnd) {
  // With the factor 1.3, 7 gold become 9.1 and are cut to 9, while 10 diamonds become 13. The
  // calls return the raised amount.
  stage_->_addition_pro = 1.3f;
  EXPECT_EQ(stage_->GetGoldCoins(7), 9);
  EXPECT_EQ(stage_->GetDiamond(10), 13);
  stage_->GetChest(11);
  stage_->GetRoleEq(5);
  stage_->GameOver(true);
  EXPECT_TRUE(stage_->_is_game_over);
  // After the end a pick-up returns its plain amount and adds nothing: the total stays at 9, and
  // the later chest and equipment are left out too.
  EXPECT_EQ(stage_->GetGoldCoins(7), 7);
  stage_->GetChest(21);
  stage_->GetRoleEq(6);
  EXPECT_EQ(stage_->GetGoldNumber(), 9);
  EXPECT_EQ(stage_->GetDiamondNumber(), 13);
  EXPECT_EQ(stage_->_stage_chest_list, std::vector<int>{11});
  EXPECT_EQ(stage_->GetRoleEqNumber(), 1);
}

TEST_F(StageDataManageTest, ALostChapterKeepsItsGoldOnlyWhenSomethingWasCollected) {
  stage_->InitStage(1001);
  stage_->GameOver(false);
  // Nothing was collected, so there is no gold to keep and the field stays 0; in the second battle
  // three diamonds are enough to make it 1.
  EXPECT_EQ(stage_->_first_reward, 0);

  // An ended stage takes no more loot, so the second half starts from a restarted engine and a
  // newly built stage.
  Restart();
  stage_ = Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
  stage_->InitStage(1001);
  stage_->GetDiamond(3);
  stage_->GameOver(false);
  EXPECT_EQ(stage_->_first_reward, 1);
}

TEST_F(StageDataManageTest, TheAdDoublesWhatTheRowsShow) {
  stage_->GetGoldCoins(40);
  stage_->GetShovel(1);
  stage_->GetMilitaryExploits(7);
  stage_->GameOver(true);
  stage_->UpRewardGame();
  EXPECT_TRUE(stage_->_is_up_ad);
  EXPECT_EQ(stage_->GetGoldNumber(), 80);
  EXPECT_EQ(stage_->GetShovelNumber(), 2);
  EXPECT_EQ(stage_->GetMilitaryExploitsNumber(), 14);
  // The VIP share follows the doubled amount: half of 14 is 7, where half of the original 7 would
  // have been 3.
  EXPECT_EQ(stage_->GetVipMilitaryExploitsNumber(), 7);
}

TEST_F(StageDataManageTest, ChestsAreSortedByTheirTypeAndOthersLeftOut) {
  for (const int id : {21, 11, 99, 41, 21}) stage_->GetChest(id);
  const auto byType = stage_->GetChestNumber();
  // All four types are present as keys even when empty, so at(3) finds an empty list and does not
  // throw.
  ASSERT_EQ(byType.size(), 4u);
  EXPECT_EQ(byType.at(1), std::vector<int>{11});
  EXPECT_EQ(byType.at(2), (std::vector<int>{21, 21}));
  EXPECT_TRUE(byType.at(3).empty());
  EXPECT_EQ(byType.at(4), std::vector<int>{41});
}

/// A battle with the profile behind it, as a start from the menu leaves it.
class BattlePayoutTest : public StageDataManageTest {
 protected:
  // Called again after Restart, it loads what the previous run saved, which is how the tests check
  // that a payout lasts. The frames let the managers start before their balances are read.
  Ref<PlayerDataManage> Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    config_ = holder->AddComponent<PlayerConfig>();
    chests_ = holder->AddComponent<ChestDataManage>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    StepFrames();
    return profile_;
  }
  // Replaces only the stage. The profile and the stores stay, so balances and settings carry over
  // from one battle to the next.
  void NewBattle() {
    stage_ = Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
  }

  Ref<PlayerConfig> config_;
  Ref<ChestDataManage> chests_;
  Ref<PlayerDataManage> profile_;
};

TEST_F(BattlePayoutTest, AVictoryPaysEverythingAndPassesTheStageForGood) {
  Launch();
  // Gold is compared with this starting balance, while the other currencies are expected to start
  // from zero.
  const int64_t gold = profile_->GetGoldNumber();
  stage_->InitStage(1001);
  stage_->GetGoldCoins(40);
  stage_->GetDiamond(2);
  stage_->GetShovel(1);
  stage_->GetMilitaryExploits(7);
  stage_->GetTacticalGuide(3);
  stage_->GameOver(true);
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 40);
  EXPECT_EQ(profile_->GetDiamondNumber(), 2);
  EXPECT_EQ(profile_->GetShovelNumber(), 1);
  EXPECT_EQ(profile_->GetMilitaryExploitsNumber(), 7);
  EXPECT_EQ(profile_->GetTacticalGuideNumber(), 3);
  // What VIP would have added is summed for a later VIP.
  EXPECT_EQ(config_->GetGoldByVIP(), 20);
  // Half of the 7 exploits is 3.5 and is cut to 3, just as half of the 40 gold gives 20.
  EXPECT_EQ(config_->GetMilitaryExploitsByVIP(), 3);

  // The balances are read again from a restarted engine, so they must have been saved by the
  // payout and not merely held in memory.
  Restart();
  Launch();
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 40);
  EXPECT_EQ(profile_->GetTacticalGuideNumber(), 3);
  EXPECT_EQ(profile_->_save_data._past_stage_list, std::vector<int>{1001});
}

TEST_F(BattlePayoutTest, CollectedChestsGoToTheChestStoreOnce) {
  Launch();
  stage_->InitStage(1001);
  stage_->GetChest(11);
  stage_->GetChest(21);
  stage_->GameOver(true);
  // _once_id_list holds the ids that the chest store gave to the two new chests, not their ids in
  // the chest table; those are found in _chest_id.
  ASSERT_EQ(stage_->_once_id_list.size(), 2u);
  const ChestSaveData* first = chests_->GetChestByData(stage_->_once_id_list[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_chest_id, 11);
  EXPECT_NE(chests_->GetChestByData(stage_->_once_id_list[1]), nullptr);
}

TEST_F(BattlePayoutTest, ALostChapterPaysItsGoldAndTheAdPaysTheRest) {
  Launch();
  const int64_t gold = profile_->GetGoldNumber();
  stage_->InitStage(1001);
  stage_->GetGoldCoins(25);
  stage_->GetDiamond(4);
  stage_->GameOver(false);
  // The defeat pays the 25 gold and holds the 4 diamonds back. FailSurplusReward pays only what
  // was held back, so the gold must not rise a second time.
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 25);
  EXPECT_EQ(profile_->GetDiamondNumber(), 0);
  EXPECT_TRUE(profile_->_save_data._past_stage_list.empty());
  stage_->FailSurplusReward();
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 25);
  EXPECT_EQ(profile_->GetDiamondNumber(), 4);
}

TEST_F(BattlePayoutTest, TheWatchedAdPaysOnceMoreAndDoublesTheRows) {
  Launch();
  const int64_t gold = profile_->GetGoldNumber();
  stage_->InitStage(1001);
  stage_->GetGoldCoins(30);
  stage_->GameOver(true);
  stage_->UpRewardGame();
  // GameOver pays 30 and the ad pays the same 30 again, while the stage's own total is doubled for
  // the rows.
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 60);
  EXPECT_EQ(stage_->GetGoldNumber(), 60);
}

TEST_F(BattlePayoutTest, TheChosenDifficultyRaisesEveryPickUp) {
  Launch();
  // The difficulty has to be set before InitStage, which takes the bonus from it; 7 gold become 9
  // again, as with the factor 1.3.
  profile_->_stage_difficulty = 2;
  stage_->InitStage(1001);
  EXPECT_EQ(stage_->GetGoldCoins(7), 9);
  profile_->_stage_difficulty = 0;
  // The earlier battle already has its bonus, so the plain difficulty is tried on a new stage.
  NewBattle();
  stage_->InitStage(1001);
  EXPECT_EQ(stage_->GetGoldCoins(7), 7);
}

// The level watchers read the spawner's flag: after a defeat nothing advances behind the result.
TEST_F(BattlePayoutTest, TheEndOfABattleStopsItsSpawner) {
  Launch();
  const Ref<CavernMonsterManage> spawner =
      Build(R"({"name": "MonsterPoint"})")->AddComponent<CavernMonsterManage>();
  stage_->_now_play_type = PlayType::CAVERN;
  // Makes sure that the flag is raised by GameOver and was not set from the start.
  ASSERT_FALSE(spawner->is_game_over);
  stage_->GameOver(false);
  EXPECT_TRUE(spawner->is_game_over);
}

TEST_F(BattlePayoutTest, AChapterBattleTellsAnalyticsItsStartAndItsEnd) {
  // The host must be in place before the first InitStage, which already sends an event. Its log is
  // a file in the test's storage, read back at the end.
  Host::Install(std::make_unique<DesktopHost>(
      DesktopHost::Options{.analyticsLog = storage::FileOf("analytics.log").string()}));
  Launch();
  stage_->InitStage(1001);
  stage_->GameOver(false);
  NewBattle();
  stage_->InitStage(1002);
  stage_->GameOver(true);
  const std::string events = ReadFile(storage::FileOf("analytics.log")).value_or("");
  std::vector<size_t> places;
  for (const std::string_view event :
       {R"("event":"level_start","labels":{"level":"1001"})", R"("event":"Stage_Star_0_Fail")",
        R"("event":"level_fail","labels":{"level":"1001"})",
        R"("event":"level_start","labels":{"level":"1002"})", R"("event":"Stage_Star_0_Victory")",
        R"("event":"level_finish","labels":{"level":"1002"})"}) {
    // The search starts from the beginning each time, so the collected positions are in rising
    // order only if the events were written in the order listed. A missing event is reported by
    // name along with the whole log.
    const size_t at = events.find(event);
    EXPECT_NE(at, std::string::npos) << event << "\n" << events;
    places.push_back(at);
  }
  EXPECT_TRUE(std::ranges::is_sorted(places)) << events;
}

// A guard battle turns its camera a random quarter turn, whatever the stage row says, and the
// joystick turns with it, so that pushing up still walks up the screen.
TEST_F(BattlePayoutTest, AGuardBattleFacesARandomSideAndTheJoystickFollows) {
  Launch();
  profile_->_play_mode = PlayType::DEFENSE;
  // Only the id is set and InitStageCamera is called by itself, so the camera can be turned many
  // times without opening a battle on each pass. The table gives this stage 90 degrees, which must
  // not decide the result.
  stage_->_stage_id = 1001;
  const std::map<int, RoleMoveType> moveTypes = {{0, RoleMoveType::RoleMoveType_0},
                                                 {90, RoleMoveType::RoleMoveType_90},
                                                 {180, RoleMoveType::RoleMoveType_180},
                                                 {270, RoleMoveType::RoleMoveType_270}};
  std::set<int> seen;
  // If the four sides are equally likely, the chance that 64 turns miss one of them is below one
  // in ten million, so the check of the full set is stable.
  for (int battle = 0; battle < 64; ++battle) {
    stage_->InitStageCamera();
    EXPECT_NEAR(camera_->local_euler_angles().x, 56, 0.01f);
    const Vec3 ahead = camera_->rotation() * Vec3{0, 0, 1};
    const float degrees = std::atan2(ahead.x, ahead.z) * kRadToDeg;
    // atan2 gives angles from -180 to 180, so the value is rounded to a quarter turn and moved
    // into 0 to 270: -90 becomes 270, and both -180 and 180 become 180.
    const int yaw = (static_cast<int>(std::lround(degrees / 90)) * 90 + 360) % 360;
    // remainder compares the angles around the circle: -90 against 270 differs by a full turn and
    // counts as 0.
    ASSERT_NEAR(std::remainder(degrees - static_cast<float>(yaw), 360.0f), 0, 0.5f) << degrees;
    EXPECT_EQ(stage_->_player_move_type, moveTypes.at(yaw)) << "yaw " << yaw;
    seen.insert(yaw);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 90, 180, 270}));
}

// The cavern store opens the endless mode as the last run of the top difficulty is won; that
// run is paid as an ordinary one, and only later endless runs earn the endless exploits.
TEST_F(BattlePayoutTest, TheCavernRunThatOpensTheEndlessModeIsPaidAsAnOrdinaryRun) {
  Launch();
  const Ref<CavernStageDataManage> cavern =
      profile_->object().AddComponent<CavernStageDataManage>();
  StepFrames();
  // Set after the frames, so the store's start cannot replace it. A win at the top difficulty is
  // what opens the endless mode.
  cavern->_save_data._difficulty = CavernStageDataManage::kTopDifficulty;
  profile_->_play_mode = PlayType::CAVERN;
  const Ref<CavernMonsterManage> spawner =
      Build(R"({"name": "MonsterPoint"})")->AddComponent<CavernMonsterManage>();
  // A level beyond the run's last counts as a completed run, which GameOver needs in order to open
  // the endless mode.
  spawner->_play_level = CavernMonsterManage::kRunLevels + 1;
  stage_->_now_play_type = PlayType::CAVERN;
  stage_->GetMilitaryExploits(10);
  stage_->GameOver(true);
  EXPECT_TRUE(cavern->_save_data._is_open_endless);
  EXPECT_TRUE(stage_->IsCavernShow());
  // The mode is already open by now, yet the payout is exactly the 10 collected. The payout
  // therefore has to go by the state in which the run was played and not by the flag this win has
  // just set.
  EXPECT_EQ(profile_->GetMilitaryExploitsNumber(), 10);
}

}  // namespace
}  // namespace muster
