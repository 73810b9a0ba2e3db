/*
 * Checks how the survival store records cleared levels, rolls and pays a chapter's quick-clear
 * rewards, and prices repeated battles. The tables make each drop certain and equal, so the number
 * of rolls can be read from the reward list or from the gold. Launch puts the store on one object
 * with the profile, item library and chest stores, and a second Launch after Restart shows what
 * was really saved.
 */
#include "modes/survival/survive_stage_data_manage.h"

#include <gmock/gmock.h>

#include "engine/time/clock.h"
#include "menu/map/item_library_manage.h"
#include "profile/player_data_manage.h"
#include "shop/chest_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Tests change the save through the reference that GetDataByChapter returns, so the edits reach
// the store at once, without a save.
class SurviveStageDataManageTest : public EngineTest {
 protected:
  SurviveStageDataManageTest() {
    // Every monster drops from library 7 for sure, which holds 100 gold; chapter 2's elite and
    // boss lists are empty.
    AddResource("Json/SurviveStageData.json", R"({"SurviveStageData":[
      {"ID":1,"Chapter":1,"Level":"1|30","Time":"1|1","Monster_Type":"1001|10",
       "Elite_Type":"1001|10","BOSS_Type":"1001|10"},
      {"ID":2,"Chapter":2,"Level":"1|30","Time":"1|1","Monster_Type":"1001|10",
       "Elite_Type":"","BOSS_Type":""}]})");
    AddResource("Json/monster.json",
                R"({"monster":[{"ID":1001,"Reward":"7|1000","Skill_Type":"0","Skill_ID":"0"}]})");
    AddResource("Json/itemLibrary.json",
                R"({"itemLibrary":[{"ID":7,"Type":6,"Weight":1,"Items":"1|100|1"}]})");
    AddResource("Json/chestData.json",
                R"({"chestData":[{"ID":1001,"Type":1,"Number":"1|2","Content":""}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    // The last day of a month, so the next day has a smaller day number and a comparison of day
    // numbers alone would miss it.
    device_clock::Set(DateTime(2026, 1, 31, 12, 0, 0));
  }
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<ItemLibraryManage>();
    chests_ = holder->AddComponent<ChestDataManage>();
    survive_ = holder->AddComponent<SurviveStageDataManage>();
    StepFrames();
  }
  Ref<PlayerDataManage> profile_;
  Ref<ChestDataManage> chests_;
  Ref<SurviveStageDataManage> survive_;
};

TEST_F(SurviveStageDataManageTest, BattlesRecordLevelsByBlocksOfTen) {
  Launch();
  ChapterSave& chapter = survive_->GetDataByChapter(1);
  EXPECT_EQ(chapter._save_level, 0);
  EXPECT_EQ(survive_->GetPassLevel(), 0);
  EXPECT_EQ(survive_->GetStartLevel(1), 1);
  // SaveLevel takes the level reached, not the last one cleared: 7 records 6. That completes no
  // block of ten, so _save_level stays 0 and no rewards are rolled.
  survive_->SaveLevel(1, 7);
  EXPECT_EQ(chapter._max_level, 6);
  EXPECT_EQ(chapter._save_level, 0);
  EXPECT_TRUE(chapter._level_reward.empty());
  survive_->SaveLevel(1, 11);
  EXPECT_EQ(chapter._max_level, 10);
  EXPECT_EQ(chapter._save_level, 10);
  // A finished block rolls 70 walkers, 2 elites and 1 boss. Each roll gives 100 gold, so the 73
  // entries merge into a single 7300.
  EXPECT_EQ(chapter._level_reward.size(), 70u + 2 + 1);
  EXPECT_EQ(survive_->GetLevelRewardData(1), (std::vector<RewardData>{{1, 7300}}));
  EXPECT_TRUE(survive_->IsOpenQuick(1));
  EXPECT_TRUE(survive_->IsPass(1));
  EXPECT_EQ(survive_->GetStartLevel(1), 11);
  Restart();
  Launch();
  // Read through the new store, since Launch has replaced survive_.
  EXPECT_EQ(survive_->GetDataByChapter(1)._max_level, 10);
  EXPECT_EQ(survive_->GetPassLevel(), 10);
}

