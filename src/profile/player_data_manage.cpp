#include "profile/player_data_manage.h"

#include <algorithm>

#include "core/tables/progress_tables.h"
#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/data/storage.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/map/chapter_data_manager.h"
#include "profile/player_config.h"
#include "profile/roles_data_manage.h"
#include "profile/save_cipher.h"
#include "progress/achievement_manager.h"
#include "progress/information_controler.h"
#include "progress/task_data_manage.h"
#include "sdk/network_check.h"
#include "sdk/sdk_facade.h"
#include "shop/chest_data_manage.h"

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

constexpr int kPercent = 100;
constexpr float kNonVipExpShare = 0.25f;
constexpr float kSpeedStep = 0.5f;
constexpr float kVipTopSpeed = 3.0f;
constexpr float kTopSpeed = 1.5f;
constexpr float kNoSpeed = 0.01f;

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

int PlayerDataManage::DayNumberNow() {
  return DateTime::Now().CalendarDaysSince(DateTime(1970, 1, 1));
}

PlayerSaveData PlayerDataManage::NewRecord() const {
  PlayerSaveData record;
  record.systemLanguage = SdkFuc::IsChiese() ? SystemLanguage::ChineseSimplified : DeviceLanguage();
  return record;
}

void PlayerDataManage::Start() {
  LoadGPurchaseOrder();
  // After a reset the purchases that it kept come back, once the other stores have loaded.
  constexpr float kAfterTheStores = 0.5f;
  if (ReadResetFindPurchaseData(false))
    Invoke(&PlayerDataManage::GetBackResetData, kAfterTheStores);
  if (InitSignDay()) {
    Invoke(&PlayerDataManage::UpdatePlayer, 0.5f);
    ++_save_data.Login_number;
    ReportLoginDays();
    isResetCavernADChance = true;
  }
  if (_save_data._gold < kBrokenGold) _save_data._gold = kRepairedGold;
  Run(&PlayerDataManage::UpdateTimeOnline);
  lastTotalSeconds = NowSeconds();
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
    co_await Seconds(kReportSeconds);
    if (const Ref<TaskDataManage> tasks = TaskDataManage::Find()) {
      tasks->CompleteTask(TaskType::Online_Time, static_cast<int>(kReportSeconds), 0, true);
    }
  }
}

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

void PlayerDataManage::SaveToCloud_invoke() {
  if (MayUpload()) SdkFuc::SaveToCloud();
}

void PlayerDataManage::ScheduleCloudUpload() {
  constexpr float kShortestWait = 60;
  constexpr float kLongestWait = 160;
  constexpr float kUploadDelay = 1.5f;
  const double now = NowSeconds();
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
  return std::erase_if(_save_data._past_stage_list,
                       [&](int id) { return !stages.IsHaveByID(id); }) > 0;
}

bool PlayerDataManage::InitSignDay() {
  const int day = DayNumberNow();
  if (day - _save_data._sign_day < 1) return false;
  _save_data._sign_day = day;
  SaveData(false);
  return true;
}

void PlayerDataManage::UpdatePlayer() {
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
  if (MayUpload()) SdkFuc::SaveToCloud();
}

int64_t PlayerDataManage::Clamped(int64_t balance, int64_t change) {
  int64_t sum = 0;
  if (__builtin_add_overflow(balance, change, &sum)) {
    sum = change > 0 ? std::numeric_limits<int64_t>::max() : 0;
  }
  return std::max<int64_t>(sum, 0);
}

void PlayerDataManage::ChangeGold(int64_t _number, bool changeUI, bool _is_save) {
  _save_data._gold = Clamped(_save_data._gold, _number);
  if (_is_save) SaveData(false);
  if (changeUI) balances_changed.Fire();
}

void PlayerDataManage::ChangeDiamond(int64_t _number, bool changeUI, bool _is_save) {
  _save_data._diamond = Clamped(_save_data._diamond, _number);
  if (_is_save) SaveData(false);
  // The price of the next task refresh may have come within reach, or gone out of it.
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (const Ref<InformationControler> page = InformationControler::Find();
      page && (!ui || ui->gameState == GameState::Waiting))
    page->UpdataTaskButton();
  if (changeUI) balances_changed.Fire();
  ScheduleCloudUpload();
}

void PlayerDataManage::ChangeShovel(int64_t _number, bool is_needGuide, bool _is_save) {
  _save_data._shovel = Clamped(_save_data._shovel, _number);
  // A shovel gained with the guide's mark lets the guide show how to dig.
  if (is_needGuide && _number > 0)
    if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
      guide->is_getshovel = true;
  if (_is_save) SaveData(false);
}

