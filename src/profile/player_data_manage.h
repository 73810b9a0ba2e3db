#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "core/tables/sub_records.h"
#include "engine/scene/signal.h"
#include "engine/time/routine.h"
#include "profile/player_save_data.h"
#include "profile/purchase_records.h"
#include "profile/save_store_base.h"
#include "sdk/api/notices.h"

namespace muster {

/// The player's profile: the only writer of the balances, the user level and its reward track,
/// the settings, the guide flags and the stage progress. It drives the daily update of the other
/// stores at a start that finds a new day.
class PlayerDataManage : public SaveStore<PlayerDataManage, PlayerSaveData> {
 public:
  static constexpr std::string_view kSaveFile = "PlayerDataManage.json";

  /// Whole local days since 1970-01-01, by the device clock.
  static int DayNumberNow();

  // Life cycle and the day.
  void InitPlayer();
  /// True, and the day stored and saved, when the device's date passed the stored day.
  bool InitSignDay();
  /// Zeroes today's counters and runs the daily update of every store with daily state.
  void UpdatePlayer();
  /// Every save file back to a new player's, this one last. The reset records of purchases stay.
  void ResetData(bool bOpenLoading);
  /// The upload that a diamond change schedules: made when the build may upload now.
  void SaveToCloud_invoke();
  bool IsShowOldPlayer() const { return _save_data._is_show_old_player; }
  /// Reports play time to the daily tasks every five seconds, for the whole run.
  Routine UpdateTimeOnline();

  // Balances. A balance never goes below 0; `_is_save` false leaves the save to the caller.
  void ChangeGold(int64_t _number, bool changeUI, bool _is_save);
  void ChangeDiamond(int64_t _number, bool changeUI, bool _is_save);
  void ChangeShovel(int64_t _number, bool is_needGuide, bool _is_save);
  void ChangeMilitaryExploits(int64_t _number, bool _is_save);
  void ChangeTacticalGuide(int64_t _number, bool _is_save);
  int64_t GetGoldNumber() const { return _save_data._gold; }
  int64_t GetDiamondNumber() const { return _save_data._diamond; }
  int64_t GetShovelNumber() const { return _save_data._shovel; }
  int64_t GetMilitaryExploitsNumber() const { return _save_data._military_exploits; }
  int64_t GetTacticalGuideNumber() const { return _save_data._tacticalGuide; }
  bool IsVIP() const;

  // The user level and its reward track.
  void ChangeUserExp(int64_t _number, bool _is_vip);
  /// Grants every reward of one mark of the level once; the level's track is done when each of
  /// its distinct marks is claimed.
  void RewardUserData(int level, int _pro);
  /// What paying out the experience collected for VIP would reach on the track, merged by kind.
  std::vector<RewardData> GetOpenVIPReward() const;
  void AddTaskUpdateNumber();

  // Settings, guide flags and the battle speed. Each setter saves.
  void SetMusic(bool is_open);
  void SetSoundEffect(bool is_open);
  void SetEffect(bool is_open);
  void SetSysTemLanguageChange(SystemLanguage language);
  void SetNavalGuideStep(int step);
  void SetFlag(bool PlayerSaveData::*flag, bool value);
  void SetStep(int PlayerSaveData::*step, int value);
  std::string FbUserData() const;
  void SetFbUserData(const std::string& value);
  void ChangeNoSeeEqList(int id, bool add);
  void SetAnoncementIDs(const std::string& id);
  bool CheckHasAnoncementID(const std::string& id) const;
  void SetActivitiesIDs(const std::string& id);
  bool CheckHasActivitiesID(const std::string& id) const;
  /// The server's announcements and activities of this run, as the start scene fetched them.
  void SetanoncementRps(AnoncementRps AnoncementRps_in) {
    anoncementRps = std::move(AnoncementRps_in);
  }
  const AnoncementRps& GetanoncementRps() const { return anoncementRps; }
  void SetactivitiesRes(KestrowActivitiesRes activitiesRes_in) {
    activitiesRes = std::move(activitiesRes_in);
  }
  const KestrowActivitiesRes& GetactivitiesRes() const { return activitiesRes; }
  void UpUnlockLevel();
  void UpUnlockLevelAll();
  void SetDoubleBackReward();
  float GetDoubleBackReward() const { return _save_data.DoubleBackReward; }
  float GetGlobleTimeScale();
  void SetGlobleTimeScale(float timeScale_in) { _save_data.GlobleTimeScale = timeScale_in; }
  /// The battle HUD's speed button: 1, 1.5 and for a VIP on to 3, then 1 again.
  void LoopGlobaleTimeScale();

