/*
 * Checks the chest menu's pure rules by calling them with fixed inputs, with no scene or stores
 * behind them. The rules turn times, counts and chest ids into what the menu shows, such as
 * countdown texts, section heights, colours and labels. The tests share no state and can run in
 * any order.
 */
#include "menu/chest/chest_rules.h"

#include <gtest/gtest.h>

namespace muster {
namespace {

using namespace chest_rules;

TEST(ChestRulesTest, CountdownsShowHoursOfTheDayAndTheTimeToMidnight) {
  struct Case {
    double seconds;
    const char* shown;
  };
  // Hours wrap at 24 and fractions are cut, not rounded: 3907 s is 1 h 5 min 7 s, 25 h shows as
  // 1:00:00, and 59.9 s stays at 59. A time below zero shows as zero.
  for (const Case& c : {Case{3907, "1:05:07"}, Case{25 * 3600.0, "1:00:00"}, Case{59.9, "0:00:59"},
                        Case{0, "0:00:00"}, Case{-3, "0:00:00"}})
    EXPECT_EQ(CellCountdown(c.seconds), c.shown) << c.seconds;
  EXPECT_EQ(UntilMidnight(10, 30), " 13h30min");
  EXPECT_EQ(UntilMidnight(10, 0), " 14h0min");
  EXPECT_EQ(UntilMidnight(23, 59), " 0h1min");
  EXPECT_EQ(UntilMidnight(0, 0), " 24h0min");
}

TEST(ChestRulesTest, SectionsGrowARowForEveryFourChests) {
  // One row is kept even with no chests, and each further row adds 209: five chests need two rows,
  // 286 + 209 = 495.
  for (const auto& [chests, height] :
       {std::pair{0, 286.0f}, {1, 286.0f}, {4, 286.0f}, {5, 495.0f}, {8, 495.0f}, {9, 704.0f}})
    EXPECT_EQ(SectionHeight(chests), height) << chests;
  EXPECT_EQ(RunningCardCount(false), 4);
  EXPECT_EQ(RunningCardCount(true), 8);
  EXPECT_TRUE(IsGuideChest(3032));
  EXPECT_FALSE(IsGuideChest(3031));
}

TEST(ChestRulesTest, AMultiOpenShowsTheCardsWonOrTheGoldOfEachFallback) {
  const MultiOpenShow mixed = ShowOfMultiOpen({5, 5, kFallbackMark, 8});
  EXPECT_EQ(mixed.cards, (std::vector<int>{5, 5, 8})) << "the fragments are not hidden by gold";
  EXPECT_EQ(mixed.gold, 0);
  // Gold shows only when no card was won. Both entries count as fallbacks here, so 2 * 1000 =
  // 2000.
  const MultiOpenShow fallbacks = ShowOfMultiOpen({kFallbackMark, 9999});
  EXPECT_TRUE(fallbacks.cards.empty());
  EXPECT_EQ(fallbacks.gold, 2000) << "1000 for each chest that paid gold";
  EXPECT_TRUE(ShowOfMultiOpen({}).empty());
}

TEST(ChestRulesTest, CardTiersHaveTheirColoursAndOthersNone) {
  EXPECT_EQ(CardChestColour(3002), Color::Bytes(27, 57, 116));
  EXPECT_EQ(CardChestColour(3011), Color::Bytes(170, 125, 13));
  EXPECT_EQ(CardChestColour(3022), Color::Bytes(109, 18, 96));
  EXPECT_EQ(CardChestColour(3031), Color::Bytes(135, 45, 11));
  EXPECT_FALSE(CardChestColour(3003));
}

TEST(ChestRulesTest, EquipmentTextsAndBars) {
  EXPECT_EQ(DescriptionBeforeColon("Vest: more HP"), "Vest");
  // The full-width colon splits the text as the plain one does.
  EXPECT_EQ(DescriptionBeforeColon("护甲：每级提升生命值"), "护甲");
  EXPECT_EQ(DescriptionBeforeColon("No colon"), "No colon");
  EXPECT_FLOAT_EQ(BonusBarWidth(50), 82.9f);
  EXPECT_FLOAT_EQ(BonusBarWidth(140), kBonusBarFull) << "above 100 the bar stays full";
  // Decimals drop out as the number grows, so that a running count stays short; FullStat keeps
  // them.
  EXPECT_EQ(CountedStat(0.5f), "0.5");
  EXPECT_EQ(CountedStat(12.34f), "12.3");
  EXPECT_EQ(CountedStat(123.4f), "123");
  EXPECT_EQ(FullStat(12.25f), "12.25");
  const SkillStatLabel shield = LabelOfSkillStat(EqSkill_Type::Shield, 2);
  EXPECT_EQ(shield.key, "Shield");
  EXPECT_EQ(shield.unit, "%");
  EXPECT_EQ(LabelOfSkillStat(EqSkill_Type::CD, 1).sign, "-");
  EXPECT_EQ(LabelOfSkillStat(EqSkill_Type::Number, 6).key, "Number6");
  EXPECT_EQ(LabelOfSkillStat(EqSkill_Type::Number, 12).key, "Number12");
  // 6 and 12 have labels of their own, while 3 falls back to Number10.
  EXPECT_EQ(LabelOfSkillStat(EqSkill_Type::Number, 3).key, "Number10");
}

}  // namespace
}  // namespace muster
