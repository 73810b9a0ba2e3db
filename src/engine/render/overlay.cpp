/*
 * Records overlay drawing as steps that each keep the clip in force when they were added.
 */
#include "engine/render/overlay.h"

namespace muster {

OverlayList::OverlayList(float pixelsPerUnit)
    : pixelsPerUnit_(pixelsPerUnit), defaultMaterial_(Load<Material>("Material/Flat")) {}

void OverlayList::AddTriangles(std::span<const FlatVertex> vertices,
                               std::span<const uint32_t> indices, const Texture* texture,
                               const Material* material) {
  // A scene or another clip in between forces a new run; joining across it would lose the order or
  // the clipping.
  const bool mayJoin =
      !steps_.empty() && !steps_.back().scene && steps_.back().clip == clips_.back();
  const size_t nextRun = geometry_.runs.size();
  geometry_.Add(vertices, indices, {material ? material : &*defaultMaterial_, texture}, 0, mayJoin);
  if (geometry_.runs.size() > nextRun) steps_.push_back({clips_.back(), nextRun});
}

void OverlayList::AddScene(const Object& root) { steps_.push_back({clips_.back(), 0, &root}); }

void OverlayList::PushClip(Vec2 min, Vec2 max) {
  const Vec2 low = glm::max(min, clips_.back().min);
  // Clips that do not meet become empty, not negative: 20..30 within 0..10 gives 20..20.
  clips_.push_back({low, glm::max(low, glm::min(max, clips_.back().max))});
}

}  // namespace muster
