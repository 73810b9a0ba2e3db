/*
 * Checks the battle's pay and setup rules as plain functions, with no scene built: numbers go in
 * and the expected result stands beside them. Many inputs sit just where two rules part, such as a
 * half that can be truncated or rounded to even, or a kill count on either side of a step.
 * Functions that draw at random get a seeded generator, and their draws are gathered in a set that
 * must cover every outcome.
 */
#include "battle/flow/battle_rewards.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/math/random.h"
#include "engine/math/scalar.h"

namespace muster {
namespace {

TEST(BattleRewards, TheDifficultyBonusTruncatesWhatItCredits) {
  EXPECT_EQ(CreditedLoot(7, DifficultyBonus(2)), 9);  // 9.1
  EXPECT_EQ(CreditedLoot(7, DifficultyBonus(0)), 7);
  EXPECT_EQ(CreditedLoot(10, DifficultyBonus(1)), 11);
  EXPECT_EQ(CreditedLoot(3, DifficultyBonus(3)), 4);  // 4.5
  // Difficulty 4 gets a bonus of 1, so its loot is credited unchanged.
  EXPECT_EQ(DifficultyBonus(4), 1);
  // One and a half times this amount does not fit in 64 bits, so the credit stops at the largest
  // value and does not wrap.
  EXPECT_EQ(CreditedLoot(kInt64Max, DifficultyBonus(3)), kInt64Max);
}

TEST(BattleRewards, AVipSeesThePlainGoldAndTheBonusApart) {
  // A VIP ends with 1001 gold: 500.5 rounds to 500, and 1501 is what the rows split.
  EXPECT_EQ(VipGoldBonus(1001), 500);
  EXPECT_EQ(ShownGold(1501, true), 1201);
  EXPECT_EQ(ShownVipGold(1501, true), 500);
  EXPECT_EQ(ShownGold(1001, false), 1001);
  EXPECT_EQ(ShownVipGold(1001, false), 500);
  EXPECT_EQ(VipGoldBonus(1003), 502);  // 501.5 goes to the even neighbour
}

TEST(BattleRewards, ExploitsTruncateTheBonusButRoundTheRow) {
  // Half of 7 is 3.5: the credit drops the fraction, while the row below rounds halves to even and
  // shows 4. By the same rule 2.5 shows as 2.
  EXPECT_EQ(VipExploitsBonus(7), 3);
  EXPECT_EQ(ShownExploits(7, false), 7);
  EXPECT_EQ(ShownVipExploits(7, false), 4);
  EXPECT_EQ(ShownVipExploits(5, false), 2);
  EXPECT_EQ(ShownExploits(10, true), 6);
  EXPECT_EQ(ShownVipExploits(10, true), 3);
}

TEST(BattleRewards, TheEndlessCavernPaysMoreEveryThirtyFromNinety) {
  // Steps count from 90 itself, so 150 gives (150 - 90) / 30 + 1 = 3 of them, and 89 gives none.
  EXPECT_EQ(EndlessCavernExploits(150, false), 220 + 3 * 340);
  EXPECT_EQ(EndlessCavernExploits(150, true), 330 + 3 * 510);
  EXPECT_EQ(EndlessCavernExploits(89, false), 220);
  EXPECT_EQ(EndlessCavernExploits(89, true), 330);
  EXPECT_EQ(EndlessCavernExploits(90, false), 220 + 340);
}

TEST(BattleRewards, TheAirdropChanceGrowsWithKillsAndEarlierDrops) {
  // 101 kills: 15.5, so a roll of 15 hits and 16 misses; each earlier airdrop adds 5.
  EXPECT_TRUE(AirdropRollHits(101, 15, 0));
  EXPECT_FALSE(AirdropRollHits(101, 16, 0));
  EXPECT_TRUE(AirdropRollHits(101, 20, 1));
  EXPECT_TRUE(AirdropRollHits(101, 0, 0));
  EXPECT_TRUE(AirdropRollHits(271, 99, 0));
}

TEST(BattleRewards, AWeatherCodeIsTimeOfDayAndWeather) {
  struct Case {
    int code;
    StageWeather weather;
  };
  // The units digit is the first field and the tens digit the second. A tens digit of 0 sends the
  // whole code to {1, 1}, so 5 does not keep its 5, while 10 keeps its units digit of 0.
  for (const Case& c :
       {Case{32, {2, 3}}, Case{23, {3, 2}}, Case{5, {1, 1}}, Case{10, {0, 1}}, Case{0, {1, 1}}}) {
    EXPECT_EQ(DecodeWeather(c.code), c.weather) << c.code;
  }
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    const int code = RandomWeatherCode(random);
    EXPECT_GE(code / 10, 1);
    EXPECT_LE(code / 10, 3);
    EXPECT_LE(code % 10, 3);
    seen.insert(code);
  }
  // Three tens digits times the units digits 0 to 3 make 12 codes.
  EXPECT_EQ(seen.size(), 12u);
}

TEST(BattleRewards, OnlyRightAnglesTurnTheJoystick) {
  EXPECT_EQ(MoveTypeOfYaw(0), RoleMoveType::RoleMoveType_0);
  EXPECT_EQ(MoveTypeOfYaw(90), RoleMoveType::RoleMoveType_90);
  EXPECT_EQ(MoveTypeOfYaw(270), RoleMoveType::RoleMoveType_270);
  EXPECT_FALSE(MoveTypeOfYaw(45));
}

TEST(BattleRewards, EachPlayTypeHasItsMusic) {
  Random random(3);
  EXPECT_EQ(StageMusic(PlayType::SURVIVE_14, random), EffectSoundType::关卡_生存模式);
  EXPECT_EQ(StageMusic(PlayType::SURVIVE_15, random), EffectSoundType::关卡1);
  EXPECT_EQ(StageMusic(PlayType::ESCAPE, random), EffectSoundType::关卡_逃亡模式);
  EXPECT_EQ(StageMusic(PlayType::DEFENSE, random), EffectSoundType::关卡1);
  std::set<EffectSoundType> tracks;
  for (int i = 0; i < 100; ++i) tracks.insert(StageMusic(PlayType::NORMAL, random));
  EXPECT_EQ(tracks, (std::set<EffectSoundType>{EffectSoundType::关卡1, EffectSoundType::关卡2,
                                               EffectSoundType::关卡3, EffectSoundType::关卡4,
                                               EffectSoundType::关卡5}));
}

}  // namespace
}  // namespace muster
