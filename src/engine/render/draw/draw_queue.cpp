#include "engine/render/draw/draw_queue.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/render/material.h"

namespace muster {
namespace {

/// Keeps shadows under a setting sun from reaching without end.
constexpr float kLowestSun = 0.25f;
/// The height of a road with its kerbs and rubble.
constexpr float kLowLying = 0.5f;

/// Groups draws that one call can serve: by mesh, paint and facing. Near groups come first, so
/// that they hide what lies behind them before it is shaded, and low-lying ones last, as
/// everything else stands on them.
void SortOpaque(std::span<MeshDraw> draws) {
  std::ranges::stable_sort(draws, {}, &MeshDraw::depth);
  const auto mirrored = [](const MeshDraw& draw) {
    return glm::determinant(glm::mat3(draw.matrix)) < 0;
  };
  // The first draw of each group, in the order the groups are met.
  std::vector<const MeshDraw*> groups;
  std::vector<std::tuple<bool, size_t, bool>> keys;
  keys.reserve(draws.size());
  for (const MeshDraw& draw : draws) {
    const auto group = std::ranges::find_if(groups, [&](const MeshDraw* first) {
      return first->mesh == draw.mesh && mirrored(*first) == mirrored(draw) &&
             first->paint.Matches(draw.paint);
    });
    const size_t rank = size_t(group - groups.begin());
    if (group == groups.end()) groups.push_back(&draw);
    // Shadow-only copies go last in their group, so that each pass draws the group in one call.
    keys.emplace_back(draw.lowLying, rank, !draw.onScreen);
  }
  std::vector<size_t> order(draws.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](size_t i) { return keys[i]; });
  std::vector<MeshDraw> sorted;
  sorted.reserve(order.size());
  for (size_t i : order) sorted.push_back(draws[i]);
  std::ranges::copy(sorted, draws.begin());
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
    : view_(view), sunDirection_(std::move(sunDirection)) {}

bool DrawQueue::Cull(MeshDraw& draw, const Extent& extent) const {
  if (extent.empty()) return false;
  const Vec3 center = extent.center();
  const Vec3 halfSize = extent.size() / 2.0f;
  draw.depth = view_.Depth(center);
  draw.onScreen = view_.SeesBox(center, halfSize);
  draw.lowLying = extent.size().y < kLowLying;
  draw.castsShadow = draw.castsShadow && sunDirection_;
  if (draw.castsShadow && !draw.onScreen) {
    // The box swept along the sun's rays down to the ground holds its shadow.
    const Vec3 halfReach = *sunDirection_ * std::max(extent.max.y, 0.0f) /
                           std::max(-sunDirection_->y, kLowestSun) / 2.0f;
    draw.castsShadow = view_.SeesBox(center + halfReach, halfSize + glm::abs(halfReach));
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
