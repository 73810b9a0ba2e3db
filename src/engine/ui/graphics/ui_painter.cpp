/*
 * Takes shapes in an object's space, moves them by the current matrix, fades them by the current
 * alpha and adds them to the overlay's list. Clip, alpha and space are state that holds for what
 * is added afterwards, so set them before drawing. The painter keeps at most one clip pushed on
 * the list and pops it when destroyed.
 */
#include "engine/ui/graphics/ui_painter.h"

#include "engine/render/overlay.h"

namespace muster {

UiPainter::~UiPainter() {
  if (clipped_) list_.PopClip();
}

float UiPainter::pixels_per_unit() const { return list_.pixels_per_unit(); }

void UiPainter::SetClip(const Rect& clip) {
  if (clipped_ && clip == clip_) return;
  if (clipped_) list_.PopClip();
  // A clip whose corners are crossed is flattened to an empty one, which hides everything.
  list_.PushClip(clip.min, glm::max(clip.min, clip.max));
  clipped_ = true;
  clip_ = clip;
}

void UiPainter::AddRect(const Rect& area, Color color, const Texture* texture,
                        const Material* material, Vec2 uvMin, Vec2 uvMax, const Rect& shape) {
  if (area.empty()) return;
  const Rgba rgba = Rgba::From(color.WithAlpha(color.a * alpha_));
  if (rgba.a == 0) return;
  Quad quad;
  const Vec2 corners[4] = {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
  // Positions grow upward but texture shares grow downward, so the bottom left corner takes
  // uvMax.y.
  const Vec2 uvs[4] = {{uvMin.x, uvMax.y}, uvMin, {uvMax.x, uvMin.y}, uvMax};
  const Vec2 shapes[4] = {
      shape.min, {shape.min.x, shape.max.y}, shape.max, {shape.max.x, shape.min.y}};
  for (int i = 0; i < 4; ++i) {
    quad[i].position = Vec3(space_ * Vec4(corners[i], 0, 1));
    quad[i].uv = uvs[i];
    quad[i].local = shapes[i];
    quad[i].color = rgba;
  }
  list_.AddQuad(quad, texture, material);
}

// Moves and fades the caller's corners in place, so passing the same ones again would apply matrix
// and alpha twice.
void UiPainter::AddTriangles(std::span<FlatVertex> corners, std::span<const uint32_t> indices,
                             const Texture* texture, const Material* material) {
  for (FlatVertex& corner : corners) {
    corner.position = Vec3(space_ * Vec4(Vec2(corner.position), 0, 1));
    corner.color.a = uint8_t(std::lround(corner.color.a * Clamp01(alpha_)));
  }
  list_.AddTriangles(corners, indices, texture, material);
}

void UiPainter::AddScene(const Object& root) { list_.AddScene(root); }

}  // namespace muster
