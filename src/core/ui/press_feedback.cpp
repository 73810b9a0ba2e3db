/*
 * Turns pointer presses into a held look. A press on an unlocked button reaches ShowHeld, which
 * lights the image, scales the target or does both, as `buttonDown` says; the release calls it
 * again to go back. The held_ flag links the two.
 */
#include "core/ui/press_feedback.h"

#include "engine/animation/tween/tweens.h"
#include "engine/render/material.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace muster {

REGISTER_COMPONENT(ButtonLight);

namespace {

/// The UI effects shader's parameters that light a picture up, and by how much.
constexpr std::string_view kHighlight = "_highlight";
constexpr std::string_view kHighlightPower = "_highlightpower";
constexpr float kPressedHighlight = 0.3f;

}  // namespace

ButtonLight& ButtonLight::Give(Object& object, ButtonDown kind, float pressedScale,
                               float restScale) {
  // Feedback already on the object is set anew, so a repeated call replaces the earlier kind and
  // scales.
  Ref<ButtonLight> feedback = object.GetComponent<ButtonLight>();
  if (!feedback) feedback = object.AddComponent<ButtonLight>();
  feedback->buttonDown = kind;
  feedback->SetScale(pressedScale, restScale);
  return *feedback;
}

void ButtonLight::Fields(FieldList& field) {
  field("targetScale", targetScale)("origeScale", origeScale)("buttonDown", buttonDown);
  field("scaled", scaled);
}

void ButtonLight::SetScale(float pressedScale, float restScale) {
  targetScale = pressedScale;
  origeScale = restScale;
}

void ButtonLight::OnPointerDown(const PointerEvent&) {
  // A locked button keeps catching touches, so that it answers again once it is unlocked.
  if (IsLocked()) return;
  ShowHeld(true);
}

void ButtonLight::OnPointerUp(const PointerEvent&) {
  // The lock is not asked here: a button locked while held must still return to rest. A refused
  // press left held_ false, so its release changes nothing.
  if (!held_) return;
  ShowHeld(false);
}

bool ButtonLight::IsLocked() const {
  const Ref<Button> button = GetComponent<Button>();
  return button && !button->interactable();
}

void ButtonLight::ShowHeld(bool held) {
  held_ = held;
  const bool lights = buttonDown == ButtonDown::Light || buttonDown == ButtonDown::ScaleAndLiget;
  const bool scales = buttonDown == ButtonDown::Scale || buttonDown == ButtonDown::ScaleAndLiget;
  if (lights) {
    if (const Ref<Image> image = GetComponent<Image>()) {
      Material& material = image->OwnMaterial();
      material.SetFloat(kHighlight, held ? 1.0f : 0.0f);
      if (held) material.SetFloat(kHighlightPower, kPressedHighlight);
    }
  }
  if (scales) {
    const Ref<Object> target = scaled ? scaled : Ref<Object>(&object());
    // With the default values a press goes to 1.05 and the release back to 1, each in 0.1 seconds.
    TweenScale(target, held ? targetScale : origeScale, kSeconds).SetUnscaled();
  }
}

}  // namespace muster
