/*
 * Covers the engineer's two weapons, the mine it lays at intervals and the walking mines its skill
 * throws. One test lets the hero attack and counts what appears in the scene. The others place a
 * single weapon by hand, far from the squad, and give it a row through SetWeaponData, so that
 * arming, waking, blast radius and damage can be timed without the hero's own attacks.
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/engineer_logic.h"
#include "battle/squad/kinds/hero_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {
namespace {

constexpr RoleType kEngineer = RoleType::Role_Engineer;

// Looks at the scene's roots and the direct children of AllBullet, not deeper. The whole name must
// match, so "Mine" does not count a "WalkingMine". AllBullet has to exist, because its children
// are read without a check.
int Count(std::string_view name) {
  int count = 0;
  for (const Ref<Object>& root : scenes::Roots()) count += root->name() == name ? 1 : 0;
  for (const Ref<Object>& child : scenes::FindObject("AllBullet")->children()) {
    count += child->name() == name ? 1 : 0;
  }
  return count;
}

TEST_F(HeroTest, TheEngineerThrowsItsWalkingMinesAtOnceAndThenLaysAMineEachInterval) {
  // A skill number of 0 still throws five; skill attack 20 makes them 1.2 times as hard.
  SetRow(kEngineer, "", R"("Attack": 20)");
  EngineerLogic& engineer = MakeHero<EngineerLogic>(kEngineer);
  EXPECT_EQ(engineer._skill_number, 5);
  EXPECT_FLOAT_EQ(engineer._skill_add_attack, 1.2f);
  EXPECT_EQ(engineer.GetSkillPro(), 1);
  Zombie(Home() + Vec3(0, 0, 15), 1000000);
  // The flag falls when the skill is used, and the five mines must already be there at that
  // moment.
  ASSERT_TRUE(StepUntil([&] { return !engineer._is_can_skill; }, 2));
  EXPECT_EQ(Count("WalkingMine"), 5);
  EXPECT_EQ(Count("Mine"), 0);
  // Three seconds' pause after the skill, then a mine every half second.
  StepSeconds(2.9f);
  EXPECT_EQ(Count("Mine"), 0);
  // From 2.9 to 4.0 seconds after the skill there is room for two gaps of half a second, which
  // makes three mines.
  StepSeconds(1.1f);
  EXPECT_EQ(Count("Mine"), 3);
  // The next skill needs fifteen seconds of charge from the last.
  EXPECT_NEAR(engineer.GetSkillPro(), 4.0f / 15, 0.02f);
}

TEST_F(HeroTest, ALaidMineBurstsByItselfAfterFifteenSecondsAndHurtsEveryoneInItsRadius) {
  MakeHero<EngineerLogic>(kEngineer);
  RolesStruct row;
  row.Attack = 70;
  row.Boom = 3;
  const Ref<Object> mine = Instantiate("Prefab/Bullet/Mine");
  mine->SetPosition({40, 0, 40});
  mine->Require<EngineerWeapon>().SetWeaponData(row);
  // Standing on it from the start: it had not armed when this one came, so it waits.
  DummyZombie& standing = Zombie({40, -1.4f, 40.5f});
  DummyZombie& near = Zombie({42, -1.4f, 40});
  DummyZombie& far = Zombie({44, -1.4f, 40});
  StepSeconds(14.8f);
  EXPECT_TRUE(standing.hits.empty());
  // This brings the total to 15.2 seconds, just past the fifteen, after 14.8 without a burst.
  StepSeconds(0.4f);
  ASSERT_EQ(standing.hits.size(), 1u);
  EXPECT_EQ(standing.hits[0].damage, 70);
  EXPECT_EQ(standing.hits[0].kind, kEngineer);
  EXPECT_EQ(near.hits.size(), 1u);
  EXPECT_TRUE(far.hits.empty());
  // The mine's object may outlast its burst for a moment, so its removal is checked about a second
  // later.
  StepSeconds(1.1f);
  EXPECT_FALSE(mine);
}

TEST_F(HeroTest, AnArmedMineBurstsOnTheFirstEnemyThatStepsOnIt) {
  MakeHero<EngineerLogic>(kEngineer);
  RolesStruct row;
  row.Attack = 70;
  row.Boom = 3;
  const Ref<Object> mine = Instantiate("Prefab/Bullet/Mine");
  mine->SetPosition({40, 0, 40});
  mine->Require<EngineerWeapon>().SetWeaponData(row);
  // Two units away is inside the blast but not on the mine, so this zombie must not set it off by
  // standing there.
  DummyZombie& bystander = Zombie({42, -1.4f, 40});
  // The half second lets the mine arm. Only a zombie that arrives after that counts as stepping on
  // it.
  StepSeconds(0.5f);
  EXPECT_TRUE(bystander.hits.empty());
  DummyZombie& walker = Zombie({40, -1.4f, 40.5f});
  StepFrames(2);
  EXPECT_EQ(walker.hits.size(), 1u);
  EXPECT_EQ(bystander.hits.size(), 1u) << "one touch hurts all within the radius";
}

TEST_F(HeroTest, AWalkingMineThatWakesBesideAnEnemyBurstsAtOnceWithTheSkillFactor) {
  MakeHero<EngineerLogic>(kEngineer);
  RolesStruct row;
  row.Attack = 100;
  row.Boom = 3;
  row.Attack_Distance = 20;
  const Ref<Object> walker = Instantiate("Prefab/Bullet/WalkingMine");
  walker->SetPosition({40, 0, 40});
  EngineerSkillWeapon& mine = walker->Require<EngineerSkillWeapon>();
  mine.SetWeaponData(row);
  // Multiplies the row's attack when the mine bursts: 100 * 1.5 = 150.
  mine._add_attack = 1.5f;
  const Vec3 landing = mine._jump_target_position;
  // The landing point is chosen within 3 units of the start, and the extra 0.001 allows for
  // rounding.
  EXPECT_LE(Distance(landing, Vec3(40, 0, 40)), 3.001f);
  // Asleep after landing, contacts do nothing.
  StepSeconds(0.6f);
  EXPECT_LT(Distance(walker->position(), mine.Points.back()), 0.5f);
  DummyZombie& zombie = Zombie(landing - Vec3(0, 1.4f, 0));
  // About 1.1 seconds after the start the mine is still asleep with the zombie on top of it. The
  // wait that follows must see it burst on waking, though the zombie makes no new contact.
  StepSeconds(0.5f);
  EXPECT_TRUE(zombie.hits.empty());
  ASSERT_TRUE(StepUntil([&] { return !zombie.hits.empty(); }, 1));
  EXPECT_EQ(zombie.hits[0].damage, 150);
  StepFrames();
  EXPECT_FALSE(walker);
}

TEST_F(HeroTest, AWalkingMineLeavesABossBurrowedUnderGroundAloneUntilItComesUp) {
  MakeHero<EngineerLogic>(kEngineer);
  RolesStruct row;
  row.Attack = 100;
  row.Boom = 3;
  row.Attack_Distance = 20;
  const Ref<Object> walker = Instantiate("Prefab/Bullet/WalkingMine");
  walker->SetPosition({40, 0, 40});
  EngineerSkillWeapon& mine = walker->Require<EngineerSkillWeapon>();
  mine.SetWeaponData(row);
  const Vec3 landing = mine._jump_target_position;
  // A burrowing boss wears another tag while it is under ground, here right under the mine.
  DummyBoss& boss = Boss(landing - Vec3(0, 1.4f, 0), 100000);
  boss.object().SetTag("Mouse");
  // Three seconds are longer than the sleep after landing, so the mine is awake and passes the
  // boss over because of its tag.
  StepSeconds(3);
  EXPECT_FALSE(mine._target_obj);
  EXPECT_TRUE(boss.changes.empty());
  // The mine must still exist here, or the wait after the tag changes back could not succeed.
  ASSERT_TRUE(walker);
  boss.object().SetTag("MonsterBoss");
  ASSERT_TRUE(StepUntil([&] { return !boss.changes.empty(); }, 3));
  // The dummy boss records changes to its HP with their sign, so a hit for 100 appears as -100.
  EXPECT_EQ(boss.changes[0], -100);
}

}  // namespace
}  // namespace muster
