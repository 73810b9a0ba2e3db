#pragma once

#include <cstdint>
#include <map>

#include "core/tables/enums.h"
#include "profile/save_store_base.h"

namespace muster {

/// The second, smaller player record: boss guides and popups already shown, the counters that
/// decide a battle's airdrop, VIP with what it would have brought so far, one-time flags.
struct ConfigSave {
  /// Boss ids whose guide popup was shown; the values are always 0.
  std::map<int, int> _boss_guide_list;
  bool _threeStagePassPop = false;
  int airdrop_normal_play = 0;
  int airdrop_cavern_play = 0;
  int airdrop_survival_play = 0;
  int airdrop_normal_number = 0;
  int airdrop_normal_max = 2;
  int airdrop_survival_number = 0;
  int airdrop_survival_max = 2;
  int airdrop_cavern_number = 0;
  int airdrop_cavern_max = 1;
  /// The current battle may not drop a (further) airdrop.
  bool airdrop_show = false;
  bool hasLevelBookReward = true;
  bool hasEpicLevelMedalReward = true;
  bool hasAdCompensate = true;
  bool hasHunterCompensate = true;
  bool airdrop_show_main = false;
  int _show_ad_number = 0;
  bool _is_vip = false;
  int64_t _vip_gold = 0;
  int64_t _vip_military_exploits = 0;
  int64_t _vip_exp = 0;
  /// The VIP popup was shown today.
  bool _is_open_vip = false;

  void Fields(FieldList& field);
};

/// The owner of `ConfigSave`. Every setter saves.
class PlayerConfig : public SaveStore<PlayerConfig, ConfigSave> {
 public:
  static constexpr std::string_view kSaveFile = "PlayerConfig.json";

  void SetBossGuideList(const std::map<int, int>& list);
  void AddBossGuideList(int bossId);
  bool BossGuideShown(int bossId) const { return _save_data._boss_guide_list.contains(bossId); }
  void SetFlag(bool ConfigSave::*flag, bool value);
  void SetIsOpenVipLayer(bool value) { SetFlag(&ConfigSave::_is_open_vip, value); }
  void UpdataVipOpen() { SetIsOpenVipLayer(false); }

  /// Counts a battle of that play type at its start and decides whether it may drop an airdrop.
  void AddAirDropNumber(PlayType type, int stageId);
  int GetAirDropNumber(PlayType type) const;
  /// Drops the battle's airdrop: answers the scene kind to launch, or nothing when the player is
  /// not far enough for airdrops yet.
  std::optional<AirdropScenes> StartAirDrop(PlayType type, int stageId, bool firstChapterPassed);
  void AddShowADNumber();
  void UpdateAirdropNumberByDay();

  bool GetVIPState() const { return _save_data._is_vip; }
  void StatisticsGoldByVIP(int64_t n) { _save_data._vip_gold += n; }
  void StatisticsMilitaryExploitsByVIP(int64_t n) { _save_data._vip_military_exploits += n; }
  void StatisticsExpByVIP(int64_t n) { _save_data._vip_exp += n; }
  int64_t GetGoldByVIP() const { return _save_data._vip_gold; }
  int64_t GetMilitaryExploitsByVIP() const { return _save_data._vip_military_exploits; }
  int64_t GetExpByVIP() const { return _save_data._vip_exp; }
  /// Turns VIP on and pays what it would have brought so far; the sums stay as they are.
  void ActivationVIP();

 private:
  static bool IsSurvival(PlayType type);
};

}  // namespace muster
