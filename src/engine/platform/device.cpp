/*
 * Gathers the machine's facts from /proc/cpuinfo, sysconf, sysinfo and the locale variables. The
 * helpers turn raw text into values, and a source that fails leaves an empty text or a plain
 * default.
 */
#include "engine/platform/device.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/text.h"
#include "engine/scene/world.h"

namespace muster {
namespace {

constexpr int kBytesPerMegabyte = 1 << 20;

/// The first value of a "key : value" line of /proc/cpuinfo.
std::string CpuInfo(std::string_view key) {
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);) {
    const size_t colon = line.find(':');
    if (colon != std::string::npos && Trim(line.substr(0, colon)) == key) {
      return std::string(Trim(line.substr(colon + 1)));
    }
  }
  // A file that did not open and a key that is absent both end here.
  return {};
}

/// "pt_BR.UTF-8" gives "pt_BR", and "en_US.UTF-8" gives "en": only Portuguese and Chinese
/// differ by region among the languages that the game may speak.
std::string LanguageOfLocale(std::string_view locale) {
  // With neither mark present the search gives npos, and substr keeps the whole text.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = locale.substr(0, locale.find('_'));
  if (language.empty() || language == "C" || language == "POSIX") return "en";
  if ((language == "pt" || language == "zh") && locale.size() > language.size()) {
    return std::string(locale);
  }
  return std::string(language);
}

}  // namespace

DeviceInfo DeviceInfo::OfThisMachine() {
  DeviceInfo device;
  device.processorType = CpuInfo("model name");
  // sysconf answers -1 on failure, which the lower bound turns into 1.
  device.processorCount = std::max(1, static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)));
  device.processorMegahertz = static_cast<int>(ParseFloat(CpuInfo("cpu MHz")).value_or(0));
  struct sysinfo memory {};
  if (::sysinfo(&memory) == 0) {
    // totalram counts blocks of mem_unit bytes, so the product is taken in 64 bits: 8 GiB gives
    // 8192.
    device.memoryMegabytes = static_cast<int>(static_cast<uint64_t>(memory.totalram) *
                                              memory.mem_unit / kBytesPerMegabyte);
  }
  // The first variable that is set and not empty wins, in the locale system's own order of
  // precedence.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      device.language = LanguageOfLocale(value);
      break;
    }
  }
  return device;
}

const DeviceInfo& DeviceInfo::Current() { return World::Current().options().device; }

}  // namespace muster