void PlayerDataManage::ChangeMilitaryExploits(int64_t _number, bool _is_save) {
  _save_data._military_exploits = Clamped(_save_data._military_exploits, _number);
  if (_is_save) SaveData(false);
}

void PlayerDataManage::ChangeTacticalGuide(int64_t _number, bool _is_save) {
  _save_data._tacticalGuide = Clamped(_save_data._tacticalGuide, _number);
  if (_is_save) SaveData(false);
}

bool PlayerDataManage::IsVIP() const {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  return config && config->GetVIPState();
}

void PlayerDataManage::ChangeUserExp(int64_t _number, bool _is_vip) {
  const ReadUserData& levels = ReadUserData::Instance();
  const UserStruct& row = levels.GetDataByLevel(_save_data._user_level);
  const int maxLevel = row.MaxLevel;
  if (_save_data._user_level >= maxLevel) return;
  int64_t amount = _number;
  if (!_is_vip) {
    const auto bonus = static_cast<int64_t>(static_cast<float>(_number) * kNonVipExpShare);
    if (const Ref<PlayerConfig> config = PlayerConfig::Find()) {
      config->StatisticsExpByVIP(bonus);
      if (config->GetVIPState()) amount = _number + bonus;
      config->SaveData(false);
    }
  }
  _save_data._user_exp += amount;
  int need = row.Exp;
  // A row that asks for no experience would never be left: stop rather than loop.
  while (need > 0 && _save_data._user_exp >= need) {
    _save_data._user_exp -= need;
    if (_save_data._user_level < maxLevel) LevelUpEvents(++_save_data._user_level);
    need = levels.GetDataByLevel(_save_data._user_level).Exp;
  }
  SaveData(false);
}

void PlayerDataManage::LevelUpEvents(int /*level*/) {
  // The analytics events of a new level go through the SDK facade once it is built.
}

void PlayerDataManage::GrantTrackReward(const RewardData& reward) {
  switch (reward._type) {
    case 1:
      ChangeGold(reward._number, false, true);
      break;
    case 2:
      ChangeDiamond(reward._number, false, true);
      break;
    case 3:
      ChangeShovel(reward._number, false, true);
      break;
    case 4:
      if (const Ref<ChestDataManage> chests = ChestDataManage::Find())
        chests->AddChestByID(reward._number);
      break;
    case 5:
      if (const Ref<RolesDataManage> roles = RolesDataManage::Find())
        roles->UnlockRoleByType(static_cast<RoleType>(reward._number));
      break;
    case 6:
      if (const Ref<RolesDataManage> roles = RolesDataManage::Find())
        roles->UnlockEqByID(reward._number);
      break;
    case 7:
      ChangeTacticalGuide(reward._number, true);
      break;
    default:
      break;
  }
}

void PlayerDataManage::RewardUserData(int level, int _pro) {
  if (Contains(_save_data._reward_pro, _pro)) return;
  const UserStruct& row = ReadUserData::Instance().GetDataByLevel(level);
  std::vector<int> marks;
  for (const UserRewardData& entry : row._reward_list) {
    if (entry._exp_pro == _pro) GrantTrackReward(entry._data);
    if (!Contains(marks, entry._exp_pro)) marks.push_back(entry._exp_pro);
  }
  _save_data._reward_pro.push_back(_pro);
  // Entries may share a mark, and one claim takes them all: the level is done when every
  // distinct mark is claimed.
  if (_save_data._reward_pro.size() >= marks.size()) {
    ++_save_data._reward_level;
    _save_data._reward_pro.clear();
  }
  SaveData(false);
}

