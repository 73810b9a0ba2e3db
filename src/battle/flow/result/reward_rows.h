#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/ref.h"

namespace muster {

class Object;
class StageDataManage;

/// What a reward row shows: 1 gold, 2 diamonds, 3 shovels, 4 chests, 5 military exploits,
/// 6 tactical guides.
enum RewardKind : int32_t {
  kRewardGold = 1,
  kRewardDiamond,
  kRewardShovel,
  kRewardChest,
  kRewardExploits,
  kRewardGuide
};

/// One row of the result screen.
struct RewardStruct {
  int32_t reward_type = 0;
  /// Chest rows: the chest type.
  int32_t box_type = 0;
  /// Chest rows: the number of chests of the type.
  int64_t reward_number = 0;
  int64_t temp_reward_number = 0;
  /// Chest rows: the chest whose picture is shown.
  int32_t reward_ID = 0;
  bool lose_obj = false;
  Ref<Object> reward_obj;
  bool is_vip_reward = false;
  bool is_vip = false;
  bool is_can_aniaml = true;

  /// A row counts, and shows, when it has something in it.
  bool counts() const { return reward_number > 0; }
};

/// At most this many rows that count are shown; further chests are paid all the same.
inline constexpr int kMostShownRewards = 5;

/// The rows of an ended battle, from the controller's read-outs: gold and its VIP row, diamonds,
/// shovels, exploits and their VIP row, guides, then a row for each chest type while room is left.
std::vector<RewardStruct> BuildRewardRows(const StageDataManage& stage, bool vip);
/// Chest rows for the chests by type, in type order, while fewer than five rows count.
void AddChestRows(std::vector<RewardStruct>& rows, const std::map<int, std::vector<int>>& chests);
int CountingRows(const std::vector<RewardStruct>& rows);

/// Whether a defeat lost rows: only chapter and escape stages lose, and only with two or more.
bool LosesRows(bool victory, bool chapterOrEscape, const std::vector<RewardStruct>& rows);
/// Marks what a defeat lost. Keeping the gold (`firstReward` 1) loses every other row; anything
/// else means the kept reward is unknown, and every row is lost. Answers false for the latter.
bool MarkLostRows(std::vector<RewardStruct>& rows, int firstReward);

}  // namespace muster
