#pragma once

namespace muster {

/// Developer keys and tools exist only when this is set (CMake option MUSTER_DEVELOPMENT).
inline constexpr bool kDevelopmentBuild = MUSTER_DEVELOPMENT;

}  // namespace muster
