#pragma once

#include <string>
#include <string_view>

namespace muster {

/// The SDK layer's log writer: its lines go to the game's log under a tag, while logging is on.
class Logger {
 public:
  static void SetEnableLog(bool enable) { isEnableLog = enable; }
  static void SetDefaultTag(std::string_view inTag) { TAG = inTag; }

  static void Log(std::string_view msg) { Log(TAG, msg); }
  static void LogError(std::string_view msg) { LogError(TAG, msg); }
  static void LogWarning(std::string_view msg) { LogWarning(TAG, msg); }
  static void Log(std::string_view tag, std::string_view msg);
  static void LogError(std::string_view tag, std::string_view msg);
  static void LogWarning(std::string_view tag, std::string_view msg);

  static inline bool isEnableLog = true;
  static inline std::string TAG = "vrqgame";
};

}  // namespace muster
