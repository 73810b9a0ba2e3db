/*
 * Checks the player profile: its JSON form and how the manager loads, repairs, changes and saves
 * it. PlayerDataManage runs on one holder object beside PlayerConfig, which keeps the VIP state
 * and its share of experience, and a small store that counts daily updates. Launch builds that
 * holder; Relaunch restarts on the same data folder, so what a test reads afterwards has come
 * through the files. The clock is set before a launch because the change of day is noticed there.
 */
#include "profile/player_data_manage.h"

#include <gmock/gmock.h>

#include "engine/data/storage.h"
#include "engine/time/clock.h"
#include "profile/player_config.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using ::testing::ElementsAre;

/// A counting store with daily state, in the place of the survival store.
struct DailyCount {
  int days = 0;
  void Fields(FieldList& field) { field("days", days); }
};
class DailyStore : public SaveStore<DailyStore, DailyCount> {
 public:
  static constexpr std::string_view kSaveFile = "SurviveStageDataManage.json";
  // Each call adds one and saves at once, so the count carries over restarts and a second update
  // on the same day would show.
  void UpdateByDay() override {
    ++_save_data.days;
    SaveData(false);
  }
};

// Builds one stage row in which the ID, task level and boss mark vary. Position is 3|4 for each
// row, and the packed text columns get a bare 1 so that they are present and can be parsed. The
// row stays open while the loop appends its columns, each with a leading comma, and gets its
// closing brace at the return.
std::string StageRow(int id, int taskLevel, int boss) {
  std::string row = fmt::format(R"({{"ID":{},"Task_Level":{},"BOSS_Point":{},"Position":"3|4")", id,
                                taskLevel, boss);
  for (const char* packed :
       {"Time", "Monster_Type", "Elite_Type", "BOSS_Type", "Normal_Point", "Move_Point",
        "Jump_Point", "Move_Time", "Jump_Time", "LandingPoint", "RewardPoint", "RewardList"}) {
    row += fmt::format(R"(,"{}":"1")", packed);
  }
  return row + "}";
}

