#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace muster {

struct EnumEntry {
  std::string name;
  int value;
};

std::vector<EnumEntry> ParseEnumerators(std::string_view list);

/// Declares an `enum class` whose names are known at run time, to data files and to `NameOf`.
/// Use it at namespace scope, with plain decimal values: `NAMED_ENUM(Side, Left = 1, Right);`
#define NAMED_ENUM(Name, ...)                                                         \
  enum class Name : int { __VA_ARGS__ };                                              \
  [[maybe_unused]] inline const std::vector<::muster::EnumEntry>& EnumEntries(Name) { \
    static const auto entries = ::muster::ParseEnumerators(#__VA_ARGS__);             \
    return entries;                                                                   \
  }                                                                                   \
  static_assert(true)

template <class E>
concept NamedEnum = requires(E value) { EnumEntries(value); };

/// A value without a name gives its number.
template <NamedEnum E>
std::string NameOf(E value) {
  for (const EnumEntry& entry : EnumEntries(value)) {
    if (entry.value == static_cast<int>(value)) return entry.name;
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumEntry& entry : EnumEntries(E{})) {
    if (entry.name == name) return static_cast<E>(entry.value);
  }
  return std::nullopt;
}

template <NamedEnum E>
std::vector<E> AllOf() {
  std::vector<E> values;
  for (const EnumEntry& entry : EnumEntries(E{})) values.push_back(static_cast<E>(entry.value));
  return values;
}

template <class E>
  requires std::is_enum_v<E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

}  // namespace muster
