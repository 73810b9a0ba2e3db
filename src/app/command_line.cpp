/*
 * Turns the arguments into a CommandLine and writes the usage text. Parse walks the arguments
 * once, and TakeValue advances its index when a value stands in an argument of its own.
 * Assignments are stored unchecked, as ReadSettings judges them later.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include "app/app_settings.h"
#include "engine/base/log.h"

namespace muster {
namespace {

/// Takes the value of `--name value` or `--name=value`, if the argument is that option.
std::optional<std::string> TakeValue(std::string_view name, std::span<const char* const> arguments,
                                     size_t& index) {
  const std::string_view argument = arguments[index];
  if (argument == name) {
    if (index + 1 >= arguments.size()) throw Error("{} needs a value", name);
    // Moves the caller's index onto the value, and the loop's own step then passes it. The next
    // argument is taken whatever it looks like, so "--set --help" yields the value "--help".
    return std::string(arguments[++index]);
  }
  // The size test keeps the index of '=' in range, and the '=' keeps "--settings" from passing as
  // "--set". Only the first '=' is cut off: "--set=full_screen=true" gives "full_screen=true".
  if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=') {
    return std::string(argument.substr(name.size() + 1));
  }
  return std::nullopt;
}

}  // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (auto assignment = TakeValue("--set", arguments, i)) {
      line.settings.push_back(std::move(*assignment));
    } else if (auto folder = TakeValue("--data-dir", arguments, i)) {
      // Reached by "--data-dir=" or an empty argument, which TakeValue lets through.
      if (folder->empty()) throw Error("--data-dir needs a folder");
      line.dataFolder = std::filesystem::absolute(*folder);
    } else {
      throw Error("unknown argument \"{}\"", argument);
    }
  }
  return line;
}

std::string CommandLine::Usage(std::string_view program) {
  return fmt::format(
      "Usage: {} [--data-dir FOLDER] [--set KEY=VALUE]...\n"
      "\n"
      "Last Muster: lead a squad of heroes through the zombie-filled streets.\n"
      "\n"
      "  --data-dir FOLDER  keep the saves in FOLDER instead of {}\n"
      "  --set KEY=VALUE    change a setting for this run (repeatable)\n"
      "  --help             show this and exit\n"
      "\n"
      "Settings, read from {} and then from --set:\n"
      "{}"
      "\n"
      "Keys: WASD or the arrows steer, Escape goes back, Alt+Enter switches full screen.\n",
      program, DefaultDataFolder("<package_id>").string(), SettingsFile().string(), SettingsHelp());
}

}  // namespace muster
