#include "battle/monsters/arena_rules.h"

#include <algorithm>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "monster_fixture.h"

namespace muster {
namespace {

class ArenaRules : public MonsterTest {
 protected:
  static std::vector<Vec3> Grid(float step, int last) {
    std::vector<Vec3> points;
    for (int i = -last; i <= last; ++i) {
      for (int j = -last; j <= last; ++j) {
        points.push_back({static_cast<float>(i) * step, 0, static_cast<float>(j) * step});
      }
    }
    return points;
  }

  /// Walls along the ground's four edges, on `layer`, with a gap `gap` wide in the east one.
  static void WallIn(float gap = 0, std::string_view layer = "Obstacle") {
    const auto wall = [&](std::string name, Vec3 at, Vec3 size) {
      const Ref<Object> piece = Object::Create(std::move(name));
      piece->SetLayer(layer);
      piece->SetPosition(at);
      piece->AddComponent<BoxCollider>()->SetSize(size);
    };
    wall("South", {0, 3, -44.5f}, {90, 6, 1});
    wall("North", {0, 3, 44.5f}, {90, 6, 1});
    wall("West", {-44.5f, 3, 0}, {1, 6, 90});
    // The east wall in two pieces, the gap between them round z = 20.
    const float south = 20 - gap / 2 + 45;
    const float north = 45 - 20 - gap / 2;
    wall("EastSouth", {44.5f, 3, -45 + south / 2}, {1, 6, south});
    wall("EastNorth", {44.5f, 3, 45 - north / 2}, {1, 6, north});
  }

  /// The nav mesh made again from what stands now.
  void RebuildNavMesh() {
    StepFrames(1);
    scenes::FindComponents<NavMeshSurface>().front()->Build();
  }

  static bool Mentions(const std::vector<std::string>& faults, std::string_view part) {
    return std::ranges::any_of(
        faults, [&](const std::string& fault) { return fault.find(part) != std::string::npos; });
  }
};

TEST_F(ArenaRules, AGridThirteenApartServesEveryRing) {
  const Ref<Object> spawns = Object::Create("MonsterPoint");
  for (const Vec3& point : Grid(13, 3)) Object::Create("P", spawns)->SetPosition(point);
  Object::Create("Landing", Object::Create("BirthPoint"));
  WallIn();
  RebuildNavMesh();
  const std::vector<std::string> faults = FindArenaFaults();
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// The captain walks where the stick points, on no mesh: only what blocks a character keeps it on
// the ground. An open edge, or a gap in a wall as wide as the captain, lets the squad walk off.
TEST_F(ArenaRules, TheSquadCanLeaveByAnOpenEdgeOrAGapInTheWall) {
  struct Case {
    const char* what;
    float gap;
    bool walls;
    bool leaves;
  } cases[] = {
      {"no walls", 0, false, true},
      {"a gap of 2", 2, true, true},
      {"a gap of 1.2, narrower than the captain", 1.2f, true, false},
      {"closed walls", 0, true, false},
  };
  for (const Case& c : cases) {
    Restart();
    Build(kArena);
    Build(R"({"name": "Monster"})");
    const Ref<Object> spawns = Object::Create("MonsterPoint");
    for (const Vec3& point : Grid(13, 3)) Object::Create("P", spawns)->SetPosition(point);
    Object::Create("Landing", Object::Create("BirthPoint"));
    if (c.walls) WallIn(c.gap);
    RebuildNavMesh();
    const std::vector<std::string> faults = FindArenaFaults();
    EXPECT_EQ(Mentions(faults, "the squad can leave the ground"), c.leaves) << c.what;
    if (c.leaves && c.walls) EXPECT_TRUE(Mentions(faults, "at (45")) << c.what << ": by the gap";
  }
}

// Walls that stop the captain but are no obstacle to the nav mesh let monsters walk where the
// squad cannot follow.
TEST_F(ArenaRules, AWallThatTheNavMeshIgnoresIsAFault) {
  const Ref<Object> spawns = Object::Create("MonsterPoint");
  for (const Vec3& point : Grid(13, 3)) Object::Create("P", spawns)->SetPosition(point);
  Object::Create("Landing", Object::Create("BirthPoint"));
  // Well inside the ground, so that the mesh goes on past the walls.
  WallIn(0, "Default");
  const Ref<Object> ground = scenes::FindObject("Ground");
  ground->GetComponent<BoxCollider>()->SetSize({100, 1, 100});
  RebuildNavMesh();
  const std::vector<std::string> faults = FindArenaFaults();
  EXPECT_FALSE(Mentions(faults, "the squad can leave the ground"));
  EXPECT_TRUE(Mentions(faults, "where the squad cannot go"));
}

TEST_F(ArenaRules, PointsCrowdedInTheMiddleLeaveTheFarRingEmpty) {
  const Ref<Object> spawns = Object::Create("MonsterPoint");
  for (const Vec3& point : Grid(4, 2)) Object::Create("P", spawns)->SetPosition(point);
  Object::Create("Landing", Object::Create("BirthPoint"));
  StepFrames(1);
  const std::vector<std::string> faults = FindArenaFaults();
  EXPECT_TRUE(Mentions(faults, "30 to 1000")) << "nothing is out of sight";
  EXPECT_TRUE(Mentions(faults, "20 to 50"));
}

TEST_F(ArenaRules, APointOffTheMeshIsAFault) {
  const Ref<Object> spawns = Object::Create("MonsterPoint");
  for (const Vec3& point : Grid(13, 3)) Object::Create("P", spawns)->SetPosition(point);
  Object::Create("Outside", spawns)->SetPosition({70, 0, 0});
  Object::Create("Landing", Object::Create("BirthPoint"));
  StepFrames(1);
  EXPECT_TRUE(Mentions(FindArenaFaults(), "(70, 0) is off the nav mesh"));
}

TEST_F(ArenaRules, ASceneWithoutSpawnPointsIsNoArena) { EXPECT_TRUE(FindArenaFaults().empty()); }

TEST_F(ArenaRules, AScenesOwnSpawnerHoldsItsPointsAndItsStartStandsForTheLanding) {
  // As an escape scene: no "MonsterPoint" and no landings, the rule with its points, a start.
  MakeSpawner(Grid(4, 2)).object().SetName("Rule");
  Object::Create("1", Object::Create("PlayerSpawn"));
  StepFrames(1);
  EXPECT_TRUE(Mentions(FindArenaFaults(), "30 to 1000")) << "the rule's points were checked";
}

}  // namespace
}  // namespace muster
