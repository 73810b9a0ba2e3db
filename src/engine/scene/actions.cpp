/*
 * Finds or runs a component's operation by name. The component's Actions offers its operations to
 * a list, which compares each name with the wanted one as it comes.
 */
#include "engine/scene/actions.h"

#include "engine/scene/component.h"

namespace muster {

bool ActionList::Matches(std::string_view name) {
  // Only the first match counts. It is noted before the call, so an operation that throws still
  // counts as found; without an argument nothing is called.
  if (found_ || name != wanted_) return false;
  found_ = true;
  return argument_ != nullptr;
}

bool HasAction(Component& component, std::string_view name) {
  ActionList list(component, name, nullptr);
  component.Actions(list);
  return list.found();
}

bool HasAction(const Object& object, std::string_view name) {
  return std::any_of(object.raw_components().begin(), object.raw_components().end(),
                     [&](Component* component) { return HasAction(*component, name); });
}

bool SendAction(Component& component, std::string_view name, const Json& argument) {
  ActionList list(component, name, &argument);
  Guarded(&component, [&] { component.Actions(list); });
  return list.found();
}

bool SendAction(const Object& object, std::string_view name, const Json& argument) {
  bool any = false;
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    // SendAction stands before the || so that it runs even when an earlier component has answered.
    if (component) any = SendAction(*component, name, argument) || any;
  }
  return any;
}

}  // namespace muster
