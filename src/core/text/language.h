#pragma once

#include <optional>
#include <string_view>

#include "engine/base/named_enum.h"

namespace muster {

// clang-format off
/// The numbers are stored in the profile.
NAMED_ENUM(SystemLanguage, Chinese = 6, English = 10, French = 14, German = 15, Italian = 21,
           Japanese = 22, Korean = 23, Portuguese = 28, Russian = 30, Spanish = 34,
           ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42);
// clang-format on

/// In either script.
constexpr bool IsChineseLanguage(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

/// Whether the language runs words together, so that a number and its unit, or a name and a note
/// after it, need no space between them.
constexpr bool WritesWithoutSpaces(SystemLanguage language) {
  return IsChineseLanguage(language) || language == SystemLanguage::Japanese;
}

/// From a code such as "en", "pt_BR" or "zh_TW".
SystemLanguage LanguageOfLocale(std::string_view locale);
SystemLanguage DeviceLanguage();
/// The language of a button of the settings window.
std::optional<SystemLanguage> LanguageOfMenuIndex(int index);
/// A language without a column of its own reads the English one.
std::string_view TextColumnOf(SystemLanguage language);
/// How the texts of the language are written, as a BCP 47 tag: "ja", "zh-Hant", "zh-Hans" ...
std::string_view WritingTagOf(SystemLanguage language);

}  // namespace muster
