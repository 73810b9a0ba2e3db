/*
 * Checks the row rules of the result screen on plain structs, without a scene: which chests still
 * find a row, and which rows a defeat takes away.
 */
#include "battle/flow/result/reward_rows.h"

#include <gtest/gtest.h>

namespace muster {
namespace {

RewardStruct Row(int32_t type, int64_t amount) {
  RewardStruct row;
  row.reward_type = type;
  row.reward_number = amount;
  return row;
}

TEST(RewardRows, SevenCountingRowsLeaveNoRoomForChests) {
  std::vector<RewardStruct> rows;
  for (const int32_t type : {kRewardGold, kRewardGold, kRewardDiamond, kRewardShovel,
                             kRewardExploits, kRewardExploits, kRewardGuide})
    rows.push_back(Row(type, 5));
  AddChestRows(rows, {{1, {11, 12}}, {2, {}}, {3, {}}, {4, {41}}});
  EXPECT_EQ(rows.size(), 7u);
}

TEST(RewardRows, ChestsFillTheFreeRowsInTypeOrder) {
  std::vector<RewardStruct> rows{Row(kRewardGold, 5), Row(kRewardGold, 2), Row(kRewardDiamond, 0)};
  // Three rows are taken and three chest types fit, so type 4 is dropped. Type 1 holds two chests
  // but uses one row, with the count 2 and the first id, 11.
  AddChestRows(rows, {{1, {11, 12}}, {2, {21}}, {3, {31}}, {4, {41}}});
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3].box_type, 1);
  EXPECT_EQ(rows[3].reward_number, 2);
  EXPECT_EQ(rows[3].reward_ID, 11);
  EXPECT_EQ(rows[5].box_type, 3);
}

TEST(RewardRows, ADefeatLosesRowsOnlyInChaptersAndWithTwoOrMore) {
  const std::vector<RewardStruct> two{Row(kRewardGold, 5), Row(kRewardGold, 2)};
  // A row with amount 0 does not count, so this list has a single counting row and a defeat takes
  // nothing from it.
  const std::vector<RewardStruct> one{Row(kRewardGold, 1), Row(kRewardGold, 0)};
  EXPECT_TRUE(LosesRows(false, true, two));
  EXPECT_FALSE(LosesRows(true, true, two));
  EXPECT_FALSE(LosesRows(false, false, two));
  EXPECT_FALSE(LosesRows(false, true, one));
}

TEST(RewardRows, KeptGoldLosesEverythingElseAndAnUnknownKeepLosesAll) {
  std::vector<RewardStruct> rows{Row(kRewardGold, 5), Row(kRewardGold, 2), Row(kRewardChest, 1)};
  EXPECT_TRUE(MarkLostRows(rows, 1));
  EXPECT_FALSE(rows[0].lose_obj);
  EXPECT_FALSE(rows[1].lose_obj);
  EXPECT_TRUE(rows[2].lose_obj);
  // The second call marks the same rows afresh: gold kept before is now lost, and false reports
  // that nothing was kept.
  EXPECT_FALSE(MarkLostRows(rows, 0));
  EXPECT_TRUE(rows[0].lose_obj);
}

}  // namespace
}  // namespace muster
