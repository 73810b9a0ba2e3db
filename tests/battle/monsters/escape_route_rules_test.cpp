/*
 * Checks the rules that find faults in an escape scene and its stage rows. Open writes a small
 * street scene and a stage table as resources, restarts the world and loads the scene.
 * FindEscapeRouteFaults then returns its findings as text, and the tests look for parts of that
 * text. The street is one fixed layout, so a test makes a fault either through the roadblocks and
 * groups its rows name or through the radius of the spawn zone.
 */
#include "battle/monsters/escape_route_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/files.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// A street 20 wide from the start at the origin up to an exit at z 90, with a standing group at
/// z 60 and two roadblocks at z 40: one across the whole street, one across half of it.
constexpr const char* kRoute = R"({"children": {
    "Ground": {"layer": "Grounds", "position": [0, -0.5, 45], "BoxCollider": {"size": [20, 1, 110]}},
    "Navigation": {"NavMeshSurface": {"ground_layers": "Grounds"}},
    "PlayerSpawn": {"children": {"1": {}}},
    "ZombieKenShi": {"children": {"Group_1": {"position": [0, 0, 60], "children": {
        "SpawnTrigger": {"SphereCollider": {"radius": %SPAWN%, "is_trigger": true}},
        "AttackTrigger": {"SphereCollider": {"radius": 12, "is_trigger": true}},
        "SpawnPoints": {"children": {"P0": {"position": [3, 0, 0]}, "P1": {"position": [-3, 0, 0]}}},
        "BossPoint": {"position": [0, 0, 2]}}}}},
    "PickPoints": {"children": {"Heap_1": {"position": [4, 0, 20],
        "children": {"P0": {}, "P1": {"position": [1, 0, 0]}}}}},
    "RoleLandPoints": {"children": {"Land_1": {"position": [-5, 0, 30]}}},
    "Roadblock": {"children": {
        "Wall": {"active": false, "layer": "Obstacle", "position": [0, 0, 40],
                 "BoxCollider": {"size": [24, 2, 1], "center": [0, 1, 0]}},
        "Half": {"active": false, "layer": "Obstacle", "position": [-5, 0, 40],
                 "BoxCollider": {"size": [10, 2, 1], "center": [0, 1, 0]}}}},
    "EndCheck": {"children": {"1": {"active": false, "position": [0, 0, 90],
        "BoxCollider": {"size": [20, 4, 6], "is_trigger": true},
        "children": {"A": {}, "B": {"position": [0, 0, 4]}}}}},
    "EndBuilding": {"children": {"1": {"active": false}}},
    "EndSoldiers": {"children": {"1": {"children": {"P0": {"position": [6, 0, 92]}}}}}}})";

/// An escape row of the first escape scene with its roadblocks and standing groups.
std::string Stage(int id, std::string_view roadblocks, std::string_view groups) {
  // Only the id, the roadblocks and the standing groups vary. Both lists are joined with "|", as
  // in "Half|Gate" or "1|2", and the remaining columns are the same for every row.
  return fmt::format(
      R"({{"ID": {}, "Position": "1|1", "BOSS_Point": 0, "Next": 0, "Play_Type": 2,
          "Play_Scene": 101, "Type": 3, "Brightness": 10, "Degrees": 0, "Time": "5|0|0|0",
          "Monster_Type": "1001", "Elite_Type": "0", "BOSS_Type": "0", "Start_Index": "1",
          "End_Index": "1", "Pursuit_ID": 0, "Obstacle": "{}", "Normal_Point": "{}",
          "Move_Point": "0", "Jump_Point": "0", "Move_Time": "0|0|0|0", "Jump_Time": "0|0|0|0",
          "HP_Multiple": 1, "Attack_Multiple": 1, "Difficulty_Number": 1, "Task_Level": 1,
          "Create_Time": 1, "LandingPoint": "1", "RewardPoint": "1", "RewardList": "1|3|5",
          "Choice_Number": 0}})",
      id, roadblocks, groups);
}

