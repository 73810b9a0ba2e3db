#pragma once

#include "engine/base/named_enum.h"

namespace muster {

/// How the joystick turns into the world: the stage camera's yaw of 0, 90, 180 or 270 degrees.
NAMED_ENUM(RoleMoveType, RoleMoveType_0 = 0, RoleMoveType_90, RoleMoveType_180, RoleMoveType_270);

}  // namespace muster
