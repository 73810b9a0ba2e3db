#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/component.h"

namespace muster {

/// A value of an object or a component that clips and tweens can drive.
/// Whatever its type, it travels as a Vec4.
struct PropertyType {
  enum class Kind { Flag, Number, Vector2, Vector3, Vector4, Color, Rotation };

  std::string name;
  std::string className;
  Kind kind = Kind::Number;
  bool (*belongsTo)(Entity&) = nullptr;
  std::function<Vec4(Entity&)> get;
  std::function<void(Entity&, Vec4)> set;
};

/// A property of one object, or one part of it.
class Property {
 public:
  /// `name` is a registered name, taken from the object itself or else its
  /// first component that has it ("scale", "fill"), perhaps with a class before
  /// it ("Text.color") or a part after it
  /// ("size.y"). "x", "y" and "z" are the parts of "position"; "alpha" falls
  /// back to "color.a". Throws when the object has no such property.
  Property(Object& object, std::string_view name);

  /// False once its holder is destroyed.
  explicit operator bool() const { return static_cast<bool>(holder_); }
  bool operator==(const Property&) const = default;
  Ref<Entity> holder() const { return holder_; }
  PropertyType::Kind kind() const;

  Vec4 Get() const;
  void Set(Vec4 value) const;

 private:
  static constexpr int kWhole = -1;

  bool Bind(Object& object, std::string_view name);

  Ref<Entity> holder_;
  const PropertyType* type_ = nullptr;
  int part_ = kWhole;
};

inline Vec4 Pack(float value) { return Vec4(value); }
inline Vec4 Pack(bool value) { return Vec4(value ? 1 : 0); }
inline Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
inline Vec4 Pack(Vec3 value) { return {value, 0}; }
inline Vec4 Pack(Vec4 value) { return value; }
inline Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
inline Vec4 Pack(Quat value) { return {value.x, value.y, value.z, value.w}; }

template <class T>
T Unpack(Vec4 value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value.x >= 0.5f;
  } else if constexpr (std::is_same_v<T, float>) {
    return value.x;
  } else if constexpr (std::is_same_v<T, Color>) {
    return {value.x, value.y, value.z, value.w};
  } else if constexpr (std::is_same_v<T, Quat>) {
    return {value.w, value.x, value.y, value.z};
  } else {
    return T(value);
  }
}

/// Goes beyond either end for a `share` outside 0 to 1. Rotations take the
/// short way round.
Vec4 BlendValues(PropertyType::Kind kind, Vec4 from, Vec4 to, float share);

namespace detail {
bool AddPropertyType(PropertyType type, const std::type_info& holder);

template <class T>
constexpr PropertyType::Kind KindOf() {
  using enum PropertyType::Kind;
  if (std::is_same_v<T, bool>) return Flag;
  if (std::is_same_v<T, Vec2>) return Vector2;
  if (std::is_same_v<T, Vec3>) return Vector3;
  if (std::is_same_v<T, Vec4>) return Vector4;
  if (std::is_same_v<T, muster::Color>) return Color;
  return std::is_same_v<T, Quat> ? Rotation : Number;
}
}  // namespace detail

/// `get(holder)` gives a bool, float, Vec2, Vec3, Vec4, Color or Quat and
/// `set(holder, value)` takes it; each is a member function or a lambda.
template <class Holder, class Getter, class Setter>
bool RegisterProperty(std::string_view name, const Getter& get, const Setter& set) {
  using Value = std::decay_t<std::invoke_result_t<Getter, Holder&>>;
  return detail::AddPropertyType(
      {.name = std::string(name),
       .kind = detail::KindOf<Value>(),
       .belongsTo = [](Entity& entity) { return dynamic_cast<Holder*>(&entity) != nullptr; },
       .get =
           [get](Entity& entity) { return Pack(std::invoke(get, static_cast<Holder&>(entity))); },
       .set =
           [set](Entity& entity, Vec4 value) {
             std::invoke(set, static_cast<Holder&>(entity), Unpack<Value>(value));
           }},
      typeid(Holder));
}

/// Lets clips and tweens drive a value of a component class and its subclasses:
/// `REGISTER_PROPERTY(Image, "fill", &Image::fill, &Image::SetFill);` in the
/// class's source.
#define REGISTER_PROPERTY(Class, ...)                                          \
  [[maybe_unused]] static const bool MUSTER_UNIQUE_NAME(kProperty, __LINE__) = \
      ::muster::RegisterProperty<Class>(__VA_ARGS__)

}  // namespace muster
