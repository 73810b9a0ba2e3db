/*
 * Exercises the guard mode's rules through the shared DefenseStaticHelper: airdrop uses, the
 * weekly reward, daily entries, ranks, monster reach and pausing. The rules read and change the
 * record held by DefenseStageDataManage, so every test calls Launch before using them. Time enters
 * only through the device clock, which tests move by hand to cross midnight or reach another
 * weekday. The drop table is replaced by a small one, so that the expected airdrop counts can be
 * worked out by hand.
 */
#include "modes/guard/defense_static_helper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/tables/guard_tables.h"
#include "engine/data/files.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// On the game's guard tables, but for a drop table in which every rarity scores 10.
class DefenseRulesTest : public EngineTest {
 protected:
  DefenseRulesTest() {
    const std::filesystem::path baked = options_.resourceFolder / "Json";
    for (const auto& table : std::filesystem::directory_iterator(baked)) {
      AddResource("Json/" + table.path().filename().string(), ReadFile(table.path()).value_or(""));
    }
    // Added after the loop, so that it replaces the game's own table of the same name. An
    // IncreaseTime entry reads uses|score needed, and the steps are deliberately out of order: a
    // score of 20 must give 3 uses even though the step for 2 is listed last.
    AddResource("Json/NumberOfDrop.json", R"({"NumberOfDrop":[
      {"DropType":4,"Roleid":"1;3","DropGrade":"1|10;2|10;3|10;4|10;5|10;6|10;7|10",
       "IncreaseTime":"1|0;3|20;2|10"},
      {"DropType":3,"Roleid":"2","DropGrade":"1|10;2|10;3|10;4|10;5|10;6|10;7|10",
       "IncreaseTime":"1|5"}]})");
    device_clock::Set(DateTime(2026, 8, 12, 10, 0, 0));  // a Wednesday
  }
  // Run again after each Restart, as it also points profile_ and guard_ at the new run's
  // components.
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<RolesDataManage>();
    guard_ = holder->AddComponent<DefenseStageDataManage>();
    StepFrames();
  }
  DefenseStaticHelper& rules() { return DefenseStaticHelper::Instance(); }

  Ref<PlayerDataManage> profile_;
  Ref<DefenseStageDataManage> guard_;
};

TEST_F(DefenseRulesTest, AirdropUsesGrowWithTheFieldedRolesAndNeverGoBelowZero) {
  Launch();
  rules().InitDicDefenseAirDrop();
  // Setting up makes the entries with 0 uses; they are granted only by UpdateTimesAirDrop.
  EXPECT_EQ(rules().dicDefenseAirDrop.size(), 4u);
  EXPECT_EQ(rules().timesAirDrop(AirdropType::Battery), 0);
  rules().UpdateTimesAirDrop();
  EXPECT_EQ(rules().timesAirDrop(AirdropType::Battery), 1) << "score 0 reaches the first step";
  EXPECT_EQ(rules().timesAirDrop(AirdropType::Warping_Point), 0) << "score 0 reaches no step";
  EXPECT_FALSE(rules().timesHaveByAirDropType(AirdropType::Fire_Bomb)) << "no drop row";

  // One of these two roles is in the Battery row and scores 10, which reaches the step 2|10. The
  // medic scores 10 in the other row, enough for its single step 1|5.
  rules().listBattledRole = {RoleType::Role_MachineGun, RoleType::Role_Medic};
  rules().UpdateTimesAirDrop();
  EXPECT_EQ(rules().timesAirDrop(AirdropType::Battery), 2) << "the medic does not count here";
  EXPECT_EQ(rules().timesAirDrop(AirdropType::Warping_Point), 1);
  // The second call must not add the role again. With the sniper counted once the Battery score is
  // 10 + 10 = 20, which reaches 3|20.
  rules().AddBattledRole(RoleType::Role_Sniper);
  rules().AddBattledRole(RoleType::Role_Sniper);
  EXPECT_EQ(rules().listBattledRole.size(), 3u);
  rules().UpdateTimesAirDrop();
  EXPECT_EQ(rules().timesAirDrop(AirdropType::Battery), 3);

  for (int spent = 0; spent < 4; ++spent) rules().MinusTimesAirDrop(AirdropType::Battery);
  EXPECT_EQ(rules().timesAirDrop(AirdropType::Battery), 0) << "3 granted, 4 spent";
  // Setting up again forgets the uses spent but keeps the fielded roles: without them the score
  // would be 0 and the grant 1 instead of 3.
  rules().InitDicDefenseAirDrop();
  rules().UpdateTimesAirDrop();
  EXPECT_EQ(rules().timesAirDrop(AirdropType::Battery), 3) << "a new run spends afresh";
  EXPECT_EQ(DefenseStaticHelper::GetNumberOfDropByAirdropType(AirdropType::Gold), nullptr);
}

