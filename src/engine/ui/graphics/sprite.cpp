#include "engine/ui/graphics/sprite.h"

#include "engine/render/texture.h"

namespace muster {

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  std::shared_ptr<Texture> texture = Texture::Load(path);
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>(std::move(texture));
  if (const std::optional<Json> facts = resources::ReadJson(path, ".sprite")) {
    try {
      ReadJson(*facts, *sprite, true);
    } catch (const Error& error) {
      throw Error("{}.sprite: {}", path, error.what());
    }
  }
  sprite->density_ = std::max(sprite->density_, 1e-3f);
  return sprite;
}

void Sprite::Fields(FieldList& field) { field("density", density_)("border", border_); }

Vec2 Sprite::size() const { return Vec2(texture_->width(), texture_->height()) / density_; }

}  // namespace muster
