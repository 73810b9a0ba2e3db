#include "engine/render/effects/world_text.h"

#include "engine/animation/property.h"
#include "engine/render/draw/quad.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_layout.h"

namespace muster {
namespace {

/// Glyphs are rasterised this large and scaled to their size in the world: a world text is a few
/// dozen pixels high at most on a phone, so this stays sharp and reuses the atlas's glyphs.
constexpr int kPixelsPerEm = 64;
/// The rectangle that a world text is set in, centred on its object, never makes it shrink.
constexpr float kUnboundedWidth = 1e6f;

}  // namespace

REGISTER_COMPONENT(WorldText);
REGISTER_PROPERTY(WorldText, "color", &WorldText::color, &WorldText::SetColor);

void WorldText::Fields(FieldList& field) {
  MaterialRenderer::Fields(field);
  field("text", text_)("color", color_);
  style.Fields(field);
}

void WorldText::Submit(DrawQueue& queue) {
  Fonts& fonts = Fonts::Instance();
  if (text_.empty() || style.size <= 0 || !fonts.available()) return;
  TextStyle setting = style;
  setting.shrinks = setting.wraps = false;
  const Rect area{Vec2(-kUnboundedWidth / 2, -style.size), Vec2(kUnboundedWidth / 2, style.size)};
  const TextLayout set = TextLayout::Set(RichText::Parse(text_, style.rich), setting, area);
  if (set.glyphs().empty()) return;

  const float unitsPerPixel = set.size() / float(kPixelsPerEm);
  const Color rim = style.outlineColor.WithAlpha(style.outlineColor.a * color_.a);
  const int stroke = rim.a > 0 ? int(std::lround(style.outlineWidth * kPixelsPerEm)) : 0;
  const Mat4& matrix = object().world_matrix();
  // Outlines first, so that every fill lies over every outline.
  for (const bool outline : {true, false}) {
    if (outline && stroke <= 0) continue;
    for (const TextLayout::Glyph& glyph : set.glyphs()) {
      const Fonts::Image* image =
          fonts.Raster(glyph.face, glyph.id, kPixelsPerEm, outline ? stroke : 0);
      if (!image) continue;
      const Vec2 low =
          glyph.origin + Vec2(image->origin.x, image->origin.y - image->size.y) * unitsPerPixel;
      const Vec2 half = image->size * unitsPerPixel / 2.0f;
      Color fill = rim;
      if (!outline) fill = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color_.a) : color_;
      queue.AddQuad(MakeQuad(object().TransformPoint({low + half, 0}), Vec3(matrix[0]) * half.x,
                             Vec3(matrix[1]) * half.y, Rgba::From(fill), image->place.uvMin,
                             image->place.uvMax),
                    MakePaint(image->place.texture), position());
    }
  }
}

}  // namespace muster
