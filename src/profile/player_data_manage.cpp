/*
 * Keeps the player's profile and steers what hangs on it: the day change, the reset, the cloud
 * uploads, the settings and the battle speed. Start picks up a kept reset record and checks the
 * day; on a new day it schedules UpdatePlayer, which zeroes the daily counters in _save_data and
 * passes the day change on to the other stores. The setters change _save_data and save it at once,
 * while a new battle speed stays in memory until some other save writes the record. Both upload
 * paths ask MayUpload first.
 */
#include "profile/player_data_manage.h"

#include <algorithm>

#include "core/tables/stage_tables.h"
#include "engine/base/lists.h"
#include "engine/data/storage.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/settings/reset_data.h"
#include "profile/player_config.h"
#include "profile/save_cipher.h"
#include "progress/task_data_manage.h"
#include "sdk/network_check.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(PlayerDataManage);

namespace {

constexpr int64_t kNewPlayerGold = 1000;
/// A balance this far below zero can only come from an old fault: the player gets it back.
constexpr int64_t kBrokenGold = -10000;
constexpr int64_t kRepairedGold = 1000000000000;

/// The daily update's stores, in their order.
constexpr std::array<std::string_view, 6> kDailyStores = {
    "ShopDataManage.json",  "SurviveStageDataManage.json", "TaskDataManage.json",
    "ChestDataManage.json", "ItemLibraryManage.json",      "ScoreManager.json"};

/// The full reset's stores, in their order; the profile itself comes last.
constexpr std::array<std::string_view, 19> kResetStores = {
    "AchievementManager.json",     "AdGiftDataManager.json",     "ChapterDataManager.json",
    "ChestDataManage.json",        "GiftPacageDataManager.json", "ShovolGiftDataManager.json",
    "ItemLibraryManage.json",      "LoopRoolGiftManager.json",   "OnlineDataManage.json",
    "PlayerConfig.json",           "RolesDataManage.json",       "ScoreManager.json",
    "SevenDaySignManager.json",    "ShopDataManage.json",        "CavernStageDataManage.json",
    "SurviveStageDataManage.json", "TaskDataManage.json",        "TaskLibraryManage.json",
    "DefenseStageDataManage.json"};

// Multiples of 0.5 are exact in binary floating point, so LoopGlobaleTimeScale can compare a speed
// with kTopSpeed by ==.
constexpr float kSpeedStep = 0.5f;
constexpr float kVipTopSpeed = 3.0f;
constexpr float kTopSpeed = 1.5f;
// A stored factor at or below this counts as not set, for the battle speed and for
// DoubleBackReward alike, and 1 takes its place.
constexpr float kNoSpeed = 0.01f;

}  // namespace

// Also false while no profile exists, so a caller need not check for one first.
bool IsGuardMode() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->_play_mode == PlayType::DEFENSE;
}

int PlayerDataManage::DayNumberNow() {
  return DateTime::Now().CalendarDaysSince(DateTime(1970, 1, 1));
}

// The record's own default language is English; a new player gets Chinese or the device's language
// instead, before the first settings screen.
PlayerSaveData PlayerDataManage::NewRecord() const {
  PlayerSaveData record;
  record.systemLanguage = SdkFuc::IsChiese() ? SystemLanguage::ChineseSimplified : DeviceLanguage();
  return record;
}

