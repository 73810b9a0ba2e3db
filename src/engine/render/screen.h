/*
 * Joins the screen's width and height constants into one vector.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/math/vector.h"

namespace muster {

inline const Vec2 kScreenSize{kScreenWidth, kScreenHeight};

}  // namespace muster
