/*
 * Sorts a device into levels by clock speed and memory, and turns a level or a screen size into
 * rendering settings. The functions keep no state and depend only on their arguments.
 */
#include "core/device/device_rules.h"

namespace muster {
namespace {

struct HardwareBar {
  int megahertz;
  int megabytes;
};

constexpr HardwareBar kStrong{2800, 3000};
constexpr HardwareBar kMiddle{2200, 2000};
constexpr HardwareBar kWeakOverseas{2400, 2200};
constexpr HardwareBar kWeakInChina{2800, 3000};

// One value above its limit is enough, and a value equal to the limit does not count.
bool ExceedsEither(const DeviceInfo& device, HardwareBar limit) {
  return device.processorMegahertz > limit.megahertz || device.memoryMegabytes > limit.megabytes;
}

}  // namespace

int RateDevice(const DeviceInfo& device) {
  // Both values must reach the bar: 2900 MHz with 2500 MB misses it on memory and rates as middle.
  if (device.processorMegahertz >= kStrong.megahertz &&
      device.memoryMegabytes >= kStrong.megabytes) {
    return kStrongDeviceLevel;
  }
  return ExceedsEither(device, kMiddle) ? kMiddleDeviceLevel : kWeakDeviceLevel;
}

bool IsWeakDevice(const DeviceInfo& device, bool chineseBuild) {
  // Weak means neither value is above its limit, so 2400 MHz with 2200 MB is still weak overseas.
  return !ExceedsEither(device, chineseBuild ? kWeakInChina : kWeakOverseas);
}

float RenderScaleFor(int deviceLevel) {
  if (deviceLevel == kWeakDeviceLevel) return 0.7f;
  return deviceLevel == kMiddleDeviceLevel ? 0.85f : 1;
}

int ShaderLodFor(int deviceLevel, int high, int middle, int low) {
  if (deviceLevel == kStrongDeviceLevel) return middle;
  if (deviceLevel == kWeakDeviceLevel || deviceLevel == kMiddleDeviceLevel) return low;
  return high;
}

std::optional<int> FrameRateFor(Platform platform, int deviceLevel) {
  if (platform == Platform::IPhone) return std::nullopt;
  if (platform != Platform::Android) return 55;
  if (deviceLevel == kWeakDeviceLevel) return 40;
  return deviceLevel == kMiddleDeviceLevel ? 49 : 52;
}

std::optional<float> SquatScreenScale(int width, int height) {
  constexpr float kSquatBelow = 1.775f;
  constexpr float kWidthPerHeight = 0.5625f;
  constexpr float kScalePerWidth = 1.73f / 1242;
  const auto tall = static_cast<float>(height);
  if (tall / static_cast<float>(width) >= kSquatBelow) return std::nullopt;
  // For 1536 by 2048 the ratio is 1.33, and 2048 * 0.5625 = 1152 gives a scale of about 1.60.
  return tall * kWidthPerHeight * kScalePerWidth;
}

}  // namespace muster