void PlayerDataManage::Start() {
  LoadGPurchaseOrder();
  // After a reset the purchases that it kept come back, once the other stores have loaded.
  constexpr float kAfterTheStores = 0.5f;
  // Passing false makes the record found the held one, ResetPlayerData_G, from which
  // GetBackResetData grants later.
  if (ReadResetFindPurchaseData(false))
    Invoke(&PlayerDataManage::GetBackResetData, kAfterTheStores);
  if (InitSignDay()) {
    Invoke(&PlayerDataManage::UpdatePlayer, 0.5f);
    // InitSignDay has already saved by now, so the raised count reaches the file with a later
    // save, such as the one in UpdatePlayer.
    ++_save_data.Login_number;
    ReportLoginDays();
    isResetCavernADChance = true;
  }
  // The bound itself is not repaired: -10001 becomes 1000000000000, while -10000 stays as it is.
  if (_save_data._gold < kBrokenGold) _save_data._gold = kRepairedGold;
  Run(&PlayerDataManage::UpdateTimeOnline);
  // Opens the upload window at launch: with the initial wait of 60 seconds, a diamond change in
  // the first minute schedules no upload.
  lastTotalSeconds = NowSeconds();
  // _is_receive_old_player marks that the check below was made, so it runs once per profile. The
  // next start lands in this branch and takes the show flag back, which limits it to the run that
  // made the check.
  if (_save_data._is_receive_old_player) {
    _save_data._is_show_old_player = false;
  } else {
    _save_data._is_receive_old_player = true;
    // A profile that passed the first chapter before this check existed is a returning player.
    const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
    if (chapters && chapters->IsPassChapter(ChapterDataManager::kFirstChapter)) {
      _save_data._is_show_old_player = true;
    }
    SaveData(false);
  }
}

Routine PlayerDataManage::UpdateTimeOnline() {
  constexpr float kReportSeconds = 5;
  for (;;) {
    // The wait comes first, so a report covers time already played; a rest shorter than five
    // seconds is not reported.
    co_await Seconds(kReportSeconds);
    // Looked up anew on each round, so the loop neither holds on to the store nor needs it to
    // exist when the routine starts.
    if (const Ref<TaskDataManage> tasks = TaskDataManage::Find()) {
      tasks->CompleteTask(TaskType::Online_Time, static_cast<int>(kReportSeconds), 0, true);
    }
  }
}

// Reached through OnNewPlayer. It sets the level and the balances only and does not save; the
// other fields keep what NewRecord gave them.
void PlayerDataManage::InitPlayer() {
  _save_data._user_level = 1;
  _save_data._user_exp = 0;
  _save_data._gold = kNewPlayerGold;
  _save_data._diamond = 0;
  _save_data._shovel = 0;
  _save_data._military_exploits = 0;
  _save_data._tacticalGuide = 0;
  SdkFuc::LogEvent(SdkEventName::User_Level, {{"UserLevel", "1"}});
  SdkFuc::EventAna("Level_Achieve_1");
}

void PlayerDataManage::ReportLoginDays() const {
  switch (_save_data.Login_number) {
    case 1:
      return SdkFuc::LogEvent(SdkEventName::Login_Next_Day);
    case 2:
      return SdkFuc::LogEvent(SdkEventName::Login_Three_Day);
    case 6:
      return SdkFuc::LogEvent(SdkEventName::Login_Seven_Day);
    default:
      return;
  }
}

// Needs double: around 1.7 billion seconds neighbouring float values lie 128 apart, too coarse for
// the waits of 60 to 160 seconds.
double PlayerDataManage::NowSeconds() {
  constexpr double kMillisecond = 0.001;
  return static_cast<double>(device_clock::UnixMilliseconds()) * kMillisecond;
}

bool PlayerDataManage::MayUpload() {
  if (SdkFuc::IsChiese()) return true;
  // Elsewhere the cloud's copy is fetched first, or an upload could overwrite it.
  const Ref<NetworkCheck> check = NetworkCheck::Find();
  return check && check->GetbsyncDataWithCloud();
}

// The permission is asked when the delayed call fires, not when it was scheduled, so a cloud fetch
// that ends in between still counts.
void PlayerDataManage::SaveToCloud_invoke() {
  if (MayUpload()) SdkFuc::SaveToCloud();
}

void PlayerDataManage::ScheduleCloudUpload() {
  constexpr float kShortestWait = 60;
  constexpr float kLongestWait = 160;
  constexpr float kUploadDelay = 1.5f;
  const double now = NowSeconds();
  // A call inside the window is dropped, not queued. With the last upload scheduled at 1000 and a
  // wait of 60, a call at 1059 returns and one at 1060 schedules, then draws a new wait.
  if (now - lastTotalSeconds < standTotalSeconds) return;
  standTotalSeconds = RandomFloat(kShortestWait, kLongestWait);
  lastTotalSeconds = now;
  Invoke(&PlayerDataManage::SaveToCloud_invoke, kUploadDelay);
}

