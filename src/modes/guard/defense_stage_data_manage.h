#pragma once

#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "core/tables/sub_records.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/save_store_base.h"
#include "progress/reward_row.h"

namespace muster {

/// The guard mode's progress: where a run starts, the military rank, the weekly claim, today's
/// entries and the season. Dates are save times.
struct DefenseSave {
  /// Layer blocks completed; a run starts at `advanceLayer` times the base row's `LayersSave`.
  int advanceLayer = 0;
  int rewardedMilitaryId = 0;
  int currMilitaryId = 0;
  bool isWeekRewarded = false;
  int timeFreeUsed = 0;
  int timesVipUsed = 0;
  int timesDiamond = 0;
  /// The midnight at which the day's entries were last reset.
  std::string lastEnterTime;
  /// The midnight of the day of the last weekly claim.
  std::string lastRewardedTime;
  int Season = 0;

  void Fields(FieldList& field);
};

/// The owner of the guard mode's progress, with the season rule: a new season starts the
/// progress again and pays half of the old rank rewards back once.
class DefenseStageDataManage : public SaveStore<DefenseStageDataManage, DefenseSave> {
 public:
  static constexpr std::string_view kSaveFile = "DefenseStageDataManage.json";
  static constexpr int kFirstRank = 1001;
  static constexpr int curSeason = 2;

  void LoadinInitData() { LoadingData(); }
  void InitDefaultData();
  void InitDefaultTimesData();
  /// The cavern row that feeds the waves and the run's first layer, from the record.
  void InitByData();
  /// Without `bReset`, stores the run's layer block and the season first.
  void SaveData(bool bReset) override;
  using SaveStore::SaveData;
  void UpdateWriteData() { SaveData(false); }
  /// Writes the record as it stands.
  void SaveYunData();
  /// Half of the rank rewards below the old season's layer, once: diamonds, then gold.
  std::vector<GeneralRewardStruct> LayerReturnReward();

  int idStage = 0;
  /// The old season's layer while its return waits; -1 once it was paid.
  int lastLayer = 0;
  int layerData = 0;

 protected:
  void Start() override;
  DefenseSave NewRecord() const override;
  bool Repair() override;
  void OnNewPlayer() override { SaveData(false); }
  /// A cloud record is kept as it comes, season and all; the rule applies at the next start.
  void RepairRestored() override {}
  void SaveRestored() override { SaveYunData(); }
};

}  // namespace muster
