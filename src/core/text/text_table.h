#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/text/language.h"
#include "engine/scene/service.h"
#include "engine/scene/signal.h"

namespace muster {

/// Every text that the game shows, by sheet and key, in the current language.
class ReadTextConfig : public Service<ReadTextConfig> {
 public:
  ReadTextConfig();

  /// What a missing text answers, before the sheet and key that it names.
  static constexpr std::string_view kMissingMark = "错误文本:";

  /// A missing text answers a visible complaint that names it.
  std::string GetText(std::string_view _type, std::string_view _key) const;
  bool HasText(std::string_view sheet, std::string_view key) const;

  SystemLanguage language() const { return language_; }
  /// The player's choice, by its button in the settings window; the profile keeps it. Any other
  /// index only reloads the table.
  void ChangeLanguage(int type);
  /// Switches without touching the profile.
  void UseLanguage(SystemLanguage language);
  void ReadTextConfigFile(std::string_view filename);

  /// Fires after every reload.
  Signal<> onReloaded;

 private:
  using Sheet = std::map<std::string, std::string, std::less<>>;

  const std::string* FindText(std::string_view sheet, std::string_view key) const;

  SystemLanguage language_ = SystemLanguage::ChineseTraditional;
  std::map<std::string, Sheet, std::less<>> sheets_;
};

/// A text of the sheet "UI".
std::string UiText(std::string_view key);

}  // namespace muster