bool PlayerDataManage::Repair() {
  if (_save_data._diamond < 0) _save_data._diamond = 0;
  // Without a stage table every id would look unknown: keep them all rather than lose progress.
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  if (stages.StageDataList.empty()) return false;
  // Drops passed stages that the table no longer knows and keeps the order of the rest: with 1 and
  // 2 in the table, {1, 9, 2} becomes {1, 2} and the result is true.
  return std::erase_if(_save_data._past_stage_list,
                       [&](int id) { return !stages.IsHaveByID(id); }) > 0;
}

bool PlayerDataManage::InitSignDay() {
  const int day = DayNumberNow();
  // A new profile holds day 0 and so passes at its first start. A clock set back gives a negative
  // difference, which is no new day and leaves the stored day alone.
  if (day - _save_data._sign_day < 1) return false;
  _save_data._sign_day = day;
  SaveData(false);
  return true;
}

void PlayerDataManage::UpdatePlayer() {
  // The counters are reached through member pointers; a new daily counter has to join this list,
  // or it keeps growing over the days.
  for (int PlayerSaveData::*counter :
       {&PlayerSaveData::_task_update_number, &PlayerSaveData::Day_Reward,
        &PlayerSaveData::Complete_Task, &PlayerSaveData::Used_Shovl,
        &PlayerSaveData::Used_Ten_Shovl, &PlayerSaveData::Level_Reward,
        &PlayerSaveData::Play_Survive, &PlayerSaveData::Play_Cavern, &PlayerSaveData::Play_DEFENSE,
        &PlayerSaveData::Touch_loading_level}) {
    _save_data.*counter = 0;
  }
  SaveData(false);
  for (const std::string_view file : kDailyStores) {
    // A store without a registered owner is skipped, and the others still get their update.
    if (SaveOwner* owner = SaveOwners::Instance().Owner(file)) owner->UpdateByDay();
  }
  if (const Ref<PlayerConfig> config = PlayerConfig::Find()) {
    config->UpdateAirdropNumberByDay();
    config->SetIsOpenVipLayer(false);
  }
}

void PlayerDataManage::ResetData(bool /*bOpenLoading*/) {
  LogInfo("ResetData 0:");
  for (const std::string_view file : kResetStores) {
    if (SaveOwner* owner = SaveOwners::Instance().Owner(file)) owner->SaveData(true);
  }
  SaveData(true);
  // Uploads at once instead of through ScheduleCloudUpload, whose window could drop the call.
  if (MayUpload()) SdkFuc::SaveToCloud();
}

// Settings, guide steps and the battle speed.

void PlayerDataManage::SetMusic(bool is_open) { SetFlag(&PlayerSaveData::_music, is_open); }
void PlayerDataManage::SetSoundEffect(bool is_open) {
  SetFlag(&PlayerSaveData::_sound_effect, is_open);
}
void PlayerDataManage::SetEffect(bool is_open) { SetFlag(&PlayerSaveData::_effect, is_open); }

void PlayerDataManage::SetSysTemLanguageChange(SystemLanguage language) {
  _save_data.systemLanguage = language;
  SaveData(false);
}

void PlayerDataManage::SetNavalGuideStep(int step) { SetStep(&PlayerSaveData::_guideStep, step); }

// The member pointer picks the field, so one method serves the settings and any other bool of the
// record.
void PlayerDataManage::SetFlag(bool PlayerSaveData::*flag, bool value) {
  _save_data.*flag = value;
  SaveData(false);
}

void PlayerDataManage::SetStep(int PlayerSaveData::*step, int value) {
  _save_data.*step = value;
  SaveData(false);
}

