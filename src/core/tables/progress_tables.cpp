/*
 * Names the columns of the achievement, task, task library and user level tables, unpacks their
 * reward and task lists, and answers lookups on the loaded rows. Each service loads its rows once,
 * in its constructor, and the lookups only read them. The text column stays in the row beside the
 * list unpacked from it.
 */
#include "core/tables/progress_tables.h"

#include <set>

namespace muster {

void AchievementStruct::Fields(FieldList& field) {
  field("ID", ID)("Type", Type)("Level", Level)("Number", Number)("Target", Target);
  field("RewardContent", RewardContent)("Icon", Icon);
}

void AchievementStruct::Unpack(const PackedRow& row) {
  // Skip drops an item with the wrong number of fields without an error, so the list can be
  // shorter than the text suggests; a field that is no integer still throws.
  _reward_list = row.Items<RewardData>("RewardContent", Malformed::Skip);
}

void TaskStaticStruct::Fields(FieldList& field) {
  field("ID", ID)("Type", Type)("Rank", Rank)("Level", Level)("TaskNumber", TaskNumber);
  field("TaskTarget", TaskTarget)("RewardContent", RewardContent);
}

void TaskStaticStruct::Unpack(const PackedRow& row) {
  _reward_list = row.Items<RewardData>("RewardContent", Malformed::Skip);
}

void TaskLibraryStruct::Fields(FieldList& field) {
  field("ID", ID)("Weight", Weight)("Add_Weight", Add_Weight)("Tasks", Tasks);
}

void TaskLibraryStruct::Unpack(const PackedRow& row) {
  _task_list = row.Items<TaskWeight>("Tasks", Malformed::Skip);
}

void UserStruct::Fields(FieldList& field) {
  field("ID", ID)("Level", Level)("MaxLevel", MaxLevel)("Exp", Exp)("Reward", Reward);
}

void UserStruct::Unpack(const PackedRow& row) {
  _reward_list = row.Items<UserRewardData>("Reward", Malformed::Skip);
}

ReadAchievementData::ReadAchievementData() { LoadTable(AchievementDataList); }

std::vector<AchievementStruct> ReadAchievementData::GetInitAchievement() const {
  std::set<std::pair<AchievementType, int>> lines;
  std::vector<AchievementStruct> firstRows;
  for (const AchievementStruct& row : AchievementDataList) {
    // emplace succeeds only for a pair not seen before, so table order decides which row opens a
    // line, not Level. A line's level 1 must therefore stand before its other levels.
    if (lines.emplace(row.Type, row.Target).second) firstRows.push_back(row);
  }
  return firstRows;
}

const AchievementStruct& ReadAchievementData::GetDataByLevel(AchievementType _type, int _level,
                                                             int _target_id) const {
  // The target is part of the key, because lines of the same type repeat the same levels for
  // different targets.
  return FirstRow<-1>(AchievementDataList, [&](const AchievementStruct& row) {
    return row.Type == _type && row.Level == _level && row.Target == _target_id;
  });
}

ReadTaskData::ReadTaskData() { LoadTable(TaskDataList); }

ReadTaskLibraryData::ReadTaskLibraryData() { LoadTable(TaskDataList); }

const TaskLibraryStruct& ReadTaskLibraryData::GetDataByID(int _id) const {
  return FirstRow(TaskDataList, [&](const TaskLibraryStruct& row) { return row.ID == _id; });
}

ReadUserData::ReadUserData() { LoadTable(UserDataList); }

const UserStruct& ReadUserData::GetDataByLevel(int _level) const {
  return FirstRow(UserDataList, [&](const UserStruct& row) { return row.Level == _level; });
}

}  // namespace muster
