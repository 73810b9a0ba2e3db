#pragma once

#include "engine/scene/component.h"

namespace muster {

/// A component of which there is one: `class Hud : public Singleton<Hud>`, or with a base class,
/// `Singleton<Shop, UIBase>`. The one created last is the instance, from just before its Awake
/// until it is destroyed.
template <class T, class Base = Component>
class Singleton : public Base {
 public:
  using Base::Base;

  /// Throws when there is none.
  static T& Instance() { return *Find(); }
  /// False when there is none.
  static Ref<T> Find() { return instance_; }

 private:
  void BeforeAwake() override { instance_ = static_cast<T*>(this); }

  static inline Ref<T> instance_;
};

}  // namespace muster