class EscapeRouteRules : public EngineTest {
 protected:
  /// Opens the route as the city's escape scene, with these stage rows and spawn zone radius.
  void Open(const std::vector<std::string>& stages, float spawnRadius = 36) {
    std::string scene = kRoute;
    const std::string key = "%SPAWN%";
    // The radius is put in by replacing the placeholder, since fmt::format would need every brace
    // of the scene doubled. Only the first match is replaced, and the scene has just one.
    scene.replace(scene.find(key), key.size(), fmt::format("{}", spawnRadius));
    const std::filesystem::path baked = options_.resourceFolder;
    // The scene names its layers, such as "Grounds" and "Obstacle", so the baked layer settings
    // are brought along. If they cannot be read, an empty text is stored instead.
    AddResource("Settings/Layers.json", ReadFile(baked / "Settings/Layers.json").value_or(""));
    AddResource("Json/stageData.json",
                fmt::format(R"({{"stageData": [{}]}})", fmt::join(stages, ",")));
    AddResource("Scene_city_escape.scene", scene);
    // The restart comes after the resources are added and before the scene is loaded, so the world
    // starts with this table. It also lets a test call Open twice with different radii.
    Restart();
    scenes::Load("Scene_city_escape");
    StepFrames(2);
  }

  // Looks for a part of a message, so a test need not repeat the full wording or know the order of
  // the faults.
  static bool Mentions(const std::vector<std::string>& faults, std::string_view part) {
    return std::ranges::any_of(
        faults, [&](const std::string& fault) { return fault.find(part) != std::string::npos; });
  }
};

TEST_F(EscapeRouteRules, ARoadblockThatLeavesAWayRoundPassesAndTheSceneIsPutBack) {
  // "Half" is 10 wide round x -5 and covers -10 to 0, so the other half of the 20 wide street
  // stays open. "Wall" is 24 wide and covers all of it.
  Open({Stage(1, "Half", "1")});
  const std::vector<std::string> faults = FindEscapeRouteFaults();
  EXPECT_TRUE(faults.empty()) << faults.front();
  // Both are inactive in the scene as built, and they have to be inactive again once the route has
  // been examined.
  EXPECT_FALSE(scenes::FindObject("Roadblock")->Find("Half")->active_self());
  EXPECT_FALSE(scenes::FindObject("EndBuilding")->Find("1")->active_self());
}

TEST_F(EscapeRouteRules, AStageIsAFaultWhenItsRoadblocksCutTheWayOrItNamesWhatTheSceneLacks) {
  // Each row has its own kind of fault: a blocked street, then a roadblock and a group that do not
  // exist, then a group named twice. All three are reported by one call.
  Open({Stage(1, "Wall", "1"), Stage(2, "Half|Gate", "1|2"), Stage(3, "Half", "1|1")});
  const std::vector<std::string> faults = FindEscapeRouteFaults();
  EXPECT_TRUE(Mentions(faults, "stage 1: its roadblocks \"Wall\" cut the start \"1\" off"));
  EXPECT_TRUE(Mentions(faults, "stage 2: no roadblock \"Gate\""));
  EXPECT_TRUE(Mentions(faults, "stage 2: standing group 2 is not in the scene, which has 1"));
  EXPECT_TRUE(Mentions(faults, "stage 2: standing group 2 has no count"));
  EXPECT_TRUE(Mentions(faults, "stage 3: a standing group is listed twice"));
  // "Gate" does not exist and blocks nothing, so stage 2 is judged by "Half" alone and gets no
  // cut-off fault.
  EXPECT_FALSE(Mentions(faults, "stage 2: its roadblocks")) << "half a street leaves a way";
  // Without a stage's roadblocks the exit itself is reachable.
  EXPECT_FALSE(Mentions(faults, "the exit \"1\" cannot be reached"));
}

TEST_F(EscapeRouteRules, ASpawnZoneMustHoldTheWidenedAttackZoneAndLeaveTheStartOutside) {
  // The attack trigger's radius is 12, yet a spawn zone of 20 is too small, so the widened zone
  // reaches beyond 20. It stays within the default 36, which the first test passes without a
  // fault.
  Open({Stage(1, "Half", "1")}, 20);
  EXPECT_TRUE(
      Mentions(FindEscapeRouteFaults(),
               "the attack zone of \"ZombieKenShi/Group_1\" reaches out of its spawn zone"));
  // The group stands at z 60, so a radius of 70 reaches to z -10 and takes in the start at the
  // origin. The default 36 ends at z 24.
  Open({Stage(1, "Half", "1")}, 70);
  EXPECT_TRUE(
      Mentions(FindEscapeRouteFaults(), "the start \"1\" lies in the spawn zone of \"Group_1\""));
}

TEST_F(EscapeRouteRules, ASceneWithoutAStartIsNoEscape) {
  // Open is not called here, so there is no start to check from, and the result is an empty list
  // instead of a list of missing things.
  EXPECT_TRUE(FindEscapeRouteFaults().empty());
}

}  // namespace
}  // namespace muster
