/*
 * Walks the loaded escape scene and its stage table and turns each broken rule into a sentence.
 * FindEscapeRouteFaults builds one RouteChecker around "PlayerSpawn", and Check runs the tests in
 * turn, all of them adding to one fault list instead of stopping at the first. Only a missing nav
 * mesh or a lack of starts ends the run early, because the later path searches need both. Places
 * are tested on the mesh as it stands; exits and stages are tested on a mesh rebuilt with their
 * buildings and roadblocks switched on, after which the scene is put back.
 */
#include "battle/monsters/escape_route_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/tables/stage_tables.h"
#include "engine/base/text.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace muster {
namespace {

/// A point counts as on the mesh within this distance of it.
constexpr float kOnMesh = 0.6f;
/// A way that ends this near its goal reaches it.
constexpr float kReached = 1;
/// The spawner widens a group's attack zone to this when the group has a boss.
constexpr float kBossAttackRadius = 23;

// The children of these two holders share one layout: "SpawnPoints", "BossPoint", "SpawnTrigger"
// and "AttackTrigger". Leaps are kept apart because they are built from "JumpPoints" instead.
constexpr std::string_view kGroupKinds[] = {"ZombieKenShi", "ZombieYouZou"};
constexpr std::string_view kLeaps = "ZombieTiaoLou";

// Height is dropped, so two places one above the other print alike.
std::string At(Vec3 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.z); }

/// The scene's escape objects and what a fault says of them.
class RouteChecker {
 public:
  // Only a reference is kept, so the caller must hold the object for as long as the checker is
  // used.
  explicit RouteChecker(Object& starts) : starts_(starts) {}

  // Good for one call per checker, since the fault list is moved out at the end. The two early
  // returns come first because first_start() reads child 0 and Reaches() needs a mesh.
  std::vector<std::string> Check() {
    if (!navigation().has_mesh()) return {"the escape scene has no nav mesh"};
    if (starts_.child_count() == 0) return {"\"PlayerSpawn\" holds no start"};
    for (const Ref<Object>& start : starts_.children()) {
      if (!navigation().SamplePosition(start->position(), kOnMesh))
        Fault("the start \"{}\" is off the nav mesh", start->name());
    }
    CheckGroups();
    CheckLeaps();
    CheckPlaces("PickPoints", "loot heap", true);
    CheckPlaces("RoleLandPoints", "waiting role", false);
    CheckExits();
    CheckStages();
    return std::move(faults_);
  }

