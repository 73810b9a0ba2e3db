/*
 * Checks the physics world's overlap queries, rays, layer masks and table of colliding layer pairs
 * against small scenes. The fixture's helpers place named colliders, a query collects the ones it
 * meets, and Names turns an overlap's result into names, so that both the members and their order
 * can be compared. Some tests change a collider and query again with no frame stepped in between,
 * so a query has to answer from the present state.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_fixture.h"

namespace muster {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PhysicsQueries = PhysicsTest;

TEST_F(PhysicsQueries, OverlapSphereTestsTheVolumesNotTheirBounds) {
  // A box turned by 45 degrees: its bounds reach x = 1.41 from its middle, the box itself only
  // along the diagonal.
  BoxCollider& diamond = Box("diamond", {0, 0, 0}, Vec3(2));
  // The turned box fills |x| + |z| <= 1.41. The probe at (1.2, 1.2) is about 0.7 away from that
  // edge, more than its radius of 0.3, while (1.2, 0) lies within it.
  diamond.object().SetEulerAngles({0, 45, 0});
  Sphere("ball", {6, 0, 0}, 1);
  CapsuleCollider& pillar = Add<CapsuleCollider>("pillar", {0, 0, 10});
  pillar.SetRadius(0.5f);
  pillar.SetHeight(4);

  // Inside the diamond's bounds, outside the diamond.
  EXPECT_THAT(Names(physics().OverlapSphere({1.2f, 0, 1.2f}, 0.3f)), IsEmpty());
  EXPECT_THAT(Names(physics().OverlapSphere({1.2f, 0, 0}, 0.3f)), ElementsAre("diamond"));
  // Spheres touch when their surfaces meet.
  EXPECT_THAT(Names(physics().OverlapSphere({4.5f, 0, 0}, 0.6f)), ElementsAre("ball"));
  // The ball's surface is at x = 6 - 1 = 5: a radius of 0.6 reaches 5.1, one of 0.4 only 4.9.
  EXPECT_THAT(Names(physics().OverlapSphere({4.5f, 0, 0}, 0.4f)), IsEmpty());
  // The capsule reaches 2 up and down, rounded at its ends.
  EXPECT_THAT(Names(physics().OverlapSphere({0, 2.2f, 10}, 0.3f)), ElementsAre("pillar"));
  // The upper cap is centred at y = 2 - 0.5 = 1.5, which puts the probe 1.1 away, beyond the two
  // radii's sum of 0.8. It would still touch the corner of the capsule's bounds at (0.5, 2, 10.5),
  // so a test of bounds alone fails here.
  EXPECT_THAT(Names(physics().OverlapSphere({0.6f, 2.2f, 10.6f}, 0.3f)), IsEmpty());
}

TEST_F(PhysicsQueries, OverlapsGiveEachColliderOnceInTheOrderTheyWereMade) {
  Sphere("first", {0, 0, 0}, 1);
  Box("second", {1, 0, 0}, Vec3(1));
  SphereCollider& trigger = Sphere("third", {-1, 0, 0}, 1);
  trigger.SetTrigger(true);
  CharacterController& character = Add<CharacterController>("fourth", {0, 0, 1});
  character.SetRadius(0.5f);

  // Triggers and character controllers count in overlaps like solid colliders. The names are
  // compared as a sequence, in order of creation and not of distance or kind.
  const std::vector<std::string> expected{"first", "second", "third", "fourth"};
  EXPECT_EQ(Names(physics().OverlapSphere({0, 0, 0}, 3)), expected);
  EXPECT_EQ(Names(physics().OverlapBox({0, 0, 0}, Vec3(3))), expected);
}

TEST_F(PhysicsQueries, OverlapBoxTurnsWithItsRotation) {
  Sphere("ahead", {0, 0, 8}, 0.5f);
  Sphere("aside", {8, 0, 0}, 0.5f);
  // A long thin box in front of something facing +z, then the same box faced to +x.
  const Vec3 half{0.5f, 3, 5};
  // The sizes are half extents: about z = 5 the box spans z from 0 to 10 but x only from -0.5 to
  // 0.5, so the ball at x = 8 is missed. A quarter turn about y lays the long side along x.
  EXPECT_THAT(Names(physics().OverlapBox({0, 0, 5}, half)), ElementsAre("ahead"));
  EXPECT_THAT(Names(physics().OverlapBox({5, 0, 0}, half, Euler(0, 90, 0))), ElementsAre("aside"));
}

TEST_F(PhysicsQueries, SeeMovesAndSwitchesOfThisFrame) {
  SphereCollider& ball = Sphere("ball", {0, 0, 0}, 1);
  EXPECT_THAT(Names(physics().OverlapSphere({20, 0, 0}, 1)), IsEmpty());
  // No frame runs before the next query, so the move has to reach it without a physics step.
  ball.object().SetPosition({20, 0, 0});
  EXPECT_THAT(Names(physics().OverlapSphere({20, 0, 0}, 1)), ElementsAre("ball"));

  // The scale multiplies the radius: the surface moves from x = 21 to 23, and the probe reaches
  // down to 22.5. At the old size it would miss.
  ball.object().SetLocalScale(3);
  EXPECT_THAT(Names(physics().OverlapSphere({24, 0, 0}, 1.5f)), ElementsAre("ball"));

  ball.SetEnabled(false);
  EXPECT_THAT(Names(physics().OverlapSphere({20, 0, 0}, 1)), IsEmpty());
  // Enabled again before the object is switched off, so that the next empty result can come only
  // from the inactive object.
  ball.SetEnabled(true);
  ball.object().SetActive(false);
  EXPECT_THAT(Names(physics().OverlapSphere({20, 0, 0}, 1)), IsEmpty());
  ball.object().SetActive(true);
  EXPECT_THAT(Names(physics().OverlapSphere({20, 0, 0}, 1)), ElementsAre("ball"));
}

TEST_F(PhysicsQueries, MasksChooseLayers) {
  // Both balls share one place and size, so only the mask can tell them apart. A mask without
  // layers finds nothing; it does not mean "no filter".
  Sphere("plain", {0, 0, 0}, 1, 0);
  Sphere("wall", {0, 0, 0}, 1, kObstacleLayer);
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 1, kObstacleMask)), ElementsAre("wall"));
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 1, ~kObstacleMask)), ElementsAre("plain"));
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 1, LayerMask{})), IsEmpty());
}

TEST_F(PhysicsQueries, WhatIsNotANumberFindsNothing) {
  // The ball sits where these queries would find it if the NaN were 0, so each empty answer is due
  // to the NaN: in a centre, a radius, a half extent, a ray's origin or its direction.
  Sphere("ball", {0, 0, 0}, 1);
  EXPECT_THAT(Names(physics().OverlapSphere({NAN, 0, 0}, 1)), IsEmpty());
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, NAN)), IsEmpty());
  EXPECT_THAT(Names(physics().OverlapBox({0, 0, 0}, {1, NAN, 1})), IsEmpty());
  EXPECT_FALSE(physics().Raycast({0, NAN, -5}, {0, 0, 1}));
  EXPECT_TRUE(physics().RaycastAll({0, 0, -5}, {0, NAN, 1}).empty());
}

TEST_F(PhysicsQueries, Bit14StandsForTheSquadAndTheTower) {
  // Wherever the settings put the two layers.
  AddResource("Settings/Layers.json", R"({"Layers": [{"Name": "Player", "Layer": 8},
      {"Name": "DefenseTower", "Layer": 11}, {"Name": "Monster", "Layer": 12}]})");
  // All four balls lie within reach of a probe of radius 2, so the mask alone decides. The mask
  // must find layers 8 and 11, as the settings number them, and leave out the monster on 12.
  Sphere("member", {0, 0, 0}, 1, LayerNumber("Player"));
  Sphere("tower", {1, 0, 0}, 1, LayerNumber("DefenseTower"));
  Sphere("zombie", {0, 0, 1}, 1, LayerNumber("Monster"));
  Sphere("wall", {0, 0, -1}, 1, kObstacleLayer);
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 2, kSquadAndTowerMask)),
              ElementsAre("member", "tower"));
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 2, kSquadAndTowerMask | kObstacleMask)),
              ElementsAre("member", "tower", "wall"));
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 2)),
              ElementsAre("member", "tower", "zombie", "wall"));
}

TEST_F(PhysicsQueries, RaysHitTheNearestAndPassWhatTheyStartIn) {
  Box("near", {0, 0, 5}, Vec3(2));
  Box("far", {0, 0, 10}, Vec3(2));
  Sphere("aside", {5, 0, 5}, 1);

  // An empty hit stands in for a miss, so that the assertion on its collider ends the test instead
  // of an empty optional being read.
  const RaycastHit hit = physics().Raycast({0, 0, 0}, {0, 0, 1}).value_or(RaycastHit{});
  ASSERT_TRUE(hit.collider);
  EXPECT_EQ(hit.collider->name(), "near");
  // The box is 2 deep about z = 5, so its front face is at z = 4, and its normal points back at
  // the ray.
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 3.9f));
  // A ray without a direction hits nothing.
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 0}));

  std::vector<std::string> all;
  // NOLINTNEXTLINE(performance-inefficient-vector-operation)
  for (const RaycastHit& each : physics().RaycastAll({0, 0, 0}, {0, 0, 1})) {
    all.push_back(each.collider->name());
  }
  EXPECT_THAT(all, ElementsAre("near", "far"));

  // From inside the near box the ray goes on to the far one.
  const RaycastHit fromInside = physics().Raycast({0, 0, 5}, {0, 0, 1}).value_or(RaycastHit{});
  ASSERT_TRUE(fromInside.collider);
  EXPECT_EQ(fromInside.collider->name(), "far");
  // The far box's front face is at z = 9, and the distance counts from the ray's start at z = 5.
  EXPECT_NEAR(fromInside.distance, 4, 1e-3f);
}

TEST_F(PhysicsQueries, RaysSeeThisFramesMovesAndHonourMasks) {
  BoxCollider& wall = Box("wall", {0, 0, 5}, {4, 4, 0.5f}, kObstacleLayer);
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 10, kObstacleMask));
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 10, ~kObstacleMask));
  // The wall now spans x from 18 to 22, clear of the ray along x = 0, again without a frame in
  // between.
  wall.object().SetPosition({20, 0, 5});
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 10, kObstacleMask));
}

TEST_F(PhysicsQueries, LayerPairsSwitchOnAndOff) {
  EXPECT_TRUE(physics().LayersCollide(3, 4));
  physics().IgnoreLayerCollision(3, 4);
  // A pair has no order: what was set as (3, 4) is read as (4, 3), and switched back on as (4, 3)
  // below. Layer 3 still collides with itself.
  EXPECT_FALSE(physics().LayersCollide(4, 3));
  EXPECT_TRUE(physics().LayersCollide(3, 3));
  physics().IgnoreLayerCollision(4, 3, false);
  EXPECT_TRUE(physics().LayersCollide(3, 4));
  // Layers number from 0 to 31; 32 is refused with an error.
  EXPECT_THROW(physics().IgnoreLayerCollision(32, 0), Error);
}

}  // namespace
}  // namespace muster
