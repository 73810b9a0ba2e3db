/*
 * Manages the material of something drawn, shared until a private copy is asked for, and decides
 * whether touches stop at it.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/render/material.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace muster {

namespace {

/// What a touch on an object could reach: a control, or anything that hears of the pointer.
bool HearsThePointer(const Object& object) {
  for (Component* component : object.raw_components()) {
    if (dynamic_cast<PointerHandler*>(component) || dynamic_cast<DragHandler*>(component)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void Graphic::Fields(FieldList& field) {
  field("color", color_)("material", material_)("catchTouches", catchesTouches_);
  field("touchMargin", touchMargin_);
}

void Graphic::SetMaterial(Asset<Material> material) {
  material_ = std::move(material);
  // The next OwnMaterial call then clones the new material instead of changing one that others may
  // use.
  ownsMaterial_ = false;
}

Material& Graphic::OwnMaterial() {
  if (!ownsMaterial_) {
    const Asset<Material> source = material_ ? material_ : Load<Material>("UI/Material/Effects");
    material_ = source->Clone();
    ownsMaterial_ = true;
  }
  return *material_;
}

bool Graphic::catches_touches() const {
  // Without a setting, the object's components are searched at the time of the call, so a handler
  // added later counts too.
  return catchesTouches_.value_or(HearsThePointer(object()));
}

bool Graphic::ContainsScreenPoint(Vec2 point) const {
  return rect_transform().ContainsScreenPoint(point, touchMargin_);
}

}  // namespace muster
