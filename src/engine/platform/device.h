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
  /// 0 where the graphics driver does not tell, as a desktop's shared memory does not.
  int graphicsMemoryMegabytes = 0;
  /// Whether drawing runs on a thread of its own; here it runs on the game's.
  bool graphicsMultiThreaded = false;
  /// A desktop has no accelerometer that the game could read.
  bool supportsAccelerometer = false;

  static DeviceInfo OfThisMachine();
  /// What the running world was given.
  static const DeviceInfo& Current();
};

}  // namespace muster
