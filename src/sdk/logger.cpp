/*
 * Writes tagged lines to the game's log, or drops them while isEnableLog is false.
 */
#include "sdk/logger.h"

#include "engine/base/log.h"

namespace muster {

void Logger::Log(std::string_view tag, std::string_view msg) {
  if (isEnableLog) LogInfo("{}: {}", tag, msg);
}

void Logger::LogError(std::string_view tag, std::string_view msg) {
  // The qualifier is needed: the plain name would find this class's own LogError.
  if (isEnableLog) muster::LogError("{}: {}", tag, msg);
}

void Logger::LogWarning(std::string_view tag, std::string_view msg) {
  if (isEnableLog) muster::LogWarning("{}: {}", tag, msg);
}

}  // namespace muster
