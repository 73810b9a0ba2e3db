/*
 * Turns a picture resource into a sprite. A small one is offered to the shared atlas; a larger
 * one, or one the atlas turns down, keeps its own texture. The facts beside the picture are read
 * last, over whichever sprite came of that.
 */
#include "engine/ui/graphics/sprite.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/graphics/sprite_atlas.h"

namespace muster {

Sprite::Sprite(std::shared_ptr<Texture> texture)
    : texture_(std::move(texture)), pixels_(texture_->width(), texture_->height()) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pixels, Vec2 uvMin, Vec2 uvMax)
    : texture_(std::move(texture)), pixels_(pixels), uvMin_(uvMin), uvMax_(uvMax) {}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  std::shared_ptr<Texture> texture = Texture::Load(path);
  if (!texture) return nullptr;
  std::shared_ptr<Sprite> sprite;
  if (std::max(texture->width(), texture->height()) <= SpriteAtlas::kLargestSide) {
    sprite = SpriteAtlas::Instance().Add(texture->bitmap());
  }
  // Also reached when the pages are full: the picture still shows, from its own texture.
  if (!sprite) sprite = std::make_shared<Sprite>(std::move(texture));
  if (const std::optional<Json> facts = resources::ReadJson(path, ".sprite")) {
    try {
      ReadJson(*facts, *sprite, true);
    } catch (const Error& error) {
      throw Error("{}.sprite: {}", path, error.what());
    }
  }
  // size() divides by the density, so zero or less must not remain.
  sprite->density_ = std::max(sprite->density_, 1e-3f);
  return sprite;
}

void Sprite::Fields(FieldList& field) { field("density", density_)("border", border_); }

Vec2 Sprite::size() const { return pixels_ / density_; }

}  // namespace muster
