#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace muster {

/// A JSON tree whose objects keep their keys in order. Reading a value as the wrong type throws.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  /// An unsigned value beyond the signed range becomes a double, as it does when parsed.
  template <std::integral T>
  Json(T value) : Json() {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
      if (value > static_cast<T>(std::numeric_limits<int64_t>::max())) {
        *this = Json(static_cast<double>(value));
        return;
      }
    }
    SetInteger(static_cast<int64_t>(value));
  }
  /// Keeps a float's shortest text: 0.1f is written "0.1".
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json MakeArray(Array items = {});
  static Json MakeObject(Members members = {});
  /// Throws an Error that says where the text goes wrong.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  /// Compact text; with `asciiOnly`, other characters are written as \uXXXX.
  std::string Dump(bool asciiOnly = false) const;

  bool is_null() const { return value_.index() == 0; }
  bool is_bool() const { return std::holds_alternative<bool>(value_); }
  bool is_integer() const { return std::holds_alternative<int64_t>(value_); }
  bool is_number() const { return is_integer() || std::holds_alternative<double>(value_); }
  bool is_string() const { return std::holds_alternative<std::string>(value_); }
  bool is_array() const { return std::holds_alternative<Array>(value_); }
  bool is_object() const { return std::holds_alternative<Members>(value_); }

  bool AsBool() const;
  /// These take any whole number that fits.
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  /// A string as it is, anything else as its JSON text.
  std::string AsText() const;

  /// Null counts as empty.
  const Array& items() const;
  const Members& members() const;
  /// Null becomes an array or an object.
  Array& EditItems();
  Members& EditMembers();
  size_t size() const;

  /// Null when the key is missing or this is no object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// A missing key reads as a null value.
  const Json& operator[](std::string_view key) const;
  /// These throw when there is no such key or item.
  const Json& At(std::string_view key) const;
  const Json& At(size_t index) const;

  /// Replaces the key's value in its place, or adds it last; answers the stored value.
  Json& Set(std::string_view key, Json value);
  void Erase(std::string_view key);
  void Append(Json item);

  bool operator==(const Json& other) const;

 private:
  void SetInteger(int64_t value);
  [[noreturn]] void ThrowNot(std::string_view wanted) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> value_;
};

}  // namespace muster