// The profile's file and its part of the cloud bundle: every field in its declared place, lists
// empty rather than absent, the social-login text null until there is one, floats as decimals.
TEST(PlayerSaveDataTest, ANewRecordIsWrittenFieldByFieldInItsOrder) {
  // The whole text is compared, so adding, renaming or moving a field shows up here. Gold is 0 in
  // a bare record; the 1000 of a new player is given by the manager.
  EXPECT_EQ(
      ToJson(PlayerSaveData{}).Dump(),
      R"({"_user_level":1,"_user_exp":0,"_reward_level":1,"_reward_pro":[],"_unlock_level":300,)"
      R"("_task_level":1,"_gold":0,"_diamond":0,"_shovel":0,"_military_exploits":0,)"
      R"("_tacticalGuide":0,"_past_stage_list":[],"IsHard":0,"_stage_mode_list":[],"_sign_day":0,)"
      R"("_music":true,"_sound_effect":true,"_effect":true,"_eq_chest_open_number":0,)"
      R"("_task_update_number":0,"systemLanguage":10,"_guideStep":0,"_guideShovel":false,)"
      R"("_guideChanlenge":false,"_firstClickBoss":false,"_firstVectoryBoss":false,)"
      R"("_firstClickEndless":false,"_downDifficult":false,"_unlockOneRole":false,)"
      R"("_freeGetLevelReward":false,"_buyFreeGetLevelReward":false,"_chapterGuide":0,)"
      R"("_roleSelectionGuide":0,"_isClickTwoFight":false,"_is_comment":false,)"
      R"("_is_land_facebook":false,"fb_data":null,"_no_see_eq":[],"Day_Reward":0,)"
      R"("Complete_Task":0,"Used_Shovl":0,"Used_Ten_Shovl":0,"Level_Reward":0,"Play_Survive":0,)"
      R"("Play_Cavern":0,"Play_DEFENSE":0,"Touch_loading_level":0,"Get_Eq_Chest_number":0,)"
      R"("Open_Eq_Chest_number":0,"Login_number":0,"_select_role_list":[],)"
      R"("_is_receive_old_player":false,"_is_show_old_player":false,"_giftCode":[],)"
      R"("_AnoncementIDs":[],"_ActivitiesIDs":[],"_PurchaseIAPIDList":[],"_now_buy_gift_data":[],)"
      R"("FBAddPaymentInfo":0.0,"FBAddtoCart_num":0,"FBAddtoCart":0.0,"FBAddtoWishList_num":0,)"
      R"("FBAddtoWishList":0.0,"FBSearch_num":0,"FBSearch":0.0,"FBContentView_num":0,)"
      R"("FBContentView":0.0,"FBInitiatedCheckout_num":0,"FBInitiatedCheckout":0.0,)"
      R"("FBTutorialCompletion_num":0,"FBTutorialCompletion":0.0,"GlobleTimeScale":1.0,)"
      R"("DoubleBackReward":0.0})");

  // Nested records keep their own fields, an icon kind and a role kind as their numbers.
  const std::string nested =
      R"({"_stage_mode_list":[{"_mode":{"_type":2,"_type_index":1,"_is_up_public":true,)"
      R"("_up_mode":3,"_is_down_public":false,"_down_mode":4},"_point":{"_stage_x":5,)"
      R"("_stage_y":-6}}],"_select_role_list":[3,1],"_now_buy_gift_data":[{"_orderID":"o",)"
      R"("_onceID":"n","_surplus_timer":4294967296,"_init_price":2.99,"_now_price":1.5,)"
      R"("_priceID":"p","_reward_list":[{"_reward_type":2,"_reward_id":"id",)"
      R"("_reward_number":7,"_reward_des":"队长"}]}],"fb_data":"abc","_shovel":3000000000})";
  // Two numbers need 64 bits: 3000000000 is above the signed 32-bit limit of 2147483647, and
  // 4294967296 is 2 to the power of 32, which would be cut to 0.
  const PlayerSaveData read = FromJson<PlayerSaveData>(*Json::TryParse(nested));
  EXPECT_EQ(read._shovel, 3000000000);
  EXPECT_EQ(read._unlock_level, 300) << "keys the text lacks keep their defaults";
  EXPECT_TRUE(read._music);
  // The input lacks many keys and has others out of their declared order, such as _shovel at the
  // end, so pieces are looked for instead of comparing whole texts.
  const std::string again = ToJson(read).Dump();
  for (const std::string_view part :
       {R"("_stage_mode_list":[{"_mode":{"_type":2,"_type_index":1,"_is_up_public":true,)"
        R"("_up_mode":3,"_is_down_public":false,"_down_mode":4},"_point":{"_stage_x":5,)"
        R"("_stage_y":-6}}])",
        R"("_select_role_list":[3,1])", R"("_surplus_timer":4294967296,)",
        R"("_reward_list":[{"_reward_type":2,"_reward_id":"id","_reward_number":7,)"
        R"("_reward_des":"队长"}])",
        R"("fb_data":"abc")"}) {
    EXPECT_NE(again.find(part), std::string::npos) << part;
  }
}

class PlayerDataManageTest : public EngineTest {
 protected:
  // A reward entry reads type|amount|mark, with semicolons between entries: 1|500|50 pays 500 of
  // type 1 at the mark 50. The claim test sees types 1, 2 and 3 arrive as gold, diamonds and
  // shovels.
  PlayerDataManageTest() {
    // Level 1 has two entries at the mark 50 and one at 100; level 3 is the highest.
    AddResource("Json/userData.json", R"({"userData":[
      {"ID":1,"Level":1,"MaxLevel":3,"Exp":100,"Reward":"1|500|50;2|10|50;3|2|100"},
      {"ID":2,"Level":2,"MaxLevel":3,"Exp":200,"Reward":"1|300|20;4|7|40"},
      {"ID":3,"Level":3,"MaxLevel":3,"Exp":300,"Reward":"2|5|10"}]})");
    // The table has three stages, with 1005 as the one boss stage. The repair on loading drops
    // passed stages whose ID is not listed here, so tests that expect an ID to survive must use
    // one of these.
    AddResource("Json/stageData.json",
                fmt::format(R"({{"stageData":[{},{},{}]}})", StageRow(1001, 1, 0),
                            StageRow(1002, 2, 0), StageRow(1005, 3, 1)));
    device_clock::Set(DateTime(2026, 3, 14, 9, 0, 0));
  }

  /// The persistent manager object of a start.
  Ref<PlayerDataManage> Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    holder->AddComponent<PlayerConfig>();
    daily_ = holder->AddComponent<DailyStore>();
    const Ref<PlayerDataManage> profile = holder->AddComponent<PlayerDataManage>();
    // The frames let the components start, so that the profile is already loaded when a test
    // receives it.
    StepFrames();
    return profile;
  }
  Ref<PlayerDataManage> Relaunch() {
    Restart();
    return Launch();
  }

  // Set anew by each Launch, so it belongs to the current start.
  Ref<DailyStore> daily_;
};

