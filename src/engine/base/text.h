#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace muster {

/// Keeps empty items: "a;" gives "a" and "".
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& items, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// These take the whole text, apart from surrounding white space, or answer nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// The whole number that the text begins with, digits only after an optional minus: "12a" gives
/// 12; 0 where it begins with none or the number is out of range. Object names that carry an id
/// are read so.
int LeadingInt(std::string_view text);

/// The shortest text that reads back as the same number: 0.1f gives "0.1", 2.0f gives "2".
std::string ToText(float value);
std::string ToText(double value);

/// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace muster
