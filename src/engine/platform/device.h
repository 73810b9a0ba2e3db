#pragma once

#include <string>

namespace muster {

/// Facts about the machine.
struct DeviceInfo {
  std::string processorType;
  int processorCount = 1;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;
  /// From the locale, such as "en", "pt_BR" or "zh_TW".
  std::string language = "en";

  static DeviceInfo OfThisMachine();
  /// What the running world was given.
  static const DeviceInfo& Current();
};

}  // namespace muster
