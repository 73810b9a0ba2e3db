#include "battle/monsters/arena_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_set>

#include "battle/monsters/monster_manage.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace muster {
namespace {

/// Spots are tried this far apart over the mesh's bounds.
constexpr float kSpotStep = 4;
/// A point counts as on the mesh within this distance of it.
constexpr float kOnMesh = 0.6f;
/// A way that ends this near its goal reaches it.
constexpr float kReached = 1;
/// Faults of one kind that are worth listing before the rest are only counted.
constexpr size_t kListed = 5;
/// A squad member's body, as its template has it: the captain walks where the stick points and
/// only what blocks a character stops it.
constexpr float kMemberRadius = 0.7f;
constexpr float kMemberHeight = 3.2f;
/// The captain is walked out in steps this long; places closer than that count as one.
constexpr float kWalkStep = 0.5f;
/// The nav mesh keeps its radius from obstacles only to within a cell, and its outline cuts
/// corners, so it slips some way into pockets between trees that the captain's body does not
/// enter: a corner of it counts as within the squad's reach this near a place that the captain
/// reaches. A mesh past a wall lies farther off: the wall's thickness and two bodies' radii.
constexpr float kNearMesh = 2;
/// The walk goes no farther than this past the ground's bounds.
constexpr float kWalkMargin = 3;

std::vector<Vec3> ChildPositions(const Object& holder) {
  std::vector<Vec3> points;
  for (const Ref<Object>& child : holder.children()) points.push_back(child->position());
  return points;
}

bool Reaches(const Navigation& navigation, Vec3 from, Vec3 to) {
  const std::vector<Vec3> way = navigation.FindPath(from, to);
  return !way.empty() && glm::distance(way.back(), to) <= kReached;
}

struct Bounds {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};
};

Bounds MeshBounds(const Navigation& navigation) {
  Bounds bounds;
  for (const Vec3& vertex : navigation.Triangulate().vertices) {
    bounds.low = glm::min(bounds.low, vertex);
    bounds.high = glm::max(bounds.high, vertex);
  }
  return bounds;
}

void CheckPoints(const Navigation& navigation, const std::vector<Vec3>& points, Vec3 landing,
                 std::vector<std::string>& faults) {
  for (const Vec3& point : points) {
    if (!navigation.SamplePosition(point, kOnMesh)) {
      faults.push_back(
          fmt::format("the spawn point at ({}, {}) is off the nav mesh", point.x, point.z));
    } else if (!Reaches(navigation, landing, point)) {
      faults.push_back(
          fmt::format("the spawn point at ({}, {}) cannot be reached", point.x, point.z));
    }
  }
}

void CheckRings(const Navigation& navigation, const std::vector<Vec3>& points, Vec3 landing,
                std::vector<std::string>& faults) {
  const Bounds bounds = MeshBounds(navigation);
  std::vector<size_t> lacking(SpawnRings().size(), 0);
  for (float x = bounds.low.x; x <= bounds.high.x; x += kSpotStep) {
    for (float z = bounds.low.z; z <= bounds.high.z; z += kSpotStep) {
      const std::optional<Vec3> spot = navigation.SamplePosition({x, 0, z}, kOnMesh);
      if (!spot || !Reaches(navigation, landing, *spot)) continue;
      for (size_t r = 0; r < SpawnRings().size(); ++r) {
        const SpawnRing& ring = SpawnRings()[r];
        const bool held = std::ranges::any_of(points, [&](Vec3 point) {
          const float d = glm::distance(point, *spot);
          return d > ring.inner && d < ring.outer;
        });
        if (held) continue;
        if (++lacking[r] <= kListed) {
          faults.push_back(
              fmt::format("from ({:.0f}, {:.0f}) no spawn point lies {} to {} away ({})", spot->x,
                          spot->z, ring.inner, ring.outer, ring.user));
        }
      }
    }
  }
  for (size_t r = 0; r < lacking.size(); ++r) {
    if (lacking[r] <= kListed) continue;
    faults.push_back(fmt::format("and {} more spots without a point {} to {} away",
                                 lacking[r] - kListed, SpawnRings()[r].inner,
                                 SpawnRings()[r].outer));
  }
}

