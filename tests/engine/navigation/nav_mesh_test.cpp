#include <gmock/gmock.h>

#include "engine/navigation/navigation_fixture.h"

namespace muster {
namespace {

using NavMeshBuild = NavigationTest;

float PathLength(const std::vector<Vec3>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

TEST_F(NavMeshBuild, GroundIsWalkableAndObstaclesAreCutOutWithRoomToSpare) {
  EXPECT_FALSE(navigation().has_mesh());
  MakeArena();
  ASSERT_TRUE(navigation().has_mesh());

  const Vec3 open = navigation().SamplePosition({20, 0.3f, 20}, 1).value_or(Vec3(kInfinity));
  EXPECT_NEAR(open.x, 20, 1e-3f);
  EXPECT_NEAR(open.y, 0, 0.05f);
  // The wall's footprint, and half an agent beside it, are not walkable.
  EXPECT_FALSE(navigation().SamplePosition({0, 0, 0}, 0.5f));
  EXPECT_FALSE(navigation().SamplePosition({0, 0, 1.2f}, 0.1f));
  EXPECT_TRUE(navigation().SamplePosition({0, 0, 2}, 0.1f));
  // Nor is anything beyond the ground.
  EXPECT_FALSE(navigation().SamplePosition({60, 0, 0}, 5));
}

TEST_F(NavMeshBuild, AStraightPushStopsAtTheFirstEdgeItMeets) {
  MakeArena();
  struct Case {
    Vec3 from, to, rest;
  };
  // The wall's walkable edge lies half an agent from its south face at z = -1; the ground ends
  // half an agent inside x = 45; the gap east of x = 25 is open.
  const Case cases[] = {
      {{0, 0, -10}, {0, 0, 10}, {0, 0, -1.5f}},
      {{35, 0, -10}, {35, 0, 10}, {35, 0, 10}},
      {{30, 0, 5}, {70, 0, 5}, {44.5f, 0, 5}},
      {{-20, 0, -10}, {-22, 0, -14}, {-22, 0, -14}},
  };
  for (const Case& c : cases) {
    const std::optional<Vec3> rest = navigation().Raycast(c.from, c.to);
    ASSERT_TRUE(rest) << c.from.x << " " << c.from.z;
    EXPECT_NEAR(rest->x, c.rest.x, 0.3f) << c.to.x << " " << c.to.z;
    EXPECT_NEAR(rest->z, c.rest.z, 0.3f) << c.to.x << " " << c.to.z;
    EXPECT_NEAR(rest->y, 0, 0.1f);
    EXPECT_TRUE(navigation().SamplePosition(*rest, 0.1f));
  }
  // From off the mesh (inside the wall, or beyond the ground) there is no push.
  EXPECT_FALSE(navigation().Raycast({0, 0, 0}, {0, 0, -10}));
  EXPECT_FALSE(navigation().Raycast({60, 0, 0}, {0, 0, 0}));
}

TEST_F(NavMeshBuild, PathsGoRoundObstacles) {
  MakeArena();
  const std::vector<Vec3> corners = navigation().FindPath({0, 0, -10}, {0, 0, 10});
  ASSERT_GE(corners.size(), 3u);
  EXPECT_NEAR(corners.front().z, -10, 1e-3f);
  EXPECT_NEAR(corners.back().z, 10, 1e-3f);
  // Round the wall's east end at x = 25.
  const float eastmost =
      std::max_element(corners.begin(), corners.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; })->x;
  EXPECT_GT(eastmost, 25);
  EXPECT_GT(PathLength(corners), 50);
}

TEST_F(NavMeshBuild, AnUnreachableEndMeansTheNearestReachablePoint) {
  MakeArena();
  // An island beyond a gap.
  Block("island", {0, -0.5f, 60}, {10, 1, 10}, kGroundLayer);
  Object::Create("arena again")->AddComponent<NavMeshSurface>()->groundLayers =
      LayerMask{1u << kGroundLayer};
  StepFrames(1);
  const std::vector<Vec3> corners = navigation().FindPath({0, 0, 30}, {0, 0, 60});
  ASSERT_FALSE(corners.empty());
  EXPECT_NEAR(corners.back().x, 0, 0.5f);
  EXPECT_NEAR(corners.back().z, 44.5f, 0.6f);
  // Inside an obstacle, the nearest point beside it.
  const std::vector<Vec3> intoWall = navigation().FindPath({30, 0, -10}, {30, 0, 0});
  ASSERT_FALSE(intoWall.empty());
  EXPECT_LT(Distance(intoWall.back(), {30, 0, 0}), 2.5f);
}

TEST_F(NavMeshBuild, TheTriangulationCoversTheGround) {
  MakeArena();
  const NavMeshTriangulation mesh = navigation().Triangulate();
  ASSERT_FALSE(mesh.vertices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  float area = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]];
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]];
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]];
    area += Length(Cross(b - a, c - a)) / 2;
  }
  // The ground less the wall with its margin and the rim.
  EXPECT_GT(area, 88 * 88 - 72 * 4);
  EXPECT_LT(area, 90 * 90 - 70 * 2);
  for (const Vec3& vertex : mesh.vertices) {
    EXPECT_LE(std::abs(vertex.x), kHalf);
    EXPECT_LE(std::abs(vertex.z), kHalf);
  }
}

TEST_F(NavMeshBuild, ASceneWithoutGroundIsAnError) {
  Object::Create("arena")->AddComponent<NavMeshSurface>();
  StepFrames(1);
  ExpectEngineError("no ground");
  EXPECT_FALSE(navigation().has_mesh());
}

}  // namespace
}  // namespace muster
