/*
 * Runs a sniper on the hero fixture's ground for set times and reads what the dummies recorded.
 * The hero shoots in two ways: ordinary bullets, and an aimed skill shot that picks its own target
 * and holds ordinary fire back while it aims. Tests that need special table rows set them before
 * the hero is made. The amount in a dummy's list of hits or HP changes tells which of the two
 * shots landed.
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/hero_fixture.h"
#include "battle/squad/kinds/sniper_logic.h"
#include "engine/scene/object.h"

namespace muster {
namespace {

constexpr RoleType kSniper = RoleType::Role_Sniper;

TEST_F(HeroTest, SniperBulletsPassThroughTwoEnemiesWhateverTheTableSays) {
  SetRow(kSniper, R"("Penetrated": 5)");
  SniperLogic& sniper = MakeHero<SniperLogic>(kSniper);
  // With the skill stopped, the hits counted below come from ordinary bullets.
  sniper.StopUsedSkill();
  const Vec3 at = Home();
  DummyZombie& first = Zombie(at + Vec3(0, 0, 8));
  DummyZombie& second = Zombie(at + Vec3(0, 0, 10));
  DummyZombie& third = Zombie(at + Vec3(0, 0, 12));
  ASSERT_TRUE(StepUntil([&] { return !first.hits.empty(); }, 2));
  StepSeconds(0.15f);
  // Exactly one hit here means a single round has arrived, so the hit on the second zombie is that
  // same round passing through.
  ASSERT_EQ(first.hits.size(), 1u);
  EXPECT_EQ(first.hits[0].damage, 100);
  EXPECT_EQ(first.hits[0].kind, kSniper);
  EXPECT_EQ(second.hits.size(), 1u);
  EXPECT_TRUE(third.hits.empty());
}

TEST_F(HeroTest, TheAimedShotPicksBossesThenElitesThenZombies) {
  SniperLogic& sniper = MakeHero<SniperLogic>(kSniper);
  const Vec3 at = sniper.position();
  std::vector<Ref<Object>> zombies;
  for (int i = 0; i < 20; ++i) {
    zombies.emplace_back(&Zombie(at + Vec3(static_cast<float>(i - 10), 0, 6)).object());
  }
  EXPECT_TRUE(sniper.GetSkillTarget()->HasTag("Monster"));
  DummyBoss& elite = Boss(at + Vec3(0, 0, -12), 1000, MonsterType::Elite);
  // Ten draws, since one right answer among 21 candidates could be chance. The elite is 12 units
  // away and the nearest zombie 6, so rank outweighs distance.
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(sniper.GetSkillTarget(), &elite.object());
  DummyBoss& boss = Boss(at + Vec3(12, 0, 0), 1000);
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(sniper.GetSkillTarget(), &boss.object());
  // Beyond 30 units nobody counts.
  Destroy(elite.object());
  Destroy(boss.object());
  StepFrames();
  for (const Ref<Object>& zombie : zombies) Destroy(zombie);
  StepFrames();
  Zombie(at + Vec3(0, 0, 31));
  EXPECT_FALSE(sniper.GetSkillTarget());
}

TEST_F(HeroTest, TheAimedShotTakesAShareOfABossAndAZombiesWholeHp) {
  struct Case {
    int64_t bossHp;
    int64_t expected;
  };
  // With skill attack 5 the share is 15 %, but never less than the sniper's attack of 100.
  for (const Case c : {Case{10000, 1500}, Case{200, 100}}) {
    // 10000 HP gives 10000 x 0.15 = 1500; 200 HP would give 30 and is raised to 100.
    SetRow(kSniper, "", R"("Attack": 5)");
    SniperLogic& sniper = MakeHero<SniperLogic>(kSniper);
    EXPECT_FLOAT_EQ(sniper._skill_attack_pro, 0.15f);
    const Vec3 at = Home();
    // At 8 units the zombie stands in the line of fire to the boss at 15, yet it must not become
    // the target.
    DummyZombie& zombie = Zombie(at + Vec3(0, 0, 8), 5000);
    DummyBoss& boss = Boss(at + Vec3(0, 0, 15), c.bossHp);
    ASSERT_TRUE(StepUntil([&] { return sniper.is_aiming(); }, 2));
    EXPECT_EQ(sniper._skill_target_obj, &boss.object());
    EXPECT_TRUE(Captain()._is_Aim);
    // Three seconds of aim and no ordinary shot.
    StepSeconds(2.8f);
    EXPECT_EQ(Shots(), 0);
    EXPECT_TRUE(zombie.hits.empty());
    ASSERT_TRUE(StepUntil([&] { return !boss.changes.empty(); }, 1));
    ASSERT_EQ(boss.changes.size(), 1u);
    // The boss records signed HP changes, so damage is negative.
    EXPECT_EQ(boss.changes[0], -c.expected);
    ASSERT_FALSE(zombie.hits.empty());
    EXPECT_EQ(zombie.hits[0].damage, 5000) << "a zombie in the way takes its whole HP";
    EXPECT_TRUE(zombie._is_death);
    ASSERT_TRUE(StepUntil([&] { return !sniper.is_aiming(); }, 1.5f));
    EXPECT_FALSE(Captain()._is_Aim);
    // The charge began with the skill: half of it after fifteen seconds.
    EXPECT_NEAR(sniper.GetSkillPro(), 4.5f / 30, 0.05f);
    Restart();
  }
}

TEST_F(HeroTest, ASniperWhoseAimedTargetVanishesLeavesTheAimAndShootsOn) {
  SniperLogic& sniper = MakeHero<SniperLogic>(kSniper);
  const Vec3 at = Home();
  DummyBoss& boss = Boss(at + Vec3(0, 0, 12), 100000);
  ASSERT_TRUE(StepUntil([&] { return sniper.is_aiming(); }, 2));
  StepSeconds(1);
  Destroy(boss.object());
  // Placed after the boss is gone, and behind the sniper, so that there is someone to shoot at
  // once the aim ends.
  DummyZombie& zombie = Zombie(at + Vec3(0, 0, -10), 100000);
  StepSeconds(2.5f);
  EXPECT_EQ(Shots(), 0) << "no aimed bullet without its target";
  ASSERT_TRUE(StepUntil([&] { return !sniper.is_aiming(); }, 1.5f));
  EXPECT_FALSE(Captain()._is_Aim);
  ASSERT_TRUE(StepUntil([&] { return !zombie.hits.empty(); }, 2));
  // An aimed shot would have taken the whole 100000 HP, so 100 marks an ordinary bullet.
  EXPECT_EQ(zombie.hits[0].damage, 100);
}

TEST_F(HeroTest, WithNobodyInItsReachTheSniperKeepsItsSkillAndFiresOrdinaryShots) {
  // Ordinary fire now reaches 40 units while the aimed shot still ends at 30; the zombie at 34
  // lies between the two.
  SetRow(kSniper, R"("Attack_Distance": 40)");
  SniperLogic& sniper = MakeHero<SniperLogic>(kSniper);
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 34), 100000);
  ASSERT_TRUE(StepUntil([&] { return !zombie.hits.empty(); }, 3));
  EXPECT_FALSE(sniper.is_aiming());
  // A full charge shows that the skill was not spent.
  EXPECT_EQ(sniper.GetSkillPro(), 1);
}

}  // namespace
}  // namespace muster
