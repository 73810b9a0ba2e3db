#include "battle/monsters/arena_rules.h"

#include <algorithm>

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

  static bool Mentions(const std::vector<std::string>& faults, std::string_view part) {
    return std::ranges::any_of(
        faults, [&](const std::string& fault) { return fault.find(part) != std::string::npos; });
  }
};

TEST_F(ArenaRules, AGridThirteenApartServesEveryRing) {
  const Ref<Object> spawns = Object::Create("MonsterPoint");
  for (const Vec3& point : Grid(13, 3)) Object::Create("P", spawns)->SetPosition(point);
  Object::Create("Landing", Object::Create("BirthPoint"));
  StepFrames(1);
  const std::vector<std::string> faults = FindArenaFaults();
  EXPECT_TRUE(faults.empty()) << faults.front();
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
