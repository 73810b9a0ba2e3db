/*
 * Tracks whether a control is pressed and may be operated, and shows both as a tint on its
 * graphic. Changes of state end in ShowState, which works the tint out afresh.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace muster {

void Control::Fields(FieldList& field) {
  field("interactable", interactable_)("pressedTint", pressedTint_)("lockedTint", lockedTint_);
}

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
  ShowState();
}

bool Control::IsOperable() const {
  if (!interactable_ || !active_and_enabled()) return false;
  for (Ref<Object> holder = object(); holder; holder = holder->parent()) {
    // Groups on the control's own object count as well as those above it; a disabled group locks
    // nothing.
    for (const Ref<CanvasGroup>& group : holder->GetComponents<CanvasGroup>()) {
      if (group->enabled() && !group->interactable()) return false;
    }
  }
  return true;
}

void Control::OnPointerDown(const PointerEvent&) {
  if (!IsOperable()) return;
  pressed_ = true;
  ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
  // Not subject to IsOperable, so a control locked during a press is still let go.
  pressed_ = false;
  ShowState();
}

void Control::OnEnable() {
  // A release may have been missed while the control was disabled.
  pressed_ = false;
  ShowState();
}

void Control::ShowState() {
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  if (!graphic) return;
  // Locked wins over pressed.
  graphic->SetTint(!IsOperable() ? lockedTint_ : pressed_ ? pressedTint_ : kWhite);
}

}  // namespace muster
