/*
 * Tests the shape of the shotgun's hit area and the rampage of its hero. The first test fires a
 * lone gun by calling HitMonster directly, once for each position in a table. The second lets the
 * hero run by itself and compares its role data and the hits on one zombie during the rampage and
 * after it.
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/hero_fixture.h"
#include "battle/squad/kinds/shotgun_logic.h"
#include "engine/scene/object.h"

namespace muster {
namespace {

constexpr RoleType kShotgunner = RoleType::Role_Shotgun;

TEST_F(HeroTest, TheShotgunStrikesANarrowConeAndWhateverStandsAtItsMuzzle) {
  struct Case {
    float distance, degrees;
    bool hit;
  };
  const Ref<Object> gun = Build(R"({"name": "Gun", "ShotgunWeapon": {"_weapon_star": "."}})");
  gun->SetForward({0, 0, 1});
  gun->SetPosition({0, 1.4f, 0});
  RolesStruct row;
  row.Attack = 70;
  row.Attack_Distance = 10;
  row.Repel = 0.6f;
  // A table's own cone angle has no say.
  row.Shot_Angle = 180;
  ShotgunWeapon& weapon = gun->Require<ShotgunWeapon>();
  weapon.SetWeaponData(row);
  // Hits at 20 degrees and misses at 30 place the edge of the cone between the two. At 1 and 1.4
  // units the direction does not matter, and 11 is past the reach of 10.
  for (const Case c :
       {Case{5, 0, true}, Case{5, 20, true}, Case{5, 30, false}, Case{2, 0, true},
        Case{1, 180, true}, Case{1.4f, 90, true}, Case{9, 10, true}, Case{11, 0, false}}) {
    const float radians = glm::radians(c.degrees);
    // The angle is measured from the gun's forward axis, +z: 0 degrees puts the zombie straight
    // ahead and 90 puts it at +x.
    DummyZombie& zombie = Zombie(c.distance * Vec3(std::sin(radians), 0, std::cos(radians)));
    // Standing on its feet, below the gun, it is judged over the ground.
    zombie.object().SetPosition(WithY(zombie.position(), 0));
    weapon.HitMonster();
    EXPECT_EQ(zombie.hits.size(), c.hit ? 1u : 0u) << c.distance << " at " << c.degrees;
    if (c.hit) {
      EXPECT_EQ(zombie.hits[0].damage, 70);
      EXPECT_EQ(zombie.hits[0].kind, kShotgunner);
      EXPECT_FLOAT_EQ(zombie.hits[0].repel, 0.6f);
    }
    // Each case has the ground to itself, so no earlier body is struck along with the next one.
    Destroy(zombie.object());
    StepFrames();
  }
}

TEST_F(HeroTest, TheRampageComesFirstThenQuickensLengthensAndUndoesItself) {
  // Rate 50 doubles the pace; range 2 lengthens the reach by five.
  SetRow(kShotgunner, "", R"("Rate": 50, "Range": 2)");
  ShotgunLogic& shotgunner = MakeHero<ShotgunLogic>(kShotgunner);
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 6), 1000000);
  // The skill is ready from the start, so the flag clears as the first cycle begins the rampage.
  ASSERT_TRUE(StepUntil([&] { return !shotgunner._is_skill; }, 2));
  EXPECT_TRUE(zombie.hits.empty()) << "the cycle that starts the rampage fires no shot";
  EXPECT_FLOAT_EQ(shotgunner._role_data.Attack_Rate, 0.25f);
  EXPECT_FLOAT_EQ(shotgunner._role_data.Attack_Distance, 25);
  EXPECT_FLOAT_EQ(shotgunner._role_data.Repel, 2);
  StepSeconds(3.05f);
  const size_t during = zombie.hits.size();
  // At 0.25 s a shot, the 3 s of rampage leave room for about twelve; ten allows for the delay
  // before the first.
  EXPECT_GE(during, 10u);
  EXPECT_FLOAT_EQ(shotgunner._role_data.Attack_Rate, 0.5f);
  EXPECT_FLOAT_EQ(shotgunner._role_data.Attack_Distance, 20);
  EXPECT_FLOAT_EQ(shotgunner._role_data.Repel, 1);
  EXPECT_FLOAT_EQ(zombie.hits.front().repel, 2);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(zombie.hits.back().repel, 1);
  // Two seconds at the restored 0.5 s give four shots, one more or less depending on where the
  // cycle stood.
  EXPECT_NEAR(static_cast<float>(zombie.hits.size() - during), 4, 1);
  // The charge has run since the rampage began: 3.05 and 2 s make 5.05 of its 15.
  EXPECT_NEAR(shotgunner.GetSkillPro(), 5.05f / 15, 0.05f);
}

}  // namespace
}  // namespace muster
