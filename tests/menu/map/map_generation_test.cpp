#include "menu/map/map_generation.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/scenes/scene_names.h"
#include "engine/data/resources.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Nearer than this to a point's middle, a thing of the sea would stand on its hexagon.
constexpr float kClearOfPoints = 25;

// Where the things of the sea stand under the map, in build order.
std::vector<Vec3> SeaThings(const MapGeneration& map) {
  std::vector<Vec3> at;
  for (const Ref<Object>& child : map.object().children()) {
    const Ref<MeshRenderer> mesh = child->GetComponent<MeshRenderer>();
    if (mesh && mesh->mesh() && resources::PathOf(mesh->mesh().get()).starts_with("Model/Map/Sea/"))
      at.push_back(child->local_position());
  }
  return at;
}

// The sea between the points holds its things only off the chapter's points, and the chapter
// built again holds the same ones, once.
TEST_F(EngineTest, TheMapsSeaThingsKeepOffThePointsAndComeBackTheSame) {
  InstallDesktopServices();
  scenes::Load(std::string(kMenuScene));
  StepSeconds(3);
  const Ref<MapGeneration> map = MapGeneration::Find();
  ASSERT_TRUE(map && !map->stageData.empty());
  const std::vector<Vec3> first = SeaThings(*map);
  ASSERT_FALSE(first.empty());
  for (const StageStruct& record : map->stageData) {
    const Vec3 point = map->RelativePosition(record.Coordinate);
    for (const Vec3& thing : first)
      EXPECT_GT(glm::distance(Vec2(point.x, point.z), Vec2(thing.x, thing.z)), kClearOfPoints)
          << "stage " << record.ID;
  }
  map->RecoveryMapItem();
  StepFrames();
  EXPECT_TRUE(SeaThings(*map).empty()) << "the pool takes the tiles, the sea's things go";
  map->SetData();
  StepFrames();
  EXPECT_EQ(SeaThings(*map), first);
}

}  // namespace
}  // namespace muster
