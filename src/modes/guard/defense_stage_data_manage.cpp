/*
 * Keeps the guard mode's saved progress and turns it into the layer a run starts from. Progress is
 * stored as whole blocks of layers, so SaveData divides the current layer and InitByData
 * multiplies it back. A record from another season is replaced by Repair, which first notes the
 * layer reached so that LayerReturnReward can pay for it.
 */
#include "modes/guard/defense_stage_data_manage.h"

#include <algorithm>

#include "core/tables/guard_tables.h"
#include "profile/save_time.h"

namespace muster {

REGISTER_COMPONENT(DefenseStageDataManage);

namespace {

/// The old season's progress counts five layers a block, whatever the table says now.
constexpr int kOldLayersPerBlock = 5;
constexpr int kDiamondReward = 2;

int LayersPerBlock() {
  // At least 1, because SaveData divides by it.
  return std::max(ReadDefenseRelateData::Instance().defenseBaseProp.LayersSave, 1);
}

}  // namespace

void DefenseSave::Fields(FieldList& field) {
  field("advanceLayer", advanceLayer)("rewardedMilitaryId", rewardedMilitaryId)(
      "currMilitaryId", currMilitaryId)("isWeekRewarded", isWeekRewarded)(
      "timeFreeUsed", timeFreeUsed)("timesVipUsed", timesVipUsed)("timesDiamond", timesDiamond)(
      "lastEnterTime", lastEnterTime)("lastRewardedTime", lastRewardedTime)("Season", Season);
}

DefenseSave DefenseStageDataManage::NewRecord() const {
  DefenseSave record;
  record.rewardedMilitaryId = kFirstRank;
  record.currMilitaryId = kFirstRank;
  record.lastEnterTime = SaveTimeText(DateTime::Now().date());
  // An early date, so that a new record does not look recently rewarded.
  record.lastRewardedTime = SaveTimeText(DateTime(1970, 1, 1));
  record.Season = curSeason;
  return record;
}

void DefenseStageDataManage::InitDefaultData() { _save_data = NewRecord(); }

void DefenseStageDataManage::InitDefaultTimesData() {
  _save_data.timeFreeUsed = 0;
  _save_data.timesVipUsed = 0;
  _save_data.timesDiamond = 0;
}

void DefenseStageDataManage::Start() {
  ReadDefenseRelateData::Instance();
  InitByData();
}

bool DefenseStageDataManage::Repair() {
  if (_save_data.Season == curSeason) return false;
  // Has to come before InitDefaultData, which wipes advanceLayer. A saved block of 4 gives layer
  // 20.
  lastLayer = layerData = _save_data.advanceLayer * kOldLayersPerBlock;
  InitDefaultData();
  return true;
}

void DefenseStageDataManage::InitByData() {
  const DefenseBaseProp& base = ReadDefenseRelateData::Instance().defenseBaseProp;
  idStage = base.InitDifficulty;
  // With five layers a block, leaving at layer 12 saves block 2 and the next run starts at layer
  // 10. Block 0 starts at layer 1.
  const int layer = std::max(_save_data.advanceLayer * base.LayersSave, 1);
  DefenseStaticHelper& run = DefenseStaticHelper::Instance();
  run.currLayer = layer;
  run.enterLayer = layer;
}

void DefenseStageDataManage::SaveData(bool bReset) {
  if (bReset) {
    InitDefaultData();
  } else {
    _save_data.advanceLayer = DefenseStaticHelper::Instance().currLayer / LayersPerBlock();
    _save_data.Season = curSeason;
  }
  SaveYunData();
}

void DefenseStageDataManage::SaveYunData() { SaveStore::SaveData(false); }

std::vector<GeneralRewardStruct> DefenseStageDataManage::LayerReturnReward() {
  int64_t diamonds = 0;
  int64_t gold = 0;
  for (const MilitaryRankData& rank :
       ReadDefenseRelateData::Instance().militaryRankDataClass.MilitaryRankData) {
    // Only ranks strictly below the layer reached count: with lastLayer 20, a rank at 19 pays and
    // one at 20 does not.
    if (rank.Layers >= lastLayer) continue;
    for (const ThreeIntValueClass& reward : rank.listRewardLayer) {
      (reward.oneValue == kDiamondReward ? diamonds : gold) += reward.threeValue;
    }
  }
  // Marks the return as paid, so a second call finds no rank below it and gives two rows of zero.
  lastLayer = -1;
  GeneralRewardStruct diamondRow;
  diamondRow._type = AllResouresIcon::Diamond;
  // Half is paid back, rounded down: 25 becomes 12.
  diamondRow.numer = diamonds / 2;
  GeneralRewardStruct goldRow;
  goldRow._type = AllResouresIcon::Gold;
  goldRow.numer = gold / 2;
  return {diamondRow, goldRow};
}

}  // namespace muster
