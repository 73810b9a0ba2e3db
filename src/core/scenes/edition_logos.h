#pragma once

#include <string_view>

#include "engine/platform/host.h"

namespace muster {

/// The four logos of the splash and the loading cover: the overseas one, and the China
/// edition's channel, title and edition logos.
enum class EditionLogo { China, Overseas, Title, Edition };

/// Which logo the splash shows for a build, its platform and its sales channel.
EditionLogo SplashLogo(bool chinese, Platform platform, std::string_view channel);
/// Which logo the loading cover shows; the cover knows one channel fewer than the splash.
EditionLogo CoverLogo(bool chinese, Platform platform, std::string_view channel);

}  // namespace muster
