/*
 * Loads the default material on first need and clones it once a renderer asks for its own.
 */
#include "engine/render/drawable.h"

namespace muster {

void MaterialRenderer::Fields(FieldList& field) { field("material", material_)("order", order_); }

const Asset<Material>& MaterialRenderer::shared_material() {
  if (!material_) material_ = Load<Material>(DefaultMaterial());
  return material_;
}

const Asset<Material>& MaterialRenderer::material() {
  if (!ownsMaterial_) material_ = shared_material()->Clone();
  ownsMaterial_ = true;
  return material_;
}

void MaterialRenderer::SetMaterial(Asset<Material> material) {
  material_ = std::move(material);
  // The next call of material() must clone again, or writes would reach everyone who shares the
  // new one.
  ownsMaterial_ = false;
}

Paint MaterialRenderer::MakePaint(const Texture* texture) {
  return {&*shared_material(), texture, values_.all().empty() ? nullptr : &values_, order_};
}

}  // namespace muster
