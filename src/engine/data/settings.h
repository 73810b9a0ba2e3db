#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace muster {

/// Something the user may set in the settings file or with `--set key=value`. Declare each once,
/// at namespace scope, beside the code that reads it:
///
///   const Setting kChannel{"channel", "wembo", "the sales channel"};
class Setting {
 public:
  /// Answers what is wrong with a value, or an empty text.
  using Check = std::function<std::string(const std::string& value)>;

  Setting(std::string key, std::string fallback, std::string help, Check check = {});
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;

  static Check OneOf(std::vector<std::string> choices);
  /// Every declared setting, by key.
  static const std::map<std::string, const Setting*, std::less<>>& All();

  /// The value in the running world.
  const std::string& value() const;
  const std::string& fallback() const { return fallback_; }
  const std::string& help() const { return help_; }

 private:
  friend class Settings;
  std::string key_;
  std::string fallback_;
  std::string help_;
  Check check_;
};

/// The values chosen for one run. An unknown key or a refused value throws an Error.
class Settings {
 public:
  void Set(std::string_view key, std::string_view value);
  /// From "key=value".
  void Assign(std::string_view assignment);
  /// One assignment a line; blank lines and those that start with '#' are skipped.
  void Read(std::string_view text);
  const std::string& Get(const Setting& setting) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace muster
