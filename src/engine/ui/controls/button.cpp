#include "engine/ui/controls/button.h"

namespace muster {

REGISTER_COMPONENT(Button);

void Button::Fields(FieldList& field) {
  Control::Fields(field);
  field("click", click_);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsOperable()) return;
  click_.Call();
  on_click.Fire();
}

}  // namespace muster
