/*
 * Reads the four guard mode tables and splits their packed cells into lists. Init takes them in a
 * fixed order, settings, strength options, ranks and airdrop uses, and passes each through Reload,
 * which swaps in new rows only when the load succeeded. A failure part way therefore leaves the
 * tables before it new and the others as they were.
 */
#include "core/tables/guard_tables.h"

#include "core/static_helper.h"

namespace muster {
namespace {

/// Replaces `rows` only by a whole table with at least one row.
template <class Row>
bool Reload(std::vector<Row>& rows) {
  // Loading into a separate vector keeps the caller's rows untouched until both checks have
  // passed, so a failed reload never leaves a half-filled or empty table behind.
  std::vector<Row> loaded;
  if (!LoadTable(loaded, Nulls::Skip)) return false;
  if (loaded.empty()) {
    LogEngineError("Json/{}: the table is empty", Row::kTable);
    return false;
  }
  rows = std::move(loaded);
  return true;
}

}  // namespace

void DefenseBaseProp::Fields(FieldList& field) {
  field("InitDifficulty", InitDifficulty)("RadioLayer", RadioLayer)("HpMax", HpMax);
  field("ValueAttack", ValueAttack)("ScopeAttack", ScopeAttack)("SpeedAttack", SpeedAttack);
  field("NumAttack", NumAttack)("LayersSave", LayersSave);
  field("TimesUIStrengthShow", TimesUIStrengthShow)("ArrayCostDiamond", ArrayCostDiamond);
  field("ArrayUnLockRole", ArrayUnLockRole)("TimesScrollTotal", TimesScrollTotal);
  field("LayerScrollNoAdShow", LayerScrollNoAdShow)("LayerScrollAdShow", LayerScrollAdShow);
  field("HPRange", HPRange)("ValueAttackRange", ValueAttackRange);
  field("SpeedAttackRange", SpeedAttackRange)("ScopeRange", ScopeRange)("NumberRange", NumberRange);
}

// The lists are split from the row's own columns, found by name, and not from the string members
// of the same name. A renamed column must therefore change both here and in Fields. A cell such as
// "10;20;30" in ArrayCostDiamond gives three prices.
void DefenseBaseProp::Unpack(const PackedRow& row) {
  listDiamond = row.Ints("ArrayCostDiamond", ';');
  listUnLockRole = row.Items<TwoIntValueClass>("ArrayUnLockRole", Malformed::NeedEnough);
  listHpLimit = row.Ints("HPRange", ';');
  listValueAttackLimit = row.Ints("ValueAttackRange", ';');
  listSpeedAttackLimit = row.Ints("SpeedAttackRange", ';');
  listScopeLimit = row.Ints("ScopeRange", ';');
  listNumberLimit = row.Ints("NumberRange", ';');
}

void DefenseStrengthData::Fields(FieldList& field) {
  field("ID", ID)("UILV", UILV)("TypeStrength", TypeStrength)("TypeAirDrop", TypeAirDrop);
  field("AttackNumber", AttackNumber)("ValueAttack", ValueAttack)("SpeedAttack", SpeedAttack);
  field("Hp", Hp)("SpeedMove", SpeedMove)("ScopeAttack", ScopeAttack)("TimeContinue", TimeContinue);
}

void MilitaryRankData::Fields(FieldList& field) {
  field("ID", ID)("TypeGradation", TypeGradation)("LevelGradation", LevelGradation);
  field("Layers", Layers)("RewardWeek", RewardWeek)("RewardLayer", RewardLayer);
  field("NameMilitaryRand", NameMilitaryRand)("level", level);
}

void MilitaryRankData::Unpack(const PackedRow& row) {
  listRewardWeek = row.Items<ThreeIntValueClass>("RewardWeek", Malformed::NeedEnough);
  listRewardLayer = row.Items<ThreeIntValueClass>("RewardLayer", Malformed::NeedEnough);
}

void NumberOfDrop::Fields(FieldList& field) {
  field("DropType", DropType)("Roleid", Roleid)("DropGrade", DropGrade);
  field("IncreaseTime", IncreaseTime);
}

void NumberOfDrop::Unpack(const PackedRow& row) {
  listRoleId = row.Ints("Roleid", ';');
  listXiyouDuAndScore = row.Items<TwoIntValueClass>("DropGrade", Malformed::NeedEnough);
  listTotalScoreAndTimes = row.Items<TwoIntValueClass>("IncreaseTime", Malformed::NeedEnough);
}

// The first load takes the same path as a later reload. If it stops early, the tables it did not
// reach hold their defaults: zeros and empty lists.
ReadDefenseRelateData::ReadDefenseRelateData() { Init(); }

void ReadDefenseRelateData::Init() {
  std::vector<DefenseBaseProp> baseRows;
  if (!Reload(baseRows)) return;
  // Only the first row counts, as the mode has a single set of settings; further rows are dropped.
  // The rows are loaded into a local vector, so a failure above leaves the old settings in place.
  defenseBaseProp = baseRows[0];
  StaticHelper::DebugInfoGreen(fmt::format("defenseBaseProp.listUnLockRole[0].oneValue:{}",
                                           defenseBaseProp.listUnLockRole[0].oneValue));

  // A reference to the member's vector, so Reload replaces the shared rows themselves. References
  // that other code holds to the old rows do not survive a successful reload.
  auto& strengths = defenseStrengthDataClass.DefenseStrengthData;
  if (!Reload(strengths)) return;
  StaticHelper::DebugInfoGreen(fmt::format(
      "defenseStrengthDataClass.DefenseStrengthData[0].SpeedAttack:{}", strengths[0].SpeedAttack));

  auto& ranks = militaryRankDataClass.MilitaryRankData;
  if (!Reload(ranks)) return;
  StaticHelper::DebugInfoGreen(
      fmt::format("militaryRankDataClass.MilitaryRankData[0].Layers:{}", ranks[0].Layers));

  auto& drops = numberOfDropClass.NumberOfDrop;
  if (!Reload(drops)) return;
  StaticHelper::DebugInfoGreen(
      fmt::format("numberOfDropClass.NumberOfDrop[0].listTotalScoreAndTimes[0].twoValue:{}",
                  drops[0].listTotalScoreAndTimes[0].twoValue));
}

}  // namespace muster
