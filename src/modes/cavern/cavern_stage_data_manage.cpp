/*
 * Keeps the player's cavern record: plays, difficulty and level, and a set of timed reward offers.
 * Times are stored as text and compared with the current clock, so refills, the daily level reset
 * and expired offers are worked out on the next check rather than by a running timer. Update
 * drives the plays and the daily reset once the cavern is open, while GetUpdateTime renews the
 * offers. Methods that change progress or rewards write the record themselves.
 */
#include "modes/cavern/cavern_stage_data_manage.h"

#include <algorithm>

#include "core/tables/role_tables.h"
#include "core/tables/stage_tables.h"
#include "engine/math/random.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_time.h"
#include "progress/achievement_manager.h"
#include "progress/task_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(CavernStageDataManage);

namespace {

constexpr double kOfferSeconds = 2.0 * kSecondsPerHour;
constexpr int kRefillHours = 8;
constexpr int kOffers = 8;
constexpr int kDiamondKeys = 4;
constexpr float kGuideChance = 0.02f;
constexpr float kDiamondChance = 0.5f;
constexpr int kGuideKey = 1;
/// Past this strength the endless row serves every level.
constexpr int kEndlessStrength = 120;
constexpr int kEndlessDifficulty = 2020;
constexpr int kEndlessLevel = 666;

// Text that does not parse counts as empty too, so an unreadable time is replaced like one never
// set.
bool IsEmpty(const std::string& time) { return !DateTime::Parse(time); }

}  // namespace

void CavernRewardRole::Fields(FieldList& field) {
  field("_index", _index)("_type", _type)("_is_receive", _is_receive)("_number", _number);
}

void CavernSave::Fields(FieldList& field) {
  field("_play_number", _play_number)("_difficulty", _difficulty)("_level", _level)(
      "_play_time", _play_time)("_is_open", _is_open)("_reward_state", _reward_state)(
      "_reward_role_state", _reward_role_state)("_tacticalGuide_state", _tacticalGuide_state)(
      "_update_time", _update_time)("_update_play_time", _update_play_time)(
      "_is_open_endless", _is_open_endless)("_isshowad", _isshowad)(
      "_endless_level_new", _endless_level_new)("OldDay", OldDay)("CurPassTime", CurPassTime);
}

// An endless level of 0 means "leave the checkpoint alone", so this call cannot set it back to 0
// without a full reset. On a reset UpdateDateByNew draws the offers and saves, which is why the
// method returns early.
void CavernStageDataManage::SaveData(int _endless_level_in, bool bReset) {
  if (bReset) {
    _save_data = NewRecord();
    UpdateDateByNew();
    return;
  }
  if (_endless_level_in != 0) _save_data._endless_level_new = _endless_level_in;
  SaveStore::SaveData(false);
}

void CavernStageDataManage::OnNewPlayer() { UpdateDateByNew(); }

void CavernStageDataManage::Start() {
  if (IsEmpty(_save_data._update_time)) UpdateDateByNew();
  const DateTime now = DateTime::Now();
  if (IsEmpty(_save_data._update_play_time)) _save_data._update_play_time = SaveTimeText(now);
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (profile && profile->isResetCavernADChance) {
    _save_data._isshowad = false;
    SaveData(false);
  }
  // A refill start in the future, as after the clock was set back, is pulled to now. Otherwise the
  // elapsed hours would stay negative until the clock caught up.
  if (ReadSaveTime(_save_data._update_play_time) > now) {
    _save_data._update_play_time = SaveTimeText(now);
  }
  // Called for its side effect: it draws new offers if the old ones have run out.
  GetUpdateTime();
}

void CavernStageDataManage::Update() {
  if (_save_data._is_open) CheckTimes();
}

