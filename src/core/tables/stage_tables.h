#pragma once

#include "core/tables/sub_records.h"
#include "core/tables/table.h"
#include "engine/scene/service.h"

namespace muster {

/// The first stage of the first chapter, which the guide plays.
inline constexpr int kFirstStage = 1001;

/// One stage of a chapter map.
struct StageStaticStruct {
  static constexpr std::string_view kTable = "stageData";

  int ID = 0;
  std::string Position;
  /// Column and row on the map.
  std::vector<int> _position;
  /// Above 0 on a boss stage.
  int BOSS_Point = 0;
  /// The next stage of its boss line, or 0.
  int Next = 0;
  PlayType Play_Type{};
  PlayScene Play_Scene{};
  /// The look of its map tile.
  int Type = 0;
  /// Ten times the time of day, plus the weather.
  int Brightness = 0;
  /// The camera's yaw.
  int Degrees = 0;
  std::string Time;
  /// The waves; in an escape, the idle groups.
  std::vector<StageTime> _time_list;
  std::string Monster_Type;
  std::string Elite_Type;
  std::string BOSS_Type;
  /// The monster ids of each wave.
  std::vector<std::vector<int>> _monster_list;
  std::vector<std::vector<int>> _elite_list;
  std::vector<std::vector<int>> _boss_list;
  /// The names of an escape's start and exit.
  std::string Start_Index;
  std::string End_Index;
  int Pursuit_ID = 0;
  std::string Obstacle;
  std::string Normal_Point;
  std::string Move_Point;
  std::string Jump_Point;
  /// An escape's groups, numbered from 1.
  std::vector<int> _normal_point_list;
  std::vector<int> _move_point_list;
  std::vector<int> _jump_point_list;
  std::string Move_Time;
  std::string Jump_Time;
  std::vector<StageTime> _move_time_list;
  std::vector<StageTime> _jump_time_list;
  double HP_Multiple = 0;
  double Attack_Multiple = 0;
  /// The combat power above which the stage is rated easy.
  int64_t Difficulty_Number = 0;
  int Task_Level = 0;
  /// Seconds between two spawns.
  float Create_Time = 0;
  std::string LandingPoint;
  std::string RewardPoint;
  std::string RewardList;
  std::vector<int> _landing_point_list;
  std::vector<int> _reward_point_list;
  std::vector<StageReward_Escape> _reward_list;
  /// The size of the squad to choose, or 0 when everybody fights.
  int Choice_Number = 0;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// One chapter of the campaign.
struct ChapterStruct {
  static constexpr std::string_view kTable = "ChapterData";

  int ID = 0;
  int Icon = 0;
  std::string Stage_List;
  /// The first is the entry.
  std::vector<int> _stage_list;
  /// Passing this stage passes the chapter.
  int Pass_Stage = 0;
  std::string Reward;
  /// Kind 1 is experience.
  std::vector<RewardData> _reward_list;
  /// 0 normal, 1 hard.
  int type = 0;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// The three weighted monster lists of a survival or cavern row.
struct WeightedMonsterLists {
  std::string Monster_Type;
  std::string Elite_Type;
  std::string BOSS_Type;
  std::vector<WeightedMonster> _monster_list;
  std::vector<WeightedMonster> _elite_list;
  std::vector<WeightedMonster> _boss_list;

  void UnpackMonsters(const PackedRow& row);
};

/// A range of levels of one survival chapter.
struct SurviveStageStruct : WeightedMonsterLists {
  static constexpr std::string_view kTable = "SurviveStageData";

  int ID = 0;
  int Chapter = 0;
  std::string Level;
  int _min_level = 0;
  int _max_level = 0;
  int Type = 0;
  int Brightness = 0;
  int Degrees = 0;
  std::string Time;
  std::vector<SurviveTime> _survive_time;
  float Create_Time = 0;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// One level of one cavern difficulty.
struct CavernStageStruct : WeightedMonsterLists {
  static constexpr std::string_view kTable = "CavernStageData";

  int ID = 0;
  int Difficulty = 0;
  int Level = 0;
  /// The arena, a PlayScene.
  int Type = 0;
  int Brightness = 0;
  int Degrees = 0;
  std::string Time;
  std::vector<StageTime> _time_list;
  float Attack_Multiple = 0;
  float Hp_Multiple = 0;
  float Create_Time = 0;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// The stage table.
class ReadStageStaticData : public Service<ReadStageStaticData> {
 public:
  ReadStageStaticData();

  /// Throws when there is no such row.
  const StageStaticStruct& GetDataByID(int _id) const { return StageDataList.at(_id); }
  bool IsHaveByID(int _id) const { return StageDataList.contains(_id); }

  RowsById<StageStaticStruct> StageDataList;
};

/// The chapter table.
class ReadChapterData : public Service<ReadChapterData> {
 public:
  ReadChapterData();

  /// Throws when there is no such row.
  const ChapterStruct& GetDataByID(int _id) const { return ChapterDataList.at(_id); }

  RowsById<ChapterStruct> ChapterDataList;
};

/// The survival table. A miss answers a row of zeros.
class ReadSurviveStageData : public Service<ReadSurviveStageData> {
 public:
  ReadSurviveStageData();

  const SurviveStageStruct& GetDataByLevel(int _chapter, int _level) const;

  std::vector<SurviveStageStruct> StageDataList;
};

/// The cavern table. A miss answers a row of zeros.
class ReadCavernStageData : public Service<ReadCavernStageData> {
 public:
  ReadCavernStageData();

  const CavernStageStruct& GetDataByLevel(int _difficulty, int _level) const;
  const CavernStageStruct& GetDataByLevelId(int idStage) const;

  std::vector<CavernStageStruct> StageDataList;
};

}  // namespace muster
