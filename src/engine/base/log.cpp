/*
 * Sends each line to the terminal, a size-bounded file and a short memory of recent lines, all
 * held in one Log behind one mutex. The free functions take the lock; the methods of Log expect it
 * to be held and must not lock again, since the mutex is not recursive. Without an open file,
 * lines still reach the other two.
 */
#include "engine/base/log.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <utility>

namespace muster::log {
namespace {

constexpr size_t kRecentLineCount = 200;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::EngineError:
      return "ENGINE ERROR";
    case LogLevel::Silent:
      break;
  }
  return "?";
}

std::string WallClockText() {
  const auto now = std::chrono::system_clock::now();
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec,
                     milliseconds);
}

// The log is the one piece of process-wide state: it must take lines from any thread and from
// before and after any World.
struct Log {
  std::mutex mutex;
  LogLevel terminalLevel = LogLevel::Warning;
  std::filesystem::path file;
  std::ofstream stream;
  size_t fileBytes = 0;
  size_t maxFileBytes = 0;
  std::deque<std::string> recent;
  std::vector<std::string> engineErrors;

  // The rename replaces an earlier ".old", so no more than two files are kept.
  void RollOver() {
    stream.close();
    std::error_code ignored;
    std::filesystem::path old = file;
    old += ".old";
    std::filesystem::rename(file, old, ignored);
    stream.open(file, std::ios::binary | std::ios::trunc);
    fileBytes = 0;
  }

  void WriteToFile(const std::string& line) {
    if (!stream.is_open()) return;
    const std::string stamped = WallClockText() + ' ' + line + '\n';
    // With a limit of 100 and 90 bytes written, a line of 20 goes to a new file. An empty file
    // takes a line of any length, since rolling over would not help.
    if (fileBytes > 0 && fileBytes + stamped.size() > maxFileBytes) RollOver();
    stream << stamped;
    stream.flush();
    fileBytes += stamped.size();
  }
};

Log& TheLog() {
  static Log* log = new Log;  // never destroyed, so that static destructors may still log
  return *log;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  if (level == LogLevel::Silent) return;
  Log& log = TheLog();
  // Formatted before the lock is taken, to hold it for less time.
  const std::string line = fmt::format("[{}] {}", LevelName(level), message);
  std::lock_guard lock(log.mutex);
  if (level >= log.terminalLevel) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  // The terminal level does not filter what follows: the file and the recent lines get every
  // level.
  log.WriteToFile(line);
  log.recent.push_back(line);
  if (log.recent.size() > kRecentLineCount) log.recent.pop_front();
  // Kept without the level prefix, unlike the recent lines.
  if (level == LogLevel::EngineError) log.engineErrors.emplace_back(message);
}

void OpenFile(const std::filesystem::path& file, size_t maxBytes) {
  Log& log = TheLog();
  std::lock_guard lock(log.mutex);
  log.stream.close();
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  log.file = file;
  log.maxFileBytes = maxBytes;
  log.stream.open(file, std::ios::binary | std::ios::app);
  // The file is opened for appending, so what earlier runs left counts towards the limit. It is
  // measured after the open, which creates a missing file.
  const auto size = std::filesystem::file_size(file, error);
  log.fileBytes = error ? 0 : static_cast<size_t>(size);
  if (log.fileBytes >= maxBytes) log.RollOver();
}

void CloseFile() {
  Log& log = TheLog();
  std::lock_guard lock(log.mutex);
  log.stream.close();
  log.file.clear();
}

void SetTerminalLevel(LogLevel level) {
  Log& log = TheLog();
  std::lock_guard lock(log.mutex);
  // Silent ranks above every level that Write accepts, so it shuts the terminal up entirely.
  log.terminalLevel = level;
}

std::vector<std::string> TakeEngineErrors() {
  Log& log = TheLog();
  std::lock_guard lock(log.mutex);
  return std::exchange(log.engineErrors, {});
}

std::vector<std::string> RecentLines() {
  Log& log = TheLog();
  std::lock_guard lock(log.mutex);
  return {log.recent.begin(), log.recent.end()};
}

}  // namespace muster::log