TEST_F(PlayerDataManageTest, ANewPlayerStartsWithGoldAndTheFirstDay) {
  const Ref<PlayerDataManage> profile = Launch();
  EXPECT_EQ(profile->GetGoldNumber(), 1000);
  EXPECT_EQ(profile->GetDiamondNumber(), 0);
  EXPECT_EQ(profile->_save_data._user_level, 1);
  EXPECT_EQ(profile->_save_data._sign_day, PlayerDataManage::DayNumberNow());
  EXPECT_EQ(profile->_save_data.Login_number, 1);
  EXPECT_TRUE(profile->_save_data._is_receive_old_player);
  EXPECT_TRUE(profile->isResetCavernADChance);
  EXPECT_EQ(daily_->_save_data.days, 0) << "the daily update waits half a second";
  // Just past the half-second delay. Tests that count daily updates step a full second after a
  // launch for the same reason.
  StepSeconds(0.6f);
  EXPECT_EQ(daily_->_save_data.days, 1);
  EXPECT_NE(profile->GetData(), "");
  // The same day again: no second daily update.
  const Ref<PlayerDataManage> again = Relaunch();
  StepSeconds(1);
  EXPECT_EQ(again->_save_data.Login_number, 1);
  EXPECT_EQ(daily_->_save_data.days, 1);
  // The flag is true on a start that opens a new day and false on a further start the same day.
  EXPECT_FALSE(again->isResetCavernADChance);
}

TEST_F(PlayerDataManageTest, TheDayChangesAtLocalMidnightAndNotWhenTheClockGoesBack) {
  // The rows build on one another, because each relaunch compares the clock with the day stored so
  // far. Going back to 25 December does not store that earlier day; otherwise the return to 1
  // January would count as new a second time.
  const struct {
    DateTime now;
    bool newDay;
  } steps[] = {
      {DateTime(2026, 3, 14, 23, 59, 59), false},
      {DateTime(2026, 3, 15, 0, 0, 0), true},     // midnight
      {DateTime(2026, 3, 31, 23, 0, 0), true},    // month end
      {DateTime(2026, 4, 1, 0, 0, 1), true},      // the next month
      {DateTime(2026, 12, 31, 12, 0, 0), true},   // year end
      {DateTime(2027, 1, 1, 0, 30, 0), true},     // the next year
      {DateTime(2026, 12, 25, 10, 0, 0), false},  // set back a week
      {DateTime(2027, 1, 1, 23, 0, 0), false},    // still the stored day
      {DateTime(2027, 1, 2, 0, 0, 0), true},      // and past it
  };
  Launch();
  StepSeconds(1);
  // Taken after the first launch's own update, so the loop counts what the relaunches add. A gap
  // of several days, such as 15 to 31 March, adds one and not sixteen.
  int days = daily_->_save_data.days;
  for (const auto& [now, newDay] : steps) {
    SCOPED_TRACE(now.ToText());
    device_clock::Set(now);
    const Ref<PlayerDataManage> profile = Relaunch();
    StepSeconds(1);
    if (newDay) ++days;
    EXPECT_EQ(daily_->_save_data.days, days);
    EXPECT_EQ(profile->isResetCavernADChance, newDay);
  }
}

