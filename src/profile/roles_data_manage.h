#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/tables/enums.h"
#include "core/tables/role_tables.h"
#include "profile/save_store_base.h"

namespace muster {

/// The saved progress with one role kind. Level 0 is locked.
struct RolesDataSave {
  RoleType _role_type{};
  int _role_rank = 0;
  int _role_level = 0;
  int _role_fragment = 0;
  /// Equipment ids in the order first received.
  std::vector<int> _role_eq;
  /// Equipment id to its level, 1 to 20.
  std::map<int, int> _role_eq_level;

  void Fields(FieldList& field);
};

/// The progress with each of the role kinds, and what the game needs around it: the stats a role
/// fights with, combat power, level-ups and rank-ups, skill values and who takes part in a battle.
class RolesDataManage : public SaveStore<RolesDataManage, std::vector<RolesDataSave>> {
 public:
  static constexpr std::string_view kSaveFile = "RolesDataManage.json";
  static constexpr int kMaxEqLevel = 20;

  /// Loads the file; with `bReset`, a new player's roles instead.
  void LoadingData(bool bReset);
  using SaveStore::LoadingData;
  /// A literal would take the flag: pass a cloud text as a string_view.
  void LoadingData(const char*) = delete;

  // Queries.
  RolesDataSave* GetRoleDataByType(RoleType type);
  const RolesDataSave* GetRoleDataByType(RoleType type) const;
  bool IsRoleUnLock(RoleType type) const;
  bool IsRoleHide(RoleType type) const;
  const RolesStruct& GetRoleStaticData(RoleType type) const;
  bool IsRoleMaxLevel(RoleType type) const;
  bool IsRoleMaxFragment(RoleType type) const { return IsRoleMaxLevel(type); }
  bool IsEnoughGold(RoleType type) const;
  bool IsEnoughDiamond(RoleType type) const;
  bool IsEnoughFragment(RoleType type) const;
  bool IsEnoughTacticalGuide(RoleType type) const;
  /// The level (at least 1), the fragments held, and those that the level asks.
  std::vector<int> GetNeedFragment(RoleType type) const;
  /// What a level brings on the role's track: 1 the weapon's look, 2 HP, 3 combat power.
  std::map<int, int64_t> GetLevelDis(RoleType type, int level) const;
  /// The current step's row with every piece of owned equipment applied.
  RolesStruct GetRoleAddEqData(RoleType type) const;
  static float AttackComputing(RoleType type, const RolesStruct& data);
  /// The combat power of the squad that a battle would take.
  int64_t GetUnlockRoleNumber() const;
  /// The roles that fight; `used_type` 1 takes a stage's saved squad selection where it has one.
  std::vector<RoleType> GetUnlockRole(int used_type) const;
  /// Guard mode: the next role that may join at this layer, or `No_Role`.
  RoleType GetUnLockRoleButNotBattle(int currLayer, const std::vector<RoleType>& battled) const;
  /// Guard mode: the roster that starts at this layer.
  std::vector<RoleType> GetDefenseInitRole(int currLayer) const;
  bool IsRoleEqUnLock(int eq_id) const;
  /// Whether a further copy of the piece is of use.
  bool IsGetRoleEq(int eq_id) const;
  int GetEqLevel(int eq_id) const;
  /// The piece's bonus kind and its percent at that level, as the screens show it.
  std::vector<int> GetAddEqScale(int eq_id, int level) const;
  std::vector<EqSkillData> GetEqSkillByLevel(RoleType type, int level) const;
  std::vector<EqSkillData> GetEqSkillByRole(RoleType type, int level) const;
  static float GetFloatByDouble(float f);

  // Changes.
  void AddNewType(RoleType type);
  void UnlockRoleByType(RoleType type);
  /// Does not save: the caller does.
  void AddRoleRoleFragment(RoleType type, int n);
  /// 0 done, 1 gold short, 2 diamonds, 3 fragments, 4 tactical guides.
  int RoleLevelUp(RoleType type);
  int RoleRankUp(RoleType type);
  void UnlockEqByID(int eq_id);
  void InitRoleEq();

 protected:
  void OnNewPlayer() override;
  bool Repair() override;
  /// A cloud list gets the kinds it lacks, locked, and nothing else.
  void RepairRestored() override;

 private:
  int PayStep(RoleType type);
  void AddAllTypes();
};

}  // namespace muster
