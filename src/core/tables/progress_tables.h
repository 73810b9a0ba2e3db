#pragma once

#include "core/tables/sub_records.h"
#include "core/tables/table.h"
#include "engine/scene/service.h"

namespace muster {

/// One level of an achievement line; a line is one type with one target.
struct AchievementStruct {
  static constexpr std::string_view kTable = "AchievementData";

  int ID = 0;
  AchievementType Type{};
  int Level = 0;
  int Number = 0;
  int Target = 0;
  std::string RewardContent;
  /// Kinds: 1 experience, 2 gold, 3 diamonds, 4 shovels, 5 a chest id, 6 a role.
  std::vector<RewardData> _reward_list;
  int Icon = 0;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// A daily task.
struct TaskStaticStruct {
  static constexpr std::string_view kTable = "taskData";

  int ID = 0;
  TaskType Type{};
  int Rank = 0;
  /// It is not drawn while the player's task level is lower.
  int Level = 0;
  int TaskNumber = 0;
  int TaskTarget = 0;
  std::string RewardContent;
  /// Kinds: 1 experience, 2 gold, 3 diamonds, 4 shovels, 5 a chest id, 6 a role.
  std::vector<RewardData> _reward_list;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// A weighted list of daily tasks.
struct TaskLibraryStruct {
  static constexpr std::string_view kTable = "taskLibrary";

  int ID = 0;
  int Weight = 0;
  /// The weight it gains with every draw that it loses.
  int Add_Weight = 0;
  std::string Tasks;
  std::vector<TaskWeight> _task_list;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// One user level.
struct UserStruct {
  static constexpr std::string_view kTable = "userData";

  int ID = 0;
  int Level = 0;
  int MaxLevel = 0;
  /// The experience needed to leave it.
  int Exp = 0;
  std::string Reward;
  /// Kinds: 1 gold, 2 diamonds, 3 shovels, 4 a chest id, 5 a role, 6 equipment, 7 guides.
  std::vector<UserRewardData> _reward_list;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// The achievement table.
class ReadAchievementData : public Service<ReadAchievementData> {
 public:
  ReadAchievementData();

  /// Throws when there is no such row.
  const AchievementStruct& GetDataByID(int _id) const { return AchievementDataList.at(_id); }
  /// The first row of every line.
  std::vector<AchievementStruct> GetInitAchievement() const;
  /// Past the end of a line it answers a row of zeros with the id -1.
  const AchievementStruct& GetDataByLevel(AchievementType _type, int _level, int _target_id) const;

  RowsById<AchievementStruct> AchievementDataList;
};

/// The daily task table.
class ReadTaskData : public Service<ReadTaskData> {
 public:
  ReadTaskData();

  /// Throws when there is no such row.
  const TaskStaticStruct& GetDataByID(int _id) const { return TaskDataList.at(_id); }

  RowsById<TaskStaticStruct> TaskDataList;
};

/// The task library table. A miss answers a row of zeros.
class ReadTaskLibraryData : public Service<ReadTaskLibraryData> {
 public:
  ReadTaskLibraryData();

  const TaskLibraryStruct& GetDataByID(int _id) const;

  std::vector<TaskLibraryStruct> TaskDataList;
};

/// The user level table. A miss answers a row of zeros.
class ReadUserData : public Service<ReadUserData> {
 public:
  ReadUserData();

  const UserStruct& GetDataByLevel(int _level) const;

  std::vector<UserStruct> UserDataList;
};

}  // namespace muster
