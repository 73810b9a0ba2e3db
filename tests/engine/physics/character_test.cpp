/*
 * Moves a character controller by hand and checks where it ends up and whether `Move` reports a
 * block: at walls, through things that must not stop it, out of an overlap, while disabled and
 * with an invalid number. Nothing pulls a character down, so its height stays as it was set.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_fixture.h"

namespace muster {
namespace {

using PhysicsCharacters = PhysicsTest;

CharacterController& Walker(std::string name, Vec3 position, int layer = 0) {
  Ref<Object> object = Object::Create(std::move(name));
  object->SetPosition(position);
  object->SetLayer(layer);
  CharacterController& character = *object->AddComponent<CharacterController>();
  // A height of 2 with its centre at 1 stands the capsule on the object's position, so y = 0 means
  // feet on the ground.
  character.SetRadius(0.5f);
  character.SetHeight(2);
  character.SetCenter({0, 1, 0});
  return character;
}

TEST_F(PhysicsCharacters, SlideAlongWallsWithoutGravity) {
  Box("ground", {0, -0.5f, 0}, {40, 1, 40});
  Box("wall", {0, 1, 3}, {20, 2, 1}, kObstacleLayer);
  CharacterController& walker = Walker("walker", {0, 0, 0});

  // Straight at the wall it stops at its face, 0.5 + 0.5 short of the middle.
  EXPECT_TRUE(walker.Move({0, 0, 5}));
  EXPECT_NEAR(walker.position().z, 2.0f, 0.05f);
  // At a slant it slides along.
  walker.Move({4, 0, 4});
  EXPECT_NEAR(walker.position().x, 4, 0.05f);
  EXPECT_NEAR(walker.position().z, 2.0f, 0.05f);
  EXPECT_EQ(walker.position().y, 0);
  // Away from the wall nothing blocks it, and it does not fall.
  EXPECT_FALSE(walker.Move({0, 0, -5}));
  EXPECT_NEAR(walker.position().z, -3, 0.05f);
  EXPECT_EQ(walker.position().y, 0);
}

TEST_F(PhysicsCharacters, PassThroughCharactersTriggersAndSwitchedOffLayers) {
  CharacterController& walker = Walker("walker", {0, 0, 0}, 1);
  Walker("friend", {0, 0, 2});
  Sphere("zone", {0, 1, 4}, 1).SetTrigger(true);
  Box("fence", {0, 1, 6}, {4, 2, 0.5f}, 5);
  physics().IgnoreLayerCollision(1, 5);

  EXPECT_FALSE(walker.Move({0, 0, 8}));
  EXPECT_NEAR(walker.position().z, 8, 1e-4f);
  physics().IgnoreLayerCollision(1, 5, false);
  EXPECT_TRUE(walker.Move({0, 0, -8}));
  // Coming back from z = 8 the fence now blocks: its middle at 6, half its depth and the radius of
  // 0.5 make 6.75.
  EXPECT_NEAR(walker.position().z, 6.25f + 0.5f, 0.05f);
}

TEST_F(PhysicsCharacters, StepOutOfWhatAppearsOnThem) {
  CharacterController& walker = Walker("walker", {0, 0, 0});
  // A crate dropped half over the walker.
  Box("crate", {0.8f, 1, 0}, Vec3(1));
  walker.Move({0, 0, 0.1f});
  // The crate's near face is at 0.8 - 0.5 = 0.3, so a walker of radius 0.5 is clear of it from x =
  // -0.2 down.
  EXPECT_LT(walker.position().x, -0.2f + 1e-3f);
}

TEST_F(PhysicsCharacters, DisabledOnesMoveUnhindered) {
  Box("wall", {0, 1, 3}, {20, 2, 1});
  CharacterController& walker = Walker("walker", {0, 0, 0});
  walker.SetEnabled(false);
  // The wall spans z = 2.5 to 3.5, right across this move, yet a disabled controller goes the full
  // way and reports no block.
  EXPECT_FALSE(walker.Move({0, 0, 6}));
  EXPECT_EQ(walker.position(), Vec3(0, 0, 6));
}

TEST_F(PhysicsCharacters, RefuseMovesThatAreNotNumbers) {
  CharacterController& walker = Walker("walker", {0, 0, 0});
  EXPECT_THROW(walker.Move({NAN, 0, 1}), Error);
  EXPECT_EQ(walker.position(), Vec3(0));
}

}  // namespace
}  // namespace muster
