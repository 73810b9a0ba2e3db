#include "engine/render/effects/blob_shadow.h"

namespace muster {
namespace {

/// Clears road marks and other details that lie on the ground.
constexpr float kClearance = 0.12f;
constexpr float kFadeHeight = 20;
constexpr float kFadeDepth = 1.5f;
/// Beside the sun's own shadows the spot only grounds the figure.
constexpr float kShareUnderSun = 0.45f;

}  // namespace

REGISTER_COMPONENT(BlobShadow);

void BlobShadow::Fields(FieldList& field) {
  MaterialRenderer::Fields(field);
  field("size", size_)("opacity", opacity_)("at_feet", atFeet_);
}

void BlobShadow::Submit(DrawQueue& queue) {
  const float height = atFeet_ ? 0 : position().y;
  const Vec3 center = position() + kUp * (kClearance - height);
  const float fade = Clamp01(1 - (height > 0 ? height / kFadeHeight : -height / kFadeDepth));
  const float opacity = opacity_ * fade * (queue.has_shadows() ? kShareUnderSun : 1);

  const Vec3 scale = glm::abs(object().world_scale());
  const Vec3 right = Normalized(WithY(object().right(), 0));
  Paint paint = MakePaint();
  paint.order += draw_order::kShadows;
  queue.AddQuad(
      MakeQuad(center, right * (size_.x * scale.x / 2), Cross(right, kUp) * (size_.y * scale.z / 2),
               Rgba::From(kWhite.WithAlpha(opacity))),
      paint, center);
}

}  // namespace muster