TEST_F(PlayerDataManageTest, TheDailyUpdateZeroesTodaysCountersOnly) {
  Ref<PlayerDataManage> profile = Launch();
  StepSeconds(1);
  profile->_save_data._task_update_number = 3;
  profile->_save_data.Used_Shovl = 9;
  profile->_save_data.Get_Eq_Chest_number = 4;
  // The fields above were written directly, which saves nothing, so the record has to be saved
  // before the restart.
  profile->SaveData(false);
  device_clock::Set(DateTime(2026, 3, 15, 8, 0, 0));
  profile = Relaunch();
  StepSeconds(1);
  EXPECT_EQ(profile->_save_data._task_update_number, 0);
  EXPECT_EQ(profile->_save_data.Used_Shovl, 0);
  // This counter is not among those the daily update clears, so its 4 has to outlive the new day.
  EXPECT_EQ(profile->_save_data.Get_Eq_Chest_number, 4);
  EXPECT_EQ(profile->_save_data.Login_number, 2);
  profile = Relaunch();
  EXPECT_EQ(profile->_save_data.Login_number, 2) << "the count was saved";
}

TEST_F(PlayerDataManageTest, BalancesNeverGoBelowZeroAndDeferredChangesSaveLater) {
  Ref<PlayerDataManage> profile = Launch();
  // 1000 - 5000 would be -4000; the balance stops at 0.
  profile->ChangeGold(-5000, false, true);
  EXPECT_EQ(profile->GetGoldNumber(), 0);
  // 3 << 33 is 25769803776, too large for 32 bits. Adding the int64 maximum on top would overflow,
  // so the sum has to stop at that maximum. Taking off 2 to the power of 62 afterwards is exact,
  // which the check after the relaunch confirms.
  profile->ChangeDiamond(int64_t{3} << 33, false, true);
  profile->ChangeDiamond(std::numeric_limits<int64_t>::max(), false, true);
  EXPECT_EQ(profile->GetDiamondNumber(), std::numeric_limits<int64_t>::max()) << "no wrap";
  profile->ChangeDiamond(-(int64_t{1} << 62), false, true);
  // With false as the last argument these two calls put off saving, yet both amounts must be there
  // after the relaunch. The exploits start at 0, so lowering them by 1 leaves 0.
  profile->ChangeShovel(5, false, false);
  profile->ChangeTacticalGuide(7, false);
  profile->ChangeMilitaryExploits(-1, true);
  profile = Relaunch();
  EXPECT_EQ(profile->GetDiamondNumber(), std::numeric_limits<int64_t>::max() - (int64_t{1} << 62));
  EXPECT_EQ(profile->GetShovelNumber(), 5);
  EXPECT_EQ(profile->GetTacticalGuideNumber(), 7);
  EXPECT_EQ(profile->GetMilitaryExploitsNumber(), 0);
}

TEST_F(PlayerDataManageTest, ALoadedProfileIsRepaired) {
  Ref<PlayerDataManage> profile = Launch();
  // 4242 is not in the stage table and is dropped, while the others keep their order. The balances
  // are repaired differently: -5 diamonds become 0, but -20000 gold becomes 1000000000000.
  profile->_save_data._past_stage_list = {1001, 4242, 1002};
  profile->_save_data._diamond = -5;
  profile->_save_data._gold = -20000;
  profile->SaveData(false);
  profile = Relaunch();
  EXPECT_THAT(profile->_save_data._past_stage_list, ElementsAre(1001, 1002));
  EXPECT_EQ(profile->GetDiamondNumber(), 0);
  EXPECT_EQ(profile->GetGoldNumber(), 1000000000000);
  // A cloud text passes the same repair and is saved at once.
  EXPECT_TRUE(profile->LoadingData(
      std::string_view(R"({"_gold":12,"_diamond":-1,"_past_stage_list":[9999,1005],"IsHard":1})")));
  EXPECT_EQ(profile->GetDiamondNumber(), 0);
  EXPECT_EQ(profile->_save_data.IsHard, 1);
  EXPECT_THAT(profile->_save_data._past_stage_list, ElementsAre(1005));
  EXPECT_EQ(profile->_save_data._unlock_level, 300) << "missing keys keep their defaults";
  EXPECT_EQ(profile->_save_data.GlobleTimeScale, 1);
  // No SaveData call stands between the cloud text and this restart, so the 12 gold shows that
  // LoadingData saved by itself.
  profile = Relaunch();
  EXPECT_EQ(profile->GetGoldNumber(), 12);
}

