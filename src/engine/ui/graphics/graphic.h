#pragma once

#include <optional>

#include "engine/data/resources.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace muster {

class Material;
class UiPainter;

/// Something drawn in a UI object's rectangle: the base of images and texts.
class Graphic : public Component {
 public:
  void Fields(FieldList& field) override;

  RectTransform& rect_transform() const { return Require<RectTransform>(); }

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  /// Multiplies the colour. It belongs to the control on this object, to show its state.
  void SetTint(Color tint) { tint_ = tint; }
  /// The colour times the tint.
  Color drawn_color() const { return color_ * tint_; }

  /// Absent for the default look.
  const Asset<Material>& material() const { return material_; }
  void SetMaterial(Asset<Material> material);
  /// A copy that only this graphic uses, made at the first call from its material or, if it has
  /// none, from "UI/Material/Effects".
  Material& OwnMaterial();

  /// Whether touches stop here, however see-through it is. Unless set, they do if the object has a
  /// control.
  bool catches_touches() const;
  void SetCatchesTouches(bool catches) { catchesTouches_ = catches; }
  bool ContainsScreenPoint(Vec2 point) const;
  /// How far outside the rectangle a touch still counts.
  float touch_margin() const { return touchMargin_; }
  void SetTouchMargin(float margin) { touchMargin_ = margin; }

  virtual void Draw(UiPainter& painter) const = 0;

 protected:
  void Validate() override { rect_transform(); }

 private:
  Color color_;
  Color tint_;
  Asset<Material> material_;
  bool ownsMaterial_ = false;
  std::optional<bool> catchesTouches_;
  /// How far outside the rectangle a touch still counts.
  float touchMargin_ = 0;
};

}  // namespace muster