void ListSome(std::vector<std::string>& faults, const std::vector<std::string>& found,
              std::string_view more) {
  for (size_t i = 0; i < std::min(found.size(), kListed); ++i) faults.push_back(found[i]);
  if (found.size() > kListed)
    faults.push_back(fmt::format("and {} more {}", found.size() - kListed, more));
}

/// Where the captain can go from the landing, in cells of `kWalkStep`.
class CaptainWalk {
 public:
  CaptainWalk(Vec3 landing, LayerMask ground) : ground_(ground) {
    FindGroundBounds();
    probe_ = Object::Create("Captain's walk");
    probe_->SetLayer("Player");
    Ref<CharacterController> body = probe_->AddComponent<CharacterController>();
    body->SetRadius(kMemberRadius);
    body->SetHeight(kMemberHeight);
    body->SetCenter({0, kMemberHeight / 2, 0});
    Walk(*body, landing);
    DestroyImmediate(probe_);
  }

  /// Places reached that no ground lies under.
  const std::vector<Vec3>& off_ground() const { return offGround_; }
  /// Whether the captain reaches within `kNearMesh` of `point`.
  bool Reaches(Vec3 point) const {
    const auto [i, j] = CellOf(point);
    const int near = static_cast<int>(std::ceil(kNearMesh / kWalkStep));
    for (int di = -near; di <= near; ++di) {
      for (int dj = -near; dj <= near; ++dj) {
        if (seen_.contains(Key(i + di, j + dj))) return true;
      }
    }
    return false;
  }

 private:
  static std::pair<int, int> CellOf(Vec3 point) {
    return {static_cast<int>(std::lround(point.x / kWalkStep)),
            static_cast<int>(std::lround(point.z / kWalkStep))};
  }
  static int64_t Key(int i, int j) {
    return static_cast<int64_t>(i) << 32 | static_cast<uint32_t>(j);
  }

  void FindGroundBounds() {
    for (const Ref<Collider>& collider : Physics::Instance().AllColliders()) {
      if (collider->is_trigger() || !ground_.Has(collider->object().layer())) continue;
      const Collider::Box box = collider->bounding_box();
      const glm::mat3 turn = glm::mat3_cast(box.rotation);
      const Vec3 reach = glm::abs(turn[0]) * box.halfExtents.x +
                         glm::abs(turn[1]) * box.halfExtents.y +
                         glm::abs(turn[2]) * box.halfExtents.z;
      low_ = glm::min(low_, box.center - reach);
      high_ = glm::max(high_, box.center + reach);
    }
  }

  bool OnGround(Vec3 place) const {
    return Physics::Instance()
        .Raycast(place + Vec3(0, 1, 0), {0, -1, 0}, kMemberHeight, ground_)
        .has_value();
  }
  bool WithinReachOfTheGround(Vec3 place) const {
    return place.x > low_.x - kWalkMargin && place.x < high_.x + kWalkMargin &&
           place.z > low_.z - kWalkMargin && place.z < high_.z + kWalkMargin;
  }

  /// Steps the probe out in eight directions from every place it reached first in a cell, as
  /// the stick would move the captain, sliding along what stops it.
  void Walk(CharacterController& body, Vec3 landing) {
    static const float kDiagonal = kWalkStep * 0.7071f;
    static const Vec3 kSteps[] = {{kWalkStep, 0, 0},          {-kWalkStep, 0, 0},
                                  {0, 0, kWalkStep},          {0, 0, -kWalkStep},
                                  {kDiagonal, 0, kDiagonal},  {kDiagonal, 0, -kDiagonal},
                                  {-kDiagonal, 0, kDiagonal}, {-kDiagonal, 0, -kDiagonal}};
    std::deque<Vec3> open{landing};
    seen_.insert(Key(CellOf(landing).first, CellOf(landing).second));
    while (!open.empty()) {
      const Vec3 from = open.front();
      open.pop_front();
      for (const Vec3& step : kSteps) {
        probe_->SetPosition(from);
        body.Move(step);
        const Vec3 to = probe_->position();
        const auto [i, j] = CellOf(to);
        if (!seen_.insert(Key(i, j)).second) continue;
        if (!OnGround(to)) {
          offGround_.push_back(to);
        } else if (WithinReachOfTheGround(to)) {
          open.push_back(to);
        }
      }
    }
  }

