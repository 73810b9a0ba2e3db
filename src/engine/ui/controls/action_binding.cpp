/*
 * Reads a control's binding from data, settles which object receives it, and sends the action.
 * Resolve must run before Call, which does nothing without a target.
 */
#include "engine/ui/controls/action_binding.h"

namespace muster {

void FieldTraits<ActionBinding>::Read(ActionBinding& binding, const Json& data,
                                      ReadContext& context) {
  binding = {};
  // Null leaves the binding empty, which Resolve and Call both pass over.
  if (data.is_null()) return;
  if (data.is_string()) {
    binding.action = data.AsString();
    return;
  }
  for (const auto& [key, value] : data.members()) {
    if (key == "action") {
      binding.action = value.AsString();
    } else if (key == "target") {
      FieldTraits<Ref<Object>>::Read(binding.target, value, context);
    } else if (key == "argument") {
      binding.argument = value;
    } else {
      throw Error("a binding has no \"{}\"", key);
    }
  }
  if (binding.action.empty()) throw Error("a binding needs an action");
}

void ActionBinding::Resolve(const Component& control) {
  if (action.empty()) return;
  // A target named in data must have the action itself; no search upward follows.
  if (target) {
    if (!HasAction(*target, action)) {
      throw Error("{} has no action \"{}\"", target->path(), action);
    }
    return;
  }
  // The search begins at the control's own object, so an action there wins over one further up.
  for (Ref<Object> holder = control.object(); holder; holder = holder->parent()) {
    if (HasAction(*holder, action)) {
      target = holder;
      return;
    }
  }
  throw Error("nothing at or above {} has the action \"{}\"", control.object().path(), action);
}

void ActionBinding::Call(const Json& value) const {
  if (action.empty() || !target) return;
  // With argument 3 in data, a control that passes 0.7 still sends 3. A null argument counts as
  // none.
  SendAction(*target, action, argument.is_null() ? value : argument);
}

}  // namespace muster
