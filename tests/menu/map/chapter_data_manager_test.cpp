/*
 * Checks how chapters open, how their rewards are claimed and saved, and how the profile lays out
 * map points, against small tables made here. The fixture registers the tables, Launch then builds
 * the components that read them, and Pass sets the passed stages and refreshes the chapters. The
 * chapter manager and the profile work on shared progress: a claim made through the first pays
 * into the second. Restart followed by Launch stands for closing and reopening the game.
 */
#include "menu/map/chapter_data_manager.h"

#include <gmock/gmock.h>

#include "engine/data/storage.h"
#include "profile/player_data_manage.h"
#include "profile/save_cipher.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using ::testing::ElementsAre;

std::string StageRow(int id, int x, int y, int next) {
  // The row is left open here and closed in the return, so the packed columns can be appended in
  // between. Doubled braces are fmt's escape for a single one. StageRow(2, 3, 5, 3) puts stage 2
  // at "3|5" with stage 3 as its follow-up; a Next of 0 means none.
  std::string row = fmt::format(R"({{"ID":{},"Next":{},"Difficulty_Number":100,"Position":"{}|{}")",
                                id, next, x, y);
  for (const char* packed :
       {"Time", "Monster_Type", "Elite_Type", "BOSS_Type", "Normal_Point", "Move_Point",
        "Jump_Point", "Move_Time", "Jump_Time", "LandingPoint", "RewardPoint", "RewardList"}) {
    // Each packed column gets the same minimal value, as these tests look only at the id, the
    // follow-up and the position.
    row += fmt::format(R"(,"{}":"1")", packed);
  }
  return row + "}";
}

class ChapterDataManagerTest : public EngineTest {
 protected:
  ChapterDataManagerTest() {
    // Chapter 1001 has three stages and three rewards, written as type and amount: 100 of type 1,
    // 5 of type 2, 50 of type 1. Chapter 1002 closes the normal chapters, and 1015, of type 1, is
    // the hard one.
    AddResource("Json/ChapterData.json", R"({"ChapterData":[
      {"ID":1001,"Stage_List":"1|2|3","Pass_Stage":3,"Reward":"1|100;2|5;1|50","type":0},
      {"ID":1002,"Stage_List":"4","Pass_Stage":4,"Reward":"1|10","type":0},
      {"ID":1015,"Stage_List":"5","Pass_Stage":5,"Reward":"1|10","type":1}]})");
    AddResource("Json/stageData.json",
                fmt::format(R"({{"stageData":[{},{},{},{},{}]}})", StageRow(1, 3, 4, 0),
                            StageRow(2, 3, 5, 3), StageRow(3, 4, 6, 0), StageRow(4, 0, 0, 0),
                            StageRow(5, 0, 0, 0)));
    AddResource("Json/userData.json", R"({"userData":[
      {"ID":1,"Level":1,"MaxLevel":2,"Exp":1000,"Reward":""},
      {"ID":2,"Level":2,"MaxLevel":2,"Exp":1000,"Reward":""}]})");
  }
  // Kept apart from the constructor so that a test can launch again after Restart; the Refs are
  // then pointed at the new components.
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    chapters_ = holder->AddComponent<ChapterDataManager>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    StepFrames();
  }
  void Pass(std::vector<int> stages) {
    profile_->_save_data._past_stage_list = std::move(stages);
    chapters_->UpdateChapterData();
  }
  Ref<ChapterDataManager> chapters_;
  Ref<PlayerDataManage> profile_;
};

TEST_F(ChapterDataManagerTest, ChaptersOpenOneAfterAnother) {
  Launch();
  // State 0 is locked, 1 is open and 2 is passed. The first chapter is open with nothing passed.
  EXPECT_EQ(chapters_->GetChapterState(1001), 1);
  EXPECT_EQ(chapters_->GetChapterState(1002), 0);
  EXPECT_EQ(chapters_->GetLastPassChater(), 1001);
  EXPECT_EQ(chapters_->GetPassChapterNumber(), 0);
  // Stage 3 alone passes the chapter because it is its Pass_Stage; stages 1 and 2 are not asked
  // for.
  Pass({3});
  EXPECT_EQ(chapters_->GetChapterState(1001), 2);
  EXPECT_EQ(chapters_->GetChapterState(1002), 1);
  EXPECT_EQ(chapters_->GetLastPassChater(), 1002);
  Pass({3, 4});
  // With both normal chapters passed the answer is 1014, although this table has no such chapter:
  // the normal chapters end at that fixed ID until hard mode is on.
  EXPECT_EQ(chapters_->GetLastPassChater(), 1014) << "hard mode is off";
  profile_->_save_data.IsHard = 1;
  EXPECT_EQ(chapters_->GetLastPassChater(), 1015);
  EXPECT_EQ(chapters_->GetChapterState(1015), 1);
  Pass({4});
  EXPECT_EQ(chapters_->GetChapterState(1002), 0) << "passed, but its chapter before is not";
}