void CavernStageDataManage::CheckTimes() {
  const DateTime now = DateTime::Now();
  // Only the date is stored, so the 24 hours below end when the day changes and not a day after
  // the last play.
  if (IsEmpty(_save_data._play_time)) _save_data._play_time = SaveTimeText(now.date());
  if (now.SecondsSince(ReadSaveTime(_save_data._play_time)) >= kSecondsPerDay) {
    _save_data._level = 1;
    _save_data._play_time = SaveTimeText(now.date());
    SaveData(false);
  }
  if (IsEmpty(_save_data._update_play_time)) {
    // A start in 1970 makes the elapsed time so long that the refill below fills the plays up to
    // kMaxPlays.
    _save_data._update_play_time = SaveTimeText(DateTime(1970, 1, 1));
  }
  const DateTime refill = ReadSaveTime(_save_data._update_play_time);
  const auto hours = static_cast<int64_t>(now.SecondsSince(refill) / kSecondsPerHour);
  if (hours >= kRefillHours) {
    const int64_t periods = hours / kRefillHours;
    _save_data._play_number =
        static_cast<int>(std::min<int64_t>(_save_data._play_number + periods, kMaxPlays));
    // The start moves by whole periods, not to now, so a started period is kept. After 19 hours
    // two plays are added, the start moves by 16 hours and 3 hours count towards the next play.
    _save_data._update_play_time = SaveTimeText(
        refill.AddSeconds(static_cast<double>(periods * kRefillHours * kSecondsPerHour)));
    SaveData(false);
  }
}

void CavernStageDataManage::OpenCavernStage() {
  const DateTime now = DateTime::Now();
  _save_data._play_time = SaveTimeText(now.date());
  _save_data._is_open = true;
  _save_data._update_time = SaveTimeText(now.AddSeconds(kOfferSeconds));
  SaveData(false);
}

// The two flags tell what happened since this call; CavernLevelUp and CavernDifficultyUp set them.
// The play count is lowered without a test, so a play must be left when this is called.
void CavernStageDataManage::StartPlay() {
  _is_up_level = false;
  is_difficultUp = false;
  --_save_data._play_number;
  SaveData(false);
}

void CavernStageDataManage::AddTime() {
  ++_save_data._play_number;
  SaveData(false);
}

void CavernStageDataManage::CavernLevelUp() {
  _save_data._level = std::min(_save_data._level + 1, kLevels);
  _is_up_level = true;
  SaveData(false);
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(TaskType::Game_Cavern_level, 1, 0, true);
}

void CavernStageDataManage::CavernDifficultyUp() {
  // At the top the difficulty stays as it is and the endless variant opens instead; is_difficultUp
  // is then not set. In both cases the level starts again at 1.
  if (_save_data._difficulty + 1 > kTopDifficulty) {
    _save_data._is_open_endless = true;
    _save_data._level = 1;
  } else {
    ++_save_data._difficulty;
    _save_data._level = 1;
    is_difficultUp = true;
  }
  SdkFuc::PostScore(_save_data._difficulty, SdkLeaderboard::Infinite_Mode);
  SaveData(false);
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(TaskType::Game_Cavern_level, 1, 0, true);
  if (const Ref<AchievementManager> achievements = AchievementManager::Find())
    achievements->CompleteAchievementByType(AchievementType::Complete_Cavern, 1, 0, true);
}

const CavernStageStruct& CavernStageDataManage::GetNowCavernData() const {
  int strength = _save_data._difficulty;
  if (_save_data._difficulty >= kTopDifficulty && _save_data._is_open_endless) {
    // The integer division rounds the difficulty down to a multiple of the top, so a saved surplus
    // above the top is not added to the endless level. The sum only decides whether the endless
    // row is used; below the limit the saved difficulty and level pick the row.
    strength = _endless_level + _save_data._difficulty / kTopDifficulty * kTopDifficulty;
  }
  const ReadCavernStageData& rows = ReadCavernStageData::Instance();
  if (strength >= kEndlessStrength) return rows.GetDataByLevel(kEndlessDifficulty, kEndlessLevel);
  return rows.GetDataByLevel(_save_data._difficulty, _save_data._level);
}

void CavernStageDataManage::RewardByID(int key) {
  _save_data._reward_state[key] = true;
  SaveData(false);
}

void CavernStageDataManage::RewardTacticalGuideByID(int key) {
  _save_data._tacticalGuide_state[key] = true;
  SaveData(false);
}

void CavernStageDataManage::RewardByType(int index) {
  for (CavernRewardRole& offer : _save_data._reward_role_state) {
    // UpdateDateByNew gives each offer its list position as _index, so at most one offer matches.
    if (offer._index != index) continue;
    offer._is_receive = true;
    if (const Ref<RolesDataManage> roles = RolesDataManage::Find()) {
      roles->AddRoleRoleFragment(offer._type, offer._number);
      roles->SaveData(false);
    }
  }
  SaveData(false);
}