TEST_F(PlayerDataManageTest, ExperienceRaisesTheLevelAndCollectsTheVipShare) {
  const Ref<PlayerDataManage> profile = Launch();
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  // Level 1 needs 100, so exactly 100 is enough to rise and leaves 0. A quarter of the gain, 25,
  // is set aside in PlayerConfig while the player is no VIP.
  profile->ChangeUserExp(100, false);
  EXPECT_EQ(profile->_save_data._user_level, 2);
  EXPECT_EQ(profile->_save_data._user_exp, 0);
  EXPECT_EQ(config->GetExpByVIP(), 25);
  // The quarter is cut to a whole number: 3 / 4 gives 0, so the share stays at 25.
  profile->ChangeUserExp(3, false);
  EXPECT_EQ(config->GetExpByVIP(), 25) << "a quarter of 3 is nothing";
  // Once the player is VIP, the next gain also brings in the share: 3 + 100 + 25 = 128.
  config->_save_data._is_vip = true;
  profile->ChangeUserExp(100, false);
  EXPECT_EQ(profile->_save_data._user_exp, 128);
  profile->ChangeUserExp(1000, true);
  EXPECT_EQ(profile->_save_data._user_level, 3);
  // 128 + 1000 is 1128. Level 2 takes 200, then level 3, the highest, takes its 300 three times,
  // which leaves 28, less than another 300.
  EXPECT_EQ(profile->_save_data._user_exp, 1128 - 200 - 300 * 3);
  const std::string before = profile->GetData();
  profile->ChangeUserExp(1000, true);
  EXPECT_EQ(profile->GetData(), before) << "at the highest level nothing changes";
}

TEST_F(PlayerDataManageTest, ALevelWithASharedMarkIsDoneOnceEveryMarkIsClaimed) {
  const Ref<PlayerDataManage> profile = Launch();
  // Both entries at the mark 50 are paid by one claim: 500 gold on top of 1000, and 10 diamonds.
  profile->RewardUserData(1, 50);
  EXPECT_EQ(profile->GetGoldNumber(), 1500);
  EXPECT_EQ(profile->GetDiamondNumber(), 10);
  profile->RewardUserData(1, 50);
  EXPECT_EQ(profile->GetGoldNumber(), 1500) << "a mark pays once";
  EXPECT_EQ(profile->_save_data._reward_level, 1);
  // Level 1 has three entries but two marks, so the second mark completes it. The reward level
  // then moves to 2 and the list of claimed marks is emptied for it.
  profile->RewardUserData(1, 100);
  EXPECT_EQ(profile->GetShovelNumber(), 2);
  EXPECT_EQ(profile->_save_data._reward_level, 2);
  EXPECT_TRUE(profile->_save_data._reward_pro.empty());
}

TEST_F(PlayerDataManageTest, TheVipPreviewListsWhatThePayoutWouldReach) {
  const Ref<PlayerDataManage> profile = Launch();
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  // 60 of the 100 that level 1 needs is 60 %, which reaches the two entries at 50 but not the one
  // at 100.
  profile->_save_data._user_exp = 60;
  EXPECT_EQ(profile->GetOpenVIPReward(), (std::vector<RewardData>{{1, 500}, {2, 10}}));
  // 60 + 140 = 200: the first 100 completes level 1 and the rest is half of level 2's 200, past
  // its marks 20 and 40. The entries at 50 from the case before are not listed here, and the type
  // 4 entry, 4|7|40, is shown with the amount 1 and not 7.
  config->_save_data._vip_exp = 40 + 100;  // to level 2 at 50 %
  EXPECT_EQ(profile->GetOpenVIPReward(), (std::vector<RewardData>{{3, 2}, {1, 300}, {4, 1}}));
}

