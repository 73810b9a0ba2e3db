/*
 * Keeps an on/off state that a tap or SetOn changes: exclusive siblings go off first, then the
 * objects are shown or hidden, then the binding and the signal are told.
 */
#include "engine/ui/controls/toggle.h"

namespace muster {

REGISTER_COMPONENT(Toggle);

void Toggle::Fields(FieldList& field) {
  Control::Fields(field);
  field("on", on_)("exclusive", exclusive_)("whenOn", whenOn_)("whenOff", whenOff_);
  field("change", change_);
}

void Toggle::SetOn(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  // The others report off before this one reports on. Their SetOn(false) does not enter this
  // branch, so switching them off does not spread further.
  if (on_ && exclusive_) SwitchOthersOff(notify);
  ShowValue();
  if (!notify) return;
  change_.Call(on_);
  on_change.Fire(on_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsOperable()) return;
  // A tab that is on stays on: another one takes its place.
  if (exclusive_ && on_) return;
  SetOn(!on_);
}

void Toggle::ShowValue() {
  if (whenOn_) whenOn_->SetActive(on_);
  if (whenOff_) whenOff_->SetActive(!on_);
}

void Toggle::SwitchOthersOff(bool notify) {
  const Ref<Object> parent = object().parent();
  if (!parent) return;
  for (const Ref<Object>& sibling : parent->children()) {
    for (const Ref<Toggle>& other : sibling->GetComponents<Toggle>()) {
      if (other.get() != this && other->exclusive_ && other->on_) other->SetOn(false, notify);
    }
  }
}

}  // namespace muster
