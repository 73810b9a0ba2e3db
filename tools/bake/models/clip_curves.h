#pragma once

#include <span>

#include "bake/models/baked_model.h"

namespace muster::bake {

/// The value of one property of a track at `time`. Keys are joined by smooth curves that stop at
/// every turning point, so that a pose which is held stays held and nothing overshoots. A looping
/// clip runs from its last key back round to its first.
Vec3 SampleKeys(std::span<const BoneKey> keys, Vec3 BoneKey::*property, float time, float length,
                bool loop);

}  // namespace muster::bake
