/*
 * Turns the saved daily tasks into rows of text. TodaysTasks copies the store into TaskStructs,
 * InRowOrder returns a sorted copy of them, and SetTaskRow writes one into the children of a row
 * object, found by their paths. Whether a task is done is worked out from taskNow and taskTarget
 * at each step and not stored.
 */
#include "battle/flow/hud/task_rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/stage_data_manage.h"
#include "core/text/text_table.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/text.h"
#include "progress/task_data_manage.h"

namespace muster {

namespace {

constexpr std::string_view kOpenColour = "E0E2DA";
constexpr std::string_view kShortColour = "FF312D";
/// A name this wide or wider is cut short with an ellipsis.
constexpr float kNameRoom = 328;
constexpr Color kDoneEllipsis{0.38f, 0.8f, 0.09f, 1};

bool Timed(TaskType type) { return type == TaskType::Online_Time || type == TaskType::Life_Time; }

void Show(Object& row, std::string_view child, bool shown) {
  if (const Ref<Object> part = row.Find(child)) part->SetActive(shown);
}

}  // namespace

std::vector<TaskStruct> TodaysTasks() {
  std::vector<TaskStruct> tasks;
  const Ref<TaskDataManage> store = TaskDataManage::Find();
  if (!store) return tasks;
  const Ref<StageDataManage> stage = StageDataManage::Find();
  for (const TaskSaveData& saved : store->_save_data) {
    TaskStruct task;
    task.taskID = saved._task_id;
    task.taskNow = saved._number;
    task.taskTarget = saved._target_number;
    task._type = saved._type;
    // Without a stage controller no task is marked as completed in this battle.
    task.is_fighting_complete =
        stage &&
        std::ranges::find(stage->_stage_task_list, saved._task_id) != stage->_stage_task_list.end();
    tasks.push_back(task);
  }
  return tasks;
}

std::vector<TaskStruct> InRowOrder(const std::vector<TaskStruct>& tasks) {
  std::vector<TaskStruct> rows;
  // One pass for the done tasks and one for the open ones, which keeps the store order within both
  // groups.
  for (const bool done : {true, false}) {
    for (TaskStruct task : tasks) {
      if (task.complete() != done) continue;
      // The numbers change in the copy and after the test above, and they keep its outcome: 1/1
      // still counts as complete and 0/1 as open. A timed task at 300 of 600 thus reads 0/1.
      if (Timed(task._type)) {
        task.taskNow = done ? 1 : 0;
        task.taskTarget = 1;
      }
      rows.push_back(task);
    }
  }
  return rows;
}

void SetTaskRow(Object& row, const TaskStruct& task, std::string_view doneColour, bool showTick) {
  const std::string name =
      ReadTextConfig::Instance().GetText("任务描述", fmt::format("任务{}描述", task.taskID));
  Text& nameText = row.Require<Text>("任务名遮罩/任务名");
  Text& progress = row.Require<Text>("任务完成进度");
  const bool done = task.complete();
  if (done) {
    nameText.SetText(fmt::format("<color=#{}>{}</color>", doneColour, name));
    progress.SetText(
        fmt::format("<color=#{}>[{}/{}]</color>", doneColour, task.taskNow, task.taskTarget));
  } else {
    nameText.SetText(fmt::format("<color=#{}>{}</color>", kOpenColour, name));
    progress.SetText(fmt::format("<color=#{}>[<color=#{}>{}</color>/{}]</color>", kOpenColour,
                                 kShortColour, task.taskNow, task.taskTarget));
  }
  progress.object().SetActive(!done);
  Show(row, "勾勾", done && showTick);
  // Measured after the text is set, since the width depends on it. A name exactly 328 wide already
  // counts as cut.
  const bool cut = nameText.preferred_width() >= kNameRoom;
  Show(row, "三个点", cut);
  if (cut && done) {
    if (const Ref<Text> dots = row.Find("三个点")->GetComponent<Text>())
      dots->SetColor(kDoneEllipsis);
  }
  Show(row, "new", task.is_fighting_complete);
}

}  // namespace muster
