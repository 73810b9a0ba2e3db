/*
 * Hands each pointer event first to its data binding and then to its signal, and drops it while
 * the component is not active and enabled.
 */
#include "engine/ui/controls/pointer_events.h"

namespace muster {

REGISTER_COMPONENT(PointerEvents);

void PointerEvents::Fields(FieldList& field) {
  field("down", down_)("up", up_)("click", click_)("enter", enter_)("exit", exit_);
}

void PointerEvents::Validate() {
  for (ActionBinding* binding : {&down_, &up_, &click_, &enter_, &exit_}) binding->Resolve(*this);
}

void PointerEvents::Tell(const ActionBinding& binding, Signal<>& signal) {
  if (!active_and_enabled()) return;
  binding.Call();
  signal.Fire();
}

}  // namespace muster
