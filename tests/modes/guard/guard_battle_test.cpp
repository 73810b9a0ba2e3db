/*
 * Covers the guard battle's parts one at a time: the tower's damage, growth and fall, the make-up
 * and batches of a layer, the HUD's height and number texts, and the strength choice with its
 * pause. The tower tests need a running engine, because the healing cap and the fall are applied
 * in the frame step and not when HP changes. Layer counts, the weighted draw and the texts are
 * plain functions of their arguments and are called directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/flow/hud/guard_property_text.h"
#include "core/tables/guard_tables.h"
#include "engine/data/files.h"
#include "engine/math/scalar.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "modes/guard/defense_monster_manage.h"
#include "modes/guard/defense_tower_manager.h"
#include "modes/guard/guard_strength_choice.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// A tower on the game's guard tables, alone in a world: no battle, so no battle end.
class GuardTowerTest : public EngineTest {
 protected:
  GuardTowerTest() {
    const std::filesystem::path baked = options_.resourceFolder / "Json";
    for (const auto& table : std::filesystem::directory_iterator(baked)) {
      AddResource("Json/" + table.path().filename().string(), ReadFile(table.path()).value_or(""));
    }
  }
  DefenseTowerManager& MakeTower(double hpMax) {
    const Ref<Object> holder = Object::Create("DefenseTower");
    DefenseTowerManager& tower = *holder->AddComponent<DefenseTowerManager>();
    StepFrames();
    // Set after the frames have run, so that these round numbers replace whatever the tower
    // started with.
    tower.currHpMax = tower.currHp = hpMax;
    return tower;
  }
};

// A negative hit is no heal. It costs a fiftieth of the HP left, again in single precision and
// truncated: 5000 * 0.02 falls just short of 100 and gives 99.
TEST_F(GuardTowerTest, AHitTakesAtMostEightHundredthsAndANegativeOneTwoHundredthsOfWhatIsLeft) {
  DefenseTowerManager& tower = MakeTower(10000);
  struct Case {
    double hpBefore;
    int64_t hit;
    double taken;
  };
  // The cap is the single-precision 0.08 of the maximum, truncated: 799, not 800.
  for (const Case& c : {Case{10000, 1000, 799}, Case{10000, 500, 500}, Case{5000, -5, 99},
                        Case{10000, 799, 799}, Case{10000, 0, 0}}) {
    tower.currHp = c.hpBefore;
    tower.HitPlayer(c.hit, false);
    EXPECT_DOUBLE_EQ(c.hpBefore - tower.currHp, c.taken) << "a hit of " << c.hit;
  }
}

// The damage is a 64-bit integer while HP and attack are doubles, and converting a double beyond
// that range is undefined in C++, so values must be limited before the conversion. The tolerance
// of 1e4 is about ten steps between neighbouring doubles of this size, which lie 1024 apart.
TEST_F(GuardTowerTest, HpBeyondTheSixtyFourBitRangeIsLoweredAndTheVolleyIsHeldInIt) {
  DefenseTowerManager& tower = MakeTower(1e30);
  tower.HitPlayer(kInt64Max, false);
  EXPECT_DOUBLE_EQ(tower.currHpMax, 9.223372036854776e18);
  // Lowered first, so the 8 % cap stays a 64-bit number.
  EXPECT_NEAR(tower.currHp, 9.223372036854776e18 * (1 - 0.07999999821186066), 1e4);
  // Twice an attack past the range would overflow the damage: it stays the largest there is.
  tower.currAttackValue = 1e300;
  EXPECT_EQ(tower.VolleyDamage(), kInt64Max);
  tower.currAttackValue = 60;
  EXPECT_EQ(tower.VolleyDamage(), 120);
}

TEST_F(GuardTowerTest, StrengthsGrowTheTowerAndAHealIsCappedAtTheNextFrame) {
  DefenseTowerManager& tower = MakeTower(10000);
  tower.currHp = 9500;
  // The maximum grows by a fifth, 2000, and the current HP by the same amount, so the 500 missing
  // before are still missing.
  tower.StrengthHp(0.2);
  EXPECT_DOUBLE_EQ(tower.currHpMax, 12000);
  EXPECT_DOUBLE_EQ(tower.currHp, 11500);

  tower.currHpMax = 10000;
  tower.currHp = 9500;
  // Here 1.2 is a factor, and the part above 1 is healed: 9500 + 0.2 * 10000 = 11500. The maximum
  // stays at 10000, so HP stands above it until the next frame. The tolerance allows for 1.2f not
  // being exactly 1.2.
  tower.SetRealScollAddTowerStrength(DefenseTowerManager::EnumTowerStrength::HpMax, 1.2f);
  EXPECT_NEAR(tower.currHp, 11500, 0.01) << "the heal adds a share of the maximum";
  StepFrames();
  EXPECT_DOUBLE_EQ(tower.currHp, 10000);
  EXPECT_DOUBLE_EQ(tower.currHpMax, 10000);

  tower.currAttackSpeed = 1;
  // currAttackSpeed is the time between attacks, so a strength lowers it; taking away the whole
  // second must not go below 0.
  tower.StrengthAttackSpeed(-1);
  EXPECT_GE(tower.currAttackSpeed, 0) << "the interval never turns negative";
  const double range = tower.currAttackDis;
  tower.StrengthAttackScope(4);
  EXPECT_DOUBLE_EQ(tower.currAttackDis, range + 4);
  const int targets = tower.currAttackMaxTargetCount;
  // Targets are counted whole, so 2.4 adds 2.
  tower.SetRealTowerStrength(DefenseTowerManager::EnumTowerStrength::NumberAttack, 2.4f);
  EXPECT_EQ(tower.currAttackMaxTargetCount, targets + 2);
}

TEST_F(GuardTowerTest, TheTowerFallsAtTheFirstFrameWithoutHpAndThenTakesNoMoreHits) {
  DefenseTowerManager& tower = MakeTower(10000);
  tower.currHp = 0;
  StepFrames();
  EXPECT_TRUE(tower.isDeath);
  // HP is put back so that only isDeath can stop the hit: 50 is below the cap and would otherwise
  // be taken in full.
  tower.currHp = 100;
  tower.HitPlayer(50, false);
  EXPECT_DOUBLE_EQ(tower.currHp, 100);
}

TEST(GuardLayerTest, ALayerSendsItsElitesAndBossesByItsNumberAndTheirCapsLater) {
  struct Case {
    int layer, elite, boss;
  };
  // The figures follow 5 + layer / 5 elites, at most 35, and 2 + layer / 10 bosses, at most 20, in
  // whole numbers. Layer 154 gives 5 + 30 = 35 and 2 + 15 = 17; layer 155 would give 36 elites and
  // is the first one capped.
  for (const Case& c : {Case{1, 5, 2}, Case{10, 7, 3}, Case{50, 15, 7}, Case{154, 35, 17},
                        Case{155, 35, 17}, Case{189, 35, 20}, Case{400, 35, 20}}) {
    const DefenseMonsterManage::LayerCounts counts = DefenseMonsterManage::CountsOfLayer(c.layer);
    EXPECT_EQ(counts.elite, c.elite) << "layer " << c.layer;
    EXPECT_EQ(counts.boss, c.boss) << "layer " << c.layer;
  }
}

class GuardBatchTest : public EngineTest {};

TEST_F(GuardBatchTest, BatchesAreSmallUntilTheThirdTakesTheRest) {
  // The second argument counts batches from 0, so 2 is the third batch, which takes all that
  // remain.
  EXPECT_EQ(DefenseMonsterManage::BatchSize(3, 0), 1);
  EXPECT_EQ(DefenseMonsterManage::BatchSize(3, 2), 3);
  // The size may differ from call to call, so repeated calls check its bounds and not one value.
  for (int i = 0; i < 50; ++i) {
    const int size = DefenseMonsterManage::BatchSize(20, 0);
    EXPECT_GE(size, 1);
    EXPECT_LT(size, 10);
  }
}

TEST(GuardLayerTest, TheWeightedDrawWalksTheWeightsAndFallsBackOnTheFirst) {
  // The running sums are 30, 50 and 100, and a roll belongs to the first sum greater than it: 29
  // gives 0, 30 already gives 1. With all weights 0 no sum exceeds the roll, hence the fallback.
  const std::map<int, int> weights = {{0, 30}, {1, 20}, {2, 50}};
  EXPECT_EQ(DefenseMonsterManage::WeightedIndex(weights, 0), 0);
  EXPECT_EQ(DefenseMonsterManage::WeightedIndex(weights, 29), 0);
  EXPECT_EQ(DefenseMonsterManage::WeightedIndex(weights, 30), 1);
  EXPECT_EQ(DefenseMonsterManage::WeightedIndex(weights, 99), 2);
  EXPECT_EQ(DefenseMonsterManage::WeightedIndex({{0, 0}, {1, 0}}, 0), 0) << "all weights 0";
}

TEST(GuardHudTest, TheTowerBarFollowsTheScreensShape) {
  EXPECT_FLOAT_EQ(FitDefenseHpPos::HeightFor(2400.0f / 1080), -700);
  EXPECT_FLOAT_EQ(FitDefenseHpPos::HeightFor(1920.0f / 1080), -640);
  // A ratio of 2.0 lies midway between the two above, yet gives -680 and not -670: the height does
  // not follow one straight line between them.
  EXPECT_NEAR(FitDefenseHpPos::HeightFor(2.0f), -680, 0.01);
}

TEST(GuardHudTest, NumbersLoseTheirDecimalsOnlyBeforeAUnit) {
  EXPECT_EQ(Buff::IsCharactor("1.25K"), "1K");
  EXPECT_EQ(Buff::IsCharactor("1.25"), "1.25");
  EXPECT_EQ(Buff::IsCharactor("121"), "121");
  EXPECT_EQ(Buff::IsCharactor(""), "");
}

TEST(GuardChoiceTest, AnOptionShowsItsFirstValueThatCounts) {
  DefenseStrengthData row;
  row.SpeedAttack = 0.1;
  row.AttackNumber = 2;
  // The first number names the attribute and the second is its value. The 2 here stands for the
  // attack speed and is not the AttackNumber set above, which is passed over while SpeedAttack is
  // not 0.
  EXPECT_EQ(AttributeUpPopUp::GetAddAttribute(row), (std::vector<double>{2, 0.1}));
  row.SpeedAttack = 0;
  EXPECT_EQ(AttributeUpPopUp::GetAddAttribute(row), (std::vector<double>{7, 2}));
  row.AttackNumber = 0;
  EXPECT_EQ(AttributeUpPopUp::GetAddAttribute(row), (std::vector<double>{0, 0}));
  // Attribute 1 is shown as a factor, 1 + 0.1 as 110%, while attribute 5 is an amount added, cut
  // to a whole number.
  EXPECT_EQ(AttributeUpPopUp::GetAttributeValueStr(1, 0.1), "x110%");
  EXPECT_EQ(AttributeUpPopUp::GetAttributeValueStr(5, 2.4), "+2");
  EXPECT_EQ(AttributeUpPopUp::GetAttributeValueStr(0, 3), "");
}

class GuardChoicePauseTest : public EngineTest {};

TEST_F(GuardChoicePauseTest, APauseCalledWhileStillKeepsTheScaleToReturnTo) {
  const Ref<Object> holder = Object::Create("AttributeUp");
  AttributeUpPopUp& choice = *holder->AddComponent<AttributeUpPopUp>();
  StepFrames();
  Time::SetScale(1.5f);
  choice.waitstop();
  EXPECT_FLOAT_EQ(Time::scale(), 0);
  // The clip's pause after the opening's: the battle must not stay frozen after the choice.
  choice.waitstop();
  // The choice was never opened here, so the flag is set by hand before closing.
  choice.is_open = true;
  choice.ClosePlane();
  EXPECT_FLOAT_EQ(Time::scale(), 1.5f);
}

}  // namespace
}  // namespace muster
