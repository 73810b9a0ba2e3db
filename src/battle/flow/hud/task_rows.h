#pragma once

#include <string_view>
#include <vector>

#include "core/tables/enums.h"
#include "engine/scene/ref.h"

namespace muster {

class Object;

/// One daily task as the pause panel and the result screen list it.
struct TaskStruct {
  int taskID = 0;
  int taskTarget = 0;
  int taskNow = 0;
  TaskType _type{};
  /// Completed during this battle: the row wears the "new" mark.
  bool is_fighting_complete = false;
  Ref<Object> task_obj;

  bool complete() const { return taskNow >= taskTarget; }
};

/// Today's tasks from the task store, in its order, each marked when this battle completed it.
std::vector<TaskStruct> TodaysTasks();

/// The order the rows show: the completed tasks first, then the open ones, each in store order.
/// Timed tasks read 1/1 when done and 0/1 when not.
std::vector<TaskStruct> InRowOrder(const std::vector<TaskStruct>& tasks);

/// Fills a row: name and progress in grey and red while open, all in `doneColour` once done, the
/// ellipsis when the name does not fit, the "new" mark; the tick shows only with `showTick`.
void SetTaskRow(Object& row, const TaskStruct& task, std::string_view doneColour, bool showTick);

}  // namespace muster
