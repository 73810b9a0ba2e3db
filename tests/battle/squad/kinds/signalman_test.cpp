/*
 * Tests the signalman's strikes, the shells they drop and the skill that sends several at once.
 * The strike and shell tests instantiate a template and place it by hand, far from the squad, so
 * that only their own zombie is near. The skill test lets the hero run and moves _skill_range to
 * put enemies out of reach and then within it. Strikes are counted under "AllBullet".
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/hero_fixture.h"
#include "battle/squad/kinds/signalman_logic.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace muster {
namespace {

constexpr RoleType kSignalman = RoleType::Role_Signalman;

int Strikes() {
  // Needs "AllBullet" in the scene, and counts strikes only, not the other objects that hang
  // there.
  int count = 0;
  for (const Ref<Object>& child : scenes::FindObject("AllBullet")->children()) {
    count += child->GetComponent<SignalmanWeapon>() ? 1 : 0;
  }
  return count;
}

TEST(StrikeBands, FollowTheWeaponLevelInThirds) {
  struct Case {
    int level;
    StrikeBand band;
  };
  // Levels 6 and 7, and then 9 and 10, lie on either side of the two changes of band.
  for (const Case c :
       {Case{1, StrikeBand::Strafe}, Case{3, StrikeBand::Strafe}, Case{6, StrikeBand::Strafe},
        Case{7, StrikeBand::Shells}, Case{9, StrikeBand::Shells}, Case{10, StrikeBand::Laser}}) {
    EXPECT_EQ(StrikeBandOf(c.level), c.band) << c.level;
  }
}

TEST_F(HeroTest, AStrikeHitsItsSpotShotTimesOverThreeSecondsWhoeverStandsThere) {
  MakeHero<SignalmanLogic>(kSignalman);
  RolesStruct row;
  row.Attack = 50;
  row.Boom = 4;
  row.Shot = 3;
  row.Weapon_Level = 2;
  const Ref<Object> strike = Instantiate("Prefab/Bullet/Strike");
  strike->SetPosition({40, 0, 40});
  // The factor multiplies the row's attack: 1.5 times 50 gives the 75 checked below.
  strike->Require<SignalmanWeapon>()._add_attack = 1.5f;
  strike->Require<SignalmanWeapon>().SetWeaponData(row);
  // The height of -1.4 cancels the gun height, so the body lies level with the strike, 2 units
  // away and within its Boom of 4.
  DummyZombie& zombie = Zombie({42, -1.4f, 40});
  // Three shots over three seconds fall a second apart, and the extra 0.1 s lets the last one
  // land.
  StepSeconds(3.1f);
  ASSERT_EQ(zombie.hits.size(), 2u) << "the first hit fell before it came";
  EXPECT_EQ(zombie.hits[0].damage, 75);
  EXPECT_EQ(zombie.hits[0].kind, kSignalman);
  EXPECT_NEAR(zombie.hits[1].time - zombie.hits[0].time, 1, 0.05f);
  StepSeconds(0.5f);
  EXPECT_FALSE(strike);
  // No shots: no hit, and gone after half a second.
  row.Shot = 0;
  const Ref<Object> empty = Instantiate("Prefab/Bullet/Strike");
  empty->Require<SignalmanWeapon>().SetWeaponData(row);
  StepSeconds(0.6f);
  EXPECT_FALSE(empty);
}

TEST_F(HeroTest, ShellsFallOnTheSpotAndBurstOverFiveUnits) {
  MakeHero<SignalmanLogic>(kSignalman);
  RolesStruct row;
  row.Attack = 50;
  row.Boom = 1;
  row.Shot = 2;
  row.Weapon_Level = 8;
  const Ref<Object> strike = Instantiate("Prefab/Bullet/Strike");
  strike->SetPosition({40, 0, 40});
  strike->Require<SignalmanWeapon>().SetWeaponData(row);
  // Four units off, well beyond the row's Boom of 1, so a hit here shows that a shell bursts over
  // its own radius.
  DummyZombie& zombie = Zombie({44, -1.4f, 40});
  // Long enough for both shells to fall, as Shot is 2.
  StepSeconds(5);
  EXPECT_EQ(zombie.hits.size(), 2u);
  EXPECT_EQ(zombie.hits[0].damage, 50);
}

TEST_F(HeroTest, AShellThatNobodyAimedHangsWhereItWasMadeAndBurstsWhenItsTimeIsUp) {
  MakeHero<SignalmanLogic>(kSignalman);
  const Ref<Object> shell = Instantiate("Prefab/Bullet/Shell");
  const Vec3 made{30, 20, 30};
  shell->SetPosition(made);
  const Ref<SignalmanBullet> bullet = shell->GetComponent<SignalmanBullet>();
  // The checks at 1.8 and 2.1 s close in on the moment of the burst from both sides.
  StepSeconds(1.8f);
  EXPECT_EQ(shell->position(), made);
  EXPECT_FALSE(bullet->_is_boom);
  StepSeconds(0.3f);
  EXPECT_TRUE(bullet->_is_boom);
  EXPECT_EQ(shell->position(), made);
}

TEST_F(HeroTest, TheSignalmansSkillStrikesEachEnemyNearOnceAndWaitsWhenNobodyIsNear) {
  SetRow(kSignalman, R"("Attack_Distance": 15)", R"("Number": 1, "Attack": 20)");
  SignalmanLogic& signalman = MakeHero<SignalmanLogic>(kSignalman);
  // Number 1 in the skill row allows six strikes, and Attack 20 adds a fifth to their damage, a
  // factor of 1.2.
  EXPECT_EQ(signalman._max_skill_number, 6);
  EXPECT_FLOAT_EQ(signalman._skill_add_attack, 1.2f);
  EXPECT_EQ(signalman.GetSkillPro(), 1);
  // Out of its reach but within the controller's: the skill waits, and no strike falls.
  signalman._skill_range = 5;
  Zombie(Home() + Vec3(0, 0, 12), 1000000);
  StepSeconds(1.5f);
  EXPECT_TRUE(signalman.is_skill);
  EXPECT_EQ(Strikes(), 0);
  // Three within reach, fewer than six: one strike on each.
  signalman._skill_range = 15;
  Zombie(Home() + Vec3(4, 0, 0), 1000000);
  Zombie(Home() + Vec3(-4, 0, 0), 1000000);
  ASSERT_TRUE(StepUntil([&] { return !signalman.is_skill; }, 1));
  // Each enemy gets one strike; the three left over are not doubled up on the same targets.
  EXPECT_EQ(Strikes(), 3);
  // The counter stands at the full six although only three strikes fell, so the unused ones do not
  // carry over.
  EXPECT_EQ(signalman._skill_number, 6);
  for (const Ref<Object>& child : scenes::FindObject("AllBullet")->children()) {
    EXPECT_FLOAT_EQ(child->Require<SignalmanWeapon>()._add_attack, 1.2f);
  }
}

}  // namespace
}  // namespace muster
