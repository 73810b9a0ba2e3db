#pragma once

#include <map>
#include <vector>

#include "core/tables/enums.h"
#include "profile/save_store_base.h"

namespace muster {

/// One of today's daily tasks.
struct TaskSaveData {
  int _task_id = 0;
  TaskType _type{};
  int _target_id = 0;
  /// The amount needed, and the amount reached.
  int _target_number = 0;
  int _number = 0;
  bool _is_complete = false;
  bool _is_receive = false;

  void Fields(FieldList& field);
};

/// How long each task library has not been drawn; it weighs more with every day it loses.
struct TaskLibrarySave {
  std::map<int, int> _library_miss;

  void Fields(FieldList& field);
};

/// The misses of the task libraries, which the daily draw reads and writes.
class TaskLibraryManage : public SaveStore<TaskLibraryManage, TaskLibrarySave> {
 public:
  static constexpr std::string_view kSaveFile = "TaskLibraryManage.json";

  /// A library by its weight and its misses; it starts again, the others miss once more.
  int DrawLibrary();
};

/// Today's daily tasks: drawn at each new day, counted by what the player does.
class TaskDataManage : public SaveStore<TaskDataManage, std::vector<TaskSaveData>> {
 public:
  static constexpr std::string_view kSaveFile = "TaskDataManage.json";
  static constexpr int kTasksADay = 5;

  /// Adds to every open task of that kind and target; one that reaches its target completes,
  /// which counts a completed task in turn.
  void CompleteTask(TaskType type, int number, int target_id, bool is_save);
  /// Today's tasks anew from the task libraries. Saves.
  void UpdateByDay() override;
  /// New tasks in place of those not yet complete; complete ones stay to be claimed. Saves.
  void RefreshOpenTasks();

 protected:
  void OnNewPlayer() override { UpdateByDay(); }

 private:
  /// A task of the library that today has not got yet, nor `excluded` holds, and that the
  /// player's task level allows.
  int DrawTask(int library, const std::vector<int>& excluded) const;
  /// Draws until there are five tasks, or the libraries have nothing more to give.
  void FillTasks(const std::vector<int>& excluded);
};

}  // namespace muster
