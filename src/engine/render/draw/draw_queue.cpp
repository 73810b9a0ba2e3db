#include "engine/render/draw/draw_queue.h"

#include <algorithm>
#include <map>

#include "engine/render/material.h"

namespace muster {
namespace {

/// Keeps shadows under a setting sun from reaching without end.
constexpr float kLowestSun = 0.25f;

/// Groups by mesh and material. Near groups come first, so that they hide the ground behind them
/// before it is shaded.
void SortOpaque(std::span<MeshDraw> draws) {
  using Group = std::pair<const Mesh*, const Material*>;
  const auto groupOf = [](const MeshDraw& draw) { return Group(draw.mesh, draw.paint.material); };
  std::ranges::stable_sort(draws, {}, &MeshDraw::depth);
  std::map<Group, size_t> ranks;
  for (const MeshDraw& draw : draws) ranks.try_emplace(groupOf(draw), ranks.size());
  std::ranges::stable_sort(draws, {}, [&](const MeshDraw& draw) {
    // Shadow-only copies go last in their group, so that each pass draws the group in one call.
    return std::pair(ranks[groupOf(draw)], !draw.onScreen);
  });
}

}  // namespace

bool Paint::Matches(const Paint& other) const {
  return material == other.material && texture == other.texture &&
         (values == other.values || (values && other.values && *values == *other.values));
}

bool IsOpaque(const Paint& paint) { return paint.material->shader()->blend == Blend::Opaque; }

void FlatGeometry::Add(std::span<const FlatVertex> corners, std::span<const uint32_t> triangles,
                       const Paint& paint, float depth, bool mayJoin) {
  if (!mayJoin || runs.empty() || !runs.back().paint.Matches(paint)) {
    runs.push_back({paint, uint32_t(indices.size()), 0, depth});
  }
  runs.back().indexCount += uint32_t(triangles.size());
  for (uint32_t index : triangles) indices.push_back(uint32_t(vertices.size()) + index);
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

DrawQueue::DrawQueue(const View& view, std::optional<Vec3> sunDirection)
    : view_(view), sunDirection_(sunDirection) {}

bool DrawQueue::Cull(MeshDraw& draw, const Extent& extent) const {
  if (extent.empty()) return false;
  const Vec3 center = extent.center();
  const float radius = Length(extent.size()) / 2;
  draw.depth = view_.Depth(center);
  draw.onScreen = view_.Sees(center, radius);
  draw.castsShadow = draw.castsShadow && sunDirection_;
  if (draw.castsShadow && !draw.onScreen) {
    const float halfReach =
        std::max(extent.max.y, 0.0f) / std::max(-sunDirection_->y, kLowestSun) / 2;
    draw.castsShadow = view_.Sees(center + *sunDirection_ * halfReach, radius + halfReach);
  }
  return draw.onScreen || draw.castsShadow;
}

int DrawQueue::AddJoints(std::span<const Mat4> matrices) {
  const int first = int(jointRows_.size() / 3);
  for (const Mat4& matrix : matrices) {
    const Mat4 rows = glm::transpose(matrix);
    jointRows_.insert(jointRows_.end(), {rows[0], rows[1], rows[2]});
  }
  return first;
}

void DrawQueue::AddTriangles(std::span<const FlatVertex> vertices,
                             std::span<const uint32_t> indices, const Paint& paint,
                             const Vec3& anchor) {
  const float depth = view_.Depth(anchor);
  const bool samePlace = !flat_.runs.empty() && flat_.runs.back().depth == depth &&
                         flat_.runs.back().paint.order == paint.order;
  flat_.Add(vertices, indices, paint, depth, samePlace);
}

void DrawQueue::AddQuad(const Quad& quad, const Paint& paint, const Vec3& anchor) {
  const Vec3 center = (quad[0].position + quad[2].position) / 2.0f;
  const float radius =
      std::max(Distance(center, quad[0].position), Distance(center, quad[1].position));
  if (view_.Sees(center, radius)) AddTriangles(quad, kQuadIndices, paint, anchor);
}

void DrawQueue::Sort() {
  const auto drawnBefore = [](const auto& a, const auto& b) { return DrawnBefore(a, b); };
  const auto seeThrough = std::stable_partition(
      meshes_.begin(), meshes_.end(), [](const MeshDraw& d) { return IsOpaque(d.paint); });
  SortOpaque({meshes_.begin(), seeThrough});
  std::stable_sort(seeThrough, meshes_.end(), drawnBefore);

  // The indices follow their runs, so that neighbours which are painted alike make one draw call.
  std::ranges::stable_sort(flat_.runs, drawnBefore);
  std::vector<uint32_t> indices;
  indices.reserve(flat_.indices.size());
  for (FlatGeometry::Run& run : flat_.runs) {
    const auto first = flat_.indices.begin() + run.firstIndex;
    run.firstIndex = uint32_t(indices.size());
    indices.insert(indices.end(), first, first + run.indexCount);
  }
  flat_.indices = std::move(indices);
}

}  // namespace muster
