#pragma once

#include <string>

#include "engine/scene/component.h"

namespace muster {

/// A call that data binds to a control: the name of one of a component's `Actions`, alone or as
/// `{action: Name, target: Path, argument: value}`. Without a target it goes to the nearest object,
/// from the control upward, that has the action.
struct ActionBinding {
  std::string action;
  Ref<Object> target;
  Json argument;

  /// Settles the target once the tree is whole. Throws when nothing has the action.
  void Resolve(const Component& control);
  /// `value` is the argument unless data gave one.
  void Call(const Json& value = {}) const;
};

template <>
struct FieldTraits<ActionBinding> {
  static void Read(ActionBinding& binding, const Json& data, ReadContext& context);
  static Json Write(const ActionBinding& binding) { return binding.action; }
  static void Remap(ActionBinding& binding, const RefRemapper& remap) { remap(binding.target); }
};

}  // namespace muster
