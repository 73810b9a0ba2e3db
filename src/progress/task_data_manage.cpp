/*
 * Keeps the daily tasks by drawing in two weighted steps, first a library and then one of its
 * tasks, until the day's list is full or the draws run out. The new-day reset and the refresh both
 * go through FillTasks, and differ in what they drop and exclude first. Progress arrives through
 * CompleteTask, which passes completions on to the running battle, to tasks that count tasks, and
 * to the achievements.
 */
#include "progress/task_data_manage.h"

#include <algorithm>

#include "battle/flow/stage_data_manage.h"
#include "core/tables/progress_tables.h"
#include "menu/map/item_library_manage.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"

namespace muster {

REGISTER_COMPONENT(TaskDataManage);
REGISTER_COMPONENT(TaskLibraryManage);

void TaskSaveData::Fields(FieldList& field) {
  field("_task_id", _task_id)("_type", _type)("_target_id", _target_id)(
      "_target_number", _target_number)("_number", _number)("_is_complete", _is_complete)(
      "_is_receive", _is_receive);
}

void TaskLibrarySave::Fields(FieldList& field) { field("_library_miss", _library_miss); }

// A library's weight grows by Add_Weight per miss: with Weight 10, Add_Weight 5 and 3 misses it
// weighs 25. Returns 0, with no miss counted, when the pick yields nothing.
int TaskLibraryManage::DrawLibrary() {
  std::vector<int> ids;
  std::vector<int> weights;
  for (const TaskLibraryStruct& row : ReadTaskLibraryData::Instance().TaskDataList) {
    // The lookup inserts a zero for a library not seen before, so the update after the pick
    // reaches it too.
    const int misses = _save_data._library_miss[row.ID];
    ids.push_back(row.ID);
    weights.push_back(row.Weight + misses * row.Add_Weight);
  }
  const int taken = ItemLibraryManage::Pick(weights);
  if (taken < 0) return 0;
  const int id = ids[static_cast<size_t>(taken)];
  for (auto& [library, misses] : _save_data._library_miss) misses = library == id ? 0 : misses + 1;
  SaveData(false);
  return id;
}

int TaskDataManage::DrawTask(int library, const std::vector<int>& excluded) const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const int taskLevel = profile ? profile->_save_data._task_level : 1;
  const ReadTaskData& tasks = ReadTaskData::Instance();
  std::vector<int> ids;
  std::vector<int> weights;
  for (const TaskWeight& entry : ReadTaskLibraryData::Instance().GetDataByID(library)._task_list) {
    // Library entries without a row in the task table are passed over before their level is read.
    if (!tasks.TaskDataList.Find(entry._task_id)) continue;
    if (tasks.GetDataByID(entry._task_id).Level > taskLevel) continue;
    if (std::any_of(_save_data.begin(), _save_data.end(),
                    [&](const TaskSaveData& t) { return t._task_id == entry._task_id; })) {
      continue;
    }
    if (std::find(excluded.begin(), excluded.end(), entry._task_id) != excluded.end()) continue;
    ids.push_back(entry._task_id);
    weights.push_back(entry._weight);
  }
  const int taken = ItemLibraryManage::Pick(weights);
  // 0 means that no entry of this library qualified.
  return taken < 0 ? 0 : ids[static_cast<size_t>(taken)];
}

void TaskDataManage::UpdateByDay() {
  _save_data.clear();
  FillTasks({});
  SaveData(false);
}

void TaskDataManage::RefreshOpenTasks() {
  std::vector<int> replaced;
  // The ids must be gathered before the erase, which removes their only record here.
  for (const TaskSaveData& task : _save_data)
    if (!task._is_complete) replaced.push_back(task._task_id);
  std::erase_if(_save_data, [](const TaskSaveData& task) { return !task._is_complete; });
  FillTasks(replaced);
  // When the libraries hold nothing else, the old tasks come back rather than none.
  FillTasks({});
  SaveData(false);
}

void TaskDataManage::FillTasks(const std::vector<int>& excluded) {
  const Ref<TaskLibraryManage> libraries = TaskLibraryManage::Find();
  // A library may have nothing left to give: a few more draws, but never an endless loop.
  constexpr int kDrawsPerTask = 4;
  for (int draw = 0; libraries && draw < kTasksADay * kDrawsPerTask &&
                     static_cast<int>(_save_data.size()) < kTasksADay;
       ++draw) {
    const int library = libraries->DrawLibrary();
    if (library == 0) break;
    const int id = DrawTask(library, excluded);
    // The library has already had its misses reset, but another one may still have a task to give,
    // so the drawing goes on.
    if (id == 0) continue;
    const TaskStaticStruct& row = ReadTaskData::Instance().GetDataByID(id);
    TaskSaveData task;
    task._task_id = id;
    task._type = row.Type;
    task._target_id = row.TaskTarget;
    task._target_number = row.TaskNumber;
    _save_data.push_back(task);
  }
}

void TaskDataManage::CompleteTask(TaskType type, int number, int target_id, bool is_save) {
  int completed = 0;
  for (TaskSaveData& task : _save_data) {
    // Completed tasks stop counting, so each completes once; the target id must match exactly.
    if (task._is_complete || task._type != type || task._target_id != target_id) continue;
    task._number += number;
    if (task._number < task._target_number) continue;
    task._is_complete = true;
    ++completed;
    if (const Ref<StageDataManage> battle = StageDataManage::Find()) {
      battle->_stage_task_list.push_back(task._task_id);
    }
  }
  // With is_save false, the new progress stays in memory until a later save.
  if (is_save) SaveData(false);
  if (completed == 0) return;
  // Two tasks finished by one call add 2 to the tasks that count completions. The type check ends
  // the recursion, since finishing such a task does not count towards others of its kind.
  if (type != TaskType::Task_Complete) CompleteTask(TaskType::Task_Complete, completed, 0, is_save);
  if (const Ref<AchievementManager> achievements = AchievementManager::Find()) {
    achievements->CompleteAchievementByType(AchievementType::Task_Complete, completed, 0, is_save);
  }
}

}  // namespace muster
