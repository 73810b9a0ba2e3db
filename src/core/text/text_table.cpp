/*
 * Holds the texts of one language, by sheet and key, and answers lookups from them. Startup and a
 * change of language both go through UseLanguage, which sets the language and then reads the whole
 * table again, because just the column in use is kept in memory.
 */
#include "core/text/text_table.h"

#include "core/text/text_columns.h"
#include "engine/data/resources.h"
#include "engine/data/xml.h"
#include "engine/ui/text/fonts.h"
#include "profile/player_data_manage.h"

namespace muster {

ReadTextConfig::ReadTextConfig() {
  // The player's choice is kept in the profile; without one, the device's language.
  SystemLanguage language = DeviceLanguage();
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    language = profile->_save_data.systemLanguage;
    if (language == DeviceLanguage()) profile->SetSysTemLanguageChange(language);
  }
  UseLanguage(language);
}

std::string ReadTextConfig::GetText(std::string_view _type, std::string_view _key) const {
  const std::string* text = FindText(_type, _key);
  // A missing text shows as the mark with its sheet and key instead of failing; HasText tells the
  // two cases apart.
  return text ? *text : fmt::format("{}{}:{}", kMissingMark, _type, _key);
}

bool ReadTextConfig::HasText(std::string_view sheet, std::string_view key) const {
  return FindText(sheet, key) != nullptr;
}

void ReadTextConfig::ChangeLanguage(int type) {
  const std::optional<SystemLanguage> chosen = LanguageOfMenuIndex(type);
  if (chosen) {
    if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
      profile->SetSysTemLanguageChange(*chosen);
    }
  }
  // An index without a language keeps the current one, yet the table is still read again.
  UseLanguage(chosen.value_or(language_));
}

void ReadTextConfig::UseLanguage(SystemLanguage language) {
  // Must be set before the file is read, since the reading picks its column by it. The writing tag
  // also comes first, so that it is in place when onReloaded fires.
  language_ = language;
  TextLanguage::Instance().Set(WritingTagOf(language));
  ReadTextConfigFile(kTextTablePath);
}

void ReadTextConfig::ReadTextConfigFile(std::string_view filename) {
  sheets_.clear();
  const std::optional<std::string> file = resources::ReadBytes(filename, ".xml");
  if (!file) {
    LogEngineError("there is no text table \"{}\"", filename);
    return;
  }
  const std::string_view column = TextColumnOf(language_);
  const XmlElement root = XmlElement::Parse(*file);
  for (const XmlElement& row : root.children) {
    sheets_[row.Attribute("Type")].emplace(row.Attribute("KEY"), row.Attribute(column));
  }
  onReloaded.Fire();
}

// The pointer leads into sheets_, which the next reading clears, so it must not be kept. GetText
// hands out a copy.
const std::string* ReadTextConfig::FindText(std::string_view sheet, std::string_view key) const {
  const auto texts = sheets_.find(sheet);
  if (texts == sheets_.end()) return nullptr;
  const auto text = texts->second.find(key);
  return text == texts->second.end() ? nullptr : &text->second;
}

std::string UiText(std::string_view key) { return ReadTextConfig::Instance().GetText("UI", key); }

}  // namespace muster
