#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/service.h"

namespace muster {

class NavMeshAgent;
class NavMeshSurface;
class PathMover;
class NavMesh;
class AgentCrowd;

/// The nav mesh seen as triangles.
struct NavMeshTriangulation {
  std::vector<Vec3> vertices;
  /// Three a triangle, into `vertices`.
  std::vector<int> indices;
};

/// The scene's nav mesh, its agents and its path movers. Agents and movers walk in the
/// navigation phase of each frame, after Update and the routines, by game time.
class Navigation : public Service<Navigation> {
 public:
  Navigation();
  ~Navigation() override;

  bool has_mesh() const { return mesh_ != nullptr; }
  /// The point of the mesh nearest to `point`, if one lies within `maxDistance`.
  std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;
  /// The corners of the shortest way over the mesh, from the mesh point nearest `from` to the
  /// reachable point nearest `to`, both ends included. Empty when `from` is off the mesh.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
  /// Where a straight push over the ground from `from` towards `to` comes to rest: `to` when the
  /// way is open, else short of the first edge of the mesh the line meets (a wall, a building,
  /// the arena's end). Heights follow the ground. None when `from` is off the mesh.
  std::optional<Vec3> Raycast(Vec3 from, Vec3 to) const;
  /// The whole mesh as triangles, or nothing without a mesh.
  NavMeshTriangulation Triangulate() const;

  /// Makes the mesh from the scene's colliders, as the surface says; the agents take it at once.
  void Build(const NavMeshSurface& surface);
  /// Drops the mesh; the agents stand still, off the mesh, until there is a new one.
  void Clear();

  void Step(Phase phase) override;
  void OnSceneUnloaded() override { Clear(); }

 private:
  friend class NavMeshAgent;
  friend class PathMover;

  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  void Add(PathMover& mover);
  void Remove(PathMover& mover);
  /// Puts an agent on the mesh where its object stands, if that is within reach.
  bool Attach(NavMeshAgent& agent);
  void Detach(NavMeshAgent& agent);
  /// Gives an agent its way to the destination asked for, unless the step's searches are spent.
  void PlanWay(NavMeshAgent& agent, int& searches);
  void StepAgents(float seconds);
  void StepMovers(float seconds);

  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<AgentCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;
  std::vector<PathMover*> movers_;
};

}  // namespace muster
