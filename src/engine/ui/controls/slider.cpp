/*
 * Turns the pointer's horizontal place over the slider's rectangle into a value, which SetValue
 * clamps, shows by fill and knob, and only then tells to the binding and the signal.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/graphics/image.h"

namespace muster {

REGISTER_COMPONENT(Slider);

namespace {

float ValueAt(const Object& slider, Vec2 screenPoint) {
  const Rect area = slider.Require<RectTransform>().rect();
  const Vec3 local = slider.InverseTransformPoint({screenPoint, slider.position().z});
  // In an area from -100 to 100, a local x of 50 gives 0.75.
  return InverseLerp(area.min.x, area.max.x, local.x);
}

}  // namespace

void Slider::Fields(FieldList& field) {
  Control::Fields(field);
  field("value", value_)("fill", fill_)("knob", knob_)("change", change_);
}

void Slider::SetValue(float value) {
  value = Clamp01(value);
  // A drag that goes on past an end clamps to the same value and so tells nobody.
  if (value == value_) return;
  value_ = value;
  ShowValue();
  change_.Call(value_);
  on_change.Fire(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (IsOperable()) SetValue(ValueAt(object(), event.position));
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsOperable()) SetValue(ValueAt(object(), event.position));
}

void Slider::ShowValue() {
  if (fill_) fill_->SetFill(value_);
  if (!knob_) return;
  const Rect area = Require<RectTransform>().rect();
  const Vec3 at = object().TransformPoint({Lerp(area.min.x, area.max.x, value_), 0, 0});
  const Vec3 now = knob_->position();
  knob_->SetPosition({at.x, now.y, now.z});
}

}  // namespace muster
