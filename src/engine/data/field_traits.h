#pragma once

// How each standard kind of field is read and written. Include "engine/data/fields.h" instead.
#include <limits>
#include <utility>

#include "engine/data/fields.h"

namespace muster {

/// Declares the traits of a type whose `Read` and `Write` are defined in a source file.
#define DECLARE_FIELD_TRAITS(Type)                                         \
  template <>                                                              \
  struct FieldTraits<Type> {                                               \
    static void Read(Type& value, const Json& data, ReadContext& context); \
    static Json Write(const Type& value);                                  \
  }

DECLARE_FIELD_TRAITS(bool);
DECLARE_FIELD_TRAITS(int);
DECLARE_FIELD_TRAITS(int64_t);
DECLARE_FIELD_TRAITS(float);
DECLARE_FIELD_TRAITS(double);
/// Null reads as empty, and a number as its text.
DECLARE_FIELD_TRAITS(std::string);
DECLARE_FIELD_TRAITS(Json);
/// A vector is a list of numbers, or one number for all of them.
DECLARE_FIELD_TRAITS(Vec2);
DECLARE_FIELD_TRAITS(Vec3);
DECLARE_FIELD_TRAITS(Vec4);
/// "#rrggbb", "#rrggbbaa" or a list of three or four channels.
DECLARE_FIELD_TRAITS(Color);

namespace detail {
int ReadEnum(const Json& data, const std::vector<EnumEntry>& entries);
int64_t ReadIntegerKey(const std::string& key);
/// Call inside a catch block: rethrows with the item's place in front of the message.
[[noreturn]] void RethrowAt(std::string_view place);
[[noreturn]] void RethrowAt(size_t index);

template <class List>
struct ListTraits {
  using Item = typename List::value_type;
  static void ReadItems(List& list, const Json& data, ReadContext& context) {
    for (size_t i = 0; i < list.size(); ++i) {
      try {
        if constexpr (std::is_same_v<Item, bool>) {
          bool item = false;  // std::vector<bool> gives no reference to read into
          FieldTraits<bool>::Read(item, data.At(i), context);
          list[i] = item;
        } else {
          FieldTraits<Item>::Read(list[i], data.At(i), context);
        }
      } catch (const Error&) {
        RethrowAt(i);
      }
    }
  }
  static Json Write(const List& list) {
    Json data = Json::MakeArray();
    for (const auto& item : list) data.Append(FieldTraits<Item>::Write(item));
    return data;
  }
  static void Remap(List& list, const RefRemapper& remap)
    requires requires(Item& item) { FieldTraits<Item>::Remap(item, remap); }
  {
    for (Item& item : list) RemapRefs(item, remap);
  }
};
}  // namespace detail

/// Whole numbers of other widths; a value outside the type's range is an error, not a wrap.
template <std::integral T>
  requires(!std::is_same_v<T, bool>)
struct FieldTraits<T> {
  static void Read(T& value, const Json& data, ReadContext&) {
    const int64_t whole = data.AsInt64();
    if (!std::in_range<T>(whole)) {
      throw Error("expected a whole number from {} to {}, found {}", std::numeric_limits<T>::min(),
                  std::numeric_limits<T>::max(), whole);
    }
    value = static_cast<T>(whole);
  }
  static Json Write(const T& value) { return value; }
};

/// Written as a number; read from a number or, if declared with NAMED_ENUM, a name.
template <class E>
  requires std::is_enum_v<E>
struct FieldTraits<E> {
  static void Read(E& value, const Json& data, ReadContext&) {
    if constexpr (NamedEnum<E>) {
      value = static_cast<E>(detail::ReadEnum(data, EnumEntries(value)));
    } else {
      value = static_cast<E>(data.AsInt());
    }
  }
  static Json Write(E value) { return static_cast<int>(value); }
};

template <Record T>
struct FieldTraits<T> {
  static void Read(T& record, const Json& data, ReadContext& context) {
    FieldList fields;
    record.Fields(fields);
    fields.Read(data, context);
  }
  static Json Write(const T& record) {
    FieldList fields;
    const_cast<T&>(record).Fields(fields);
    return fields.Write();
  }
  static void Remap(T& record, const RefRemapper& remap) {
    FieldList fields;
    record.Fields(fields);
    fields.Remap(remap);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> : detail::ListTraits<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& data, ReadContext& context) {
    list.clear();
    list.resize(data.items().size());
    FieldTraits::ReadItems(list, data, context);
  }
};

template <class T, size_t N>
struct FieldTraits<std::array<T, N>> : detail::ListTraits<std::array<T, N>> {
  static void Read(std::array<T, N>& list, const Json& data, ReadContext& context) {
    if (data.items().size() != N) throw Error("expected a list of {}", N);
    FieldTraits::ReadItems(list, data, context);
  }
};

template <class T>
struct FieldTraits<std::set<T>> {
  static void Read(std::set<T>& set, const Json& data, ReadContext& context) {
    std::vector<T> items;
    FieldTraits<std::vector<T>>::Read(items, data, context);
    set = {items.begin(), items.end()};
  }
  static Json Write(const std::set<T>& set) {
    return ToJson(std::vector<T>(set.begin(), set.end()));
  }
};

template <class T>
struct FieldTraits<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& data, ReadContext& context) {
    value.reset();
    if (!data.is_null()) FieldTraits<T>::Read(value.emplace(T{}), data, context);
  }
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Remap(std::optional<T>& value, const RefRemapper& remap) {
    if (value) RemapRefs(*value, remap);
  }
};

template <class K, class V, class Less>
struct FieldTraits<std::map<K, V, Less>> {
  using Map = std::map<K, V, Less>;
  static void Read(Map& map, const Json& data, ReadContext& context) {
    map.clear();
    for (const auto& [key, item] : data.members()) {
      try {
        FieldTraits<V>::Read(map[ReadKey(key)], item, context);
      } catch (const Error&) {
        detail::RethrowAt(key);
      }
    }
  }
  static Json Write(const Map& map) {
    Json data = Json::MakeObject();
    for (const auto& [key, item] : map) {
      data.EditMembers().emplace_back(ToJson(key).AsText(), ToJson(item));
    }
    return data;
  }
  static void Remap(Map& map, const RefRemapper& remap) {
    for (auto& entry : map) RemapRefs(entry.second, remap);
  }

 private:
  static K ReadKey(const std::string& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      return key;
    } else {
      if constexpr (NamedEnum<K>) {
        if (auto named = ParseEnum<K>(key)) return *named;
      }
      return FromJson<K>(detail::ReadIntegerKey(key));
    }
  }
};

}  // namespace muster
