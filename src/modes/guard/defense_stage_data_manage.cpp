#include "modes/guard/defense_stage_data_manage.h"

#include <algorithm>
#include <limits>

#include "core/tables/guard_tables.h"
#include "profile/player_data_manage.h"
#include "profile/save_time.h"

namespace muster {

REGISTER_COMPONENT(DefenseStageDataManage);

namespace {

/// The old season's progress counts five layers a block, whatever the table says now.
constexpr int kOldLayersPerBlock = 5;
constexpr int kDiamondReward = 2;

int LayersPerBlock() {
  return std::max(ReadDefenseRelateData::Instance().defenseBaseProp.LayersSave, 1);
}

}  // namespace

void DefenseSave::Fields(FieldList& field) {
  field("advanceLayer", advanceLayer)("rewardedMilitaryId", rewardedMilitaryId)(
      "currMilitaryId", currMilitaryId)("isWeekRewarded", isWeekRewarded)(
      "timeFreeUsed", timeFreeUsed)("timesVipUsed", timesVipUsed)("timesDiamond", timesDiamond)(
      "lastEnterTime", lastEnterTime)("lastRewardedTime", lastRewardedTime)("Season", Season);
}

void DefenseStaticHelper::AddBattledRole(RoleType role) {
  if (std::find(listBattledRole.begin(), listBattledRole.end(), role) == listBattledRole.end()) {
    listBattledRole.push_back(role);
  }
}

void DefenseStaticHelper::SetGuardModeFightTimes(int _type) {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  if (!store) return;
  DefenseSave& s = store->_save_data;
  if (_type == 0) ++s.timeFreeUsed;
  if (_type == 1) ++s.timesVipUsed;
  if (_type == 2) ++s.timesDiamond;
  store->SaveData(false);
}

int DefenseStaticHelper::GetLastReceiveReward() const {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  return store ? store->_save_data.rewardedMilitaryId : DefenseStageDataManage::kFirstRank;
}

int DefenseStaticHelper::GetCurrCanRewardId() const {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  return store ? store->_save_data.currMilitaryId : DefenseStageDataManage::kFirstRank;
}

void DefenseStaticHelper::SetLastReceiveReward() {
  const Ref<DefenseStageDataManage> store = DefenseStageDataManage::Find();
  if (!store) return;
  store->_save_data.rewardedMilitaryId = store->_save_data.currMilitaryId;
  store->SaveData(false);
}

float DefenseStaticHelper::GetExtScope(int kind) {
  constexpr float kSquaredExtra = 72;
  constexpr float kPlainExtra = 6;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile || profile->_play_mode != PlayType::DEFENSE) return 0;
  if (kind == 1) return kSquaredExtra;
  return kind == 2 || kind == 3 ? kPlainExtra : 0;
}

bool DefenseStaticHelper::IsHaveStregth(double value) {
  return value > static_cast<double>(std::numeric_limits<float>::denorm_min());
}

DefenseSave DefenseStageDataManage::NewRecord() const {
  DefenseSave record;
  record.rewardedMilitaryId = kFirstRank;
  record.currMilitaryId = kFirstRank;
  record.lastEnterTime = SaveTimeText(DateTime::Now().date());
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
  lastLayer = layerData = _save_data.advanceLayer * kOldLayersPerBlock;
  InitDefaultData();
  return true;
}

void DefenseStageDataManage::InitByData() {
  const DefenseBaseProp& base = ReadDefenseRelateData::Instance().defenseBaseProp;
  idStage = base.InitDifficulty;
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
    if (rank.Layers >= lastLayer) continue;
    for (const ThreeIntValueClass& reward : rank.listRewardLayer) {
      (reward.oneValue == kDiamondReward ? diamonds : gold) += reward.threeValue;
    }
  }
  lastLayer = -1;
  return {{0, 0, diamonds / 2}, {0, 1, gold / 2}};
}

}  // namespace muster
