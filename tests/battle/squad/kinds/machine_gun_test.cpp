/*
 * Tests the machine gunner's fury and the number of bullets it fires at different weapon levels.
 * The fury tests call UsedSkill directly and step time past its end to see what is left in the
 * role data. The level test runs once per listed level and counts the hits on one zombie with too
 * much HP to die.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/squad/kinds/hero_fixture.h"
#include "battle/squad/kinds/machine_gun.h"
#include "battle/squad/kinds/weapon_hits.h"

namespace muster {
namespace {

constexpr RoleType kGunner = RoleType::Role_MachineGun;

// The second fury starts 2 s into the first and each halves the interval, so 0.5 goes to 0.25 and
// then 0.125. Another 8.2 s outlasts both, and each must take back only its own share for the
// row's values to return.
TEST_F(HeroTest, TwoFuriesAtOnceEachUndoThemselves) {
  MachineGun& gun = MakeHero<MachineGun>(kGunner);
  gun._launch_target_point = Zombie(Home() + Vec3(0, 0, 10)).object();
  gun.UsedSkill();
  StepSeconds(2);
  gun.UsedSkill();
  EXPECT_FLOAT_EQ(gun._role_data.Attack_Rate, 0.125f);
  StepSeconds(8.2f);
  EXPECT_FLOAT_EQ(gun._role_data.Attack_Rate, 0.5f);
  EXPECT_EQ(gun._role_data.Attack, 100);
  EXPECT_FLOAT_EQ(Captain()._role_attack_range, 20);
}

// The largest int64_t is about 9.22e18, so a boost of a mere 3 percent on 9e18 would overflow.
// Afterwards only the sign is checked, since a wrapped value would be negative.
TEST_F(HeroTest, AFuryAtTheTopOfTheCurveHoldsTheAttackAtItsCeiling) {
  SetRow(kGunner, R"("Attack": 9000000000000000000)");
  MachineGun& gun = MakeHero<MachineGun>(kGunner);
  gun._launch_target_point = Zombie(Home() + Vec3(0, 0, 10)).object();
  gun.UsedSkill();
  EXPECT_EQ(gun._role_data.Attack, std::numeric_limits<int64_t>::max());
  StepSeconds(8.2f);
  EXPECT_GT(gun._role_data.Attack, 0);
  EXPECT_EQ(ScaleAttack(100, 1.5f), 150);
}

class GunnerWeaponLevels : public HeroTest, public testing::WithParamInterface<int> {};

TEST_P(GunnerWeaponLevels, TwoGunsFireTwoBulletsOfHalfTheAttackEachCycle) {
  const int level = GetParam();
  SetRow(kGunner, fmt::format(R"("Weapon_Level": {})", level));
  MachineGun& gun = MakeHero<MachineGun>(kGunner);
  // The counts below rest on the plain interval of 0.5 s and attack of 100, which a fury would
  // change.
  gun.StopUsedSkill();
  const bool two = level == 4 || level == 8;
  EXPECT_EQ(gun.is_two_weapon, two);
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 4), 1'000'000);
  // The first scan comes after half a second and the attack 0.2 s later: five cycles in 3 s.
  StepSeconds(3);
  // The cycles fall at 0.7, 1.2, 1.7, 2.2 and 2.7 s. Two guns double the bullets and halve their
  // damage, so both cases add up to 500.
  EXPECT_EQ(zombie.hits.size(), two ? 10u : 5u) << "level " << level;
  for (const TakenHit& hit : zombie.hits) {
    EXPECT_EQ(hit.damage, two ? 50 : 100);
    EXPECT_EQ(hit.kind, kGunner);
  }
}

// Levels 3, 5 and 9 stand next to the two-gun levels 4 and 8 and show that the second gun does not
// stay.
INSTANTIATE_TEST_SUITE_P(WeaponLevels, GunnerWeaponLevels, testing::Values(1, 3, 4, 5, 8, 9));

}  // namespace
}  // namespace muster