  LayerMask ground_;
  Vec3 low_{std::numeric_limits<float>::max()};
  Vec3 high_{std::numeric_limits<float>::lowest()};
  Ref<Object> probe_;
  std::unordered_set<int64_t> seen_;
  std::vector<Vec3> offGround_;
};

/// The captain must stay on the ground wherever the stick sends it, and the monsters must find
/// no walkable way where the squad cannot follow.
void CheckEdges(const Navigation& navigation, Vec3 landing, std::vector<std::string>& faults) {
  const std::vector<Ref<NavMeshSurface>> surfaces = scenes::FindComponents<NavMeshSurface>();
  const LayerMask ground = surfaces.empty() ? kAllLayers : surfaces.front()->groundLayers;
  const CaptainWalk walk(landing, ground);
  std::vector<std::string> leaks;
  for (const Vec3& place : walk.off_ground()) {
    leaks.push_back(
        fmt::format("the squad can leave the ground at ({:.1f}, {:.1f})", place.x, place.z));
  }
  ListSome(faults, leaks, "places where the squad can leave the ground");
  std::vector<std::string> beyond;
  for (const Vec3& vertex : navigation.Triangulate().vertices) {
    if (walk.Reaches(vertex) || !Reaches(navigation, landing, vertex)) continue;
    beyond.push_back(fmt::format("the nav mesh reaches ({:.1f}, {:.1f}), where the squad cannot go",
                                 vertex.x, vertex.z));
  }
  ListSome(faults, beyond, "nav mesh corners where the squad cannot go");
}

/// The spawn points' holder: "MonsterPoint", or where a scene's own spawner stands (an escape's
/// rule holds its points itself).
Ref<Object> SpawnHolder() {
  if (const Ref<Object> points = scenes::FindObject("MonsterPoint")) return points;
  const std::vector<Ref<MonsterManage>> spawners = scenes::FindComponents<MonsterManage>();
  return spawners.empty() ? Ref<Object>() : Ref<Object>(&spawners.front()->object());
}

}  // namespace

const std::vector<SpawnRing>& SpawnRings() {
  static const std::vector<SpawnRing> rings{
      {30, 1000, "zombies out of sight, elites and bosses"},
      {13, 30, "the near ring"},
      {4, 20, "summoned zombies"},
      {20, 50, "an elite's far spawn"},
  };
  return rings;
}

std::vector<std::string> FindArenaFaults() {
  const Ref<Object> spawns = SpawnHolder();
  if (!spawns) return {};
  std::vector<std::string> faults;
  const Navigation& navigation = Navigation::Instance();
  if (!navigation.has_mesh()) return {"the arena has no nav mesh"};
  // An escape scene has no landing grid: its squad comes in at its start.
  Ref<Object> births = scenes::FindObject("BirthPoint");
  if (!births) births = scenes::FindObject("PlayerSpawn");
  if (!births || births->child_count() == 0) return {"the arena has no landing points"};
  const std::vector<Vec3> points = ChildPositions(*spawns);
  if (points.empty()) return {"the arena has no spawn points"};
  const Vec3 landing = births->child(0)->position();
  for (const Vec3& birth : ChildPositions(*births)) {
    if (!navigation.SamplePosition(birth, kOnMesh)) {
      faults.push_back(
          fmt::format("the landing point at ({}, {}) is off the nav mesh", birth.x, birth.z));
    }
  }
  CheckPoints(navigation, points, landing, faults);
  CheckRings(navigation, points, landing, faults);
  CheckEdges(navigation, landing, faults);
  return faults;
}

}  // namespace muster
