/*
 * Maps device locales and settings buttons to languages, and languages to their text column and
 * writing tag. The lookups scan one table of facts from the top, so the order of its rows matters.
 */
#include "core/text/language.h"

#include "engine/platform/device.h"

namespace muster {
namespace {

using enum SystemLanguage;

struct LanguageFacts {
  SystemLanguage language;
  std::string_view localePrefix;
  std::string_view column;
  std::string_view writingTag;
};

/// The first match counts.
constexpr LanguageFacts kLanguages[] = {
    {ChineseTraditional, "zh_TW", "Che", "zh-Hant"},
    {ChineseTraditional, "zh_HK", "Che", "zh-Hant"},
    {ChineseSimplified, "zh_", "Chiese", "zh-Hans"},
    {Chinese, "zh", "Chiese", "zh-Hans"},
    {English, "en", "Eng", "en"},
    {French, "fr", "Fre", "fr"},
    {German, "de", "Ger", "de"},
    {Italian, "it", "Ita", "it"},
    {Japanese, "ja", "Jap", "ja"},
    {Korean, "ko", "Kor", "ko"},
    {Portuguese, "pt", "Por", "pt"},
    {Russian, "ru", "Rus", "ru"},
    {Spanish, "es", "Eng", "es"},
};

// The position is the button's index, so reordering this list changes what the buttons choose.
constexpr SystemLanguage kMenuOrder[] = {
    ChineseTraditional, English, Korean, Japanese, Chinese, Russian, Italian, German, French,
    Portuguese,         Spanish};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  for (const LanguageFacts& facts : kLanguages) {
    // Longer prefixes must stand first: "zh_TW" would also match "zh_" and "zh". So "zh_CN" gives
    // ChineseSimplified, while a bare "zh" gives Chinese.
    if (locale.starts_with(facts.localePrefix)) return facts.language;
  }
  return Unknown;
}

SystemLanguage DeviceLanguage() { return LanguageOfLocale(DeviceInfo::Current().language); }

std::optional<SystemLanguage> LanguageOfMenuIndex(int index) {
  // With 11 entries the valid indices are 0 to 10.
  if (index < 0 || index >= std::ssize(kMenuOrder)) return std::nullopt;
  return kMenuOrder[index];
}

std::string_view TextColumnOf(SystemLanguage language) {
  for (const LanguageFacts& facts : kLanguages) {
    if (facts.language == language) return facts.column;
  }
  // Reached by Unknown, which has no row in the table.
  return "Eng";
}

std::string_view WritingTagOf(SystemLanguage language) {
  for (const LanguageFacts& facts : kLanguages) {
    if (facts.language == language) return facts.writingTag;
  }
  return "en";
}

}  // namespace muster
