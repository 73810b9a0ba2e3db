/*
 * Pins the arithmetic that turns a monster row's hp and attack into the numbers used in battle.
 * The functions take everything from a ScalingInputs value, so no scene or world is needed. The
 * play type selects which of the inputs count, and bosses and zombies part ways in some cases.
 * Many expected values depend on single precision and on truncation to int64, so reordering a
 * product or switching it to double can break them.
 */
#include "battle/monsters/attribute_scaling.h"

#include <gtest/gtest.h>

#include <limits>

namespace muster {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(AttributeScaling, SurvivalFactorsTruncateInSinglePrecision) {
  ScalingInputs in;
  in.playType = PlayType::SURVIVE_1;
  in.survivalLevel = 1;
  EXPECT_FLOAT_EQ(SurvivalFactor(PlayType::SURVIVE_1, 1), 3.6569998f);
  // 3656.9998 in float32, truncated: not 3657.
  EXPECT_EQ(ScaleZombie(1000, 10, in, false).hp, 3656);

  in.playType = PlayType::SURVIVE_15;
  in.survivalLevel = 10;
  // Row values of 1 expose the bare factor. Floats of this size are 128 apart, and 1426161536 is
  // 11141887 x 128, so the integer is exactly the float product.
  EXPECT_EQ(ScaleMonsterBase(1, 1, in).hp, 1426161536);
  EXPECT_FLOAT_EQ(static_cast<float>(ScaleMonsterBase(1, 1, in).skillAttackScale), 1426161536.0f);

  in.playType = PlayType::SURVIVE_28;
  in.survivalLevel = 30;
  EXPECT_EQ(ScaleMonsterBase(1'000'000, 1'000'000, in).hp, kMax) << "saturates, never wraps";
  // Outside the survival types the factor is 1, whatever the level.
  EXPECT_FLOAT_EQ(SurvivalFactor(PlayType::CAVERN, 5), 1);
}

TEST(AttributeScaling, LateChaptersSoftenBossAttack) {
  struct Case {
    int profileChapter;
    std::optional<int> panelChapter;
    int stage;
    int64_t attack;
  };
  const Case cases[] = {
      {1012, std::nullopt, 11312, 120},  // 200 x 0.6
      {1012, std::nullopt, 11301, 140},  // 200 x 0.7
      {1001, 1014, 11401, 140},          // the panel's chapter counts too
      {1001, std::nullopt, 10101, 200},  // no panel yet: a first run is not chapter 1014
      {1001, 1003, 10101, 200},
  };
  for (const Case& c : cases) {
    ScalingInputs in;
    in.playType = PlayType::NORMAL;
    in.profileChapterId = c.profileChapter;
    in.panelChapterId = c.panelChapter;
    in.stageId = c.stage;
    in.stageAttackMultiple = 2;
    // The row's 100 times the stage multiple of 2 gives the 200 that the chapter factor then
    // softens.
    ScaledStats stats = ScaleMonsterBase(1000, 100, in);
    EXPECT_EQ(stats.attack, c.attack) << c.profileChapter << " " << c.stage;
    // The skill scale keeps the full stage multiple even where the attack was softened to 120 or
    // 140.
    EXPECT_EQ(stats.skillAttackScale, 2);
    // Zombies take the stage factors but no chapter softening.
    EXPECT_EQ(ScaleZombie(1000, 100, in, false).attack, 200);
  }
}

TEST(AttributeScaling, CavernEndlessAndGuard) {
  ScalingInputs in;
  in.playType = PlayType::CAVERN;
  in.cavernHpMultiple = 2;
  in.cavernAttackMultiple = 3;
  in.endlessOpen = true;
  in.cavernDifficulty = 95;
  in.endlessLevel = 40;  // n = 10
  ScaledStats boss = ScaleMonsterBase(1000, 100, in);
  // Growth comes on top of the cavern row's factors: 1000 x 2 x 1.04^10 is about 2960, and 100 x 3
  // x 1.05^10 about 488.
  EXPECT_EQ(boss.hp, static_cast<int64_t>(std::pow(1.04f, 10.0f) * 2000.0f));
  EXPECT_EQ(boss.attack, static_cast<int64_t>(std::pow(1.05f, 10.0f) * 300.0f));
  // Skills take the cavern attack multiple of 3 but none of the endless growth.
  EXPECT_EQ(boss.skillAttackScale, 3);

  in.cavernDifficulty = 50;  // n = 0: the row factors only
  EXPECT_EQ(ScaleMonsterBase(1000, 100, in).hp, 2000);

  // A cavern factor of 0 leaves a zombie set up without an id alone, but not one with an id.
  in.endlessOpen = false;
  in.cavernHpMultiple = 0;
  EXPECT_EQ(ScaleZombie(1000, 100, in, false).hp, 1000);
  EXPECT_EQ(ScaleZombie(1000, 100, in, true).hp, 0);

  ScalingInputs guard;
  guard.playMode = PlayType::DEFENSE;
  guard.playType = PlayType::DEFENSE;
  guard.guardRadioLayer = 1.5;
  guard.guardLayer = 0;
  // The radio is raised to the layer: 1.5^0 is 1 and changes nothing, while layer 2 gives 2.25,
  // hence 2250 and 225 below.
  EXPECT_EQ(ScaleZombie(1000, 100, guard, false).hp, 1000);
  guard.guardLayer = 2;
  EXPECT_EQ(ScaleZombie(1000, 100, guard, false).hp, 2250);
  EXPECT_EQ(ScaleMonsterBase(1000, 100, guard).attack, 225);
  EXPECT_EQ(ScaleMonsterBase(1000, 100, guard).skillAttackScale, 1);
}

// The difficulty sets how many levels are taken off: none at 60, 30 at 90 and 60 at 120. Below 60
// the exponent is 0 whatever the level.
TEST(AttributeScaling, EndlessExponentByDifficulty) {
  EXPECT_EQ(EndlessExponent(59, 40), 0);
  EXPECT_EQ(EndlessExponent(60, 40), 40);
  EXPECT_EQ(EndlessExponent(90, 40), 10);
  EXPECT_EQ(EndlessExponent(120, 70), 10);
}

TEST(AttributeScaling, OtherPlayTypesPassRowValues) {
  ScalingInputs in;
  in.playType = PlayType::WORLDBOSS;
  // Set to show that it is ignored: a world boss keeps its 1000 instead of reaching 5000.
  in.stageHpMultiple = 5;
  EXPECT_EQ(ScaleMonsterBase(1000, 100, in).hp, 1000);
}

}  // namespace
}  // namespace muster
