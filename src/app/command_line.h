#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace muster {

/// What the game was started with.
struct CommandLine {
  bool help = false;
  /// "key=value", in their order.
  std::vector<std::string> settings;
  std::optional<std::filesystem::path> dataFolder;

  /// Throws an Error for an unknown option or a missing value.
  static CommandLine Parse(std::span<const char* const> arguments);
  static std::string Usage(std::string_view program);
};

}  // namespace muster
