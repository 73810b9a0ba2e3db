#pragma once

#include <string>

#include "bake/models/baked_model.h"

namespace muster::bake {

/// Clips are sampled this often, so that their smooth curves survive glTF's straight lines.
inline constexpr float kClipFramesPerSecond = 30;

/// Writes the model as binary glTF 2.0. glTF is right-handed, so x is mirrored on the way out, as
/// the engine mirrors it again on the way in.
std::string WriteGlb(const BakedModel& model);

}  // namespace muster::bake
