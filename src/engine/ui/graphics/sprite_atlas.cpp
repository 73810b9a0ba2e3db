/*
 * Copies each small picture, framed with repeated edge pixels, onto a shared page and hands back a
 * sprite that covers the picture without its frame.
 */
#include "engine/ui/graphics/sprite_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/graphics/sprite.h"

namespace muster {
namespace {

/// The picture with its outermost pixels repeated `rim` times round it.
Bitmap WithRim(const Bitmap& picture, int rim) {
  Bitmap framed(picture.width + 2 * rim, picture.height + 2 * rim);
  for (int y = 0; y < framed.height; ++y) {
    // With a rim of 2 round a picture 10 high, rows 0 to 2 repeat row 0 and rows 11 to 13 repeat
    // row 9.
    const int from = std::clamp(y - rim, 0, picture.height - 1);
    for (int x = 0; x < framed.width; ++x) {
      framed.at(x, y) = picture.at(std::clamp(x - rim, 0, picture.width - 1), from);
    }
  }
  return framed;
}

}  // namespace

std::shared_ptr<Sprite> SpriteAtlas::Add(const Bitmap& picture) {
  if (picture.width <= 0 || picture.height <= 0) return nullptr;
  if (std::max(picture.width, picture.height) > kLargestSide) return nullptr;
  GlyphAtlas::Place place;
  if (!pages_.Add(WithRim(picture, kRim), place)) return nullptr;
  // The place covers the frame as well, so the sprite's part starts and ends 2/2048 further in.
  const Vec2 rim = Vec2(float(kRim) / float(kPageSize));
  return std::make_shared<Sprite>(pages_.PageOf(place), Vec2(picture.width, picture.height),
                                  place.uvMin + rim, place.uvMax - rim);
}

}  // namespace muster
