#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace muster {

/// A broken contract or bad data. Thrown out of game code, it is logged as an engine error.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

enum class LogLevel { Debug, Info, Warning, Error, EngineError, Silent };

/// The process's log: warnings and errors go to the terminal, everything to a size-bounded file.
namespace log {

void Write(LogLevel level, std::string_view message);
/// When the file outgrows `maxBytes` it becomes "<file>.old" and a new one begins.
void OpenFile(const std::filesystem::path& file, size_t maxBytes = 1 << 20);
void CloseFile();
void SetTerminalLevel(LogLevel level);
/// Answers the engine errors logged since the last call, and forgets them.
std::vector<std::string> TakeEngineErrors();
/// The latest lines of every level, oldest first.
std::vector<std::string> RecentLines();

}  // namespace log

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  log::Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  log::Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// A failure that the game expects and handles. It fails no test.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  log::Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// A fault of the code or the content. It fails any test or scenario.
template <class... Args>
void LogEngineError(fmt::format_string<Args...> format, Args&&... args) {
  log::Write(LogLevel::EngineError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace muster
