#pragma once

// Inside the engine only: it includes Detour.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"

namespace muster {

struct NavMeshSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float maxClimb = 0.4f;
  float maxSlope = 45;
  float cellSize = 0.25f;
  float cellHeight = 0.1f;
};

/// What a mesh is built from, in world units.
struct NavMeshInput {
  /// Walkable ground, three corners a triangle.
  std::vector<Vec3> ground;
  std::vector<Collider::Box> obstacles;

  void AddGround(const Collider::Box& box);
};

/// A place on the mesh: a polygon and a point on it.
struct NavPlace {
  dtPolyRef poly = 0;
  Vec3 point{0};
  explicit operator bool() const { return poly != 0; }
};

/// A built nav mesh with its query.
class NavMesh {
 public:
  /// Throws an Error when the input gives no walkable ground.
  static std::unique_ptr<NavMesh> Build(const NavMeshInput& input, const NavMeshSettings& settings);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  dtNavMesh& mesh() const { return *mesh_; }
  dtNavMeshQuery& query() const { return *query_; }
  const dtQueryFilter& filter() const { return filter_; }
  const NavMeshSettings& settings() const { return settings_; }

  /// The nearest place whose polygon meets the box of half sizes `reach` around `point`.
  NavPlace Nearest(Vec3 point, Vec3 reach) const;
  /// Nearest, trying ever wider boxes up to the size of the mesh.
  NavPlace NearestAnywhere(Vec3 point) const;
  /// The polygons of the shortest way; when `to` cannot be reached, of the way to the nearest
  /// polygon that can, with `end` moved to that polygon's nearest point.
  std::vector<dtPolyRef> FindPolys(const NavPlace& from, NavPlace& end) const;
  /// The corners along a polygon way, both ends included.
  std::vector<Vec3> Corners(Vec3 from, Vec3 to, const std::vector<dtPolyRef>& polys) const;
  /// Slides from a place towards `to` over the mesh, stopping at its edges.
  NavPlace MoveAlongSurface(const NavPlace& from, Vec3 to) const;
  /// Walks the straight line from a place towards `to` over the mesh: `to` itself (on the
  /// ground under it) when nothing is in the way, else the point where the line meets an edge.
  NavPlace Raycast(const NavPlace& from, Vec3 to) const;
  NavMeshTriangulation Triangulate() const;

 private:
  NavMesh() = default;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter filter_;
  NavMeshSettings settings_;
  Vec3 boundsMin_{0};
  Vec3 boundsMax_{0};
};

inline const float* Data(const Vec3& v) { return &v.x; }
inline float* Data(Vec3& v) { return &v.x; }
inline Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace muster
