/*
 * Decides from saved data and tables what can be claimed or refreshed, and carries the claims out.
 * The Is, Has and Can functions only read; the claiming and refreshing functions ask them again
 * before changing anything, so callers may try without checking first. Task and achievement
 * rewards are paid by Grant, which sends each to the store that holds it, while a track mark is
 * left to the profile's RewardUserData. AnythingToClaim joins the three claim rules into one
 * answer.
 */
#include "progress/progress_rules.h"

#include <algorithm>

#include "core/tables/progress_tables.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/task_data_manage.h"
#include "shop/chest_data_manage.h"

namespace muster::progress_rules {

namespace {

constexpr int64_t kPercent = 100;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::vector<int> TrackMarks(int level) {
  std::vector<int> marks;
  // A mark with several rewards has several entries but counts once: 30, 50, 50, 100 gives 30, 50,
  // 100.
  for (const UserRewardData& entry : ReadUserData::Instance().GetDataByLevel(level)._reward_list)
    if (!Contains(marks, entry._exp_pro)) marks.push_back(entry._exp_pro);
  return marks;
}

bool IsMarkReached(const PlayerSaveData& save, int level, int pro) {
  if (level < save._user_level) return true;
  if (level > save._user_level) return false;
  const UserStruct& row = ReadUserData::Instance().GetDataByLevel(level);
  // On the last level there is no next one to fill, so its marks do not wait for experience.
  if (save._user_level >= row.MaxLevel) return true;
  if (row.Exp <= 0) return true;
  // Multiplying both sides avoids the rounding of a division, and 64-bit operands leave room for
  // the products. For a mark at 50 with Exp 300, 149 gives 14900 against 15000 and fails, while
  // 150 passes.
  return save._user_exp * kPercent >= static_cast<int64_t>(pro) * row.Exp;
}

bool IsMarkClaimable(const PlayerSaveData& save, int pro) {
  // The level is `_reward_level`, which can lie behind `_user_level`; all its marks then count as
  // reached.
  const int level = save._reward_level;
  return Contains(TrackMarks(level), pro) && !Contains(save._reward_pro, pro) &&
         IsMarkReached(save, level, pro);
}

bool HasClaimableMark(const PlayerSaveData& save) {
  const std::vector<int> marks = TrackMarks(save._reward_level);
  return std::any_of(marks.begin(), marks.end(),
                     [&](int pro) { return IsMarkClaimable(save, pro); });
}

bool ClaimMark(PlayerDataManage& profile, int pro) {
  if (!IsMarkClaimable(profile._save_data, pro)) return false;
  profile.RewardUserData(profile._save_data._reward_level, pro);
  return true;
}

bool IsTaskClaimable(const TaskSaveData& task) { return task._is_complete && !task._is_receive; }

std::vector<RewardData> ClaimTask(TaskDataManage& tasks, size_t index) {
  if (index >= tasks._save_data.size()) return {};
  TaskSaveData& task = tasks._save_data[index];
  if (!IsTaskClaimable(task)) return {};
  const ReadTaskData& table = ReadTaskData::Instance();
  // Tested before the task is marked, so that a task whose row is missing is not used up without
  // pay.
  if (!table.TaskDataList.Find(task._task_id)) return {};
  task._is_receive = true;
  tasks.SaveData(false);
  std::vector<RewardData> rewards = table.GetDataByID(task._task_id)._reward_list;
  for (const RewardData& reward : rewards) Grant(reward);
  return rewards;
}

const AchievementStruct& CurrentRow(const AchievementSave& line) {
  return ReadAchievementData::Instance().GetDataByLevel(line._type, line._level, line._target_id);
}

bool IsAchievementClaimable(const AchievementSave& line) {
  return line._is_complete && CurrentRow(line).ID != -1;
}

std::vector<RewardData> ClaimAchievement(AchievementManager& achievements, AchievementType type,
                                         int target_id) {
  AchievementSave* line = achievements.GetLine(type, target_id);
  if (!line || !IsAchievementClaimable(*line)) return {};
  // Copied before `_level` changes, because CurrentRow then answers with the next level's row.
  std::vector<RewardData> rewards = CurrentRow(*line)._reward_list;
  ++line->_level;
  // What was counted beyond the old level counts towards the next.
  const AchievementStruct& next = CurrentRow(*line);
  // With targets of 10 and 25 and a count of 30, claiming the first leaves the second complete at
  // once. Past the last level the flag goes false.
  line->_is_complete = next.ID != -1 && line->_number >= next.Number;
  achievements.SaveData(false);
  for (const RewardData& reward : rewards) Grant(reward);
  return rewards;
}

void Grant(const RewardData& reward) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // `_number` is an amount for the first four kinds but an id for a chest or a role. A kind not
  // listed, or a store that is not found, grants nothing.
  switch (reward._type) {
    case kExperience:
      if (profile) profile->ChangeUserExp(reward._number, false);
      break;
    case kGold:
      if (profile) profile->ChangeGold(reward._number, false, true);
      break;
    case kDiamonds:
      if (profile) profile->ChangeDiamond(reward._number, false, true);
      break;
    case kShovels:
      if (profile) profile->ChangeShovel(reward._number, true, true);
      break;
    case kChest:
      if (const Ref<ChestDataManage> chests = ChestDataManage::Find())
        chests->AddChestByID(reward._number);
      break;
    case kRole:
      if (const Ref<RolesDataManage> roles = RolesDataManage::Find())
        roles->UnlockRoleByType(static_cast<RoleType>(reward._number));
      break;
    default:
      break;
  }
}

int RefreshPrice(const PlayerSaveData& save) {
  // Counts 0, 1 and 2 are free; from 3 on the price is 50.
  return save._task_update_number < kFreeRefreshesADay ? 0 : kRefreshDiamonds;
}

bool CanRefresh(const TaskDataManage& tasks) {
  return std::any_of(tasks._save_data.begin(), tasks._save_data.end(),
                     [](const TaskSaveData& task) { return !task._is_complete; });
}

RefreshResult RefreshTasks(PlayerDataManage& profile, TaskDataManage& tasks) {
  if (!CanRefresh(tasks)) return RefreshResult::kNothingToRefresh;
  // Fixed before AddTaskUpdateNumber raises the count: at a count of 2 the refresh is free, but
  // read afterwards it would cost 50. Both refusals return before anything is spent or counted.
  const int price = RefreshPrice(profile._save_data);
  if (price > 0 && profile.GetDiamondNumber() < price) return RefreshResult::kTooFewDiamonds;
  if (price > 0) profile.ChangeDiamond(-price, true, true);
  profile.AddTaskUpdateNumber();
  tasks.RefreshOpenTasks();
  return RefreshResult::kDone;
}

bool AnythingToClaim() {
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    if (HasClaimableMark(profile->_save_data)) return true;
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    for (const TaskSaveData& task : tasks->_save_data)
      if (IsTaskClaimable(task)) return true;
  if (const Ref<AchievementManager> achievements = AchievementManager::Find())
    for (const AchievementSave& line : achievements->_save_data)
      if (IsAchievementClaimable(line)) return true;
  return false;
}

}  // namespace muster::progress_rules
