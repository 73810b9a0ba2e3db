#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/named_enum.h"
#include "engine/data/json.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

// A record lists its fields once, and that list serves saves, tables, templates and copies:
//
//   struct Reward {
//     int kind = 0;
//     int64_t amount = 0;
//     void Fields(FieldList& field) { field("kind", kind)("amount", amount); }
//   };
//
// A field is a number, bool, string, enumeration, Vec2/3/4, Color, Json, record, Ref or Asset, or
// a vector, array, set, optional or map (keyed by int, enumeration or string) of those. For
// another type, specialise FieldTraits.
namespace muster {

class FieldList;
class Entity;
struct AnyRef;

/// What a read needs to know beyond the data.
struct ReadContext {
  /// Whether a key that no field takes is an error. Content is strict; saves are not.
  bool strict = false;
  /// Set while objects are being built: fills a Ref once the whole tree exists.
  std::function<void(const std::string& path, std::function<void(Entity&)> assign)> resolveLater;
};

/// Points a copied Ref at the copy of its target, if the target was copied too.
using RefRemapper = std::function<void(AnyRef&)>;

/// Specialisations give `Read(T&, const Json&, ReadContext&)` and `Json Write(const T&)`, and
/// `Remap(T&, const RefRemapper&)` if the type can hold a Ref.
template <class T>
struct FieldTraits;

template <class T>
concept Record = requires(T& record, FieldList& field) { record.Fields(field); };

template <class T>
void RemapRefs(T& value, const RefRemapper& remap) {
  if constexpr (requires { FieldTraits<T>::Remap(value, remap); }) {
    FieldTraits<T>::Remap(value, remap);
  }
}

/// The fields of one record or component.
class FieldList {
 public:
  FieldList();
  ~FieldList();

  /// `name` must outlive the list: use a literal.
  template <class T>
  FieldList& operator()(const char* name, T& value) {
    return Add(name, &value, kOperations<T>);
  }

  /// A missing key keeps the field's value. An error names the field.
  void Read(const Json& data, ReadContext& context) const;
  Json Write() const;
  /// `source` must list the fields of the same class.
  void CopyFrom(const FieldList& source) const;
  void Remap(const RefRemapper& remap) const;

 private:
  struct Operations {
    void (*read)(void*, const Json&, ReadContext&);
    Json (*write)(const void*);
    void (*copy)(void*, const void*);
    void (*remap)(void*, const RefRemapper&);
  };
  struct Binding {
    std::string_view name;
    void* value;
    const Operations* operations;
  };

  template <class T>
  static constexpr Operations kOperations{
      [](void* v, const Json& data, ReadContext& c) {
        FieldTraits<T>::Read(*static_cast<T*>(v), data, c);
      },
      [](const void* v) -> Json { return FieldTraits<T>::Write(*static_cast<const T*>(v)); },
      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      [](void* v, const RefRemapper& remap) { RemapRefs(*static_cast<T*>(v), remap); }};

  FieldList& Add(const char* name, void* value, const Operations& operations);

  std::vector<Binding> bindings_;
};

template <class T>
Json ToJson(const T& value) {
  return FieldTraits<T>::Write(value);
}

/// Throws an Error that names the field on a wrong type, and if `strict` on an unknown key.
template <class T>
void ReadJson(const Json& data, T& value, bool strict = false) {
  ReadContext context;
  context.strict = strict;
  FieldTraits<T>::Read(value, data, context);
}

template <class T>
T FromJson(const Json& data, bool strict = false) {
  T value{};
  ReadJson(data, value, strict);
  return value;
}

}  // namespace muster

#include "engine/data/field_traits.h"  // IWYU pragma: export