TEST_F(ChapterDataManagerTest, RewardsAreReachedByShareAndClaimedOnce) {
  Launch();
  // Rewards are numbered from 1. One stage of three reaches the first of three rewards, and all
  // three stages reach the last.
  Pass({1});
  EXPECT_TRUE(chapters_->IsRewardReached(1001, 1));
  EXPECT_FALSE(chapters_->IsRewardReached(1001, 2));
  Pass({1, 2, 3});
  EXPECT_TRUE(chapters_->IsRewardReached(1001, 3));
  chapters_->ReceiveChapterReward(1001, 2);
  EXPECT_EQ(profile_->_save_data._user_exp, 0) << "type 2 is recorded, not granted";
  chapters_->ReceiveChapterReward(1001, 1);
  EXPECT_EQ(profile_->_save_data._user_exp, 100);
  // Claims are listed in the order they were made, not sorted.
  EXPECT_THAT(chapters_->GetChapterRewardByID(1001), ElementsAre(2, 1));
  EXPECT_FALSE(chapters_->IsReceiveAll(1001));
  chapters_->ReceiveChapterReward(1001, 3);
  EXPECT_TRUE(chapters_->IsReceiveAll(1001));
  // No save is asked for here, so each claim must have been stored as it was made.
  Restart();
  Launch();
  EXPECT_THAT(chapters_->GetChapterRewardByID(1001), ElementsAre(2, 1, 3));
}

TEST_F(ChapterDataManagerTest, TheProfileLaysOutTheMapPoints) {
  Launch();
  profile_->_play_mode = PlayType::NORMAL;
  Pass({1, 2});
  profile_->UpdateStagePoint(1001);
  EXPECT_THAT(profile_->GetCompletePoint(), ElementsAre(StagePoint{3, 4}))
      << "stage 2 has a follow-up";
  EXPECT_EQ(profile_->GetLockPoint().size(), 7u) << "the entry and the six neighbours";
  EXPECT_EQ(profile_->GetNewPoint().size(), 7u);
  // Clearing forgets only that the points are new. The second update finds the same points already
  // known and reports none.
  profile_->ClearNewPoint();
  profile_->UpdateStagePoint(1001);
  EXPECT_TRUE(profile_->GetNewPoint().empty());
}

TEST_F(ChapterDataManagerTest, ACloudRestoreFillsTheChaptersItLacks) {
  Launch();
  // Text that parses but holds no data is refused.
  EXPECT_FALSE(chapters_->LoadingData(std::string_view("null")));
  EXPECT_TRUE(chapters_->LoadingData(
      std::string_view(R"({"_chapter_data":{"1001":[1]},"_stage_mode_list":{}})")));
  EXPECT_THAT(chapters_->GetChapterRewardByID(1001), ElementsAre(1));
  chapters_->ReceiveChapterReward(1002, 1);
  EXPECT_THAT(chapters_->GetChapterRewardByID(1002), ElementsAre(1))
      << "a chapter that the cloud text lacked still records its claim";
  // Set keeps the mode already stored for a point, so the second call changes nothing; Change is
  // the one that overwrites.
  chapters_->SetStagePointMode(1001, {1, 1}, StageMode{2});
  chapters_->SetStagePointMode(1001, {1, 1}, StageMode{3});
  EXPECT_EQ(chapters_->GetStagePointMode(1001, {1, 1}).value_or(StageMode{})._type, 2);
  chapters_->ChangeStagePointMode(1001, {1, 1}, StageMode{3});
  EXPECT_EQ(chapters_->GetStagePointMode(1001, {1, 1}).value_or(StageMode{})._type, 3);
  // Saving with true empties every chapter's lists but keeps an entry for each chapter in the
  // table, including 1015, which the cloud text lacked.
  chapters_->SaveData(true);
  EXPECT_EQ(chapters_->GetData(), R"({"_chapter_data":{"1001":[],"1002":[],"1015":[]},)"
                                  R"("_stage_mode_list":{"1001":[],"1002":[],"1015":[]}})");
}

}  // namespace
}  // namespace muster
