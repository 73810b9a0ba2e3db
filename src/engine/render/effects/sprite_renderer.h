#pragma once

#include "engine/render/drawable.h"

namespace muster {

/// A picture in the world, in its object's xy plane and to be seen along its z axis.
class SpriteRenderer : public MaterialRenderer {
 public:
  void Fields(FieldList& field) override;
  void Submit(DrawQueue& queue) override;

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  /// Without one, the material's shows.
  Asset<Texture> texture;
  Vec2 size{1};
  Vec2 pivot{0.5f};

 private:
  Color color_;
};

}  // namespace muster
