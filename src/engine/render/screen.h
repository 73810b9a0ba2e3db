#pragma once

#include "engine/math/vector.h"

namespace muster {

/// The screen as the game sees it, whatever the window's size. Its origin is the bottom left.
inline const Vec2 kScreenSize{720, 1280};

}  // namespace muster
