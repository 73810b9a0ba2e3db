#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace muster {

/// What a button does while it is held down.
NAMED_ENUM(ButtonDown, ScaleAndLiget, Scale, Light, None);

/// Press feedback: grows or lights up its object while it is held, unless its button is locked.
/// A layout can list it as `ButtonLight: {}` in place of a call to ToolControler.
class ButtonLight : public Component, public PointerHandler {
 public:
  static constexpr float kPressedScale = 1.05f;
  static constexpr float kSeconds = 0.1f;

  /// The object's feedback, which is added if it has none, set to these values.
  static ButtonLight& Give(Object& object, ButtonDown kind, float pressedScale = kPressedScale,
                           float restScale = 1);

  void Fields(FieldList& field) override;
  void SetScale(float pressedScale, float restScale);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  float targetScale = kPressedScale;
  float origeScale = 1;
  ButtonDown buttonDown = ButtonDown::ScaleAndLiget;
  /// What is scaled, if not its own object.
  Ref<Object> scaled;

 private:
  bool IsLocked() const;
  void ShowHeld(bool held);

  bool held_ = false;
};

}  // namespace muster
