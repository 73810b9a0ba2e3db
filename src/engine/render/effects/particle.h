#pragma once

#include "engine/render/draw/quad.h"
#include "engine/render/draw/view.h"
#include "engine/render/effects/emitter.h"

namespace muster {

/// All that is kept of a particle. Where it is and how it looks follow from its seed and its age,
/// and are worked out only when it is drawn.
struct Particle {
  uint32_t emitter;
  uint32_t seed;
  float birth;
  float life;
  /// The effect's place in the world at the birth.
  glm::mat4x3 frame;
};

/// The quad of a particle that is `age` seconds old and has lived the share `progress` of its life.
Quad ParticleQuad(const Emitter& emitter, uint32_t seed, const glm::mat4x3& frame, float age,
                  float progress, Color tint, const View& view);

}  // namespace muster
