/*
 * Checks how the table readers parse their rows and what each answers when a row is missing. Every
 * test first adds small JSON tables as resources and then asks the reader's shared instance, so
 * the rows are there when they are needed. The answers to a miss differ from reader to reader: a
 * fixed id, 0, -1, a row of zeros or an empty text, and callers depend on the particular one.
 */
#include <gtest/gtest.h>

#include "core/tables/tables.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class MetaReadersTest : public EngineTest {
 protected:
  void AddTable(std::string_view name, std::string_view rows) {
    // A table is an object with one member, named like the file, that holds the array of rows. The
    // name therefore has to match in both places.
    AddResource(fmt::format("Json/{}.json", name), fmt::format(R"({{"{}": [{}]}})", name, rows));
  }
};

TEST_F(MetaReadersTest, GuardOptionsRaiseOnlyTheGuardCopyOfAnAirdrop) {
  AddTable("AirdropData", R"({"ID": 8, "Type": 1, "Open_Type": 8, "Number": "10|20|5"},
                             {"ID": 9, "Type": 1, "Open_Type": 11, "Number": "5"})");
  auto& airdrops = ReadAirdropData::Instance();
  DefenseStrengthData option;
  // The three options act on the three numbers in turn: 10 grows by half to 15, 20 + 3 gives 23,
  // and 5 + 2 gives 7.
  option.ValueAttack = 0.5;
  option.TimeContinue = 3;
  option.ScopeAttack = 2;
  airdrops.StregthAirDrop(AirdropType::Battery, option);
  EXPECT_EQ(airdrops.GetDataAfterStrengthById(8)._number_list, (std::vector<int>{15, 23, 7}));
  // A second option builds on the raised copy, not on the table row: 15 * 1.5 is 22.5, 23 + 3 is
  // 26 and 7 + 2 is 9. Starting from the row's 10 again would not give 22.
  airdrops.StregthAirDrop(AirdropType::Battery, option);
  EXPECT_EQ(airdrops.GetDataAfterStrengthById(8)._number_list, (std::vector<int>{22, 26, 9}))
      << "22.5 rounds to the even neighbour";
  EXPECT_EQ(airdrops.GetDataByID(8)._number_list, (std::vector<int>{10, 20, 5}));
  EXPECT_EQ(airdrops.GetDataAfterStrengthById(9)._number_list, (std::vector<int>{5}));

  EXPECT_EQ(airdrops.GetAirDropIDByType(AirdropScenes::Normal), 8) << "a first row of weight 0";
  EXPECT_EQ(airdrops.GetAirDropIDByType(AirdropScenes::Cavern), 1001) << "no row of the kind";
  // This lookup matches Open_Type, which is 11 in row 9. Its miss is 0, unlike the 1001 of the
  // lookup by scene.
  EXPECT_EQ(airdrops.GetAirDropIDByAirdropType(AirdropType::Electron_Shock), 9);
  EXPECT_EQ(airdrops.GetAirDropIDByAirdropType(AirdropType::Gold), 0);
}

TEST_F(MetaReadersTest, AchievementLinesStartAtTheirFirstRowAndEndWithMinusOne) {
  AddTable("AchievementData", R"(
    {"ID": 1, "Type": 1, "Target": 0, "Level": 1, "RewardContent": "1|10"},
    {"ID": 2, "Type": 1, "Target": 0, "Level": 2, "RewardContent": "1|20;2"},
    {"ID": 3, "Type": 10, "Target": 3, "Level": 1, "RewardContent": ""},
    {"ID": 4, "Type": 10, "Target": 5, "Level": 1, "RewardContent": "3|5"})");
  const auto& achievements = ReadAchievementData::Instance();
  std::vector<int> first;
  for (const AchievementStruct& row : achievements.GetInitAchievement()) first.push_back(row.ID);
  // A line is a type together with a target, so the two rows of type 10 with targets 3 and 5 each
  // start one of their own.
  EXPECT_EQ(first, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(achievements.GetDataByLevel(AchievementType::Kill_Normal_Monster, 2, 0).ID, 2);
  EXPECT_EQ(achievements.GetDataByLevel(AchievementType::Kill_Normal_Monster, 3, 0).ID, -1);
  // The reward text is "1|20;2"; its second part has no amount and is dropped.
  EXPECT_EQ(achievements.GetDataByID(2)._reward_list, (std::vector<RewardData>{{1, 20}}));
}

TEST_F(MetaReadersTest, GiftsAndUserLevelsAnswerTheirOwnMisses) {
  AddTable("GiftData", R"({"ID": 7, "Reward": "0|100|0", "Type": 2},
                          {"ID": 7, "Reward": "1|5|0;3|1|4001", "Type": 1})");
  AddTable("userData", R"({"ID": 1, "Level": 1, "Exp": 100, "Reward": "1|50|0;2|1"})");
  const auto& gifts = ReadGiftPackage::Instance();
  // The two lookups settle an equal id in opposite ways, so for id 7 the static data and the gift
  // list come from different rows: the later row has two rewards, the list just one.
  EXPECT_EQ(gifts.GetStaticDataByID(7).Type, 1) << "the later of two equal ids";
  ASSERT_NE(gifts.GetStructByID(7), nullptr);
  EXPECT_EQ(gifts.GetStructByID(7)->GiftList.size(), 1u) << "the record of the first";
  EXPECT_EQ(gifts.shovolGiftList.size(), 1u);
  EXPECT_EQ(gifts.GetStaticDataByID(8).ID, 0);
  EXPECT_EQ(ReadGiftPackage::GiftSprit(6), "");
  EXPECT_EQ(ReadGiftPackage::GiftSprit(4001), "UI/公用/礼包_3");

  const auto& users = ReadUserData::Instance();
  // The reward text has two parts, one with three fields and one with two, and yields a single
  // reward.
  EXPECT_EQ(users.GetDataByLevel(1)._reward_list.size(), 1u);
  EXPECT_EQ(users.GetDataByLevel(2).Exp, 0) << "beyond the table, a row of zeros";
  EXPECT_TRUE(users.GetDataByLevel(2)._reward_list.empty());
}

}  // namespace
}  // namespace muster
