/*
 * Draws one textured rectangle that follows its object's place, turn and scale.
 */
#include "engine/render/effects/sprite_renderer.h"

#include "engine/animation/property.h"

namespace muster {

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_PROPERTY(SpriteRenderer, "color", &SpriteRenderer::color, &SpriteRenderer::SetColor);

void SpriteRenderer::Fields(FieldList& field) {
  MaterialRenderer::Fields(field);
  field("texture", texture)("size", size)("pivot", pivot)("color", color_);
}

void SpriteRenderer::Submit(DrawQueue& queue) {
  const Mat4& matrix = object().world_matrix();
  // The quad is built around its middle, so the pivot shifts that: with size 2 and pivot 0 the
  // middle lies at (1, 1), and the object at the lower left corner.
  const Vec3 center = object().TransformPoint({(0.5f - pivot) * size, 0});
  queue.AddQuad(
      MakeQuad(center, matrix[0] * (size.x / 2), matrix[1] * (size.y / 2), Rgba::From(color_)),
      MakePaint(texture.get()), position());
}

}  // namespace muster
