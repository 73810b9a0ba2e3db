/*
 * Gives two scenes' names as compile-time constants, shared by every including file.
 */
#pragma once

#include <string_view>

namespace muster {

inline constexpr std::string_view kStartScene = "Loding";
inline constexpr std::string_view kMenuScene = "MainUIScene";

}  // namespace muster