  // Stage progress.
  void AddPastStage(int _stage_id);
  void ClearNewPoint();
  /// Rebuilds the completed, open and new points of a chapter from its passed stages.
  void UpdateStagePoint(int _chapter_id);
  /// The difficulty grade of a stage for the squad it would take: 0 easy to 3 grandmaster.
  int GetMapStar(int _stage_id);
  static std::vector<StagePoint>& NoRepetitionADD(std::vector<StagePoint>& list, StagePoint point);
  /// The six neighbours of a point on the staggered grid, in the order the map opens them.
  static std::array<StagePoint, 6> Neighbours(StagePoint point);
  std::vector<StagePoint>& GetLockPoint() { return _unlock_stage_list; }
  std::vector<StagePoint>& GetCompletePoint() { return _complete_stage_list; }
  std::vector<StagePoint> GetNewPoint() const;
  void SetStagePointMode(StagePoint _point, const StageMode& _mode);
  void ChangeStagePointMode(StagePoint _point, const StageMode& _mode);
  std::optional<StageMode> GetStagePointMode(StagePoint _point) const;
  void AddSelectRoleByType(RoleType _type);
  void DeleteSelectRoleByType(RoleType _type);

  // Pending purchases and what a reset gives back.
  void Set_now_buy_gift_data(const LimitedGiftPackData_Back& p);
  /// By price id when one is given, else by order id; null when none matches.
  const LimitedGiftPackData_Back* Get_now_buy_gift_data(const std::string& _orderID,
                                                        const std::string& _priceID) const;
  void Remove_now_buy_gift_data(const std::string& _gOrderID, const std::string& _onceID);
  void Clear_now_buy_gift_data();
  /// The China edition holds more than one pending purchase.
  bool IsGet_buy_gift_data() const;
  /// Tells the ad network's spending steps of a purchase, in currency units; the next save of
  /// the profile keeps the sums.
  void UpdateFBAny(float price_in);
  void Update_FBAddPaymentInfo(float price_in);
  void Update_FBAddtoCart(float price_in);
  void Update_FBAddtoWishList(float price_in);
  void Update_FBSearch(float price_in);
  void Update_FBContentView(float price_in);
  void Update_FBInitiatedCheckout(float price_in);
  void Update_FBTutorialCompletion(float price_in);
  void LoadGPurchaseOrder();
  void SaveGPurchaseOrder();
  void SetPurchaseIAPIDList(const std::string& id);
  bool CheckHasPurchaseIAPIDList(const std::string& id) const;
  /// The list of what a reset would give back; with `bSaved` it is kept for after the reset.
  std::string ResetFindPurchaseData(bool bSaved);
  /// Whether a reset record is kept; unless `bCheck`, it becomes the one held.
  bool ReadResetFindPurchaseData(bool bCheck);
  /// Grants once what the held reset record marks, and its diamonds, then clears the record.
  void GetBackResetData();

  PurchaseOrder GPurchaseOrder;
  ResetPlayerData ResetPlayerData_G;

  /// The top bar listens: the balances changed.
  Signal<> balances_changed;

  std::string AppID;
  int now_chapter_ID = -1;
  std::vector<StagePoint> _complete_stage_list;
  std::vector<StagePoint> _unlock_stage_list;
  std::vector<StagePoint> _old_unlock_list;
  std::vector<StagePoint> _add_new_list;
  int _is_past_boss = 0;
  int _play_stage_id = 0;
  PlayType _play_mode = PlayType::NORMAL;
  int _stage_difficulty = 0;
  int _survive_chapter = 1;
  /// This start began a new day: the cavern store re-arms its daily ad chance.
  bool isResetCavernADChance = false;
  static constexpr std::array lvs = {3, 5, 7, 10, 15, 20, 30, 50};

  /// The China edition uploads whenever it likes; the others once the cloud's copy was fetched.
  static bool MayUpload();

 protected:
  void Start() override;
  PlayerSaveData NewRecord() const override;
  void OnNewPlayer() override { InitPlayer(); }
  bool Repair() override;

 private:
  AnoncementRps anoncementRps;
  KestrowActivitiesRes activitiesRes;

  static int64_t Clamped(int64_t balance, int64_t change);
  /// The device clock, in seconds.
  static double NowSeconds();
  /// After a diamond change: one upload at most per random 60 to 160 seconds.
  void ScheduleCloudUpload();
  void ReportLoginDays() const;
  /// The speed a player without VIP reaches tells of VIP's faster battles, eleven times a
  /// device at most.
  static void ShowVipSpeedHint();
  /// Adds a purchase to a spending sum; each step that the sum crosses reports its two events
  /// once.
  static void SpendingStep(float price_in, float& sum, int& count, float step,
                           std::string_view first, std::string_view second);

  /// When an upload was last scheduled, and the wait before the next.
  double lastTotalSeconds = 0;
  double standTotalSeconds = 60;
  void GrantTrackReward(const RewardData& reward);
  void LevelUpEvents(int level);
};

/// Whether the profile's play mode is the guard mode: the battle under way, or the one about to
/// begin, defends the tower.
bool IsGuardMode();

}  // namespace muster
