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
  EXPECT_EQ(order, (std::vector<const Mesh*>{crates.get(), cone.get(), road.get()}));
}

}  // namespace
}  // namespace muster