std::vector<RewardData> PlayerDataManage::GetOpenVIPReward() const {
  const ReadUserData& levels = ReadUserData::Instance();
  const int l0 = _save_data._user_level;
  const int64_t x0 = _save_data._user_exp;
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  const int64_t vip = config ? config->GetExpByVIP() : 0;
  const int maxLevel = levels.GetDataByLevel(l0).MaxLevel;
  int l1 = l0;
  int64_t x1 = x0;
  if (l0 < maxLevel) {
    int64_t x = x0 + vip;
    for (int need = levels.GetDataByLevel(l1).Exp; need > 0 && x >= need;
         need = levels.GetDataByLevel(l1).Exp) {
      x -= need;
      if (l1 < maxLevel) ++l1;
    }
    x1 = x;
  }
  const auto percent = [&](int64_t exp, int level) {
    const int need = levels.GetDataByLevel(level).Exp;
    return need > 0 ? static_cast<double>(exp) * kPercent / need : 0.0;
  };
  const double p0 = percent(x0, l0);
  const double p1 = percent(x1, l1);
  std::vector<RewardData> merged;
  for (int level = l0; level <= l1; ++level) {
    for (const UserRewardData& entry : levels.GetDataByLevel(level)._reward_list) {
      const int mark = entry._exp_pro;
      bool taken = false;
      if (level == l0 && level == l1)
        taken = p1 >= mark;
      else if (level == l0)
        taken = p0 < mark;
      else if (level < l1)
        taken = true;
      else
        taken = p1 >= mark;
      if (!taken) continue;
      constexpr int kChest = 4;
      const int count = entry._data._type == kChest ? 1 : entry._data._number;
      const auto same = std::find_if(merged.begin(), merged.end(), [&](const RewardData& r) {
        return r._type == entry._data._type;
      });
      if (same == merged.end())
        merged.push_back({entry._data._type, count});
      else
        same->_number += count;
    }
  }
  return merged;
}

void PlayerDataManage::AddTaskUpdateNumber() {
  ++_save_data._task_update_number;
  SaveData(false);
}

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
  return RSAEncryption::Decipher(*_save_data.fb_data).value_or(std::string());
}

void PlayerDataManage::SetFbUserData(const std::string& value) {
  _save_data.fb_data = RSAEncryption::Encrypt(value);
  SaveData(false);
}

void PlayerDataManage::ChangeNoSeeEqList(int id, bool add) {
  std::vector<int>& list = _save_data._no_see_eq;
  if (add == Contains(list, id)) return;
  if (add)
    list.push_back(id);
  else
    std::erase(list, id);
  SaveData(false);
}

void PlayerDataManage::SetAnoncementIDs(const std::string& id) {
  if (Contains(_save_data._AnoncementIDs, id)) return;
  _save_data._AnoncementIDs.push_back(id);
  SaveData(false);
}

bool PlayerDataManage::CheckHasAnoncementID(const std::string& id) const {
  return Contains(_save_data._AnoncementIDs, id);
}

void PlayerDataManage::SetActivitiesIDs(const std::string& id) {
  if (Contains(_save_data._ActivitiesIDs, id)) return;
  _save_data._ActivitiesIDs.push_back(id);
  SaveData(false);
}

bool PlayerDataManage::CheckHasActivitiesID(const std::string& id) const {
  return Contains(_save_data._ActivitiesIDs, id);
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
  if (_save_data.DoubleBackReward <= kNoSpeed) _save_data.DoubleBackReward = 1;
  SaveData(false);
}

float PlayerDataManage::GetGlobleTimeScale() {
  if (_save_data.GlobleTimeScale <= kNoSpeed) _save_data.GlobleTimeScale = 1;
  return _save_data.GlobleTimeScale;
}

void PlayerDataManage::LoopGlobaleTimeScale() {
  float speed = GetGlobleTimeScale() + kSpeedStep;
  const float cap = IsVIP() ? kVipTopSpeed : kTopSpeed;
  if (speed > cap) speed = 1.0f;
  Time::SetScale(speed);
  _save_data.GlobleTimeScale = speed;
}

void PlayerDataManage::AddPastStage(int _stage_id) {
  if (_play_mode != PlayType::NORMAL && _play_mode != PlayType::ESCAPE) return;
  _is_past_boss = 0;
  if (Contains(_save_data._past_stage_list, _stage_id)) {
    ClearNewPoint();
    return;
  }
  _save_data._past_stage_list.push_back(_stage_id);
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  const StageStaticStruct* row =
      stages.IsHaveByID(_stage_id) ? &stages.GetDataByID(_stage_id) : nullptr;
  if (row && row->Task_Level >= _save_data._task_level) _save_data._task_level = row->Task_Level;
  SaveData(false);
  _old_unlock_list.insert(_old_unlock_list.end(), _unlock_stage_list.begin(),
                          _unlock_stage_list.end());
  if (row && row->BOSS_Point > 0) _is_past_boss = _stage_id;
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const Ref<AchievementManager> achievements = AchievementManager::Find();
  if (chapters && achievements) {
    achievements->CompleteAchievementByType(AchievementType::Complete_Chapter,
                                            chapters->GetPassChapterNumber(), 0, true);
  }
  SdkFuc::LogEvent(SdkEventName::Pass_Stage,
                   {{"Pass_Stage", std::to_string(_save_data._past_stage_list.size())}});
}

void PlayerDataManage::ClearNewPoint() {
  _is_past_boss = 0;
  _old_unlock_list = _unlock_stage_list;
}

