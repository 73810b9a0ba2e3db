/*
 * Works out where this user's settings, saves and logs live, and merges the settings file with the
 * command line's assignments into one Settings. The folder functions share XdgFolder, so each
 * follows its XDG variable first and $HOME second. The two text builders walk Setting::All(),
 * which keeps the settings file's text and the help in step. The package id ends up as the last
 * part of the data and log paths, so its check guards both.
 */
#include "app/app_settings.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/data/files.h"

namespace muster {
namespace {

constexpr std::string_view kAppFolder = "last-muster";
constexpr std::string_view kSettingsFileName = "settings.conf";

/// A package id names a folder, so it may not climb out of the data folder or hide in it.
std::string CheckPackageId(const std::string& id) {
  // The allowed characters leave out '/', so an accepted id is a single path component. Two dots
  // in a row are refused anywhere, not only at the front: "com.example.game" passes, "a..b" and
  // ".game" do not.
  const bool plain = !id.empty() && id.front() != '.' && id.find("..") == std::string::npos &&
                     id.find_first_not_of(
                         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                         "0123456789._-") == std::string::npos;
  return plain ? ""
               : "a package id has only letters, digits, '.', '_' and '-', as com.example.game";
}

/// An XDG base folder: the variable when it holds an absolute path, else the fallback under home.
std::filesystem::path XdgFolder(const char* variable, std::string_view underHome) {
  // An empty or relative value counts as unset and falls through to $HOME. With
  // XDG_DATA_HOME=/data the base is /data; without it and with HOME=/home/ann the data base is
  // /home/ann/.local/share.
  if (const char* set = std::getenv(variable); set && std::filesystem::path(set).is_absolute()) {
    return set;
  }
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Error("neither ${} nor $HOME is set", variable);
  return std::filesystem::path(home) / underHome;
}

}  // namespace

const Setting kPackageId{"package_id", "com.zeva.brimfallowtide",
                         "the installed app's id; the saves are kept in a folder of this name",
                         CheckPackageId};
// RunGame compares this value with the exact text "true", so the allowed spellings and that
// comparison must change together.
const Setting kFullScreen{"full_screen", "false",
                          "start in full screen (Alt+Enter switches at any time)",
                          Setting::OneOf({"true", "false"})};

std::filesystem::path SettingsFile() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") / kAppFolder / kSettingsFileName;
}

std::string DocumentedSettings() {
  std::string text =
      "# Settings of Last Muster, one \"key=value\" a line. A line that starts with '#' is\n"
      "# skipped. Remove the '#' before a setting to change it; `--set key=value` on the\n"
      "# command line overrides this file for one run.\n";
  for (const auto& [key, setting] : Setting::All()) {
    text += fmt::format("\n# {}\n#{}={}\n", setting->help(), key, setting->fallback());
  }
  return text;
}

std::string SettingsHelp() {
  size_t width = 0;
  // The longest key has to be known before the first row is written, since each key is padded to
  // it and the descriptions then line up.
  for (const auto& [key, setting] : Setting::All()) width = std::max(width, key.size());
  std::string text;
  for (const auto& [key, setting] : Setting::All()) {
    text += fmt::format("  {:<{}}  {} (default \"{}\")\n", key, width, setting->help(),
                        setting->fallback());
  }
  return text;
}

Settings ReadSettings(const std::filesystem::path& file,
                      const std::vector<std::string>& overrides) {
  Settings settings;
  if (const std::optional<std::string> text = ReadFile(file)) {
    int lineNumber = 0;
    std::string_view rest = *text;
    while (!rest.empty()) {
      ++lineNumber;
      // The last line may lack a newline; find then gives npos, and the clamp makes the line run
      // to the end of the text.
      const size_t end = std::min(rest.find('\n'), rest.size());
      const std::string_view line = rest.substr(0, end);
      // Skips the newline too, but never more than is left. For "a=1\nb=2" the first pass removes
      // 4 characters and the second only 3, which empties the text and ends the loop.
      rest.remove_prefix(std::min(end + 1, rest.size()));
      try {
        settings.Read(line);
      } catch (const Error& error) {
        throw Error("{}:{}: {}", file.string(), lineNumber, error.what());
      }
    }
  }
  // Runs after the file, so that an assignment from the command line has the last word.
  for (const std::string& assignment : overrides) {
    try {
      settings.Assign(assignment);
    } catch (const Error& error) {
      throw Error("--set {}: {}", assignment, error.what());
    }
  }
  return settings;
}

std::filesystem::path DefaultDataFolder(const std::string& packageId) {
  return XdgFolder("XDG_DATA_HOME", ".local/share") / packageId;
}

std::filesystem::path DefaultLogFolder(const std::string& packageId) {
  return XdgFolder("XDG_STATE_HOME", ".local/state") / packageId;
}

std::filesystem::path ResourceFolder() {
  // The build puts the program in bin/ and the baked content in resources/ beside it.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  // Strips the program's name and then bin: /opt/muster/bin/game leads to /opt/muster/resources,
  // whatever the working folder is.
  return program.parent_path().parent_path() / "resources";
}

}  // namespace muster
