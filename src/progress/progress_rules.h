#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "core/tables/sub_records.h"

namespace muster {

class AchievementManager;
class PlayerDataManage;
class TaskDataManage;
struct AchievementSave;
struct AchievementStruct;
struct PlayerSaveData;
struct TaskSaveData;

/// What the information page may claim, and the claims themselves. Each claim marks itself taken
/// and saves before it pays, so that no tap, however quick, and no restart pays twice.
namespace progress_rules {

/// Kinds of the rewards of tasks and achievements.
enum ProgressReward : int { kExperience = 1, kGold, kDiamonds, kShovels, kChest, kRole };

inline constexpr int kFreeRefreshesADay = 3;
inline constexpr int kRefreshDiamonds = 50;

// The level-reward track.

/// The distinct marks (percent of the level's experience) of a level, in table order.
std::vector<int> TrackMarks(int level);
/// Whether the player's experience has reached the mark of that level.
bool IsMarkReached(const PlayerSaveData& save, int level, int pro);
/// A mark of the current reward level that is reached and not yet taken.
bool IsMarkClaimable(const PlayerSaveData& save, int pro);
bool HasClaimableMark(const PlayerSaveData& save);
/// Pays the mark through the profile; false when it cannot be claimed.
bool ClaimMark(PlayerDataManage& profile, int pro);

// Daily tasks and achievements.

bool IsTaskClaimable(const TaskSaveData& task);
/// Marks the task taken, saves, then pays its rewards; answers them, or nothing.
std::vector<RewardData> ClaimTask(TaskDataManage& tasks, size_t index);

/// The row of the line's current level; its `ID` is -1 once the line is finished.
const AchievementStruct& CurrentRow(const AchievementSave& line);
bool IsAchievementClaimable(const AchievementSave& line);
/// Pays the line's current level and moves it to the next, which may be complete at once.
std::vector<RewardData> ClaimAchievement(AchievementManager& achievements, AchievementType type,
                                         int target_id);

/// Grants one reward of a task or an achievement, saving each store it changes.
void Grant(const RewardData& reward);

// The refresh of the daily tasks.

/// 0 while free refreshes are left today, else the price in diamonds.
int RefreshPrice(const PlayerSaveData& save);
/// Whether any task is left to swap for another.
bool CanRefresh(const TaskDataManage& tasks);
enum class RefreshResult { kDone, kNothingToRefresh, kTooFewDiamonds };
/// Pays the price, counts the refresh and draws new tasks in place of the open ones.
RefreshResult RefreshTasks(PlayerDataManage& profile, TaskDataManage& tasks);

/// Whether anything of the page waits to be claimed: a mark, a finished task or achievement.
bool AnythingToClaim();

}  // namespace progress_rules
}  // namespace muster
