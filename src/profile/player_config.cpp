/*
 * Keeps the airdrop counters, one-time flags and VIP sums of the save record, writing them out as
 * they change. AddAirDropNumber counts a battle and stores in airdrop_show whether an airdrop is
 * barred; StartAirDrop later uses up the drop and sets the same flag. UpdateAirdropNumberByDay
 * reopens the caps by zeroing what was counted against them. The VIP sums grow through the
 * header's inline methods, which do not save, so their callers must; ActivationVIP pays them out
 * through PlayerDataManage.
 */
#include "profile/player_config.h"

#include "engine/math/random.h"
#include "offers/score_manager.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(PlayerConfig);

namespace {

/// The stage whose battle always allows an airdrop, to introduce them.
constexpr int kAirdropStage = 1106;
constexpr int kPercent = 100;
// Chance in percent right after a drop; the two steps below add to it for each battle counted
// since then.
constexpr int kBaseChance = 10;
constexpr int kNormalChanceStep = 5;
constexpr int kSurvivalChanceStep = 10;

}  // namespace

// All members are passed here with their keys, the airdrop caps included, so a member added to
// ConfigSave needs its own pair.
void ConfigSave::Fields(FieldList& field) {
  field("_boss_guide_list", _boss_guide_list)("_threeStagePassPop", _threeStagePassPop)(
      "airdrop_normal_play", airdrop_normal_play)("airdrop_cavern_play", airdrop_cavern_play)(
      "airdrop_survival_play", airdrop_survival_play)(
      "airdrop_normal_number", airdrop_normal_number)("airdrop_normal_max", airdrop_normal_max)(
      "airdrop_survival_number", airdrop_survival_number)(
      "airdrop_survival_max", airdrop_survival_max)("airdrop_cavern_number", airdrop_cavern_number)(
      "airdrop_cavern_max", airdrop_cavern_max)("airdrop_show", airdrop_show)(
      "hasLevelBookReward", hasLevelBookReward)("hasEpicLevelMedalReward", hasEpicLevelMedalReward)(
      "hasAdCompensate", hasAdCompensate)("hasHunterCompensate", hasHunterCompensate)(
      "airdrop_show_main", airdrop_show_main)("_show_ad_number", _show_ad_number)(
      "_is_vip", _is_vip)("_vip_gold", _vip_gold)("_vip_military_exploits", _vip_military_exploits)(
      "_vip_exp", _vip_exp)("_is_open_vip", _is_open_vip);
}

bool PlayerConfig::IsSurvival(PlayType type) {
  constexpr int kFirst = 101;
  constexpr int kLast = 114;
  const int code = static_cast<int>(type);
  return code >= kFirst && code <= kLast;
}

void PlayerConfig::SetBossGuideList(const std::map<int, int>& list) {
  _save_data._boss_guide_list = list;
  SaveData(false);
}

// An id already in the map makes emplace fail, and the method returns without writing the save
// again.
void PlayerConfig::AddBossGuideList(int bossId) {
  if (!_save_data._boss_guide_list.emplace(bossId, 0).second) return;
  SaveData(false);
}

void PlayerConfig::SetFlag(bool ConfigSave::*flag, bool value) {
  _save_data.*flag = value;
  SaveData(false);
}

void PlayerConfig::AddAirDropNumber(PlayType type, int stageId) {
  ConfigSave& s = _save_data;
  bool block = false;
  if (type == PlayType::CAVERN) {
    ++s.airdrop_cavern_play;
    block = s.airdrop_cavern_number >= s.airdrop_cavern_max;
  } else if (type == PlayType::NORMAL) {
    // The count before this battle sets the chance, so a first battle uses the bare base of 10.
    const int played = s.airdrop_normal_play++;
    const int roll = RandomInt(0, kPercent);
    // With 4 battles already counted the limit is 4 * 5 + 10 = 30, so a roll of 31 blocks and 30
    // does not; at 18 it reaches 100. The introductory stage overrides both the roll and the cap.
    block = (roll > played * kNormalChanceStep + kBaseChance ||
             s.airdrop_normal_number >= s.airdrop_normal_max) &&
            stageId != kAirdropStage;
  } else if (IsSurvival(type)) {
    const int played = s.airdrop_survival_play++;
    const int roll = RandomInt(0, kPercent);
    block = roll > played * kSurvivalChanceStep + kBaseChance ||
            s.airdrop_survival_number >= s.airdrop_survival_max;
  }
  s.airdrop_show = block;
  SaveData(false);
}

// Answers the battles counted since the last drop or reset, not the airdrops dropped; those are in
// the airdrop_*_number fields.
int PlayerConfig::GetAirDropNumber(PlayType type) const {
  if (type == PlayType::NORMAL) return _save_data.airdrop_normal_play;
  if (type == PlayType::CAVERN) return _save_data.airdrop_cavern_play;
  if (IsSurvival(type)) return _save_data.airdrop_survival_play;
  return 0;
}

std::optional<AirdropScenes> PlayerConfig::StartAirDrop(PlayType type, int stageId,
                                                        bool firstChapterPassed) {
  constexpr int kLastStageWithoutAirdrops = 1105;
  if (!firstChapterPassed || stageId <= kLastStageWithoutAirdrops) return std::nullopt;
  ConfigSave& s = _save_data;
  AirdropScenes scene = AirdropScenes::Normal;
  if (type == PlayType::CAVERN) {
    // Restarting the play count returns the chance to its base, while the drop count moves toward
    // the cap. Cavern battles use no roll, so there only the cap matters.
    s.airdrop_cavern_play = 0;
    ++s.airdrop_cavern_number;
    scene = AirdropScenes::Cavern;
  } else if (type == PlayType::NORMAL) {
    s.airdrop_normal_play = 0;
    ++s.airdrop_normal_number;
  } else if (IsSurvival(type)) {
    s.airdrop_survival_play = 0;
    ++s.airdrop_survival_number;
    scene = AirdropScenes::Survival;
  }
  // One battle gives one airdrop: from here on the flag bars another until AddAirDropNumber
  // decides anew.
  s.airdrop_show = true;
  SaveData(false);
  return scene;
}

void PlayerConfig::AddShowADNumber() {
  ++_save_data._show_ad_number;
  SaveData(false);
}

void PlayerConfig::UpdateAirdropNumberByDay() {
  ConfigSave& s = _save_data;
  s.airdrop_normal_play = s.airdrop_cavern_play = s.airdrop_survival_play = 0;
  s.airdrop_normal_number = s.airdrop_survival_number = s.airdrop_cavern_number = 0;
  SaveData(false);
}

void PlayerConfig::ActivationVIP() {
  _save_data._is_vip = true;
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    if (_save_data._vip_gold > 0) profile->ChangeGold(_save_data._vip_gold, false, true);
    if (_save_data._vip_military_exploits > 0) {
      profile->ChangeMilitaryExploits(_save_data._vip_military_exploits, true);
    }
    if (_save_data._vip_exp > 0) profile->ChangeUserExp(_save_data._vip_exp, false);
  }
  constexpr int kVipScore = 160;
  if (const Ref<ScoreManager> score = ScoreManager::Find()) score->AddMaxScoreByScore(kVipScore);
  SaveData(false);
}

}  // namespace muster
