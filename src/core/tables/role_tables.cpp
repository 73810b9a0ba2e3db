/*
 * Loads the role, role skill and equipment tables and answers questions about them. Role rows are
 * kept in table order, with an index from kind, rank and level to a row's place for the frequent
 * lookup; the other role queries walk the rows. A role has one row for each step, so queries that
 * list kinds go through KindsWhere to name each only once.
 */
#include "core/tables/role_tables.h"

namespace muster {
namespace {

/// Each kind once, in the order of its first matching row.
std::vector<RoleType> KindsWhere(const std::vector<RolesStruct>& rows, const auto& matches) {
  std::vector<RoleType> kinds;
  for (const RolesStruct& row : rows) {
    if (matches(row) && std::ranges::find(kinds, row.Type) == kinds.end())
      kinds.push_back(row.Type);
  }
  return kinds;
}

}  // namespace

void RolesStruct::Fields(FieldList& field) {
  field("ID", ID)("Type", Type)("Rank", Rank)("Level", Level)("Max_Level", Max_Level);
  field("Weapon_Level", Weapon_Level)("Common_Eq", Common_Eq)("Skill_Eq", Skill_Eq)("HP", HP);
  field("Attack", Attack)("Attack_Rate", Attack_Rate)("Move_Speed", Move_Speed);
  field("Attack_Distance", Attack_Distance)("Shot", Shot)("Penetrated", Penetrated)("Repel", Repel);
  field("Boom", Boom)("Shot_Angle", Shot_Angle)("Row_Number", Row_Number);
  field("Recovery_Pro", Recovery_Pro)("PieceNumber", PieceNumber)("DiamondNumber", DiamondNumber);
  field("GoldNumber", GoldNumber)("Unlook_Type", Unlook_Type)("Unlook_Level", Unlook_Level);
  field("Rarity", Rarity)("LevelState", LevelState)("TacticalGuide", TacticalGuide);
}

void RolesStruct::Unpack(const PackedRow& row) { _common_eq_list = row.Ints("Common_Eq"); }

void RoleSkillStruct::Fields(FieldList& field) {
  field("ID", ID)("Role_Type", Role_Type)("Level", Level)("Attack", Attack)("Defense", Defense);
  field("Speed", Speed)("Rate", Rate)("Time", Time)("Range", Range)("CD", CD)("Number", Number);
}

void RoleEqStruct::Fields(FieldList& field) {
  field("ID", ID)("Role_Type", Role_Type)("Type", Type)("Add_Type", Add_Type)("Number", Number);
}

ReadRolesData::ReadRolesData() {
  LoadTable(RolesDataList, Nulls::Skip);
  for (size_t place = 0; place < RolesDataList.size(); ++place) {
    const RolesStruct& row = RolesDataList[place];
    // The index stores places in RolesDataList, so it is built after loading and holds only while
    // the rows keep their order. emplace keeps the first row if a step occurs twice.
    steps_.emplace(std::tuple(row.Type, row.Rank, row.Level), place);
  }
}

const RolesStruct& ReadRolesData::GetRoleDataByLevel(RoleType _type, int _level, int _rank) const {
  // A role at level 0 gets the numbers of level 1; the rank is taken as it is.
  const int level = std::max(_level, 1);
  const auto step = steps_.find({_type, _rank, level});
  if (step != steps_.end()) return RolesDataList[step->second];
  LogError("错误角色数据:{}-{}-{}", NameOf(_type), level, _rank);
  return EmptyRow<RolesStruct>();
}

const RolesStruct& ReadRolesData::GetRoleDataByID(int _id) const {
  return FirstRow(RolesDataList, [&](const RolesStruct& row) { return row.ID == _id; });
}

std::vector<RoleType> ReadRolesData::GetAllTypeRole() const {
  return KindsWhere(RolesDataList, [](const RolesStruct&) { return true; });
}

std::vector<RoleType> ReadRolesData::GetUserUpRoleByLevel(int _level) const {
  return KindsWhere(RolesDataList, [&](const RolesStruct& row) {
    return row.Unlook_Type == 0 && row.Unlook_Level == _level;
  });
}

int ReadRolesData::GetNeedFragmentByMax(RoleType _type, int _level, int _rank) const {
  const std::pair from(_rank, std::max(_level, 1));
  int fragments = 0;
  for (const RolesStruct& row : RolesDataList) {
    // Pairs compare by rank first, then level. From rank 1 level 50, the rows for rank 1 level 50
    // and rank 2 level 1 count, but rank 1 level 49 does not.
    if (row.Type == _type && std::pair(row.Rank, row.Level) >= from) fragments += row.PieceNumber;
  }
  return fragments;
}

bool ReadRolesData::GetIsSkillEq(int _eq_id) const {
  return std::ranges::any_of(RolesDataList,
                             [&](const RolesStruct& row) { return row.Skill_Eq == _eq_id; });
}

ReadRoleSkillData::ReadRoleSkillData() { LoadTable(RoleSkillDataList); }

const RoleSkillStruct& ReadRoleSkillData::GetDataByType(RoleType _type, int Level) const {
  // The -1 lets callers tell a miss from a real row by its ID, as CheckRoles does.
  return FirstRow<-1>(RoleSkillDataList, [&](const RoleSkillStruct& row) {
    return row.Role_Type == _type && row.Level == Level;
  });
}

ReadRoleEqData::ReadRoleEqData() { LoadTable(RoleEqDataList); }

}  // namespace muster
