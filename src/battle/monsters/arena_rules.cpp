#include "battle/monsters/arena_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "battle/monsters/monster_manage.h"
#include "engine/navigation/navigation.h"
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
  return faults;
}

}  // namespace muster