void PlayerDataManage::UpdateStagePoint(int _chapter_id) {
  _add_new_list.clear();
  _unlock_stage_list.clear();
  _complete_stage_list.clear();
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const ChapterData* chapter = chapters ? chapters->GetChapterDataByID(_chapter_id) : nullptr;
  if (!chapter || chapter->_stage_id_list.empty()) return;
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  const auto pointOf = [&](int stage) {
    const std::vector<int>& position = stages.GetDataByID(stage)._position;
    return StagePoint{position.empty() ? 0 : position[0], position.size() < 2 ? 0 : position[1]};
  };
  NoRepetitionADD(_unlock_stage_list, pointOf(chapter->_stage_id_list.front()));
  for (const int stage : chapter->_pass_id_list) {
    // A stage with a follow-up counts only through its last stage.
    if (stages.GetDataByID(stage).Next != 0) continue;
    const StagePoint point = pointOf(stage);
    NoRepetitionADD(_complete_stage_list, point);
    for (const StagePoint neighbour : Neighbours(point)) {
      NoRepetitionADD(_unlock_stage_list, neighbour);
    }
  }
  for (const StagePoint point : _unlock_stage_list) {
    if (std::find(_old_unlock_list.begin(), _old_unlock_list.end(), point) ==
        _old_unlock_list.end()) {
      _add_new_list.push_back(point);
    }
  }
}

int PlayerDataManage::GetMapStar(int _stage_id) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  const auto power = static_cast<float>(roles ? roles->GetUnlockRoleNumber() : 0);
  const auto need =
      static_cast<float>(ReadStageStaticData::Instance().GetDataByID(_stage_id).Difficulty_Number);
  // The tables never ask for nothing; a stage that did would be easy.
  const float ratio = need > 0 ? power / need : 2;
  constexpr float kNormal = 1.0f;
  constexpr float kHard = 0.8f;
  constexpr float kGrandmaster = 0.6f;
  _stage_difficulty = ratio > kNormal ? 0 : ratio > kHard ? 1 : ratio > kGrandmaster ? 2 : 3;
  return _stage_difficulty;
}

std::vector<StagePoint>& PlayerDataManage::NoRepetitionADD(std::vector<StagePoint>& list,
                                                           StagePoint point) {
  if (!Contains(list, point)) list.push_back(point);
  return list;
}

std::array<StagePoint, 6> PlayerDataManage::Neighbours(StagePoint p) {
  const int x = p._stage_x;
  const int y = p._stage_y;
  // Odd rows sit half a column to the right of even ones.
  if (y & 1)
    return {{{x, y + 1}, {x, y - 1}, {x, y - 2}, {x, y + 2}, {x - 1, y - 1}, {x - 1, y + 1}}};
  return {{{x + 1, y + 1}, {x, y + 2}, {x, y + 1}, {x + 1, y - 1}, {x, y - 2}, {x, y - 1}}};
}

std::vector<StagePoint> PlayerDataManage::GetNewPoint() const {
  const int mode = static_cast<int>(_play_mode);
  constexpr int kFirstSurvive = 101;
  constexpr int kLastSurvive = 114;
  if (_play_mode == PlayType::CAVERN || _play_mode == PlayType::DEFENSE ||
      (mode >= kFirstSurvive && mode <= kLastSurvive)) {
    return {};
  }
  return _add_new_list;
}

void PlayerDataManage::SetStagePointMode(StagePoint _point, const StageMode& _mode) {
  for (const StagePointData& kept : _save_data._stage_mode_list) {
    if (kept._point == _point) return;
  }
  _save_data._stage_mode_list.push_back({_mode, _point});
}

void PlayerDataManage::ChangeStagePointMode(StagePoint _point, const StageMode& _mode) {
  for (StagePointData& kept : _save_data._stage_mode_list) {
    if (kept._point == _point) kept._mode = _mode;
  }
}

std::optional<StageMode> PlayerDataManage::GetStagePointMode(StagePoint _point) const {
  for (const StagePointData& kept : _save_data._stage_mode_list) {
    if (kept._point == _point) return kept._mode;
  }
  return std::nullopt;
}

void PlayerDataManage::AddSelectRoleByType(RoleType _type) {
  if (!Contains(_save_data._select_role_list, _type)) _save_data._select_role_list.push_back(_type);
}

void PlayerDataManage::DeleteSelectRoleByType(RoleType _type) {
  const auto found =
      std::find(_save_data._select_role_list.begin(), _save_data._select_role_list.end(), _type);
  if (found != _save_data._select_role_list.end()) _save_data._select_role_list.erase(found);
}

}  // namespace muster
