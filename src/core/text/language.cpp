#include "core/text/language.h"

#include "engine/platform/device.h"

namespace muster {
namespace {

using enum SystemLanguage;

struct LanguageFacts {
  SystemLanguage language;
  std::string_view localePrefix;
  std::string_view column;
};

/// The first match counts.
constexpr LanguageFacts kLanguages[] = {
    {ChineseTraditional, "zh_TW", "Che"},
    {ChineseTraditional, "zh_HK", "Che"},
    {ChineseSimplified, "zh_", "Chiese"},
    {Chinese, "zh", "Chiese"},
    {English, "en", "Eng"},
    {French, "fr", "Fre"},
    {German, "de", "Ger"},
    {Italian, "it", "Ita"},
    {Japanese, "ja", "Jap"},
    {Korean, "ko", "Kor"},
    {Portuguese, "pt", "Por"},
    {Russian, "ru", "Rus"},
    {Spanish, "es", "Eng"},
};

constexpr SystemLanguage kMenuOrder[] = {
    ChineseTraditional, English, Korean, Japanese, Chinese, Russian, Italian, German, French,
    Portuguese,         Spanish};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  for (const LanguageFacts& facts : kLanguages) {
    if (locale.starts_with(facts.localePrefix)) return facts.language;
  }
  return Unknown;
}

SystemLanguage DeviceLanguage() { return LanguageOfLocale(DeviceInfo::Current().language); }

std::optional<SystemLanguage> LanguageOfMenuIndex(int index) {
  if (index < 0 || index >= std::ssize(kMenuOrder)) return std::nullopt;
  return kMenuOrder[index];
}

std::string_view TextColumnOf(SystemLanguage language) {
  for (const LanguageFacts& facts : kLanguages) {
    if (facts.language == language) return facts.column;
  }
  return "Eng";
}

}  // namespace muster
