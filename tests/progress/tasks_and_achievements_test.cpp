/*
 * Checks how a day's tasks are drawn and how progress reaches tasks and achievement lines.
 * Progress enters through CompleteTask and CompleteAchievementByType, and also from the profile,
 * which supplies online time. A completed task is itself progress, both for a task that counts
 * completed tasks and for the Task_Complete achievement line. The tests read the managers' save
 * data to follow these chains.
 */
#include <gmock/gmock.h>

#include "engine/time/clock.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/task_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class TasksAndAchievementsTest : public EngineTest {
 protected:
  TasksAndAchievementsTest() {
    // Online time (kind 1) needs 10 seconds; task 106 asks for a task level that nobody has.
    AddResource("Json/taskLibrary.json", R"({"taskLibrary":[
      {"ID":1,"Weight":1,"Add_Weight":1,"Tasks":"101|1;102|1;103|1"},
      {"ID":2,"Weight":1,"Add_Weight":1,"Tasks":"104|1;105|1;106|1"}]})");
    // Exactly five of the six tasks can be drawn, as 106 is out of reach. A day takes five, so the
    // result is certain although the draw itself is random.
    AddResource("Json/taskData.json", R"({"taskData":[
      {"ID":101,"Type":1,"Level":1,"TaskNumber":10,"TaskTarget":0,"RewardContent":""},
      {"ID":102,"Type":2,"Level":1,"TaskNumber":3,"TaskTarget":0,"RewardContent":""},
      {"ID":103,"Type":12,"Level":1,"TaskNumber":1,"TaskTarget":0,"RewardContent":""},
      {"ID":104,"Type":5,"Level":1,"TaskNumber":1,"TaskTarget":0,"RewardContent":""},
      {"ID":105,"Type":7,"Level":1,"TaskNumber":1,"TaskTarget":0,"RewardContent":""},
      {"ID":106,"Type":9,"Level":99,"TaskNumber":1,"TaskTarget":0,"RewardContent":""}]})");
    AddResource("Json/AchievementData.json", R"({"AchievementData":[
      {"ID":1,"Type":9,"Level":1,"Number":1,"Target":0,"RewardContent":""},
      {"ID":2,"Type":9,"Level":2,"Number":5,"Target":0,"RewardContent":""},
      {"ID":3,"Type":8,"Level":1,"Number":10,"Target":0,"RewardContent":""}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    device_clock::Set(DateTime(2026, 7, 1, 8, 0, 0));
  }
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    holder->AddComponent<TaskLibraryManage>();
    tasks_ = holder->AddComponent<TaskDataManage>();
    achievements_ = holder->AddComponent<AchievementManager>();
    holder->AddComponent<PlayerDataManage>();
    StepFrames();
  }
  Ref<TaskDataManage> tasks_;
  Ref<AchievementManager> achievements_;
};

TEST_F(TasksAndAchievementsTest, TheDayDrawsFiveTasksThePlayerMayDo) {
  Launch();
  std::vector<int> ids;
  for (const TaskSaveData& task : tasks_->_save_data) ids.push_back(task._task_id);
  std::sort(ids.begin(), ids.end());
  EXPECT_THAT(ids, ::testing::ElementsAre(101, 102, 103, 104, 105));
  Restart();
  Launch();
  EXPECT_EQ(tasks_->_save_data.size(), 5u);
}

TEST_F(TasksAndAchievementsTest, ProgressCompletesTasksAndCountsThemInTurn) {
  Launch();
  StepSeconds(11);
  // Returns a copy looked up afresh on each call, so it shows the state at that moment. The id
  // must be in the list, since the search result is dereferenced unchecked; the five drawable ids
  // are.
  const auto task = [&](int id) {
    return *std::find_if(tasks_->_save_data.begin(), tasks_->_save_data.end(),
                         [&](const TaskSaveData& t) { return t._task_id == id; });
  };
  EXPECT_TRUE(task(101)._is_complete) << "online time comes from the profile";
  EXPECT_TRUE(task(103)._is_complete) << "a completed task counts as a task completed";
  tasks_->CompleteTask(TaskType::Kill_Normal_Monster, 2, 0, true);
  EXPECT_FALSE(task(102)._is_complete);
  // Task 102 has target 0, so an amount reported for target 7 does not count. If it did, 2 and 2
  // would pass the 3 needed; instead the next single kill takes 2 to 3.
  tasks_->CompleteTask(TaskType::Kill_Normal_Monster, 2, 7, true);
  EXPECT_FALSE(task(102)._is_complete) << "another target";
  tasks_->CompleteTask(TaskType::Kill_Normal_Monster, 1, 0, true);
  EXPECT_TRUE(task(102)._is_complete);
  const AchievementSave* line = achievements_->GetLine(AchievementType::Task_Complete, 0);
  ASSERT_NE(line, nullptr);
  // Tasks 101, 103 and 102 have been completed, and 103 counts here although it was itself
  // completed by counting 101.
  EXPECT_EQ(line->_number, 3);
  EXPECT_TRUE(line->_is_complete);
}

TEST_F(TasksAndAchievementsTest, BestKindsTakeTheAmountAndOthersAddIt) {
  Launch();
  achievements_->CompleteAchievementByType(AchievementType::Survive_level, 8, 0, true);
  achievements_->CompleteAchievementByType(AchievementType::Survive_level, 6, 0, true);
  // The newest amount replaces the old one even when it is lower: 8 and then 6 leave 6. Adding
  // would give 14 and complete the line, which needs 10.
  EXPECT_EQ(achievements_->GetLine(AchievementType::Survive_level, 0)->_number, 6);
  EXPECT_FALSE(achievements_->GetLine(AchievementType::Survive_level, 0)->_is_complete);
  achievements_->CompleteAchievementByType(AchievementType::Survive_level, 12, 0, true);
  EXPECT_TRUE(achievements_->GetLine(AchievementType::Survive_level, 0)->_is_complete);
  achievements_->CompleteAchievementByType(AchievementType::Look_AD, 1, 0, true);  // no line
  Restart();
  Launch();
  EXPECT_EQ(achievements_->GetLine(AchievementType::Survive_level, 0)->_number, 12);
  // With true, SaveData starts the lines over, so the 12 that survived the restart becomes 0.
  achievements_->SaveData(true);
  EXPECT_EQ(achievements_->GetLine(AchievementType::Survive_level, 0)->_number, 0);
}

}  // namespace
}  // namespace muster
