#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "profile/save_store_base.h"

namespace muster {

struct CavernStageStruct;

/// A role-fragment offer of the cavern exchange.
struct CavernRewardRole {
  int _index = 0;
  RoleType _type = RoleType::Role_MachineGun;
  bool _is_receive = false;
  int _number = 0;

  void Fields(FieldList& field);
};

/// The cavern challenge: open or not, difficulty and level, plays, the endless variant and the
/// exchange offers. The times are save times; an unreadable one counts as empty.
struct CavernSave {
  int _play_number = 3;
  int _difficulty = 1;
  int _level = 1;
  /// Midnight of the day the mode opened or its level was last reset.
  std::string _play_time;
  bool _is_open = false;
  /// Diamond offer key (1 to 4) to bought.
  std::map<int, bool> _reward_state;
  std::vector<CavernRewardRole> _reward_role_state;
  std::map<int, bool> _tacticalGuide_state;
  /// When the offers are rolled again.
  std::string _update_time;
  /// The start of the current period of eight hours that refills a play.
  std::string _update_play_time;
  bool _is_open_endless = false;
  /// The extra play for an ad was used today.
  bool _isshowad = false;
  /// The endless checkpoint, a multiple of 30.
  int _endless_level_new = 0;
  std::string OldDay;
  int CurPassTime = 0;

  void Fields(FieldList& field);
};

/// The owner of the cavern challenge's progress.
class CavernStageDataManage : public SaveStore<CavernStageDataManage, CavernSave> {
 public:
  static constexpr std::string_view kSaveFile = "CavernStageDataManage.json";
  static constexpr int kMaxPlays = 3;
  static constexpr int kLevels = 5;
  static constexpr int kTopDifficulty = 60;

  /// With `bReset` a new record and a new offer set; otherwise keeps a non-zero endless level as
  /// the checkpoint, then writes the file.
  void SaveData(int _endless_level_in, bool bReset);
  void SaveData(bool bReset) override { SaveData(0, bReset); }
  using SaveStore::SaveData;

  void OpenCavernStage();
  bool IsChallengeStage() const { return _save_data._is_open; }
  void StartPlay();
  void AddTime();
  void CavernLevelUp();
  /// A run was won: one difficulty up, or the endless variant past the top.
  void CavernDifficultyUp();
  const CavernStageStruct& GetNowCavernData() const;
  void RewardByID(int key);
  void RewardTacticalGuideByID(int key);
  void RewardByType(int index);
  /// Rolls eight new exchange offers, due again in two hours.
  void UpdateDateByNew();
  /// Seconds until the offers are rolled again; negative once they were, just now.
  double GetUpdateTime();
  void UpdatePlayTimeByTime();
  /// Seconds until the next play comes.
  double GetUpdatePlayTime();
  /// Seconds until the level goes back to 1.
  double ComputeTime() const;
  /// The day and refill rules; runs every frame while the mode is open.
  void CheckTimes();

  bool _is_up_level = false;
  bool is_difficultUp = false;
  int _endless_level = 0;

 protected:
  void Start() override;
  void Update() override;
  void OnNewPlayer() override;

 private:
  static int FragmentsFor(int rarity);
};

}  // namespace muster
