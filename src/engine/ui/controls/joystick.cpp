/*
 * Turns one held pointer, or the keyboard while none is held, into a swing vector. A press stores
 * its local place in center_ and its id in finger_; each Update looks that pointer up again
 * through axes(), moves the knob and fires the direction signals. A set center_ is what marks the
 * stick as held, so letting go and disabling both clear it.
 */
#include "engine/ui/controls/joystick.h"

#include "engine/input/input.h"
#include "engine/ui/graphics/graphic.h"

namespace muster {

REGISTER_COMPONENT(Joystick);

namespace {

/// How far the stick swings before it counts as pushed one way.
constexpr float kPushed = 0.5f;

void SetAlphaOf(const Ref<Object>& object, float alpha) {
  if (!object) return;
  for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>(true)) {
    graphic->SetAlpha(alpha);
  }
}

}  // namespace

void Joystick::Fields(FieldList& field) {
  field("base", base_)("knob", knob_)("radius", radius_)("restingAlpha", restingAlpha_);
}

Vec2 Joystick::axes() const {
  if (!active_and_enabled()) return Vec2(0);
  if (!center_) return Input::key_axes();
  const Pointer* finger = Finger();
  if (radius_ <= 0 || !finger) return Vec2(0);
  // With a radius of 72, a finger 36 units to the right of the press reads (0.5, 0), and one 144
  // to the right is cut back from (2, 0) to (1, 0).
  const Vec2 swing = (ToLocal(finger->position) - *center_) / radius_;
  const float length = Length(swing);
  return length > 1 ? swing / length : swing;
}

float Joystick::Axis(std::string_view name) const {
  if (name == "Horizontal") return axes().x;
  if (name == "Vertical") return axes().y;
  return 0;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (!active_and_enabled()) return;
  center_ = ToLocal(event.position);
  finger_ = event.pointerId;
  if (base_) {
    const float depth = base_->local_position().z;
    base_->SetPosition(object().TransformPoint({*center_, depth}));
  }
  Show(Vec2(0));
}

void Joystick::OnPointerUp(const PointerEvent&) {
  center_.reset();
  if (base_) base_->SetLocalPosition(restPosition_);
  Show(Vec2(0));
}

void Joystick::Awake() {
  if (base_) restPosition_ = base_->local_position();
}

void Joystick::OnEnable() {
  if (base_) base_->SetActive(true);
  if (knob_) knob_->SetActive(true);
  Show(Vec2(0));
}

void Joystick::OnDisable() {
  center_.reset();
  // A stick that is already pushed sideways when it is enabled again then fires its signal anew.
  lastHorizontal_ = 0;
  if (base_) {
    base_->SetLocalPosition(restPosition_);
    base_->SetActive(false);
  }
  if (knob_) knob_->SetActive(false);
}

void Joystick::Update() {
  // A release that the stick never heard of, such as one outside the window, lets it go too.
  if (center_ && (!Finger() || !Finger()->held)) OnPointerUp({});
  const Vec2 swing = axes();
  Show(swing);
  FireEvents(swing);
}

Vec2 Joystick::ToLocal(Vec2 screenPoint) const {
  return Vec2(object().InverseTransformPoint({screenPoint, object().position().z}));
}

const Pointer* Joystick::Finger() const { return Input::FindPointer(finger_); }

void Joystick::Show(Vec2 swing) {
  if (knob_) knob_->SetLocalPosition({swing * radius_, knob_->local_position().z});
  const float alpha = center_ || swing != Vec2(0) ? 1 : restingAlpha_;
  SetAlphaOf(base_, alpha);
  // SetAlphaOf reaches the base's children too, so a knob below the base is already done.
  if (knob_ && (!base_ || !knob_->IsChildOf(*base_))) SetAlphaOf(knob_, alpha);
}

void Joystick::FireEvents(Vec2 swing) {
  if (swing.y > kPushed) on_pressed_up.Fire();
  if (swing.y < -kPushed) on_pressed_down.Fire();
  // Compared with the last frame, a held swing fires once; it must come back to -0.5 or further
  // right before it can fire again.
  if (swing.x < -kPushed && lastHorizontal_ >= -kPushed) on_down_left.Fire();
  if (swing.x > kPushed && lastHorizontal_ <= kPushed) on_down_right.Fire();
  lastHorizontal_ = swing.x;
}

}  // namespace muster
