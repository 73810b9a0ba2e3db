#pragma once

#include <span>
#include <vector>

#include "bake/models/baked_model.h"

namespace muster::bake {

/// The value of one property of a track at `time`. Keys are joined by smooth curves that stop at
/// every turning point, so that a pose which is held stays held and nothing overshoots. A looping
/// clip runs from its last key back round to its first.
Vec3 SampleKeys(std::span<const BoneKey> keys, Vec3 BoneKey::*property, float time, float length,
                bool loop);

/// What moves each bone's vertices from rest into the model's space, `time` into a clip, or at
/// rest without one.
std::vector<Mat4> PoseBones(const BakedModel& model, const BakedClip* clip, float time);

}  // namespace muster::bake
