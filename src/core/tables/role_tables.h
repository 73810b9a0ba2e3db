#pragma once

#include <map>
#include <tuple>

#include "core/tables/sub_records.h"
#include "core/tables/table.h"
#include "engine/scene/service.h"

namespace muster {

/// A role at one rank and level: its stats, and the cost of the next step.
struct RolesStruct {
  static constexpr std::string_view kTable = "role";

  int ID = 0;
  RoleType Type{};
  int Rank = 0;
  int Level = 0;
  int Max_Level = 0;
  int Weapon_Level = 0;
  std::string Common_Eq;
  std::vector<int> _common_eq_list;
  int Skill_Eq = 0;
  int64_t HP = 0;
  int64_t Attack = 0;
  /// Seconds between two attacks.
  float Attack_Rate = 0;
  float Move_Speed = 0;
  float Attack_Distance = 0;
  int Shot = 0;
  int Penetrated = 0;
  float Repel = 0;
  float Boom = 0;
  int Shot_Angle = 0;
  int Row_Number = 0;
  int Recovery_Pro = 0;
  int PieceNumber = 0;
  int DiamondNumber = 0;
  int64_t GoldNumber = 0;
  /// 0 unlocks at the user level `Unlook_Level`; 1 is hidden until it is bought.
  int Unlook_Type = 0;
  int Unlook_Level = 0;
  int Rarity = 0;
  Role_UP_Type LevelState{};
  int TacticalGuide = 0;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// What a skill level adds to a role's built-in skill values. Each role reads them its own way.
struct RoleSkillStruct {
  static constexpr std::string_view kTable = "role_skill";

  int ID = 0;
  RoleType Role_Type{};
  int Level = 0;
  float Attack = 0;
  float Defense = 0;
  float Speed = 0;
  float Rate = 0;
  float Time = 0;
  float Range = 0;
  float CD = 0;
  int Number = 0;

  void Fields(FieldList& field);
};

/// One piece of equipment.
struct RoleEqStruct {
  static constexpr std::string_view kTable = "role_eq";

  int ID = 0;
  RoleType Role_Type{};
  RoleEqType Type{};
  EqAddType Add_Type{};
  /// The bonus in percent at level 1.
  int Number = 0;

  void Fields(FieldList& field);
};

/// The role table. A level below 1 counts as 1, and a miss answers a row of zeros.
class ReadRolesData : public Service<ReadRolesData> {
 public:
  ReadRolesData();

  /// Logs a miss.
  const RolesStruct& GetRoleDataByLevel(RoleType _type, int _level, int _rank) const;
  const RolesStruct& GetRoleDataByID(int _id) const;
  std::vector<RoleType> GetAllTypeRole() const;
  /// The kinds that this user level unlocks.
  std::vector<RoleType> GetUserUpRoleByLevel(int _level) const;
  /// The fragments that every step from this one on costs.
  int GetNeedFragmentByMax(RoleType _type, int _level, int _rank) const;
  bool GetIsSkillEq(int _eq_id) const;

  std::vector<RolesStruct> RolesDataList;

 private:
  /// Kind, rank and level to the row's place: battles look steps up on every hit.
  std::map<std::tuple<RoleType, int, int>, size_t> steps_;
};

/// The role skill table.
class ReadRoleSkillData : public Service<ReadRoleSkillData> {
 public:
  ReadRoleSkillData();

  /// A miss answers a row of zeros with the id -1.
  const RoleSkillStruct& GetDataByType(RoleType _type, int Level) const;

  std::vector<RoleSkillStruct> RoleSkillDataList;
};

/// The equipment table.
class ReadRoleEqData : public Service<ReadRoleEqData> {
 public:
  ReadRoleEqData();

  /// Throws when there is no such row.
  const RoleEqStruct& GetDataByID(int _id) const { return RoleEqDataList.at(_id); }

  RowsById<RoleEqStruct> RoleEqDataList;
};

}  // namespace muster
