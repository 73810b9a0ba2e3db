/*
 * Checks how reward marks, tasks and achievements become claimable and pay out, and how a refresh
 * swaps tasks, using small JSON tables. Launch puts the managers on one object; the tests then act
 * through progress_rules and read the outcome from the managers' save data. Some tests call
 * Restart and Launch again, so that the second round of checks runs on what was saved. Launch must
 * follow Restart, because it refills the four Refs that the tests read.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/time/clock.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/progress_rules.h"
#include "progress/task_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

namespace rules = progress_rules;

class ProgressRulesTest : public EngineTest {
 protected:
  ProgressRulesTest() {
    // Level 1 gives 100 gold at once; level 2 gives 5 diamonds and the shotgunner at once and
    // 200 gold halfway.
    AddResource("Json/userData.json", R"({"userData":[
      {"ID":1,"Level":1,"MaxLevel":3,"Exp":100,"Reward":"1|100|0"},
      {"ID":2,"Level":2,"MaxLevel":3,"Exp":200,"Reward":"2|5|0;1|200|50;5|5|0"},
      {"ID":3,"Level":3,"MaxLevel":3,"Exp":300,"Reward":"1|1|0"}]})");
    // Seven tasks in one library, so that a refresh has others to draw.
    AddResource("Json/taskLibrary.json", R"({"taskLibrary":[
      {"ID":1,"Weight":1,"Add_Weight":0,"Tasks":"11|1;12|1;13|1;14|1;15|1;16|1;17|1"}]})");
    // RewardContent numbers its kinds differently from the Reward column of userData: here 1 is
    // experience, 2 gold and 3 diamonds, while there 1 is gold and 2 diamonds. Task 11 thus pays
    // 40 experience and 100 gold.
    AddResource("Json/taskData.json", R"({"taskData":[
      {"ID":11,"Type":2,"Level":1,"TaskNumber":3,"TaskTarget":0,"RewardContent":"1|40;2|100"},
      {"ID":12,"Type":3,"Level":1,"TaskNumber":1,"TaskTarget":0,"RewardContent":"3|10"},
      {"ID":13,"Type":4,"Level":1,"TaskNumber":1,"TaskTarget":0,"RewardContent":"2|1"},
      {"ID":14,"Type":6,"Level":1,"TaskNumber":1,"TaskTarget":0,"RewardContent":"2|1"},
      {"ID":15,"Type":7,"Level":1,"TaskNumber":1,"TaskTarget":0,"RewardContent":"2|1"},
      {"ID":16,"Type":8,"Level":1,"TaskNumber":1,"TaskTarget":0,"RewardContent":"2|1"},
      {"ID":17,"Type":10,"Level":1,"TaskNumber":1,"TaskTarget":0,"RewardContent":"2|1"}]})");
    // Victories: 1, then 3, then the line ends.
    AddResource("Json/AchievementData.json", R"({"AchievementData":[
      {"ID":701,"Type":7,"Level":1,"Number":1,"Target":0,"RewardContent":"1|100;2|200"},
      {"ID":702,"Type":7,"Level":2,"Number":3,"Target":0,"RewardContent":"3|5"}]})");
    // Role 5001 has Unlook_Level 2, yet reaching level 2 is not enough: the first test expects the
    // shotgunner only once the mark holding the entry 5|5|0 is claimed.
    AddResource("Json/role.json", R"({"role":[
      {"ID":1001,"Type":1,"Rank":0,"Level":1,"Unlook_Level":0,"LevelState":1,"Weapon_Level":1,"Common_Eq":"1"},
      {"ID":5001,"Type":5,"Rank":0,"Level":1,"Unlook_Level":2,"LevelState":1,"Weapon_Level":1,"Common_Eq":"1"}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    // The day is fixed, so a Restart stays on the same day unless the test moves the clock first.
    device_clock::Set(DateTime(2026, 7, 1, 8, 0, 0));
  }

  // May run again after a Restart. It replaces the Refs, so a reference or pointer taken from a
  // manager of the earlier run must not be used afterwards.
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    holder->AddComponent<TaskLibraryManage>();
    tasks_ = holder->AddComponent<TaskDataManage>();
    achievements_ = holder->AddComponent<AchievementManager>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    roles_ = holder->AddComponent<RolesDataManage>();
    // The start of a new day draws the day's tasks a moment after the profile starts.
    StepSeconds(1);
  }

  // Gives the row of a task in the current list, or the list's size when the id is absent.
  // Comparing the result with the size therefore tells whether the task was drawn.
  size_t IndexOf(int id) const {
    const auto& list = tasks_->_save_data;
    return static_cast<size_t>(
        std::find_if(list.begin(), list.end(),
                     [&](const TaskSaveData& t) { return t._task_id == id; }) -
        list.begin());
  }
  // Sorted, so that two draws compare equal whenever they hold the same tasks, whatever their
  // order.
  std::vector<int> TaskIds() const {
    std::vector<int> ids;
    for (const TaskSaveData& task : tasks_->_save_data) ids.push_back(task._task_id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  Ref<TaskDataManage> tasks_;
  Ref<AchievementManager> achievements_;
  Ref<PlayerDataManage> profile_;
  Ref<RolesDataManage> roles_;
};

TEST_F(ProgressRulesTest, MarksOpenWithExperienceAndPayOnce) {
  Launch();
  const int64_t gold = profile_->GetGoldNumber();
  PlayerSaveData& save = profile_->_save_data;
  EXPECT_TRUE(rules::IsMarkClaimable(save, 0));
  EXPECT_FALSE(rules::IsMarkClaimable(save, 50)) << "level 1 has no such mark";
  EXPECT_TRUE(rules::ClaimMark(*profile_, 0));
  EXPECT_FALSE(rules::ClaimMark(*profile_, 0)) << "a second tap";
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 100);
  EXPECT_EQ(save._reward_level, 2) << "its only mark completes the level";
  EXPECT_FALSE(rules::HasClaimableMark(save)) << "level 2 waits for level 2";

  profile_->ChangeUserExp(199, true);  // level 2 with 99 of 200: short of the halfway mark
  EXPECT_TRUE(rules::IsMarkClaimable(save, 0));
  EXPECT_FALSE(rules::IsMarkClaimable(save, 50));
  // One more point makes 100 of 200, which is exactly the 50 percent of the second mark: reaching
  // the value is enough.
  profile_->ChangeUserExp(1, true);
  EXPECT_TRUE(rules::IsMarkClaimable(save, 50));
  EXPECT_TRUE(rules::ClaimMark(*profile_, 50));

  // The restart comes while level 2 is half claimed, mark 50 taken and mark 0 still open, so the
  // claims must be saved mark by mark. The gold adds up to 100 from level 1 and 200 from mark 50.
  Restart();
  Launch();
  EXPECT_FALSE(rules::ClaimMark(*profile_, 50)) << "nor after a restart";
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 300);
  EXPECT_FALSE(roles_->IsRoleUnLock(RoleType::Role_Shotgun));
  EXPECT_TRUE(rules::ClaimMark(*profile_, 0)) << "one claim takes every entry of the mark";
  EXPECT_EQ(profile_->GetDiamondNumber(), 5);
  EXPECT_TRUE(roles_->IsRoleUnLock(RoleType::Role_Shotgun));
  // The reward level moves on once both marks of level 2 are taken, here with the later mark
  // claimed first.
  EXPECT_EQ(profile_->_save_data._reward_level, 3);
}

TEST_F(ProgressRulesTest, ATaskPaysOnceWhenItIsComplete) {
  Launch();
  // A list of one handmade task replaces the drawn one, because the draw of five out of seven may
  // leave task 11 out.
  TaskSaveData task;
  task._task_id = 11;
  task._type = TaskType::Kill_Normal_Monster;
  task._target_number = 3;
  tasks_->_save_data = {task};
  tasks_->SaveData(false);
  const size_t kills = IndexOf(11);
  ASSERT_LT(kills, tasks_->_save_data.size());
  const int64_t gold = profile_->GetGoldNumber();
  EXPECT_TRUE(rules::ClaimTask(*tasks_, kills).empty()) << "not yet complete";
  tasks_->CompleteTask(TaskType::Kill_Normal_Monster, 3, 0, true);
  // The size is the number of reward entries paid, two for 1|40;2|100; an empty result means that
  // nothing was claimed.
  EXPECT_THAT(rules::ClaimTask(*tasks_, kills), ::testing::SizeIs(2));
  EXPECT_TRUE(rules::ClaimTask(*tasks_, kills).empty());
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 100);
  // 40 is below the 100 that level 1 needs, so no level is gained and the whole amount can be read
  // here.
  EXPECT_EQ(profile_->_save_data._user_exp, 40);
  EXPECT_TRUE(rules::ClaimTask(*tasks_, 99).empty()) << "no such row";
  Restart();
  Launch();
  EXPECT_TRUE(rules::ClaimTask(*tasks_, IndexOf(11)).empty());
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 100);
}

TEST_F(ProgressRulesTest, ANewDayDrawsFreshTasksInPlaceOfClaimedOnes) {
  Launch();
  ASSERT_EQ(tasks_->_save_data.size(), 5u);
  // Gives each task its own full amount and target. The loop walks the live list, so it relies on
  // CompleteTask changing entries in place without adding or removing any.
  for (const TaskSaveData& task : tasks_->_save_data)
    tasks_->CompleteTask(task._type, task._target_number, task._target_id, true);
  for (size_t index = 0; index < 5; ++index)
    EXPECT_THAT(rules::ClaimTask(*tasks_, index), ::testing::Not(::testing::IsEmpty()));
  Restart();
  Launch();
  for (const TaskSaveData& task : tasks_->_save_data)
    EXPECT_TRUE(task._is_receive) << "the same day keeps them";
  // The clock moves before the restart, so that the next Launch finds a new day.
  device_clock::Set(DateTime(2026, 7, 2, 8, 0, 0));
  Restart();
  Launch();
  ASSERT_EQ(tasks_->_save_data.size(), 5u);
  // The state is checked and not the ids: five tasks out of seven must repeat at least three of
  // the day before. The count can be expected at 0 because the table has no online-time task,
  // which could already count during Launch.
  for (const TaskSaveData& task : tasks_->_save_data) {
    SCOPED_TRACE(task._task_id);
    EXPECT_FALSE(task._is_receive);
    EXPECT_FALSE(task._is_complete);
    EXPECT_EQ(task._number, 0);
  }
  EXPECT_THAT(rules::ClaimTask(*tasks_, 0), ::testing::IsEmpty());
}

TEST_F(ProgressRulesTest, AnAchievementMovesOnAndKeepsWhatWasCountedBeyond) {
  Launch();
  achievements_->CompleteAchievementByType(AchievementType::Game_Success, 4, 0, true);
  // The pointer is kept across the claims below, so a claim has to advance this same entry and not
  // replace it.
  const AchievementSave* line = achievements_->GetLine(AchievementType::Game_Success, 0);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(rules::AnythingToClaim());
  EXPECT_THAT(rules::ClaimAchievement(*achievements_, AchievementType::Game_Success, 0),
              ::testing::SizeIs(2));
  EXPECT_EQ(line->_level, 2);
  EXPECT_TRUE(line->_is_complete) << "4 victories already reach the second level's 3";
  EXPECT_EQ(profile_->_save_data._user_level, 2) << "its 100 experience fills level 1";
  // The second level pays at once from the 4 victories already counted; its single entry 3|5 gives
  // the 5 diamonds.
  EXPECT_THAT(rules::ClaimAchievement(*achievements_, AchievementType::Game_Success, 0),
              ::testing::SizeIs(1));
  EXPECT_EQ(profile_->GetDiamondNumber(), 5);
  EXPECT_FALSE(rules::IsAchievementClaimable(*line)) << "the line is finished";
  EXPECT_TRUE(rules::ClaimAchievement(*achievements_, AchievementType::Game_Success, 0).empty());
  // The table has no Look_AD line, and a claim on a missing line gives an empty result.
  EXPECT_TRUE(rules::ClaimAchievement(*achievements_, AchievementType::Look_AD, 0).empty());
}

TEST_F(ProgressRulesTest, ThreeRefreshesADayAreFreeAndKeepCompleteTasks) {
  Launch();
  // Whether task 11 is drawn is left to chance, so its staying is checked only when it was there.
  const bool killsDrawn = IndexOf(11) < tasks_->_save_data.size();
  tasks_->CompleteTask(TaskType::Kill_Normal_Monster, 3, 0, true);
  for (int refresh = 0; refresh < rules::kFreeRefreshesADay; ++refresh) {
    EXPECT_EQ(rules::RefreshPrice(profile_->_save_data), 0);
    EXPECT_EQ(rules::RefreshTasks(*profile_, *tasks_), rules::RefreshResult::kDone);
    EXPECT_EQ(tasks_->_save_data.size(), 5u);
    if (killsDrawn) EXPECT_LT(IndexOf(11), 5u) << "a complete task stays to be claimed";
  }
  EXPECT_EQ(rules::RefreshPrice(profile_->_save_data), rules::kRefreshDiamonds);
  const std::vector<int> before = TaskIds();
  EXPECT_EQ(rules::RefreshTasks(*profile_, *tasks_), rules::RefreshResult::kTooFewDiamonds);
  EXPECT_EQ(TaskIds(), before);
  // The 7 on top of the price must be what remains, which shows that the paid refresh takes its
  // price exactly once.
  profile_->ChangeDiamond(rules::kRefreshDiamonds + 7, false, true);
  EXPECT_EQ(rules::RefreshTasks(*profile_, *tasks_), rules::RefreshResult::kDone);
  EXPECT_EQ(profile_->GetDiamondNumber(), 7);
  // Two of the seven tasks are outside the current five, so the ids differ only if the refresh
  // brings in at least one of them.
  EXPECT_NE(TaskIds(), before) << "seven tasks to draw from: the open ones change";
  // A new day gives the free refreshes back.
  device_clock::Set(DateTime(2026, 7, 2, 8, 0, 0));
  Restart();
  Launch();
  EXPECT_EQ(rules::RefreshPrice(profile_->_save_data), 0);
}

TEST_F(ProgressRulesTest, NothingToRefreshWhenEveryTaskIsComplete) {
  Launch();
  for (TaskSaveData& task : tasks_->_save_data) task._is_complete = true;
  EXPECT_FALSE(rules::CanRefresh(*tasks_));
  EXPECT_EQ(rules::RefreshTasks(*profile_, *tasks_), rules::RefreshResult::kNothingToRefresh);
  // A refused refresh must not use up one of the day's free ones.
  EXPECT_EQ(profile_->_save_data._task_update_number, 0);
}

}  // namespace
}  // namespace muster
