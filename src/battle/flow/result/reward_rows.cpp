/*
 * Turns a stage's reward numbers into the rows of the result screen and decides what a defeat
 * takes from them. The fixed rows are built first and the chests last, since AddChestRows has to
 * know how many places are taken. A row with a zero amount stays in the list and is passed over
 * through counts(), so the list can be longer than what is shown.
 */
#include "battle/flow/result/reward_rows.h"

#include <algorithm>

#include "battle/flow/stage_data_manage.h"

namespace muster {

namespace {

RewardStruct Row(int32_t type, int64_t amount) {
  RewardStruct row;
  row.reward_type = type;
  row.reward_number = amount;
  return row;
}

// A negative amount means no row at all, while zero still adds one that does not count.
void AddVipRow(std::vector<RewardStruct>& rows, int32_t type, int64_t amount, bool vip) {
  if (amount < 0) return;
  RewardStruct row = Row(type, amount);
  row.is_vip_reward = true;
  row.is_vip = vip;
  rows.push_back(row);
}

}  // namespace

std::vector<RewardStruct> BuildRewardRows(const StageDataManage& stage, bool vip) {
  std::vector<RewardStruct> rows;
  rows.push_back(Row(kRewardGold, stage.GetGoldNumber()));
  AddVipRow(rows, kRewardGold, stage.GetVipGold(), vip);
  rows.push_back(Row(kRewardDiamond, stage.GetDiamondNumber()));
  rows.push_back(Row(kRewardShovel, stage.GetShovelNumber()));
  rows.push_back(Row(kRewardExploits, stage.GetMilitaryExploitsNumber()));
  AddVipRow(rows, kRewardExploits, stage.GetVipMilitaryExploitsNumber(), vip);
  rows.push_back(Row(kRewardGuide, stage.GetTacticalGuideNumber()));
  AddChestRows(rows, stage.GetChestNumber());
  return rows;
}

void AddChestRows(std::vector<RewardStruct>& rows, const std::map<int, std::vector<int>>& chests) {
  // With gold, VIP gold and diamonds counting, 5 - 3 leaves room for two chest types. Seven fixed
  // rows can count, giving -2, hence the test for zero or less.
  int free = kMostShownRewards - CountingRows(rows);
  for (const auto& [type, ids] : chests) {
    if (free <= 0) break;
    if (ids.empty()) continue;
    RewardStruct row = Row(kRewardChest, static_cast<int64_t>(ids.size()));
    row.box_type = type;
    row.reward_ID = ids.front();
    rows.push_back(row);
    --free;
  }
}

int CountingRows(const std::vector<RewardStruct>& rows) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                        [](const RewardStruct& row) { return row.counts(); }));
}

bool LosesRows(bool victory, bool chapterOrEscape, const std::vector<RewardStruct>& rows) {
  return !victory && chapterOrEscape && CountingRows(rows) > 1;
}

bool MarkLostRows(std::vector<RewardStruct>& rows, int firstReward) {
  const bool goldKept = firstReward == 1;
  // The test is on the type, so a VIP gold row is kept together with the plain one.
  for (RewardStruct& row : rows) row.lose_obj = !goldKept || row.reward_type != kRewardGold;
  return goldKept;
}

}  // namespace muster
