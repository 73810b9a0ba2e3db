/*
 * Turns a tap into the bound action and then the listeners that were present at the press.
 */
#include "engine/ui/controls/button.h"

namespace muster {

REGISTER_COMPONENT(Button);

void Button::Fields(FieldList& field) {
  Control::Fields(field);
  field("click", click_);
}

void Button::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  listenersAtPress_ = on_click;
}

void Button::OnPointerClick(const PointerEvent&) {
  // Taken before the check below, so a locked button drops its stored listeners too.
  Signal<> listeners = std::exchange(listenersAtPress_, std::nullopt).value_or(on_click);
  if (!IsOperable()) return;
  click_.Call();
  listeners.Fire();
}

}  // namespace muster