TEST_F(PlayerDataManageTest, SettingsAndFlagsSurviveARestart) {
  Ref<PlayerDataManage> profile = Launch();
  // The test never calls SaveData, so these setters have to get their changes into the file
  // themselves.
  profile->SetMusic(false);
  profile->SetNavalGuideStep(4);
  profile->SetFlag(&PlayerSaveData::_guideShovel, true);
  profile->ChangeNoSeeEqList(5, true);
  // Adding the same number twice must leave a single entry in the list.
  profile->ChangeNoSeeEqList(5, true);
  profile->SetAnoncementIDs("n-1");
  // The text is handed over and returned in plain form; the saved record must not show it that
  // way.
  profile->SetFbUserData("{\"name\":\"Ann\"}");
  profile->SetDoubleBackReward();
  EXPECT_NE(profile->GetData().find("\"_music\":false"), std::string::npos);
  EXPECT_EQ(profile->GetData().find("Ann"), std::string::npos) << "enciphered";
  profile = Relaunch();
  EXPECT_FALSE(profile->_save_data._music);
  EXPECT_EQ(profile->_save_data._guideStep, 4);
  EXPECT_TRUE(profile->_save_data._guideShovel);
  EXPECT_THAT(profile->_save_data._no_see_eq, ElementsAre(5));
  EXPECT_TRUE(profile->CheckHasAnoncementID("n-1"));
  EXPECT_EQ(profile->FbUserData(), "{\"name\":\"Ann\"}");
  EXPECT_EQ(profile->GetDoubleBackReward(), 1);
}

TEST_F(PlayerDataManageTest, TheBattleSpeedCyclesByVip) {
  const Ref<PlayerDataManage> profile = Launch();
  std::vector<float> speeds;
  // Without VIP the speed alternates between 1.5 and 1.0, starting from the record's 1.0. Three
  // presses end on 1.5, so the VIP round below begins with 2.0, climbs to 3.0 and starts over at
  // 1.0.
  for (int press = 0; press < 3; ++press) {
    profile->LoopGlobaleTimeScale();
    speeds.push_back(profile->GetGlobleTimeScale());
  }
  EXPECT_THAT(speeds, ElementsAre(1.5f, 1.0f, 1.5f));
  PlayerConfig::Find()->_save_data._is_vip = true;
  speeds.clear();
  for (int press = 0; press < 5; ++press) {
    profile->LoopGlobaleTimeScale();
    speeds.push_back(profile->GetGlobleTimeScale());
  }
  EXPECT_THAT(speeds, ElementsAre(2.0f, 2.5f, 3.0f, 1.0f, 1.5f));
  // A scale of 0 is not taken over but reads back as 1.
  profile->SetGlobleTimeScale(0);
  EXPECT_EQ(profile->GetGlobleTimeScale(), 1);
}

TEST_F(PlayerDataManageTest, PassedStagesOpenTheirNeighbours) {
  const Ref<PlayerDataManage> profile = Launch();
  // Points lie on a staggered grid, so the neighbours depend on whether y is even or odd. For y =
  // 4 the adjoining rows use x and x + 1, for y = 5 they use x - 1 and x; two rows up or down x
  // stays the same. ElementsAre checks the order as well.
  EXPECT_THAT(PlayerDataManage::Neighbours({3, 4}),
              ElementsAre(StagePoint{4, 5}, StagePoint{3, 6}, StagePoint{3, 5}, StagePoint{4, 3},
                          StagePoint{3, 2}, StagePoint{3, 3}));
  EXPECT_THAT(PlayerDataManage::Neighbours({3, 5}),
              ElementsAre(StagePoint{3, 6}, StagePoint{3, 4}, StagePoint{3, 3}, StagePoint{3, 7},
                          StagePoint{2, 4}, StagePoint{2, 6}));
  // In C++ -1 % 2 is -1, so a test for a remainder of 1 would take the row for even and give {1,
  // 0} first.
  EXPECT_EQ(PlayerDataManage::Neighbours({0, -1})[0], (StagePoint{0, 0})) << "-1 is odd";
  profile->_play_mode = PlayType::NORMAL;
  // Passing the boss stage for the first time stores its ID in _is_past_boss and lifts the task
  // level to the stage's 3. Passing it again sets the field to 0 and adds no second list entry.
  profile->AddPastStage(1005);
  EXPECT_EQ(profile->_is_past_boss, 1005);
  EXPECT_EQ(profile->_save_data._task_level, 3);
  profile->AddPastStage(1001);
  EXPECT_EQ(profile->_save_data._task_level, 3) << "the task level only rises";
  profile->AddPastStage(1005);
  EXPECT_EQ(profile->_is_past_boss, 0);
  EXPECT_THAT(profile->_save_data._past_stage_list, ElementsAre(1005, 1001));
  // A stage passed in the cavern mode is not added to the list, so its size stays 2.
  profile->_play_mode = PlayType::CAVERN;
  profile->AddPastStage(1002);
  EXPECT_EQ(profile->_save_data._past_stage_list.size(), 2u);
  // The stage rows all lie at 3|4, so a new point at 1, 1 has no stage to show.
  profile->_add_new_list = {{1, 1}};
  EXPECT_TRUE(profile->GetNewPoint().empty());
}

