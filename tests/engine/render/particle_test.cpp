#include "engine/render/effects/particle.h"

#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The middle of a particle's quad.
Vec3 Middle(const Quad& quad) {
  Vec3 sum(0);
  for (const FlatVertex& corner : quad) sum += corner.position;
  return sum / 4.0f;
}

glm::mat4x3 PlacedAt(Vec3 at) {
  glm::mat4x3 frame(1);
  frame[3] = at;
  return frame;
}

class Particles : public EngineTest {};

TEST_F(Particles, AGroundedParticleKeepsTheHeightItWasBornAtAndLiesJustTowardTheViewer) {
  const View view({0, 40, -30}, LookRotation(Vec3(0, -40, 30)), Mat4(1));
  Emitter mark;
  mark.material = Load<Material>("Material/Particle");
  mark.facing = ParticleFacing::Ground;
  mark.grounded = true;
  mark.drift = {0, 3, 0};
  struct Case {
    const char* where;
    Vec3 effect;
    Vec3 offset;
    float height;
  };
  for (const Case& c : {Case{"on the road", {4, 0, 2}, {0, 0.05f, 0}, 0.05f},
                        Case{"on a raised kerb", {4, 0.2f, 2}, {0, 0.05f, 0}, 0.25f},
                        Case{"below a fuse, brought down", {0, 2.6f, 0}, {0, -2.55f, 0}, 0.05f}}) {
    mark.offset = c.offset;
    const Vec3 middle =
        Middle(ParticleQuad(mark, 7, PlacedAt(c.effect), 0.5f, 0.5f, Color{}, view));
    // It is drawn a little toward the viewer, on the line of sight through its place, so that
    // the picture shows it where it lies and a kerb beside it does not cover it.
    const Vec3 lies(c.effect.x, c.height, c.effect.z);
    const Vec3 drawn = middle - lies;
    EXPECT_NEAR(glm::length(drawn), 0.3f, 1e-3f) << c.where << ": no drift lifts it";
    EXPECT_NEAR(glm::dot(glm::normalize(drawn), view.ToViewer(lies)), 1, 1e-4f) << c.where;
  }
}

}  // namespace
}  // namespace muster
