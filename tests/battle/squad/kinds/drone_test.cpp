/*
 * Follows the drone operator's drones from launch to loss: how many a skill row gives, how they
 * hover, chase and shoot, and what the captain's death does to them. The operator's logic keeps
 * the drones in a list, and each drone then moves and shoots by its own component as time is
 * stepped.
 */
#include <gtest/gtest.h>

#include "battle/squad/kinds/drone_logic.h"
#include "battle/squad/kinds/hero_fixture.h"
#include "engine/scene/object.h"
#include "profile/roles_data_manage.h"

namespace muster {
namespace {

constexpr RoleType kDroneOperator = RoleType::Role_Player;

TEST_F(HeroTest, TheOperatorLaunchesADroneAndOneMoreForEachOfItsSkillNumber) {
  SetRow(kDroneOperator, "", R"("Number": 2, "Attack": 50)");
  GamerLogic& drones = MakeHero<GamerLogic>(kDroneOperator);
  EXPECT_FLOAT_EQ(drones._role_data.Attack_Rate, 0.2f);
  EXPECT_FLOAT_EQ(drones._skill_add_attack, 1.5f);
  EXPECT_EQ(drones._UAV_list.size(), 3u);
  // Without its skill piece a new set of drones is one drone.
  RolesDataManage::Instance().GetRoleDataByType(kDroneOperator)->_role_eq.clear();
  drones.SetRoleData(kDroneOperator);
  // Setting the role data again adds to the list and does not replace it: 1 + 2 drones from the
  // first set and 1 from the second make 4.
  EXPECT_EQ(drones._UAV_list.size(), 4u);
}

TEST_F(HeroTest, ADroneFliesToALiveEnemyAndShootsItTwiceASecond) {
  SetRow(kDroneOperator, "", R"("Attack": 50)");
  GamerLogic& drones = MakeHero<GamerLogic>(kDroneOperator);
  ASSERT_EQ(drones._UAV_list.size(), 1u);
  GamerUAV& drone = drones._UAV_list[0]->Require<GamerUAV>();
  StepSeconds(0.5f);
  EXPECT_EQ(drone._move_state, 0) << "hovering over its operator";
  EXPECT_NEAR(drone.position().y, Captain().position().y + 4, 0.01f);
  DummyZombie& zombie = Zombie(Home() + Vec3(0, 0, 10), 1000000);
  ASSERT_TRUE(StepUntil([&] { return !zombie.hits.empty(); }, 3));
  // The skill attack of 50 makes the factor 1.5, and 100 * 1.5 = 150.
  EXPECT_EQ(zombie.hits[0].damage, 150);
  EXPECT_EQ(zombie.hits[0].kind, kDroneOperator);
  // Within five units it stops and shoots.
  const Vec3 post = drone.position();
  // At a shot each half second, 1.05 seconds add two hits to the first, with a little slack for
  // the frames.
  StepSeconds(1.05f);
  EXPECT_EQ(zombie.hits.size(), 3u);
  EXPECT_LT(Distance(drone.position(), post), 0.01f);
  // A dead target sends it home.
  zombie._is_death = true;
  ASSERT_TRUE(StepUntil([&] { return drone._move_state == 0; }, 3));
}

TEST_F(HeroTest, ADronesFallFreezesItWhereItIs) {
  GamerLogic& drones = MakeHero<GamerLogic>(kDroneOperator);
  GamerUAV& drone = drones._UAV_list[0]->Require<GamerUAV>();
  StepSeconds(0.3f);
  Kill(Captain());
  EXPECT_TRUE(drone._is_death);
  const Vec3 at = drone.position();
  // A live enemy out of shooting range would draw a working drone towards it. Without one, a drone
  // that stays put would prove nothing.
  Zombie(at + Vec3(0, -5.4f, 6), 1000000);
  StepSeconds(1);
  EXPECT_LT(Distance(drone.position(), at), 0.01f);
}

}  // namespace
}  // namespace muster
