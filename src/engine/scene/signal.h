#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace muster {

/// A list of listeners, each dropped with its owner. Changes made while it fires count next time.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Ref<Component> owner, Listener listener) {
    entries_.push_back({owner, std::move(listener)});
  }
  template <class C, class Owner, class R>
  void Add(Owner* owner, R (C::*method)(Args...)) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  /// Replaces all listeners.
  template <class Owner, class L>
  void Set(Owner owner, L listener) {
    Clear();
    Add(owner, std::move(listener));
  }
  void Remove(Ref<Component> owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == owner; });
  }
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

  /// What a listener throws is logged, and the others still hear.
  void Fire(Args... args) {
    Remove(nullptr);
    for (const Entry& entry : std::vector<Entry>(entries_)) {
      if (entry.owner) Guarded(entry.owner.get(), [&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    Ref<Component> owner;
    Listener listener;
  };
  std::vector<Entry> entries_;
};

}  // namespace muster
