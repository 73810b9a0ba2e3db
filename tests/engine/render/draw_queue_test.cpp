/*
 * Checks which meshes a draw queue accepts for a view and in what order it draws them. A caller
 * first passes each draw with its world extent to Cull, which marks it as on screen, as casting a
 * shadow into the picture, or neither, and then adds what was accepted; Sort settles the order.
 * Both tests look straight down from a height of 20.
 */
#include "engine/render/draw/draw_queue.h"

#include "engine/render/material.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using DrawQueueTest = EngineTest;

TEST_F(DrawQueueTest, OpaqueMeshesGoNearFirstAndLowLyingOnesAfterWhatStandsOnThem) {
  const Ref<Object> eye = Object::Create("Camera");
  eye->SetPosition({0, 20, 0});
  eye->SetEulerAngles({90, 0, 0});
  DrawQueue queue(eye->AddComponent<Camera>()->MakeView());
  const Asset<Material> scenery = Load<Material>("Material/Scenery");
  const Asset<Mesh> road = Load<Mesh>("Model/Street/Road");
  const Asset<Mesh> crates = Load<Mesh>("Model/Street/Crates");
  const Asset<Mesh> cone = Load<Mesh>("Model/Street/Cone");
  const auto add = [&](const Mesh& mesh, Vec3 at) {
    MeshDraw draw{.mesh = &mesh,
                  .paint = {.material = scenery.get()},
                  .matrix = Compose(at, kNoRotation, Vec3(1))};
    ASSERT_TRUE(queue.Cull(draw, mesh.extent().Transformed(draw.matrix)));
    queue.AddMesh(draw);
  };
  // The road is raised nearest to the camera, yet whatever stands on the ground hides it.
  add(*road, {0, 4, 0});
  add(*cone, {2, 0, 0});
  add(*crates, {-2, 2, 0});
  queue.Sort();
  std::vector<const Mesh*> order;
  for (const MeshDraw& draw : queue.meshes()) order.push_back(draw.mesh);
  // By distance alone the raised road would come first. It goes last, and among the others the
  // crates, raised by 2, precede the cone on the ground.
  EXPECT_EQ(order, (std::vector<const Mesh*>{crates.get(), cone.get(), road.get()}));
}

TEST_F(DrawQueueTest, WhatLiesBesideThePictureIsLeftOutUnlessItsShadowFallsIntoIt) {
  const Ref<Object> eye = Object::Create("Camera");
  eye->SetPosition({0, 20, 0});
  eye->SetEulerAngles({90, 0, 0});
  const View view = eye->AddComponent<Camera>()->MakeView();
  // Where the picture's right edge meets the ground.
  const Vec3 near = view.Unproject({1, 0, -1}), far = view.Unproject({1, 0, 1});
  // Finds where the line from near to far crosses y = 0: if y ran from 19 to -81, the crossing
  // would be at 19 / 100 = 0.19 of the way.
  const float edge = glm::mix(near.x, far.x, near.y / (near.y - far.y));
  const auto box = [](Vec3 center, Vec3 size) {
    return Extent{center - size / 2.0f, center + size / 2.0f};
  };
  const Vec3 longTile(2, 0.2f, 24), pole(0.4f, 10, 0.4f);
  struct Case {
    const char* what;
    Extent extent;
    std::optional<Vec3> sun;
    bool onScreen, castsShadow;
  };
  // The tile is 2 wide, so its inner side lies 0.5 outside the edge in the first case and 0.5
  // inside in the second. The pole's top is 10 up, and under a sun slanting at 45 degrees its
  // shadow falls 10 to the side: from edge + 4 to about edge - 6, or away to edge + 14.
  const Case cases[] = {
      // A ball round the tile would reach into the picture; the tile itself does not.
      {"a long tile just past the edge", box({edge + 1.5f, 0.1f, 0}, longTile), {}, false, false},
      {"a long tile over the edge", box({edge + 0.5f, 0.1f, 0}, longTile), {}, true, false},
      {"a pole whose shadow falls in", box({edge + 4, 5, 0}, pole), glm::normalize(Vec3(-1, -1, 0)),
       false, true},
      {"a pole whose shadow falls away", box({edge + 4, 5, 0}, pole),
       glm::normalize(Vec3(1, -1, 0)), false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const DrawQueue queue(view, test.sun);
    // Set going in; Cull clears it when no shadow reaches the picture, as when there is no sun.
    MeshDraw draw{.castsShadow = true};
    EXPECT_EQ(queue.Cull(draw, test.extent), test.onScreen || test.castsShadow);
    EXPECT_EQ(draw.onScreen, test.onScreen);
    EXPECT_EQ(draw.castsShadow, test.castsShadow);
  }
}

}  // namespace
}  // namespace muster
