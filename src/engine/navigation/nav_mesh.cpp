/*
 * Turns ground triangles and obstacle boxes into a Detour mesh and answers questions about places
 * and ways on it. Building runs one way: Recast samples the ground on a grid of cells, the
 * obstacles are cut out, what is left becomes polygons, and Detour loads these. The queries pass
 * on a place, which is a polygon with a point on it: the nearest place feeds the polygon search,
 * and the polygons found feed the corners. The searches share one Detour query object with its own
 * working memory, so although they are const they must not run on several threads at once.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <map>
#include <numeric>

#include "engine/base/log.h"

namespace muster {
namespace {

// Given to Recast as the limit for merging triangles into polygons; it must not exceed Detour's
// own DT_VERTS_PER_POLYGON.
constexpr int kVerticesPerPolygon = 6;
// The node pool of the query. A search that uses it up ends with the best partial way it has.
constexpr int kSearchNodes = 4096;
// Bounds both the polygons of a way and its corners; a longer way is cut off here.
constexpr int kMaxPathPolygons = 512;
/// Polygons walkers may use carry this flag.
constexpr unsigned short kWalkable = 1;
/// Regions smaller than this many cells are dropped; those under the second are merged.
constexpr int kMinRegionCells = 8 * 8;
// Counted in cells, so the area grows with the cell size: 400 cells of 0.25 are 25 square units.
constexpr int kMergeRegionCells = 20 * 20;
// How far, in cells, a simplified outline may stray from the cells' true edge.
constexpr float kEdgeError = 1.3f;
// In world units; MakeConfig turns it into cells.
constexpr float kLongestEdge = 12;
/// A share of a cell, safely more than the rounding error of heights in whole cells.
constexpr float kGridLift = 0.05f;

// Each bit of the index picks a side on one axis: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
// is binary 101, so it lies at +x, -y, +z. The face table in AddGround relies on this numbering.
std::array<Vec3, 8> Corners(const Collider::Box& box) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
    corners[i] = box.center + box.rotation * (box.halfExtents * sign);
  }
  return corners;
}

/// The outline of points seen from above, in no particular turn.
std::vector<Vec3> Footprint(const std::array<Vec3, 8>& corners) {
  std::vector<Vec3> points(corners.begin(), corners.end());
  // The hull is grown by sweeping from left to right, so the points must be in order of x, with
  // ties settled by z.
  std::sort(points.begin(), points.end(),
            [](Vec3 a, Vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  // Twice the signed area of the triangle o, a, b in the xz plane. Zero means that the three lie
  // on a line, and the sign tells which way they turn.
  const auto turn = [](Vec3 o, Vec3 a, Vec3 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
  };
  // Two sweeps push at most 2n - 1 points between them for the n given, so this room is enough
  // before the final cut.
  std::vector<Vec3> hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The way back closes the other side. The bound t keeps it from popping points of the first
  // side, whose last point is where this side starts.
  for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The last point repeats the first, so it is dropped. Upper and lower corners of an upright box
  // coincide from above, and popping on a turn of zero removes such doubles: 8 corners leave 4.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

// Owns what each Recast stage hands to the next, so that an Error thrown halfway through Build
// still frees it all.
struct Heightfields {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polygons = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

  ~Heightfields() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polygons);
    rcFreePolyMeshDetail(detail);
  }
};

// Turns world units into whole cells, rounding towards caution: height and radius go up, climb
// goes down. With the default settings a height of 2 is 20 cells of 0.1, a climb of 0.4 is 4
// cells, and a radius of 0.5 is 2 cells of 0.25.
rcConfig MakeConfig(const NavMeshSettings& settings, Vec3 low, Vec3 high) {
  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.maxSlope;
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(kLongestEdge / config.cs);
  config.maxSimplificationError = kEdgeError;
  config.minRegionArea = kMinRegionCells;
  config.mergeRegionArea = kMergeRegionCells;
  config.maxVertsPerPoly = kVerticesPerPolygon;
  config.detailSampleDist = config.cs * 6;
  config.detailSampleMaxError = config.ch;
  // The grid's floor sits a hair above a whole number of cells, so that flat ground at a round
  // height gives a mesh at that height and not a cell above it.
  low.y = std::floor(low.y / config.ch) * config.ch - config.ch + config.ch * kGridLift;
  // A lowest point of 0 with cells 0.1 high gives a floor at -0.095: one cell down, then a
  // twentieth of a cell up.
  std::copy_n(Data(low), 3, config.bmin);
  std::copy_n(Data(high), 3, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}

// Blots out the open cells that obstacles cover. The boxes are not widened here: the erosion that
// follows in Build adds the walkers' radius round them, so this must run first.
void MarkObstacles(rcContext& context, const NavMeshInput& input, const NavMeshSettings& settings,
                   rcCompactHeightfield& compact) {
  for (const Collider::Box& box : input.obstacles) {
    const std::array<Vec3, 8> corners = Corners(box);
    Vec3 low = corners[0];
    Vec3 high = corners[0];
    for (const Vec3& corner : corners) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
    // Walkers must not stand below it either, up to their height.
    low.y -= settings.agentHeight;
    // Without a turn the box equals its own bounds, and the simpler marking will do.
    if (box.rotation == kNoRotation) {
      rcMarkBoxArea(&context, Data(low), Data(high), RC_NULL_AREA, compact);
      continue;
    }
    // The bounds of a turned box would cut out too much: a square of 2 by 2 turned by 45 degrees
    // covers 4 square units, but its bounds cover 8. So the outline itself is marked.
    const std::vector<Vec3> outline = Footprint(corners);
    std::vector<float> flat;
    for (const Vec3& point : outline) flat.insert(flat.end(), {point.x, point.y, point.z});
    // The height range comes from low and high alone; the heights of the outline's points do not
    // matter.
    rcMarkConvexPolyArea(&context, flat.data(), static_cast<int>(outline.size()), low.y, high.y,
                         RC_NULL_AREA, compact);
  }
}

}  // namespace

// Adds all six faces as two triangles each, 36 corners a box. Sides and undersides go in too,
// since they make the box solid; the slope test in Build decides which triangles can be walked on.
void NavMeshInput::AddGround(const Collider::Box& box) {
  static constexpr std::array<std::array<int, 4>, 6> kFaces{
      {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}};
  const std::array<Vec3, 8> corners = Corners(box);
  for (const auto& face : kFaces) {
    Vec3 middle{0};
    for (int index : face) middle += corners[index] / 4.0f;
    // Points from the box's centre through the face, which gives a direction to check the
    // triangles' turn against.
    const Vec3 outward = middle - box.center;
    for (const auto& triangle :
         {std::array{face[0], face[1], face[2]}, std::array{face[0], face[2], face[3]}}) {
      const Vec3& a = corners[triangle[0]];
      Vec3 b = corners[triangle[1]];
      Vec3 c = corners[triangle[2]];
      // Recast takes a triangle's normal as (b - a) x (c - a) in its own handedness.
      const Vec3 normal = Cross(b - a, c - a);
      // Swapping two corners flips the normal. On the top face of an unturned box, corners 2, 3
      // and 7 give a normal that points down, so b and c change places; otherwise the slope test
      // would take the top for an underside.
      if (Dot(normal, outward) < 0) std::swap(b, c);
      ground.insert(ground.end(), {a, b, c});
    }
  }
}

// Runs Recast's stages and then Detour's. Their order matters, as each reads what the one before
// wrote. The caller gets a complete mesh or an Error, never a half-built one.
std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshInput& input,
                                        const NavMeshSettings& settings) {
  if (input.ground.empty()) throw Error("nav mesh: no ground collider to build it on");
  Vec3 low = input.ground[0];
  Vec3 high = input.ground[0];
  for (const Vec3& point : input.ground) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // Leaves room for a walker standing on the highest ground.
  high.y += settings.agentHeight;

  // False switches off Recast's log and timers.
  rcContext context(false);
  rcConfig config = MakeConfig(settings, low, high);
  Heightfields fields;
  const int triangles = static_cast<int>(input.ground.size() / 3);
  // Zero is Recast's null area. The marking below raises only the triangles that are flat enough,
  // so steep ones stay solid but not walkable.
  std::vector<unsigned char> areas(triangles, 0);
  std::vector<int> indices(input.ground.size());
  // The ground is a plain list of corners with none shared, so the indices simply count 0, 1, 2
  // and so on.
  std::iota(indices.begin(), indices.end(), 0);
  const float* vertices = Data(input.ground[0]);
  const int vertexCount = static_cast<int>(input.ground.size());

  if (!rcCreateHeightfield(&context, *fields.solid, config.width, config.height, config.bmin,
                           config.bmax, config.cs, config.ch)) {
    throw Error("nav mesh: {} x {} cells are too many", config.width, config.height);
  }
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount,
                          indices.data(), triangles, areas.data());
  rcRasterizeTriangles(&context, vertices, vertexCount, indices.data(), areas.data(), triangles,
                       *fields.solid, config.walkableClimb);
  // The first filter makes more spans walkable, such as low steps within the climb. The next two
  // take spans away, at ledges and under low ceilings, so they come after it and have the last
  // word.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *fields.solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *fields.solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *fields.solid);
  // Switches from solid spans to the open space above them, with links between neighbours; the
  // later stages work on that.
  rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *fields.solid,
                            *fields.compact);
  MarkObstacles(context, input, settings, *fields.compact);
  // Pulls the walkable area back from ledges and marked obstacles alike by the walkers' radius, so
  // that a walker can be treated as a point on the finished mesh.
  rcErodeWalkableArea(&context, config.walkableRadius, *fields.compact);
  // The regions are grown from these distances to the nearest border, so they must be known first.
  rcBuildDistanceField(&context, *fields.compact);
  rcBuildRegions(&context, *fields.compact, 0, config.minRegionArea, config.mergeRegionArea);
  rcBuildContours(&context, *fields.compact, config.maxSimplificationError, config.maxEdgeLen,
                  *fields.contours);
  rcBuildPolyMesh(&context, *fields.contours, config.maxVertsPerPoly, *fields.polygons);
  // Adds the finer heights that the coarse polygons lose.
  rcBuildPolyMeshDetail(&context, *fields.polygons, *fields.compact, config.detailSampleDist,
                        config.detailSampleMaxError, *fields.detail);

  rcPolyMesh& polygons = *fields.polygons;
  if (polygons.npolys == 0) throw Error("nav mesh: the ground leaves no room to walk");
  for (int i = 0; i < polygons.npolys; ++i) {
    // The query filter asks for this flag, so a polygon without it is invisible to every filtered
    // query.
    polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? kWalkable : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = fields.detail->meshes;
  params.detailVerts = fields.detail->verts;
  params.detailVertsCount = fields.detail->nverts;
  params.detailTris = fields.detail->tris;
  params.detailTriCount = fields.detail->ntris;
  // Detour wants these three in world units, not in the whole cells that config holds.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.maxClimb;
  std::copy_n(polygons.bmin, 3, params.bmin);
  std::copy_n(polygons.bmax, 3, params.bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  // Lets Detour find the polygons in a box through a tree instead of testing each one.
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) throw Error("nav mesh: Detour refused it");

  // The constructor is private, so make_unique cannot reach it. From here on a throw also frees
  // what the mesh already holds.
  std::unique_ptr<NavMesh> built(new NavMesh);
  built->settings_ = settings;
  built->boundsMin_ = ToVec3(polygons.bmin);
  built->boundsMax_ = ToVec3(polygons.bmax);
  built->mesh_ = dtAllocNavMesh();
  // With this flag Detour's mesh owns the data and frees it, but only once it has taken it; after
  // a failure it is still ours to free.
  if (dtStatusFailed(built->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    throw Error("nav mesh: Detour could not load it");
  }
  built->query_ = dtAllocNavMeshQuery();
  built->query_->init(built->mesh_, kSearchNodes);
  built->filter_.setIncludeFlags(kWalkable);
  built->filter_.setExcludeFlags(0);
  LogInfo("nav mesh: {} polygons over {:.0f} x {:.0f}", polygons.npolys,
          built->boundsMax_.x - built->boundsMin_.x, built->boundsMax_.z - built->boundsMin_.z);
  return built;
}

// Also runs for a mesh that Build gave up on, where the query is still null; Detour's free
// functions accept that.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

// When nothing lies within reach the polygon stays 0, so the place tests false.
NavPlace NavMesh::Nearest(Vec3 point, Vec3 reach) const {
  NavPlace place;
  query_->findNearestPoly(Data(point), Data(reach), &filter_, &place.poly, Data(place.point));
  return place;
}

// Small boxes come first, since they are cheap and usually enough. For a mesh 50 across the reach
// goes 2, 8, 32, 128, and the search gives up after 128, which is more than twice the span.
NavPlace NavMesh::NearestAnywhere(Vec3 point) const {
  const float span = std::max(boundsMax_.x - boundsMin_.x, boundsMax_.z - boundsMin_.z);
  for (float reach = 2;; reach *= 4) {
    if (NavPlace place = Nearest(point, Vec3(reach, reach * 2, reach))) return place;
    if (reach > span * 2) return {};
  }
}

std::vector<dtPolyRef> NavMesh::FindPolys(const NavPlace& from, NavPlace& end) const {
  std::vector<dtPolyRef> polys(kMaxPathPolygons);
  int count = 0;
  query_->findPath(from.poly, end.poly, Data(from.point), Data(end.point), &filter_, polys.data(),
                   &count, kMaxPathPolygons);
  polys.resize(count);
  // Ending in another polygon means that the goal is out of reach or the way was cut at the limit.
  // The end then moves to the last polygon found, so that it always matches the way.
  if (count > 0 && polys.back() != end.poly) {
    end.poly = polys.back();
    query_->closestPointOnPoly(end.poly, Data(end.point), Data(end.point), nullptr);
  }
  return polys;
}

std::vector<Vec3> NavMesh::Corners(Vec3 from, Vec3 to, const std::vector<dtPolyRef>& polys) const {
  if (polys.empty()) return {};
  std::vector<Vec3> corners(kMaxPathPolygons);
  int count = 0;
  // Pulls the way tight through the edges between the polygons, so that only the points where it
  // bends remain.
  query_->findStraightPath(Data(from), Data(to), polys.data(), static_cast<int>(polys.size()),
                           Data(corners[0]), nullptr, nullptr, &count, kMaxPathPolygons);
  corners.resize(count);
  return corners;
}

NavPlace NavMesh::MoveAlongSurface(const NavPlace& from, Vec3 to) const {
  constexpr int kMaxVisited = 16;
  std::array<dtPolyRef, kMaxVisited> visited{};
  int count = 0;
  NavPlace result;
  query_->moveAlongSurface(from.poly, Data(from.point), Data(to), &filter_, Data(result.point),
                           visited.data(), &count, kMaxVisited);
  // Detour lists the polygons in the order it went through them, so the last one holds the new
  // point. With none listed the place has not left its polygon.
  result.poly = count > 0 ? visited[count - 1] : from.poly;
  // The slide keeps the start's height; take the ground's under the new point.
  float height = result.point.y;
  if (dtStatusSucceed(query_->getPolyHeight(result.poly, Data(result.point), &height))) {
    result.point.y = height;
  }
  return result;
}

NavPlace NavMesh::Raycast(const NavPlace& from, Vec3 to) const {
  constexpr int kMaxCrossed = 256;
  /// Stops this much short of the edge that the line meets, so the point lies on the mesh.
  constexpr float kShortOfEdge = 0.05f;
  std::array<dtPolyRef, kMaxCrossed> crossed{};
  int count = 0;
  float t = 0;
  Vec3 normal{0};
  // Detour casts in the xz plane only. A level end makes the length below a distance across the
  // ground, which t is a share of.
  const Vec3 end = WithY(to, from.point.y);
  if (dtStatusFailed(query_->raycast(from.poly, Data(from.point), Data(end), &filter_, &t,
                                     Data(normal), crossed.data(), &count, kMaxCrossed)) ||
      count == 0) {
    return from;
  }
  NavPlace result{crossed[static_cast<size_t>(count) - 1], end};
  // Detour leaves t at a huge value when the line meets no edge, so only values up to 1 are hits.
  if (t <= 1) {
    const float length = Distance(from.point, end);
    // Over a length of 10 with an edge at t = 0.5, the share is 0.5 - 0.005 = 0.495, so the point
    // lies 4.95 along. The floor of 0 keeps an edge nearer than the margin from pushing the point
    // behind the start.
    const float share = length > 0 ? std::max(0.0f, t - kShortOfEdge / length) : 0;
    result.point = from.point + (end - from.point) * share;
  }
  float height = result.point.y;
  if (dtStatusSucceed(query_->getPolyHeight(result.poly, Data(result.point), &height))) {
    result.point.y = height;
  }
  return result;
}

// Uses the detail triangles, which follow the ground's height more closely than the flat polygons
// do.
NavMeshTriangulation NavMesh::Triangulate() const {
  NavMeshTriangulation result;
  std::map<std::array<float, 3>, int> known;
  // Gives each distinct position one index, so that triangles that meet share their corners.
  // Positions must match exactly.
  const auto index = [&](const float* v) {
    const std::array<float, 3> key{v[0], v[1], v[2]};
    auto [place, added] = known.try_emplace(key, static_cast<int>(result.vertices.size()));
    if (added) result.vertices.push_back(ToVec3(v));
    return place->second;
  };
  const dtNavMesh& mesh = *mesh_;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    // Slots without a tile have no header.
    if (!tile || !tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      if (poly.getType() != DT_POLYTYPE_GROUND) continue;
      const dtPolyDetail& detail = tile->detailMeshes[p];
      for (int j = 0; j < detail.triCount; ++j) {
        // Each triangle takes four bytes: three corner indices and one of edge flags.
        const unsigned char* triangle = &tile->detailTris[(detail.triBase + j) * 4];
        for (int k = 0; k < 3; ++k) {
          // Indices below the polygon's corner count name its own corners, and the rest count on
          // into the detail vertices. In a polygon of 5 corners, index 6 is its detail vertex 1.
          const float* v =
              triangle[k] < poly.vertCount
                  ? &tile->verts[poly.verts[triangle[k]] * 3]
                  : &tile->detailVerts[(detail.vertBase + triangle[k] - poly.vertCount) * 3];
          result.indices.push_back(index(v));
        }
      }
    }
  }
  return result;
}

}  // namespace muster
