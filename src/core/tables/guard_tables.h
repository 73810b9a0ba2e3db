#pragma once

#include "core/tables/sub_records.h"
#include "core/tables/table.h"
#include "engine/scene/service.h"

namespace muster {

/// The settings of the guard mode and its tower.
struct DefenseBaseProp {
  static constexpr std::string_view kTable = "DefenseBaseProp";

  /// The id of the cavern row that lists its monsters.
  int InitDifficulty = 0;
  /// Monsters grow by this factor with every layer.
  double RadioLayer = 0;
  double HpMax = 0;
  double ValueAttack = 0;
  double ScopeAttack = 0;
  double SpeedAttack = 0;
  int NumAttack = 0;
  int LayersSave = 0;
  int TimesUIStrengthShow = 0;
  std::string ArrayCostDiamond;
  /// One item for each paid entry of a day.
  std::vector<int> listDiamond;
  std::string ArrayUnLockRole;
  /// A layer, and the role kind that joins from it on.
  std::vector<TwoIntValueClass> listUnLockRole;
  int TimesScrollTotal = 0;
  int LayerScrollNoAdShow = 0;
  int LayerScrollAdShow = 0;
  std::string HPRange;
  std::string ValueAttackRange;
  std::string SpeedAttackRange;
  std::string ScopeRange;
  std::string NumberRange;
  std::vector<int> listHpLimit;
  std::vector<int> listValueAttackLimit;
  std::vector<int> listSpeedAttackLimit;
  std::vector<int> listScopeLimit;
  std::vector<int> listNumberLimit;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// One option of the strength choice between layers.
struct DefenseStrengthData {
  static constexpr std::string_view kTable = "DefenseStrengthData";

  int ID = 0;
  /// Its badge, 0 to 2.
  int UILV = 0;
  /// 1 the tower, 2 the squad, 4 an airdrop item.
  int TypeStrength = 0;
  /// 1 electric field, 2 incendiary bomb, 3 attraction point, 4 turret.
  int TypeAirDrop = 0;
  int AttackNumber = 0;
  double ValueAttack = 0;
  double SpeedAttack = 0;
  double Hp = 0;
  double SpeedMove = 0;
  double ScopeAttack = 0;
  double TimeContinue = 0;

  void Fields(FieldList& field);
};

/// One military rank.
struct MilitaryRankData {
  static constexpr std::string_view kTable = "MilitaryRankData";

  int ID = 0;
  int TypeGradation = 0;
  int LevelGradation = 0;
  /// The layers that earn it.
  int Layers = 0;
  std::string RewardWeek;
  std::string RewardLayer;
  /// Code, id and amount. Code 2 is diamonds; any other is an AllResouresIcon.
  std::vector<ThreeIntValueClass> listRewardWeek;
  std::vector<ThreeIntValueClass> listRewardLayer;
  /// A key of the sheet "UI".
  std::string NameMilitaryRand;
  int level = 0;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// How the squad earns uses of one airdrop item.
struct NumberOfDrop {
  static constexpr std::string_view kTable = "NumberOfDrop";

  /// Numbered as `TypeAirDrop`.
  int DropType = 0;
  std::string Roleid;
  std::vector<int> listRoleId;
  std::string DropGrade;
  /// A rarity, and the score that a role of it adds.
  std::vector<TwoIntValueClass> listXiyouDuAndScore;
  std::string IncreaseTime;
  /// A number of uses, and the score that it needs.
  std::vector<TwoIntValueClass> listTotalScoreAndTimes;

  void Fields(FieldList& field);
  void Unpack(const PackedRow& row);
};

/// The four tables of the guard mode.
class ReadDefenseRelateData : public Service<ReadDefenseRelateData> {
 public:
  ReadDefenseRelateData();

  /// Loads them again. A broken or empty table ends it; the later ones keep what they held.
  void Init();

  DefenseBaseProp defenseBaseProp;
  struct {
    std::vector<muster::DefenseStrengthData> DefenseStrengthData;
  } defenseStrengthDataClass;
  struct {
    std::vector<muster::MilitaryRankData> MilitaryRankData;
  } militaryRankDataClass;
  struct {
    std::vector<muster::NumberOfDrop> NumberOfDrop;
  } numberOfDropClass;
};

}  // namespace muster
