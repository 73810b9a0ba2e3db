/*
 * Tests the rocketeer's salvo and the blast of a single rocket. Every fifth ordinary rocket sets
 * _is_can_skill, and the salvo clears it again whether or not it found a target; two tests set the
 * flag by hand to start there. The blast test needs no hero: it places one rocket, gives it a row
 * and steps past the end of its flight.
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/hero_fixture.h"
#include "battle/squad/kinds/rocket_logic.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace muster {
namespace {

constexpr RoleType kRocketeer = RoleType::Role_Rocketeer;

TEST_F(HeroTest, EveryFifthRocketReadiesASalvoOfHarderRocketsATenthOfASecondApart) {
  // Skill number 2 gives seven rockets; skill attack 50 half as much again each.
  SetRow(kRocketeer, "", R"("Number": 2, "Attack": 50)");
  RocketLogic& rocketeer = MakeHero<RocketLogic>(kRocketeer);
  EXPECT_EQ(rocketeer.SkillAttack_MaxTargetCount, 7);
  EXPECT_EQ(rocketeer.GetSkillPro(), 0);
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 10), 1000000);
  ASSERT_TRUE(StepUntil([&] { return zombie.hits.size() >= 5; }, 5));
  EXPECT_EQ(rocketeer.GetSkillPro(), 1);
  // Five ordinary rockets and seven of the salvo make twelve hits.
  ASSERT_TRUE(StepUntil([&] { return zombie.hits.size() >= 12; }, 3));
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(zombie.hits[i].damage, i < 5 ? 100 : 150) << "rocket " << i;
    EXPECT_EQ(zombie.hits[i].kind, kRocketeer);
  }
  // Seven rockets have six gaps of 0.1 s between them, hence 0.6 s from hit 5 to hit 11.
  EXPECT_NEAR(zombie.hits[11].time - zombie.hits[5].time, 0.6f, 0.05f);
  EXPECT_FALSE(rocketeer._is_can_skill);
  EXPECT_EQ(rocketeer._skill_time, 0);
}

TEST_F(HeroTest, ASalvoWithNobodyNearIsSpentWithoutARocket) {
  // The zombie at 25 is within this wider reach, so the hero still attacks, but the salvo finds
  // nobody near enough.
  SetRow(kRocketeer, R"("Attack_Distance": 30)");
  RocketLogic& rocketeer = MakeHero<RocketLogic>(kRocketeer);
  rocketeer._is_can_skill = true;
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 25), 1000000);
  ASSERT_TRUE(StepUntil([&] { return !rocketeer._is_can_skill; }, 2));
  EXPECT_EQ(rocketeer._skill_time, 0);
  StepSeconds(1.5f);
  ASSERT_FALSE(zombie.hits.empty());
  for (const TakenHit& hit : zombie.hits) EXPECT_EQ(hit.damage, 100) << "only ordinary rockets";
}

TEST_F(HeroTest, ASalvoWhoseTargetIsRemovedFiresNoMoreRocketsAndEnds) {
  RocketLogic& rocketeer = MakeHero<RocketLogic>(kRocketeer);
  rocketeer._is_can_skill = true;
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 10), 1000000);
  ASSERT_TRUE(StepUntil([&] { return !zombie.hits.empty(); }, 2));
  Destroy(zombie.object());
  // The flag must clear though the target is gone, or the rocketeer would stay in its salvo.
  ASSERT_TRUE(StepUntil([&] { return !rocketeer._is_can_skill; }, 1));
}

TEST_F(HeroTest, ARocketBurstsAtTheEndOfItsRangeAndHurtsEveryoneInTheBlast) {
  RolesStruct row;
  row.Attack = 80;
  row.Attack_Distance = 10;
  row.Boom = 3;
  const Ref<Object> rocket = Instantiate("Prefab/Bullet/Rocket");
  rocket->SetPosition({0, 1.4f, 0});
  rocket->SetForward({0, 0, 1});
  rocket->Require<RocketWeapon>().SetWeaponData(row);
  // Off its line, so that neither is touched on the way.
  DummyZombie& near = Zombie({2, 0, 10});
  DummyZombie& far = Zombie({4, 0, 10});
  StepSeconds(0.3f);
  ASSERT_EQ(near.hits.size(), 1u);
  EXPECT_EQ(near.hits[0].damage, 80);
  EXPECT_TRUE(far.hits.empty());
  StepSeconds(1.1f);
  EXPECT_FALSE(rocket) << "removed a second after the blast";
}

}  // namespace
}  // namespace muster
