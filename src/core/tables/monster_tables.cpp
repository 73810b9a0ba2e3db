/*
 * Loads the monster and boss skill tables by id and builds the resource paths of monster prefabs.
 * A monster lookup always answers with a real row or throws, so callers need no null check.
 */
#include "core/tables/monster_tables.h"

#include <fmt/format.h>

namespace muster {

// Elite with key 3 gives "Prefab/Monster/Elite/Elite_3". Normal monsters, and any value outside
// the enumeration, have no folder of their own.
std::string MonsterTemplatePath(MonsterType type, int key) {
  switch (type) {
    case MonsterType::Elite:
      return fmt::format("Prefab/Monster/Elite/Elite_{}", key);
    case MonsterType::Boss:
      return fmt::format("Prefab/Monster/Boss/Boss_{}", key);
    default:
      return fmt::format("Prefab/Monster/Monster_{}", key);
  }
}

void MosterBaseAttribute::Fields(FieldList& field) {
  field("ID", ID)("Key", Key)("Type", Type)("Attack", Attack)("HP", HP)("Speed", Speed);
  field("Run_Speed", Run_Speed)("Attack_Rate", Attack_Rate)("Size", Size);
  field("Attack_Range", Attack_Range)("Hit_Range", Hit_Range)("Run_Range", Run_Range);
  field("Drop_Pro", Drop_Pro)("Reward", Reward)("Skill_Type", Skill_Type)("Skill_ID", Skill_ID);
  field("Skin", Skin);
}

void MosterBaseAttribute::Unpack(const PackedRow& row) {
  _reward_list = row.Items<MonsterDrop>("Reward", Malformed::Skip);
  _skill_type_list = row.Ints("Skill_Type");
  AllowLoadSkillID = row.Ints("Skill_ID");
  // A 0 stands for no entry, so a cell of just "0" ends as an empty list. The two lists are
  // cleaned separately, so positions in one need not match the other.
  std::erase(_skill_type_list, 0);
  std::erase(AllowLoadSkillID, 0);
}

void BossSkillAttribute::Fields(FieldList& field) {
  field("ID", ID)("Type", Type)("HP_Pro", HP_Pro)("Attack", Attack)("Attack_Dis", Attack_Dis);
  field("Attack_Range", Attack_Range)("Attack_Width", Attack_Width)("Duration", Duration);
  field("CD_Time", CD_Time);
}

ReadMonsterTable::ReadMonsterTable() { LoadTable(AllMonsterDataDic); }

// An unknown id is logged and answered with the fallback row, which the table must therefore
// contain: at throws without it.
const MosterBaseAttribute& ReadMonsterTable::GetDataByID(int _id) const {
  if (const MosterBaseAttribute* row = AllMonsterDataDic.Find(_id)) return *row;
  LogError("怪物ID错误{}", _id);
  return AllMonsterDataDic.at(kFallbackId);
}

ReadBossSkillTable::ReadBossSkillTable() { LoadTable(AllBossSkillDataDic); }

}  // namespace muster
