/*
 * Checks the order of the battle's task rows and how one row is filled in. InRowOrder sorts the
 * tasks and reduces timed ones to a count of one; SetTaskRow then writes a single task into a row
 * made from the prefab.
 */
#include "battle/flow/hud/task_rows.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace muster {
namespace {

TaskStruct Task(int id, int now, int target, TaskType type = TaskType::Kill_Normal_Monster) {
  TaskStruct task;
  task.taskID = id;
  task.taskNow = now;
  task.taskTarget = target;
  task._type = type;
  return task;
}

TEST(TaskRowOrder, CompletedTasksComeFirstAndTimedOnesCountToOne) {
  // Finished tasks move to the front, and within each group the given order stays: 2 and 4, then 1
  // and 3. Timed tasks become all or nothing, so 120 of 300 reads 0 of 1 and 300 of 300 reads 1 of
  // 1.
  const std::vector<TaskStruct> rows =
      InRowOrder({Task(1, 2, 10), Task(2, 10, 10), Task(3, 120, 300, TaskType::Online_Time),
                  Task(4, 300, 300, TaskType::Life_Time)});
  std::vector<std::tuple<int, int, int>> shown;
  for (const TaskStruct& row : rows) shown.emplace_back(row.taskID, row.taskNow, row.taskTarget);
  EXPECT_EQ(shown, (std::vector<std::tuple<int, int, int>>{
                       {2, 10, 10}, {4, 1, 1}, {1, 2, 10}, {3, 0, 1}}));
}

class TaskRowTest : public EngineTest {
 protected:
  TaskRowTest() : row_(Instantiate("UIPrefab/Gaming/TaskRow")) {}
  bool Shown(std::string_view child) const { return row_->Child(child).active_self(); }
  std::string TextOf(std::string_view child) const { return row_->Require<Text>(child).text(); }

  Ref<Object> row_;
};

TEST_F(TaskRowTest, AnOpenTaskShowsItsShortfallInRed) {
  SetTaskRow(*row_, Task(1, 2, 10), "61CC17", true);
  // Only the count reached is red; the target keeps the row's pale colour.
  EXPECT_EQ(TextOf("任务完成进度"), "<color=#E0E2DA>[<color=#FF312D>2</color>/10]</color>");
  EXPECT_TRUE(TextOf("任务名遮罩/任务名").starts_with("<color=#E0E2DA>"));
  EXPECT_TRUE(Shown("任务完成进度"));
  EXPECT_FALSE(Shown("勾勾"));
  EXPECT_FALSE(Shown("new"));
}

TEST_F(TaskRowTest, ADoneTaskShowsATickAndTheMarkWhenThisBattleDidIt) {
  TaskStruct task = Task(1, 10, 10);
  // This flag brings up the new mark; the tick follows from the count having reached its target.
  task.is_fighting_complete = true;
  SetTaskRow(*row_, task, "61CC17", true);
  EXPECT_TRUE(TextOf("任务名遮罩/任务名").starts_with("<color=#61CC17>"));
  EXPECT_FALSE(Shown("任务完成进度"));
  EXPECT_TRUE(Shown("勾勾"));
  EXPECT_TRUE(Shown("new"));
  // The result screen brings its ticks in one by one.
  SetTaskRow(*row_, task, "76D94A", false);
  EXPECT_FALSE(Shown("勾勾"));
}

}  // namespace
}  // namespace muster
