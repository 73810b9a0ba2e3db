#pragma once

#include <optional>

#include "engine/platform/device.h"
#include "engine/platform/host.h"

// How the game adapts to a device, as rules that need no scene.
namespace muster {

inline constexpr int kWeakDeviceLevel = 1;
inline constexpr int kMiddleDeviceLevel = 2;
inline constexpr int kStrongDeviceLevel = 3;

int RateDevice(const DeviceInfo& device);
/// Too weak for the high-effects mode.
bool IsWeakDevice(const DeviceInfo& device, bool chineseBuild);
/// The share of the screen's width and height that is rendered.
float RenderScaleFor(int deviceLevel);
/// The shaders' level of detail for a device level: the strongest devices take the middle one.
int ShaderLodFor(int deviceLevel, int high, int middle, int low);
/// Absent where the platform's own rate stays.
std::optional<int> FrameRateFor(Platform platform, int deviceLevel);

constexpr bool IsTallScreen(int width, int height) { return height >= 2 * width; }
/// The canvas scale for a screen squatter than 16:9; absent for any other.
std::optional<float> SquatScreenScale(int width, int height);

}  // namespace muster