 private:
  template <class... Args>
  void Fault(fmt::format_string<Args...> format, Args&&... args) {
    faults_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  static Navigation& navigation() { return Navigation::Instance(); }

  // Valid only while there is at least one start, which Check() has made sure of before any place
  // is tested.
  Vec3 first_start() const { return starts_.child(0)->position(); }

  // A way that is not empty is no proof by itself: its last point must also lie within 1 of the
  // goal. For a goal at x = 10, a way ending at 9.4 counts and one ending at 8.5 does not. The
  // distance includes height.
  bool Reaches(Vec3 from, Vec3 to) const {
    const std::vector<Vec3> way = navigation().FindPath(from, to);
    return !way.empty() && glm::distance(way.back(), to) <= kReached;
  }

  /// A place where something stands or lands: on the mesh, and reachable from the first start.
  void CheckPlace(Vec3 point, std::string_view what) {
    // A place gets one fault at most: when it is off the mesh, the path search is not tried.
    if (!navigation().SamplePosition(point, kOnMesh)) {
      Fault("the {} at {} is off the nav mesh", what, At(point));
    } else if (!Reaches(first_start(), point)) {
      Fault("the {} at {} cannot be reached from the start", what, At(point));
    }
  }

  /// A trigger sphere among the group's children.
  Ref<SphereCollider> Zone(const Object& group, std::string_view name) {
    const Ref<Object> zone = group.Find(name);
    const Ref<SphereCollider> sphere = zone ? zone->GetComponent<SphereCollider>() : nullptr;
    if (!sphere || !sphere->is_trigger()) {
      Fault("the group \"{}\" has no trigger sphere \"{}\"", group.name(), name);
      return nullptr;
    }
    return sphere;
  }

  /// The squad must never start inside a spawn zone: the group would fill under its feet.
  void CheckSpawnZone(const Object& group, const SphereCollider& spawn) {
    // The edge counts as inside. With a radius of 40, a start 40 away is a fault and one 40.1 away
    // is not.
    for (const Ref<Object>& start : starts_.children()) {
      if (glm::distance(start->position(), spawn.object().position()) <= spawn.radius())
        Fault("the start \"{}\" lies in the spawn zone of \"{}\"", start->name(), group.name());
    }
  }

  void CheckGroups() {
    for (std::string_view kind : kGroupKinds) {
      const Ref<Object> groups = scenes::FindObject(kind);
      // A scene without this kind of group is accepted here. If a stage still lists such groups,
      // CheckNumbers reports them, because Count() then gives 0.
      if (!groups) continue;
      for (const Ref<Object>& group : groups->children()) {
        const std::string what = fmt::format("place of \"{}/{}\"", kind, group->name());
        const Ref<Object> places = group->Find("SpawnPoints");
        if (!places || places->child_count() == 0) {
          Fault("the group \"{}/{}\" has no \"SpawnPoints\"", kind, group->name());
        } else {
          for (const Ref<Object>& place : places->children()) CheckPlace(place->position(), what);
        }
        if (const Ref<Object> boss = group->Find("BossPoint")) {
          CheckPlace(boss->position(), fmt::format("boss point of \"{}/{}\"", kind, group->name()));
        } else {
          Fault("the group \"{}/{}\" has no \"BossPoint\"", kind, group->name());
        }
        // Both zones are looked up before the test below, so a group lacking both gets both faults
        // in one run.
        const Ref<SphereCollider> spawn = Zone(*group, "SpawnTrigger");
        const Ref<SphereCollider> attack = Zone(*group, "AttackTrigger");
        if (!spawn || !attack) continue;
        CheckSpawnZone(*group, *spawn);
        // Even widened for a boss, the attack zone lies inside the spawn zone: it fills first.
        const float apart = glm::distance(spawn->object().position(), attack->object().position());
        // One sphere lies inside another when the distance of their centres plus the inner radius
        // is no more than the outer radius. With a spawn radius of 40 and an attack radius of 15,
        // the attack zone counts as 23: centres 10 apart give 33 and pass, centres 18 apart give
        // 41 and fail.
        if (apart + std::max(attack->radius(), kBossAttackRadius) > spawn->radius())
          Fault("the attack zone of \"{}/{}\" reaches out of its spawn zone", kind, group->name());
      }
    }
  }

  // Only the landings must be on the mesh and within reach. The places under "JumpPoints/Start"
  // need merely exist, so a leap may begin where the squad cannot walk.
  void CheckLeaps() {
    const Ref<Object> groups = scenes::FindObject(kLeaps);
    if (!groups) return;
    for (const Ref<Object>& group : groups->children()) {
      const Ref<Object> from = group->Find("JumpPoints/Start");
      const Ref<Object> to = group->Find("JumpPoints/End");
      if (!from || from->child_count() == 0 || !to || to->child_count() == 0) {
        Fault("the leap \"{}\" needs places under \"JumpPoints/Start\" and \"JumpPoints/End\"",
              group->name());
        continue;
      }
      for (const Ref<Object>& place : to->children())
        CheckPlace(place->position(), fmt::format("landing of the leap \"{}\"", group->name()));
      if (const Ref<SphereCollider> spawn = Zone(*group, "SpawnTrigger"))
        CheckSpawnZone(*group, *spawn);
    }
  }

  /// Groups of places ("PickPoints") or single places ("RoleLandPoints").
  void CheckPlaces(std::string_view holder, std::string_view what, bool grouped) {
    // The holder is optional. With `grouped`, each child is a heap whose own children are the
    // places; otherwise each child is itself the place.
    const Ref<Object> places = scenes::FindObject(holder);
    if (!places) return;
    for (const Ref<Object>& place : places->children()) {
      if (!grouped) {
        CheckPlace(place->position(), what);
        continue;
      }
      if (place->child_count() == 0) Fault("the {} \"{}\" has no places", what, place->name());
      for (const Ref<Object>& spot : place->children()) CheckPlace(spot->position(), what);
    }
  }

  // Unlike groups and heaps, an exit is required. Every exit is tried from every start, whether or
  // not a stage pairs the two.
  void CheckExits() {
    const Ref<Object> exits = scenes::FindObject("EndCheck");
    if (!exits || exits->child_count() == 0) {
      Fault("the escape scene has no exit under \"EndCheck\"");
      return;
    }
    for (const Ref<Object>& exit : exits->children()) {
      const std::string& name = exit->name();
      const Ref<Collider> zone = exit->GetComponent<Collider>();
      if (!zone || !zone->is_trigger()) Fault("the exit \"{}\" has no trigger", name);
      if (exit->child_count() < 2) Fault("the exit \"{}\" needs two points to walk off", name);
      if (exit->active_self()) Fault("the exit \"{}\" must wait for its stage", name);
      // Parts of an exit are matched by name: exit "A" belongs with "EndBuilding/A" and
      // "EndSoldiers/A".
      const Ref<Object> building = Variant("EndBuilding", name);
      if (building && building->active_self())
        Fault("the exit building \"{}\" must wait for its stage", name);
      const Ref<Object> guards = Variant("EndSoldiers", name);
      if (guards && guards->child_count() == 0) Fault("the exit \"{}\" has no soldiers", name);
      for (const Ref<Object>& start : starts_.children()) {
        // The building stands during the search because it may block the very way to its exit.
        // Each start costs its own two mesh builds when the building was off, so two starts mean
        // four builds for that exit. Without a building the mesh is used as it is.
        WithStanding(building ? std::vector{building} : std::vector<Ref<Object>>{}, [&] {
          if (!Reaches(start->position(), exit->position()))
            Fault("the exit \"{}\" cannot be reached from the start \"{}\"", name, start->name());
        });
      }
    }
  }

  // Records the fault itself and returns null, so callers only have to skip the null. An exit that
  // a stage also names is looked up by both CheckExits and CheckStage, so one missing part can be
  // reported more than once.
  Ref<Object> Variant(std::string_view holder, std::string_view name) {
    const Ref<Object> holding = scenes::FindObject(holder);
    const Ref<Object> variant = holding ? holding->Find(name) : nullptr;
    if (!variant) Fault("\"{}\" has no \"{}\"", holder, name);
    return variant;
  }

  /// Runs `check` on a mesh made with `standing` switched on, then puts the scene back.
  template <class F>
  void WithStanding(const std::vector<Ref<Object>>& standing, F check) {
    const std::vector<Ref<NavMeshSurface>> surfaces = scenes::FindComponents<NavMeshSurface>();
    const Ref<NavMeshSurface> surface = surfaces.empty() ? nullptr : surfaces.front();
    // Remembers only what was off before, so that objects which already stood are not switched off
    // at the end.
    std::vector<Ref<Object>> switched;
    for (const Ref<Object>& object : standing) {
      if (object->active_self()) continue;
      object->SetActive(true);
      switched.push_back(object);
    }
    // Building is skipped when nothing changed. Only the first surface found is rebuilt.
    if (surface && !switched.empty()) surface->Build();
    check();
    // The objects must go off before the second build, or the mesh would keep the gaps they made.
    for (const Ref<Object>& object : switched) object->SetActive(false);
    if (surface && !switched.empty()) surface->Build();
  }

  /// How many children the holder has, or 0 without it.
  static int Count(std::string_view holder) {
    const Ref<Object> holding = scenes::FindObject(holder);
    return holding ? holding->child_count() : 0;
  }

  // Numbers count from 1: with 4 children in the scene, 1 to 4 are good, while 0 and 5 are faults.
  // `counts` is the length of the list that runs parallel to the numbers, so {2, 3} with one count
  // faults the 3. An empty list passes.
  void CheckNumbers(int stage, std::string_view what, const std::vector<int>& numbers,
                    int available, size_t counts) {
    // A lone 0 is the tables' way to write "none".
    if (numbers == std::vector<int>{0}) return;
    for (size_t i = 0; i < numbers.size(); ++i) {
      if (numbers[i] < 1 || numbers[i] > available)
        Fault("stage {}: {} {} is not in the scene, which has {}", stage, what, numbers[i],
              available);
      if (i >= counts) Fault("stage {}: {} {} has no count", stage, what, numbers[i]);
    }
    // A set drops repeats: {1, 2, 2} shrinks to two entries against three. However many repeats
    // there are, this adds one fault.
    if (std::set<int>(numbers.begin(), numbers.end()).size() != numbers.size())
      Fault("stage {}: a {} is listed twice", stage, what);
  }

  // Stages that play in another scene are passed over, since their names and numbers can only be
  // compared with the objects of that scene.
  void CheckStages() {
    for (const StageStaticStruct& stage : ReadStageStaticData::Instance().StageDataList) {
      if (stage.Play_Type != PlayType::ESCAPE || NameOf(stage.Play_Scene) != scenes::current())
        continue;
      CheckStage(stage);
    }
  }

  void CheckStage(const StageStaticStruct& stage) {
    const int id = stage.ID;
    // Start_Index and End_Index are names of children, not positions in a list.
    const Ref<Object> start = starts_.Find(stage.Start_Index);
    if (!start) Fault("stage {}: no start \"{}\"", id, stage.Start_Index);
    const Ref<Object> exits = scenes::FindObject("EndCheck");
    const Ref<Object> exit = exits ? exits->Find(stage.End_Index) : nullptr;
    if (!exit) Fault("stage {}: no exit \"{}\"", id, stage.End_Index);
    const Ref<Object> building = Variant("EndBuilding", stage.End_Index);
    // Called for its fault alone; the soldiers do not matter to the path test.
    Variant("EndSoldiers", stage.End_Index);
    CheckNumbers(id, "standing group", stage._normal_point_list, Count("ZombieKenShi"),
                 stage._time_list.size());
    CheckNumbers(id, "wandering group", stage._move_point_list, Count("ZombieYouZou"),
                 stage._move_time_list.size());
    CheckNumbers(id, "leap", stage._jump_point_list, Count(kLeaps), stage._jump_time_list.size());
    CheckNumbers(id, "loot heap", stage._reward_point_list, Count("PickPoints"),
                 stage._reward_list.size());
    // Roles have no list of counts, so the list's own length is passed and the "has no count"
    // fault cannot arise.
    CheckNumbers(id, "waiting role", stage._landing_point_list, Count("RoleLandPoints"),
                 stage._landing_point_list.size());
    std::vector<Ref<Object>> standing;
    if (building) standing.push_back(building);
    const Ref<Object> roadblocks = scenes::FindObject("Roadblock");
    for (const std::string& name : Split(stage.Obstacle, '|')) {
      const Ref<Object> roadblock = roadblocks ? roadblocks->Find(name) : nullptr;
      if (!roadblock) {
        Fault("stage {}: no roadblock \"{}\"", id, name);
        // A missing roadblock is left out and the path is still tested with the others.
        continue;
      }
      standing.push_back(roadblock);
    }
    // Returns this late so that a stage with a wrong start or exit still has its numbers and
    // roadblocks checked.
    if (!start || !exit) return;
    // Everything stands at once, because two roadblocks that each leave a way open may close it
    // together.
    WithStanding(standing, [&] {
      if (!Reaches(start->position(), exit->position()))
        Fault("stage {}: its roadblocks \"{}\" cut the start \"{}\" off from the exit \"{}\"", id,
              stage.Obstacle, stage.Start_Index, stage.End_Index);
    });
  }

  Object& starts_;
  std::vector<std::string> faults_;
};

}  // namespace

// No "PlayerSpawn" means another kind of scene and gives no faults, whereas a "PlayerSpawn"
// without children is a fault. The local Ref keeps the object alive while the checker refers to
// it.
std::vector<std::string> FindEscapeRouteFaults() {
  const Ref<Object> starts = scenes::FindObject("PlayerSpawn");
  if (!starts) return {};
  return RouteChecker(*starts).Check();
}

}  // namespace muster
