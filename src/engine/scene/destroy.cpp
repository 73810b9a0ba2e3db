/*
 * Turns requests to destroy into calls on Lifecycle. Without a delay the target is only marked and
 * waits in the doomed list, while the immediate forms end it before they return.
 */
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/time/scheduler.h"

namespace muster {
namespace {

/// Destroys later in game time; the world, not the target, owns the delay.
template <class T>
void DestroyLater(Ref<T> target, float delay) {
  // The lambda keeps a Ref, so a target that ends before the delay is over tests false in Destroy
  // and nothing more happens.
  Scheduler::Instance().Delay(
      nullptr, [target] { Destroy(target); }, {}, delay, 0);
}

}  // namespace

void Destroy(Ref<Object> object, float delay) {
  if (!object || object->awaiting_destruction()) return;
  if (delay > 0) {
    DestroyLater(object, delay);
  } else {
    Lifecycle::MarkDoomed(*object);
  }
}

void Destroy(Ref<Component> component, float delay) {
  if (!component || Lifecycle::IsDoomed(*component)) return;
  if (delay > 0) {
    DestroyLater(component, delay);
  } else {
    Lifecycle::MarkDoomed(*component);
  }
}

void DestroyImmediate(Ref<Object> object) {
  if (object) Lifecycle::DestroyNow(*object);
}

void DestroyImmediate(Ref<Component> component) {
  if (component) Lifecycle::DestroyNow(*component);
}

void DestroyChildren(const Object& parent) {
  for (const Ref<Object>& child : parent.children()) Destroy(child);
}

}  // namespace muster
