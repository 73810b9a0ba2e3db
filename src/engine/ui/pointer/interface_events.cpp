/*
 * Tells registered components about the interface once per Layout phase: a Layout event first,
 * then what each pointer did, then a Repaint. Components join the list when attached, and refs
 * that have gone empty are dropped before the first event, so the list only grows while events go
 * out.
 */
#include "engine/ui/pointer/interface_events.h"

#include "engine/input/input.h"

namespace muster {

void InterfaceEventHandler::OnAttached() { InterfaceEvents::Instance().Add(*this); }

void InterfaceEvents::Add(InterfaceEventHandler& handler) { handlers_.emplace_back(&handler); }

void InterfaceEvents::Step(Phase phase) {
  if (phase != Phase::Layout) return;
  std::erase_if(handlers_, [](const Ref<Component>& handler) { return !handler; });
  const Vec2 primary = Input::pointer();
  Tell({.type = InterfaceEventType::Layout, .position = primary});
  for (const Pointer& pointer : Input::pointers()) {
    const InterfaceEvent event{.position = pointer.position, .pointerId = pointer.id};
    if (pointer.pressed) {
      Tell({InterfaceEventType::Press, event.position, event.pointerId});
    } else if (pointer.held && pointer.delta != Vec2(0)) {
      Tell({InterfaceEventType::Drag, event.position, event.pointerId});
    }
    if (pointer.released) Tell({InterfaceEventType::Release, event.position, event.pointerId});
  }
  Tell({.type = InterfaceEventType::Repaint, .position = primary});
}

void InterfaceEvents::Tell(const InterfaceEvent& event) {
  // A handler made by another one's event hears from the next event on.
  const size_t count = handlers_.size();
  for (size_t i = 0; i < count; ++i) {
    // The copy is needed because a handler may attach another one, and the growing vector then
    // moves its elements while this one is still in its call.
    const Ref<Component> handler = handlers_[i];
    if (!handler || !handler->active_and_enabled()) continue;
    Guarded(handler.get(),
            [&] { static_cast<InterfaceEventHandler&>(*handler).OnInterfaceEvent(event); });
  }
}

}  // namespace muster
