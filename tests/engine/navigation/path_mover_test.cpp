/*
 * Sends a path mover after a target object: round the arena's wall, straight ahead where there is
 * no mesh, and up to the mesh's edge when the target lies beyond it. Each test hands a target to
 * `Follower`, steps frames and reads where the mover has got to.
 */
#include <gmock/gmock.h>

#include "engine/navigation/navigation_fixture.h"

namespace muster {
namespace {

using PathMovers = NavigationTest;

PathMover& Follower(Vec3 at, Ref<Object> target) {
  Ref<Object> object = Object::Create("follower");
  object->SetPosition(at);
  PathMover& mover = *object->AddComponent<PathMover>();
  mover.target = target;
  mover.maxSpeed = 8;
  return mover;
}

TEST_F(PathMovers, FollowAMovingTargetRoundObstaclesAtTheirHeight) {
  MakeArena();
  Ref<Object> slot = Object::Create("slot");
  slot->SetPosition({0, 0, 10});
  PathMover& mover = Follower({0, 0.4f, -10}, slot);

  float eastmost = -kInfinity;
  ASSERT_TRUE(StepUntil(
      [&] {
        eastmost = std::max(eastmost, mover.position().x);
        // Never through the wall.
        EXPECT_FALSE(std::abs(mover.position().z) < 1 && mover.position().x < 25);
        return mover.reached_end();
      },
      20));
  EXPECT_GT(eastmost, 25);
  EXPECT_EQ(mover.position().y, 0.4f);
  // The height is dropped before measuring: the mover stays at 0.4 while the slot lies at 0, which
  // alone would exceed 0.3.
  EXPECT_LT(Distance(WithY(mover.position(), 0), slot->position()), 0.3f);

  // The target moves on every frame; the mover keeps up.
  for (int frame = 0; frame < 120; ++frame) {
    slot->MoveBy({4 * kFrame, 0, 0});
    StepFrames(1);
  }
  EXPECT_LT(Distance(WithY(mover.position(), 0), slot->position()), 0.5f);
  EXPECT_GT(mover.object().forward().x, 0.9f);
}

TEST_F(PathMovers, StandStillWhenTheyMayNotMoveAndWalkStraightWithoutAMesh) {
  Ref<Object> slot = Object::Create("slot");
  slot->SetPosition({10, 0, 0});
  PathMover& mover = Follower({0, 0, 0}, slot);
  mover.canMove = false;
  StepSeconds(1);
  EXPECT_EQ(mover.position(), Vec3(0));
  EXPECT_EQ(mover.velocity(), Vec3(0));

  mover.canMove = true;
  StepSeconds(0.5f);
  // Half a second at speed 8 covers 4 of the 10 units; the two seconds after it are ample for the
  // other 6.
  EXPECT_NEAR(mover.position().x, 4, 0.2f);
  EXPECT_NEAR(Length(mover.velocity()), 8, 0.1f);
  StepSeconds(2);
  EXPECT_TRUE(mover.reached_end());
}

TEST_F(PathMovers, NeverLeaveTheMesh) {
  MakeArena(false);
  Ref<Object> slot = Object::Create("slot");
  slot->SetPosition({80, 0, 0});
  PathMover& mover = Follower({40, 0, 0}, slot);
  StepSeconds(2);
  // Two seconds at speed 8 could carry it from 40 to 56, so it is the mesh's edge that holds it
  // back.
  EXPECT_LE(mover.position().x, kHalf);
  EXPECT_GT(mover.position().x, 43);
}

}  // namespace
}  // namespace muster