TEST_F(DefenseRulesTest, TheWeeklyRewardWaitsOnWednesdaysAndSaturdays) {
  Launch();
  using State = DefenseStaticHelper::StateWeekReward;
  EXPECT_EQ(DefenseStaticHelper::GetWeeklyReward(), State::CanReward);
  DefenseStaticHelper::SetWeeklyReward();
  EXPECT_EQ(guard_->_save_data.lastRewardedTime, "2026-08-12 00:00:00");
  EXPECT_EQ(DefenseStaticHelper::GetWeeklyReward(), State::CanNotReward) << "claimed today";
  Restart();
  Launch();
  EXPECT_EQ(DefenseStaticHelper::GetWeeklyReward(), State::CanNotReward) << "kept in the file";
  // The rows run forward in time, since asking for the state may also update the record. They
  // cover the last second of the claim day, a Thursday, the next Saturday just after midnight, and
  // a Sunday.
  const struct {
    DateTime when;
    State state;
  } days[] = {{DateTime(2026, 8, 12, 23, 59, 59), State::CanNotReward},
              {DateTime(2026, 8, 13, 9, 0, 0), State::CanNotReward},
              {DateTime(2026, 8, 15, 0, 0, 1), State::CanReward},
              {DateTime(2026, 8, 16, 8, 0, 0), State::CanNotReward}};
  for (const auto& [when, state] : days) {
    device_clock::Set(when);
    EXPECT_EQ(DefenseStaticHelper::GetWeeklyReward(), state) << when.ToText();
  }
  // Only the clock and the queries ran since the claim, so it is GetWeeklyReward itself that takes
  // the flag down.
  EXPECT_FALSE(guard_->_save_data.isWeekRewarded) << "the claim day is over";
}

TEST_F(DefenseRulesTest, EntriesResetAfterMidnightAndCountWhatIsLeft) {
  Launch();
  // The price list sets the daily limit: one paid entry for each diamond price in it.
  const int paid =
      static_cast<int>(ReadDefenseRelateData::Instance().defenseBaseProp.listDiamond.size());
  ASSERT_GT(paid, 0);
  rules().SetGuardModeFightTimes(0);
  rules().SetGuardModeFightTimes(1);
  // Two entries more than the limit, so that a plain subtraction would give -2 and the clamp at 0
  // is put to the test.
  for (int entry = 0; entry < paid + 2; ++entry) rules().SetGuardModeFightTimes(2);
  rules().SetGuardModeFightTimes(7);
  DefenseStaticHelper::FightTimes times = DefenseStaticHelper::GetGuardModeFightTimes();
  EXPECT_EQ(times.all_today_into_paytimes, paid);
  EXPECT_EQ(times.today_into_paytimes, 0) << "never below 0";
  EXPECT_EQ(times.today_into_freetimes, 0);
  EXPECT_EQ(times.today_into_viptimes, 0) << "not a VIP";
  // Five seconds into the next day. Nothing is reset by a timer: the next query compares the saved
  // day with the current one, gives the entries back and stores the new day.
  device_clock::Set(DateTime(2026, 8, 13, 0, 0, 5));
  times = DefenseStaticHelper::GetGuardModeFightTimes();
  EXPECT_EQ(times.today_into_paytimes, paid);
  EXPECT_EQ(times.today_into_freetimes, 1);
  EXPECT_EQ(guard_->_save_data.lastEnterTime, "2026-08-13 00:00:00");
  guard_->_save_data.lastEnterTime = "13/08/2026";  // unreadable: 1970
  // The free entry is marked as used, so that a count of 1 can only come from the reset: 1970 is
  // an earlier day than today.
  guard_->_save_data.timeFreeUsed = 1;
  EXPECT_EQ(DefenseStaticHelper::GetGuardModeFightTimes().today_into_freetimes, 1);
}

TEST_F(DefenseRulesTest, TheRankRisesWithClearedLayersAndNeverFalls) {
  Launch();
  // The order matters, because each call starts from the rank the previous one left. Layer 21
  // lifts the rank to 1002 and layer 36 to 1003; layer 6 afterwards would earn less, yet 1003
  // stays.
  const struct {
    int layer;
    int rank;
  } steps[] = {{5, 1001}, {21, 1002}, {20, 1002}, {36, 1003}, {6, 1003}};
  for (const auto& [layer, rank] : steps) {
    DefenseStaticHelper::UpdateMilitaryId(layer);
    EXPECT_EQ(rules().GetCurrCanRewardId(), rank) << "layer " << layer;
  }
  EXPECT_EQ(rules().GetLastReceiveReward(), 1001);
  // Takes no argument: it marks the rank reached so far as received, moving from 1001 straight to
  // 1003, and the mark survives the restart.
  rules().SetLastReceiveReward();
  Restart();
  Launch();
  EXPECT_EQ(rules().GetLastReceiveReward(), 1003);
}

TEST_F(DefenseRulesTest, MonstersReachFartherOnlyAroundTheTower) {
  Launch();
  // Outside the DEFENSE play mode no type gets any extra reach.
  for (int type = 0; type <= 4; ++type) EXPECT_EQ(DefenseStaticHelper::GetExtScope(type), 0);
  profile_->_play_mode = PlayType::DEFENSE;
  const float reach[] = {0, 72, 6, 6, 0};
  for (int type = 0; type <= 4; ++type) {
    EXPECT_EQ(DefenseStaticHelper::GetExtScope(type), reach[type]) << "type " << type;
  }
  // A scale other than 1 shows that ContinueGame brings back the scale in force before the pause
  // and does not simply set 1.
  Time::SetScale(2);
  StepFrames();
  rules().PauseGame();
  StepFrames();
  EXPECT_EQ(Time::scale(), 0);
  rules().ContinueGame();
  EXPECT_EQ(Time::scale(), 2);
}

}  // namespace
}  // namespace muster
