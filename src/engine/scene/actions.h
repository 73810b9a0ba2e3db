#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/fields.h"

namespace muster {

class Component;
class Object;

/// The operations of a component that data may call by name: animation events and button bindings.
///
///   void Boss::Actions(ActionList& action) {
///     action("SphereHit", &Boss::SphereHit)("StartMove", &Boss::StartMove);
///   }
///
/// An operation takes nothing, or one argument of any field type; without one in the data, it
/// gets the type's default.
class ActionList {
 public:
  /// Calls the operation `wanted` with `argument`; with no argument, only looks for it.
  ActionList(Component& target, std::string_view wanted, const Json* argument)
      : target_(target), wanted_(wanted), argument_(argument) {}

  template <class C, class R>
  ActionList& operator()(std::string_view name, R (C::*method)()) {
    if (Matches(name)) (static_cast<C&>(target_).*method)();
    return *this;
  }
  template <class C, class R, class A>
  ActionList& operator()(std::string_view name, R (C::*method)(A)) {
    if (Matches(name)) (static_cast<C&>(target_).*method)(Argument<std::decay_t<A>>());
    return *this;
  }
  template <std::invocable F>
  ActionList& operator()(std::string_view name, F&& call) {
    if (Matches(name)) call();
    return *this;
  }

  bool found() const { return found_; }

 private:
  bool Matches(std::string_view name);
  template <class A>
  A Argument() const {
    return argument_->is_null() ? A{} : FromJson<A>(*argument_);
  }

  Component& target_;
  std::string_view wanted_;
  const Json* argument_;
  bool found_ = false;
};

bool HasAction(Component& component, std::string_view name);
bool HasAction(const Object& object, std::string_view name);
/// Calls the operation on each component that has it, enabled or not; answers whether any had.
/// What an operation throws is logged.
bool SendAction(const Object& object, std::string_view name, const Json& argument = {});
bool SendAction(Component& component, std::string_view name, const Json& argument = {});

}  // namespace muster
