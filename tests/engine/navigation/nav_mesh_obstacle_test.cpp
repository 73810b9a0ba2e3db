/*
 * Checks that a wall-sized obstacle changes the way found over the mesh, whether it is switched on
 * and off afterwards or stands there first. The way's length is the measure: about 40 straight
 * across, over 80 round the east end.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "navigation_fixture.h"

namespace muster {
namespace {

class NavMeshObstacleTest : public NavigationTest {
 protected:
  /// The length of the way over the mesh from the south half to the north half.
  float WayAcross() {
    const std::vector<Vec3> way = navigation().FindPath({-10, 0, -20}, {-10, 0, 20});
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i) length += Distance(way[i - 1], way[i]);
    return length;
  }
};

TEST_F(NavMeshObstacleTest, RaisingAndClearingAnObstacleRemakesTheMeshAroundIt) {
  MakeArena(false);
  const Ref<Object> roadblock = Block("roadblock", {-10, 2, 0}, {70, 4, 2}, kObstacleLayer);
  roadblock->SetActive(false);
  roadblock->AddComponent<NavMeshObstacle>();
  StepFrames(1);
  EXPECT_NEAR(WayAcross(), 40, 0.5f) << "a way straight across before it stands";

  roadblock->SetActive(true);
  StepFrames(1);
  // The block spans x = -45 to 25, so the way bends near x = 25.5: two legs of about 40 and some 3
  // between them make about 83.
  EXPECT_GT(WayAcross(), 80) << "the way goes round by the gap at the east end";

  roadblock->SetActive(false);
  StepFrames(1);
  EXPECT_NEAR(WayAcross(), 40, 0.5f);
}

TEST_F(NavMeshObstacleTest, AnObstacleThatStandsBeforeTheMeshIsMadeIsSimplyInIt) {
  const Ref<Object> roadblock = Block("roadblock", {-10, 2, 0}, {70, 4, 2}, kObstacleLayer);
  roadblock->AddComponent<NavMeshObstacle>();
  MakeArena(false);
  EXPECT_GT(WayAcross(), 80);
}

}  // namespace
}  // namespace muster
