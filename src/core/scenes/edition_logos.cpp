/*
 * Two stateless lookups choose a logo by the same order of tests: China edition or not, then
 * platform, then the exact channel name, with Title as the fallback.
 */
#include "core/scenes/edition_logos.h"

#include <algorithm>
#include <array>

namespace muster {
namespace {

constexpr std::string_view kEditionChannel = "zu";

template <std::size_t N>
bool IsOneOf(std::string_view channel, const std::array<std::string_view, N>& channels) {
  return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

}  // namespace

EditionLogo SplashLogo(bool chinese, Platform platform, std::string_view channel) {
  static constexpr std::array<std::string_view, 3> kChannelLogo = {"Quorbin", "_default_",
                                                                   "dravelin"};
  // Tested before the platform, so an overseas iPhone build gets Overseas and not Title.
  if (!chinese) return EditionLogo::Overseas;
  // On iPhone one logo serves every channel.
  if (platform == Platform::IPhone) return EditionLogo::Title;
  if (IsOneOf(channel, kChannelLogo)) return EditionLogo::China;
  if (channel == kEditionChannel) return EditionLogo::Edition;
  return EditionLogo::Title;
}

// The channel lists are kept apart on purpose of the result: off iPhone, "dravelin" falls through
// to Title here, while SplashLogo gives it China.
EditionLogo CoverLogo(bool chinese, Platform platform, std::string_view channel) {
  static constexpr std::array<std::string_view, 2> kChannelLogo = {"Quorbin", "_default_"};
  if (!chinese) return EditionLogo::Overseas;
  if (platform == Platform::IPhone) return EditionLogo::Title;
  if (IsOneOf(channel, kChannelLogo)) return EditionLogo::China;
  if (channel == kEditionChannel) return EditionLogo::Edition;
  return EditionLogo::Title;
}

}  // namespace muster
