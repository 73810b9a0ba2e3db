#pragma once

#include <array>
#include <string_view>

namespace muster {

inline constexpr std::string_view kTextTablePath = "Xml/文本表";

/// The language columns of the text table, in the order in which content files list them.
inline constexpr std::array<std::string_view, 10> kTextColumns = {
    "Chiese", "Che", "Eng", "Fre", "Ger", "Ita", "Jap", "Kor", "Por", "Rus"};

}  // namespace muster
