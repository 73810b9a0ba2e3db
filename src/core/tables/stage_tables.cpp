/*
 * Loads the stage, chapter, survival and cavern tables and finds the survival or cavern row that
 * fits a level. Each reader's constructor hands its list to LoadTable, which fills a row through
 * Fields, then runs Unpack to turn packed strings into lists, then appends the row. An Error
 * thrown on the way ends that table's loading, and the rows before it stay.
 */
#include "core/tables/stage_tables.h"

namespace muster {

void StageStaticStruct::Fields(FieldList& field) {
  field("ID", ID)("Position", Position)("BOSS_Point", BOSS_Point)("Next", Next);
  field("Play_Type", Play_Type)("Play_Scene", Play_Scene)("Type", Type)("Brightness", Brightness);
  field("Degrees", Degrees)("Time", Time)("Monster_Type", Monster_Type)("Elite_Type", Elite_Type);
  field("BOSS_Type", BOSS_Type)("Start_Index", Start_Index)("End_Index", End_Index);
  field("Pursuit_ID", Pursuit_ID)("Obstacle", Obstacle)("Normal_Point", Normal_Point);
  field("Move_Point", Move_Point)("Jump_Point", Jump_Point)("Move_Time", Move_Time);
  field("Jump_Time", Jump_Time)("HP_Multiple", HP_Multiple)("Attack_Multiple", Attack_Multiple);
  field("Difficulty_Number", Difficulty_Number)("Task_Level", Task_Level);
  field("Create_Time", Create_Time)("LandingPoint", LandingPoint)("RewardPoint", RewardPoint);
  field("RewardList", RewardList)("Choice_Number", Choice_Number);
}

// Reads the packed columns from the JSON row by name, not from the strings that Fields stored, so
// a renamed column must change in both methods. The lists are made once, here; a later change to a
// string does not reach them.
void StageStaticStruct::Unpack(const PackedRow& row) {
  _position = row.Ints("Position");
  _time_list = row.Items<StageTime>("Time", Malformed::Zero);
  _monster_list = row.Groups("Monster_Type");
  _elite_list = row.Groups("Elite_Type");
  _boss_list = row.Groups("BOSS_Type");
  _normal_point_list = row.Ints("Normal_Point");
  _move_point_list = row.Ints("Move_Point");
  _jump_point_list = row.Ints("Jump_Point");
  _move_time_list = row.Items<StageTime>("Move_Time", Malformed::Zero);
  _jump_time_list = row.Items<StageTime>("Jump_Time", Malformed::Zero);
  _landing_point_list = row.Ints("LandingPoint");
  _reward_point_list = row.Ints("RewardPoint");
  _reward_list = row.Items<StageReward_Escape>("RewardList", Malformed::Zero);
}

void ChapterStruct::Fields(FieldList& field) {
  field("ID", ID)("Icon", Icon)("Stage_List", Stage_List)("Pass_Stage", Pass_Stage);
  field("Reward", Reward)("type", type);
}

void ChapterStruct::Unpack(const PackedRow& row) {
  _stage_list = row.Ints("Stage_List");
  _reward_list = row.Items<RewardData>("Reward", Malformed::Skip);
}

// LoadTable calls only the row type's own Unpack, so a row that derives from this must call
// UnpackMonsters there, or its three lists stay empty.
void WeightedMonsterLists::UnpackMonsters(const PackedRow& row) {
  _monster_list = row.Items<WeightedMonster>("Monster_Type", Malformed::Zero);
  _elite_list = row.Items<WeightedMonster>("Elite_Type", Malformed::Zero);
  _boss_list = row.Items<WeightedMonster>("BOSS_Type", Malformed::Zero);
}

// The base has no Fields of its own, so its three monster strings are listed here with the rest.
void SurviveStageStruct::Fields(FieldList& field) {
  field("ID", ID)("Chapter", Chapter)("Level", Level)("Type", Type)("Brightness", Brightness);
  field("Degrees", Degrees)("Time", Time)("Monster_Type", Monster_Type)("Elite_Type", Elite_Type);
  field("BOSS_Type", BOSS_Type)("Create_Time", Create_Time);
}

void SurviveStageStruct::Unpack(const PackedRow& row) {
  const auto ranges = row.Groups("Level", 2, Malformed::Skip);
  // Guards the reads of ranges[0] below, since malformed groups are skipped and may leave nothing.
  if (ranges.empty()) throw Error("Level: \"{}\" is not a range", Level);
  // Only the first group counts: 11 and 20 give the levels 11 to 20, both included.
  _min_level = ranges[0][0];
  _max_level = ranges[0][1];
  _survive_time = row.Items<SurviveTime>("Time", Malformed::Zero);
  UnpackMonsters(row);
}

void CavernStageStruct::Fields(FieldList& field) {
  field("ID", ID)("Difficulty", Difficulty)("Level", Level)("Type", Type)("Brightness", Brightness);
  field("Degrees", Degrees)("Time", Time)("Monster_Type", Monster_Type)("Elite_Type", Elite_Type);
  // This column is spelled Hp_Multiple, but HP_Multiple in the stage table.
  field("BOSS_Type", BOSS_Type)("Attack_Multiple", Attack_Multiple)("Hp_Multiple", Hp_Multiple);
  field("Create_Time", Create_Time);
}

void CavernStageStruct::Unpack(const PackedRow& row) {
  _time_list = row.Items<StageTime>("Time", Malformed::Zero);
  UnpackMonsters(row);
}

// The list is a RowsById, so a repeated ID throws during loading and ends it at that row.
ReadStageStaticData::ReadStageStaticData() { LoadTable(StageDataList); }

ReadChapterData::ReadChapterData() { LoadTable(ChapterDataList); }

ReadSurviveStageData::ReadSurviveStageData() { LoadTable(StageDataList); }

// Both ends of the range belong to it, and where ranges overlap the earlier row wins. The answer
// refers into StageDataList, so it must not outlive a change to that list.
const SurviveStageStruct& ReadSurviveStageData::GetDataByLevel(int _chapter, int _level) const {
  return FirstRow(StageDataList, [&](const SurviveStageStruct& row) {
    return row.Chapter == _chapter && row._min_level <= _level && _level <= row._max_level;
  });
}

ReadCavernStageData::ReadCavernStageData() { LoadTable(StageDataList); }

const CavernStageStruct& ReadCavernStageData::GetDataByLevel(int _difficulty, int _level) const {
  return FirstRow(StageDataList, [&](const CavernStageStruct& row) {
    return row.Difficulty == _difficulty && row.Level == _level;
  });
}

// A miss has the ID 0, which tells it from a match for any other idStage.
const CavernStageStruct& ReadCavernStageData::GetDataByLevelId(int idStage) const {
  return FirstRow(StageDataList, [&](const CavernStageStruct& row) { return row.ID == idStage; });
}

}  // namespace muster