std::string PlayerDataManage::FbUserData() const {
  if (!_save_data.fb_data) return {};
  // Text that cannot be deciphered gives an empty string, just as absent data does; a caller
  // cannot tell the two apart.
  return RSAEncryption::Decipher(*_save_data.fb_data).value_or(std::string());
}

void PlayerDataManage::SetFbUserData(const std::string& value) {
  _save_data.fb_data = RSAEncryption::Encrypt(value);
  SaveData(false);
}

void PlayerDataManage::ChangeNoSeeEqList(int id, bool add) {
  std::vector<int>& list = _save_data._no_see_eq;
  // Equal values mean the list is already as wanted: an id to add is there, or one to remove is
  // missing. This keeps ids unique and spares a save.
  if (add == ListHas(list, id)) return;
  if (add)
    list.push_back(id);
  else
    std::erase(list, id);
  SaveData(false);
}

void PlayerDataManage::SetAnoncementIDs(const std::string& id) {
  // A known id returns before the save, so repeated calls neither grow the list nor write the
  // file.
  if (ListHas(_save_data._AnoncementIDs, id)) return;
  _save_data._AnoncementIDs.push_back(id);
  SaveData(false);
}

bool PlayerDataManage::CheckHasAnoncementID(const std::string& id) const {
  return ListHas(_save_data._AnoncementIDs, id);
}

void PlayerDataManage::SetActivitiesIDs(const std::string& id) {
  if (ListHas(_save_data._ActivitiesIDs, id)) return;
  _save_data._ActivitiesIDs.push_back(id);
  SaveData(false);
}

bool PlayerDataManage::CheckHasActivitiesID(const std::string& id) const {
  return ListHas(_save_data._ActivitiesIDs, id);
}

void PlayerDataManage::UpUnlockLevel() {
  constexpr int kUnlockStep = 10;
  _save_data._unlock_level += kUnlockStep;
  SaveData(false);
}

void PlayerDataManage::UpUnlockLevelAll() {
  constexpr int kAllUnlocked = 300;
  _save_data._unlock_level = kAllUnlocked;
  SaveData(false);
}

void PlayerDataManage::SetDoubleBackReward() {
  // Only an unset value becomes 1; a larger one is kept.
  if (_save_data.DoubleBackReward <= kNoSpeed) _save_data.DoubleBackReward = 1;
  SaveData(false);
}

void PlayerDataManage::ShowVipSpeedHint() {
  constexpr std::string_view kShownKey = "VIPADDSpeedUIShowNum";
  constexpr int kLastShowing = 10;
  constexpr int kVipSpeedMessage = 5;
  const int shown = preferences::GetInt(kShownKey);
  const Ref<ICloudPop> popup = ICloudPop::Find();
  // The counts 0 to 10 pass, which makes eleven showings. Without a popup the method returns
  // before counting, so that try does not use one up.
  if (shown > kLastShowing || !popup) return;
  popup->OpenLayer_New_KVT(kVipSpeedMessage);
  preferences::SetInt(kShownKey, shown + 1);
}

float PlayerDataManage::GetGlobleTimeScale() {
  // Writes the 1 back into the record, which is why this getter is not const.
  if (_save_data.GlobleTimeScale <= kNoSpeed) _save_data.GlobleTimeScale = 1;
  return _save_data.GlobleTimeScale;
}

void PlayerDataManage::LoopGlobaleTimeScale() {
  float speed = GetGlobleTimeScale() + kSpeedStep;
  const bool vip = IsVIP();
  const float cap = vip ? kVipTopSpeed : kTopSpeed;
  // Uses the speed before the wrap below: a player without VIP going from 1 to 1.5 meets the hint,
  // while the next press gives 2, passes the cap and returns to 1.
  if (!vip && speed == kTopSpeed) ShowVipSpeedHint();
  // A VIP goes 1, 1.5, 2, 2.5, 3, and then 3.5 wraps to 1. A speed of 3 left over from VIP also
  // falls to 1 at the first press without it.
  if (speed > cap) speed = 1.0f;
  Time::SetScale(speed);
  _save_data.GlobleTimeScale = speed;
}

}  // namespace muster