// The upper bound of a draw is exclusive: rarity 1 or 2 gives 3 to 7 fragments, 3 or 4 gives 8 to
// 11, 5 or 6 gives 12 to 19, and 7 or more gives 20 to 27. A rarity below 1 gives 2 to 5.
int CavernStageDataManage::FragmentsFor(int rarity) {
  if (rarity == 1 || rarity == 2) return RandomInt(3, 8);
  if (rarity == 3 || rarity == 4) return RandomInt(8, 12);
  if (rarity == 5 || rarity == 6) return RandomInt(12, 20);
  if (rarity >= 7) return RandomInt(20, 28);
  return RandomInt(2, 6);
}

void CavernStageDataManage::UpdateDateByNew() {
  _save_data._reward_state.clear();
  _save_data._reward_role_state.clear();
  _save_data._tacticalGuide_state.clear();
  std::vector<RoleType> eligible;
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (roles) {
    for (const RoleType type : ReadRolesData::Instance().GetAllTypeRole()) {
      // A hidden role is offered only if the player has already unlocked it.
      if (!roles->IsRoleHide(type) || roles->IsRoleUnLock(type)) eligible.push_back(type);
    }
  }
  // Only a stored offer raises the count; a failed draw repeats the slot. At most one guide and
  // four diamond keys fit, so a full set of eight holds at least three role offers.
  for (int made = 0; made < kOffers;) {
    // Without a role to offer, the set ends once every diamond offer is in it.
    if (eligible.empty() && _save_data._reward_state.size() == size_t{kDiamondKeys}) break;
    if (RandomFloat(0, 1) < kGuideChance && _save_data._tacticalGuide_state.empty()) {
      _save_data._tacticalGuide_state[kGuideKey] = false;
    } else if (RandomFloat(0, 1) < kDiamondChance) {
      // A key already offered draws the slot again; four keys cannot fill eight slots alone.
      if (!_save_data._reward_state.emplace(RandomInt(1, kDiamondKeys + 1), false).second) {
        continue;
      }
    } else if (!eligible.empty()) {
      CavernRewardRole offer;
      offer._index = static_cast<int>(_save_data._reward_role_state.size());
      offer._type = eligible[RandomInt(0, static_cast<int>(eligible.size()))];
      // The roles reference can be used without a test here, because the eligible list is filled
      // only when it was found.
      offer._number = FragmentsFor(roles->GetRoleStaticData(offer._type).Rarity);
      _save_data._reward_role_state.push_back(offer);
    } else {
      continue;
    }
    ++made;
  }
  _save_data._update_time = SaveTimeText(DateTime::Now().AddSeconds(kOfferSeconds));
  SaveData(false);
}

double CavernStageDataManage::GetUpdateTime() {
  const double seconds = ReadSaveTime(_save_data._update_time).SecondsSince(DateTime::Now());
  // The value returned is the one measured before the renewal. The call that finds the offers
  // expired therefore returns a negative number, and the next one about 7200.
  if (seconds < 0) UpdateDateByNew();
  return seconds;
}

// Changes the record in memory only; it reaches the save with the next SaveData.
void CavernStageDataManage::UpdatePlayTimeByTime() {
  _save_data._update_play_time = SaveTimeText(DateTime::Now());
}

double CavernStageDataManage::GetUpdatePlayTime() {
  const DateTime now = DateTime::Now();
  // A refill that started 3 hours ago leaves 5 hours, which is 18000 seconds.
  const double span = ReadSaveTime(_save_data._update_play_time)
                          .AddSeconds(kRefillHours * kSecondsPerHour)
                          .SecondsSince(now);
  if (span >= 0) return span;
  _save_data._update_play_time = SaveTimeText(now);
  return ReadSaveTime(_save_data._update_play_time).SecondsSince(now);
}

// Counts down to the end of the stored day and turns negative after it, until CheckTimes stores
// the new date.
double CavernStageDataManage::ComputeTime() const {
  return ReadSaveTime(_save_data._play_time).AddDays(1).SecondsSince(DateTime::Now());
}

}  // namespace muster
