#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace muster {

/// Anything that a Ref can point at.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  /// Unique among all entities that ever existed in the process.
  uint64_t id() const { return id_; }

 protected:
  /// Makes every Ref to this entity false, ahead of its deletion.
  void Expire() { *cell_ = 0; }

 private:
  friend struct AnyRef;
  uint64_t id_;
  /// Holds `id_` while the entity lives. Cells are reused but never freed.
  uint64_t* cell_;
};

/// The untyped part of a Ref.
struct AnyRef {
  AnyRef() = default;
  explicit AnyRef(const Entity* target)
      : entity_(const_cast<Entity*>(target)),
        cell_(target ? target->cell_ : nullptr),
        id_(target ? target->id_ : 0) {}

  Entity* entity() const { return cell_ && *cell_ == id_ ? entity_ : nullptr; }
  explicit operator bool() const { return entity() != nullptr; }

 protected:
  [[noreturn]] void ThrowAbsent(const char* context) const;

 private:
  Entity* entity_ = nullptr;
  const uint64_t* cell_ = nullptr;
  uint64_t id_ = 0;
};

/// A weak handle: false once its target is destroyed, and using a false one throws. It is cheap to
/// copy, and may be declared with a forward-declared `T`. All false Refs are equal.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : AnyRef(target) {}
  Ref(T& target) : AnyRef(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : AnyRef(other) {}

  /// Null when false.
  T* get() const { return static_cast<T*>(entity()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) ThrowAbsent(__PRETTY_FUNCTION__);
    return *target;
  }

  /// False unless the target is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(entity());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.entity() == b.entity(); }
};

}  // namespace muster