TEST_F(SurviveStageDataManageTest, AReplayBelowTheSavedBlockWritesNothing) {
  Launch();
  ChapterSave& chapter = survive_->GetDataByChapter(14);
  // Block 30 is already recorded while the best level is 29, which keeps the two conditions apart:
  // IsPass looks at the level, new rewards depend on the block.
  chapter._save_level = 30;
  chapter._max_level = 29;
  EXPECT_FALSE(survive_->IsPass(14)) << "a long chapter needs 30";
  // Level 12 means 11 cleared, below the recorded block, so the save is left untouched.
  survive_->SaveLevel(14, 12);
  EXPECT_EQ(survive_->GetData(), "");
  survive_->SaveLevel(14, 31);
  EXPECT_TRUE(survive_->IsPass(14));
  EXPECT_TRUE(chapter._level_reward.empty()) << "no new block";
  EXPECT_NE(survive_->GetData(), "");
}

TEST_F(SurviveStageDataManageTest, ARollOnAnEmptyListIsSkipped) {
  Launch();
  survive_->SaveLevel(2, 11);
  // Chapter 2 has no elites or boss, so those three rolls add nothing and only the 70 walkers'
  // rewards remain.
  EXPECT_EQ(survive_->GetDataByChapter(2)._level_reward.size(), 70u);
}

TEST_F(SurviveStageDataManageTest, PricesDoubleAndTheDayResetsThem) {
  Launch();
  std::vector<float> prices;
  for (int battle = 0; battle < 4; ++battle) {
    // The price is read before the battle is counted: the first is free, the second costs 10, and
    // each one after that doubles.
    prices.push_back(survive_->GetDiamondNumber(3));
    survive_->AddDiamondNumber(3);
  }
  EXPECT_THAT(prices, ::testing::ElementsAre(0, 10, 20, 40));
  // Emptied so that the refill to 1 at the end of the test can be seen.
  survive_->GetDataByChapter(3)._play_time = 0;
  survive_->UpdateByDay();
  EXPECT_EQ(survive_->GetDiamondNumber(3), 0);
  survive_->AddDiamondNumber(3);
  survive_->UpdateByDay();
  EXPECT_EQ(survive_->GetDiamondNumber(3), 10) << "once a day";
  // Going back to 20 January must not count as a new day, or turning the clock back would make
  // battles free again.
  device_clock::Set(DateTime(2026, 1, 20, 12, 0, 0));
  survive_->UpdateByDay();
  EXPECT_EQ(survive_->GetDiamondNumber(3), 10) << "not when the clock goes back";
  device_clock::Set(DateTime(2026, 2, 1, 0, 0, 0));
  survive_->UpdateByDay();
  EXPECT_EQ(survive_->GetDiamondNumber(3), 0);
  EXPECT_EQ(survive_->GetDataByChapter(3)._play_time, 1);
}

TEST_F(SurviveStageDataManageTest, AQuickClearPaysMergedRewardsAndRollsTheNext) {
  Launch();
  ChapterSave& chapter = survive_->GetDataByChapter(1);
  chapter._max_level = 10;
  // For type 4 the number is a chest id, not an amount, so merging counts the entries: two of 1001
  // become {4, 2}, while the gold adds up to 150.
  chapter._level_reward = {{1, 100}, {4, 1001}, {1, 50}, {4, 1001}};
  EXPECT_EQ(survive_->GetLevelRewardData(1), (std::vector<RewardData>{{1, 150}, {4, 2}}));
  survive_->GetLevelReward(1);
  EXPECT_EQ(profile_->GetGoldNumber(), 1150);
  EXPECT_EQ(chests_->_save_data.size(), 2u);
  EXPECT_EQ(chapter._play_time, 0);
  // The paid list is replaced, not extended: 73 new entries, not 77.
  EXPECT_EQ(chapter._level_reward.size(), 73u);
  survive_->GetLevelReward(1);
  EXPECT_EQ(chapter._play_time, 0) << "never below 0";
}

}  // namespace
}  // namespace muster
