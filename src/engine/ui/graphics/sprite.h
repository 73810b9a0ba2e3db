#pragma once

#include <memory>
#include <string>

#include "engine/data/resources.h"
#include "engine/ui/anchor.h"

namespace muster {

class Texture;

/// A picture for the UI. Any PNG resource serves; the bake writes the density and the nine-slice
/// border of an icon beside it. A small one is a part of a texture that it shares with others.
class Sprite {
 public:
  /// All of the texture.
  explicit Sprite(std::shared_ptr<Texture> texture);
  /// The part of a shared texture from `uvMin` (its top left, in shares) to `uvMax`, `pixels`
  /// large.
  Sprite(std::shared_ptr<Texture> texture, Vec2 pixels, Vec2 uvMin, Vec2 uvMax);

  static std::shared_ptr<Sprite> Load(const std::string& path);
  void Fields(FieldList& field);

  const Texture& texture() const { return *texture_; }
  /// Of the picture itself, whatever texture holds it.
  Vec2 pixel_size() const { return pixels_; }
  /// A point of the picture, in shares from its top left, as a point of its texture.
  Vec2 ToTexture(Vec2 uv) const { return uvMin_ + uv * (uvMax_ - uvMin_); }
  /// In units of the layout.
  Vec2 size() const;
  /// The rim that keeps its size when the picture is stretched.
  const Insets& border() const { return border_; }
  bool is_sliced() const { return border_.total() != Vec2(0); }

 private:
  std::shared_ptr<Texture> texture_;
  Vec2 pixels_{0};
  Vec2 uvMin_{0};
  Vec2 uvMax_{1};
  /// Pixels to a unit.
  float density_ = 1;
  Insets border_;
};

}  // namespace muster
