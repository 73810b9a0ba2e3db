#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace muster {

/// The way in which a partly filled image grows. A turn begins at the top.
NAMED_ENUM(FillMode, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// A sprite stretched over the rectangle, nine-sliced if it has a border; without one, a plain
/// colour.
class Image : public Graphic {
 public:
  void Fields(FieldList& field) override;

  const Asset<Sprite>& sprite() const { return sprite_; }
  void SetSprite(Asset<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// A missing resource is an engine error.
  void LoadSprite(std::string_view path) { SetSprite(Load<Sprite>(path)); }
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();

  /// The share that is shown, 0 to 1. A sliced sprite shrinks to it; any other is cut.
  float fill() const { return fill_; }
  void SetFill(float fill) { fill_ = Clamp01(fill); }

  void Draw(UiPainter& painter) const override;

 private:
  Rect DrawnRect() const;
  void DrawShape(UiPainter& painter, const Rect& area, Color color) const;
  /// A point of the sprite, in shares from its top left, as a point of the texture that holds it.
  Vec2 ToTexture(Vec2 uv) const;

  Asset<Sprite> sprite_;
  float fill_ = 1;
  FillMode fillMode_ = FillMode::Right;
  /// The sprite keeps its shape, as large as fits.
  bool keepsAspect_ = false;
  float borderScale_ = 1;
};

/// A rim round the image on this object, while enabled. A text has an outline of its own.
class Outline : public Component {
 public:
  void Fields(FieldList& field) override;

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  Vec2 distance() const { return distance_; }
  void SetDistance(Vec2 distance) { distance_ = distance; }

 private:
  Color color_ = kBlack;
  Vec2 distance_{2};
};

}  // namespace muster
