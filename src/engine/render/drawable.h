#pragma once

#include "engine/render/draw/draw_queue.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace muster {

/// A component that shows something in the scene while it is enabled.
class Drawable : public Component {
 public:
  /// Called only when a picture is drawn, so it must change nothing that the game reads.
  virtual void Submit(DrawQueue& queue) = 0;
};

/// A drawable with one material.
class MaterialRenderer : public Drawable {
 public:
  void Fields(FieldList& field) override;

  /// Writing to this changes everything that uses the same material.
  const Asset<Material>& shared_material();
  /// This renderer's own copy, made at the first call. A copy costs a draw call of its own.
  const Asset<Material>& material();
  void SetMaterial(Asset<Material> material);

  /// Values that take the place of the material's, for this renderer alone. Renderers with equal
  /// values are still drawn together.
  void SetValues(ShaderValues values) { values_ = std::move(values); }
  const ShaderValues& values() const { return values_; }

 protected:
  virtual std::string_view DefaultMaterial() const { return "Material/Flat"; }
  Paint MakePaint(const Texture* texture = nullptr);

 private:
  Asset<Material> material_;
  bool ownsMaterial_ = false;
  ShaderValues values_;
  int order_ = draw_order::kDefault;
};

}  // namespace muster