TEST_F(PlayerDataManageTest, TheResetGivesEveryStoreANewPlayer) {
  Ref<PlayerDataManage> profile = Launch();
  StepSeconds(1);
  profile->ChangeGold(500, false, true);
  PlayerConfig::Find()->ActivationVIP();
  profile->ResetData(false);
  // The reset gives the starting gold of a new player, not the bare record's 0.
  EXPECT_EQ(profile->GetGoldNumber(), 1000);
  EXPECT_EQ(daily_->_save_data.days, 0);
  EXPECT_FALSE(PlayerConfig::Find()->GetVIPState());
  profile = Relaunch();
  EXPECT_FALSE(PlayerConfig::Find()->GetVIPState());
  // Read before the half-second daily update is due, so the 0 is what the reset left in the file.
  EXPECT_EQ(daily_->_save_data.days, 0);
}

TEST_F(PlayerDataManageTest, AirdropsFollowTheirOddsAndDailyLimits) {
  Launch();
  PlayerConfig& config = *PlayerConfig::Find();
  EXPECT_EQ(config.StartAirDrop(PlayType::NORMAL, 1105, true), std::nullopt);
  EXPECT_EQ(config.StartAirDrop(PlayType::NORMAL, 1200, false), std::nullopt);
  // Setting the count by hand makes the outcome certain, so the test does not depend on chance.
  // Going by the calls below, airdrop_show is false when a drop may come and true when it may not.
  config._save_data.airdrop_normal_play = 18;
  config.AddAirDropNumber(PlayType::NORMAL, 1200);
  EXPECT_FALSE(config._save_data.airdrop_show) << "after 18 battles the odds are certain";
  // Two starts use up the day's normal drops, so that even a count of 18 brings no third one at
  // stage 1200.
  EXPECT_EQ(config.StartAirDrop(PlayType::NORMAL, 1200, true), AirdropScenes::Normal);
  EXPECT_EQ(config.StartAirDrop(PlayType::NORMAL, 1200, true), AirdropScenes::Normal);
  config._save_data.airdrop_normal_play = 18;
  config.AddAirDropNumber(PlayType::NORMAL, 1200);
  EXPECT_TRUE(config._save_data.airdrop_show) << "two a day";
  config.AddAirDropNumber(PlayType::NORMAL, 1106);
  EXPECT_FALSE(config._save_data.airdrop_show) << "the introducing stage always may";
  config.AddAirDropNumber(PlayType::CAVERN, 1);
  EXPECT_FALSE(config._save_data.airdrop_show);
  // The cavern allows one drop a day: after this start the next battle turns the flag to true, and
  // the daily update opens it again.
  EXPECT_EQ(config.StartAirDrop(PlayType::CAVERN, 1200, true), AirdropScenes::Cavern);
  config.AddAirDropNumber(PlayType::CAVERN, 1);
  EXPECT_TRUE(config._save_data.airdrop_show);
  config.UpdateAirdropNumberByDay();
  config.AddAirDropNumber(PlayType::CAVERN, 1);
  EXPECT_FALSE(config._save_data.airdrop_show);
  config.AddBossGuideList(7);
  Restart();
  Launch();
  // PlayerConfig is looked up again because config refers to the manager from before the restart.
  EXPECT_TRUE(PlayerConfig::Find()->BossGuideShown(7));
  // The one battle counted is the cavern battle that followed the daily update.
  EXPECT_EQ(PlayerConfig::Find()->_save_data.airdrop_cavern_play, 1);
}

}  // namespace
}  // namespace muster
