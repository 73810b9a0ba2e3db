#include "engine/render/effects/particle.h"

#include "engine/render/effects/scatter.h"

namespace muster {
namespace {

/// Successive seeds turned by this much never bunch up, however few there are.
constexpr uint32_t kGoldenTurn = 0x9e3779b9u;
constexpr float kFullTurn = 2 * kPi;
constexpr float kSwayRate = 2.5f;
/// How far toward the viewer a particle lying on the ground is drawn: more than a kerb is high.
constexpr float kGroundLift = 0.3f;

struct Motion {
  Vec3 position;
  Vec3 velocity;
};

/// The unit direction `degrees` away from `axis`, on the side given by the unit vector `aside`.
Vec3 Tilt(Vec3 axis, Vec3 aside, float degrees) {
  return axis * std::cos(degrees * kDegToRad) + aside * std::sin(degrees * kDegToRad);
}

/// The start and the direction of flight, in the effect's own space.
Motion Launch(const Emitter& emitter, uint32_t seed, Scatter& scatter) {
  const float turn = (float(seed * kGoldenTurn) / 0x1p32f + scatter.Next() * 0.06f) * kFullTurn;
  const Vec3 outward(std::cos(turn), 0, std::sin(turn));
  const float radius = scatter.Within(emitter.radius);
  const float share = scatter.Next();
  const float tilt = emitter.spread * std::sqrt(share);
  switch (emitter.shape) {
    case EmitterShape::Sphere: {
      const Vec3 direction = Tilt(kUp, outward, std::acos(share * 2 - 1) * kRadToDeg);
      return {direction * radius, direction};
    }
    case EmitterShape::Cone: {
      const Vec3 aside(outward.x, outward.z, 0);
      return {aside * radius, Tilt(kForward, aside, tilt)};
    }
    case EmitterShape::Fountain:
      return {outward * radius, Tilt(kUp, outward, tilt)};
    case EmitterShape::Circle:
      return {outward * radius, outward};
    case EmitterShape::Box:
      break;
  }
  return {scatter.InCube() * emitter.box / 2.0f, Tilt(kUp, outward, tilt)};
}

/// In the world. Drag slows only the launch; gravity and drift keep their direction in the world.
Motion Fly(const Emitter& emitter, uint32_t seed, Scatter& scatter, const glm::mat4x3& frame,
           float scale, float age) {
  Motion own = Launch(emitter, seed, scatter);
  const Vec3 start = own.position + emitter.offset;
  own.velocity *= scatter.Within(emitter.speed);
  const float kept = std::exp(-emitter.drag * age);
  own.position += own.velocity * (emitter.drag > 0 ? (1 - kept) / emitter.drag : age);
  own.velocity *= kept;
  if (emitter.orbit != 0) {
    const Quat turn = AngleAxis(emitter.orbit * age, kUp);
    own.position = turn * own.position;
    own.velocity = turn * own.velocity + Cross(kUp, own.position) * (emitter.orbit * kDegToRad);
  }

  const Vec3 fall = kUp * (-emitter.gravity * age);
  Vec3 carried = (emitter.drift + fall / 2.0f) * age;
  if (emitter.sway != 0) {
    const float phase = scatter.Next() * kFullTurn + age * kSwayRate;
    carried += Vec3(std::sin(phase), 0, std::cos(phase * 0.7f)) * emitter.sway;
  }
  Motion world{frame * Vec4(own.position + emitter.offset, 1) + carried * scale,
               frame * Vec4(own.velocity, 0) + (emitter.drift + fall) * scale};
  // A grounded particle keeps the height it was born at, wherever its effect stood: on a kerb,
  // a roof or the road.
  if (emitter.grounded) world.position.y = (frame * Vec4(start, 1)).y;
  world.position.y = std::max(world.position.y, emitter.floor);
  return world;
}

/// The sides of a particle of size 1, in the world.
struct Axes {
  Vec3 right;
  Vec3 up;
};

Axes Face(const Emitter& emitter, const Motion& motion, const glm::mat4x3& frame, float scale,
          const View& view) {
  const Vec3 toViewer = view.ToViewer(motion.position);
  const auto along = [&](Vec3 up) { return Axes{Normalized(Cross(toViewer, up)) * scale, up}; };
  switch (emitter.facing) {
    case ParticleFacing::Velocity:
      return along(Normalized(motion.velocity) * scale + motion.velocity * emitter.stretch);
    case ParticleFacing::Forward:
      return along(frame[2]);
    case ParticleFacing::Up:
      return along(frame[1]);
    case ParticleFacing::Ground: {
      const Vec3 level = WithY(frame[0], 0);
      const Vec3 right = SqrLength(level) > 0 ? Normalized(level) : kRight;
      return {right * scale, Cross(right, kUp) * Length(frame[2])};
    }
    case ParticleFacing::Camera:
      break;
  }
  return {view.right() * scale, view.up() * scale};
}

Axes Turn(const Axes& axes, float degrees) {
  const float cos = std::cos(degrees * kDegToRad), sin = std::sin(degrees * kDegToRad);
  return {axes.right * cos - axes.up * sin, axes.right * sin + axes.up * cos};
}

/// The top left and bottom right of the emitter's cell of its material's sheet.
std::pair<Vec2, Vec2> SheetCell(const Emitter& emitter) {
  const Vec2 grid = glm::max(Vec2(emitter.material->GetVector("_Grid")), 1.0f);
  const Vec2 cell(emitter.sprite % int(grid.x), emitter.sprite / int(grid.x));
  return {cell / grid, (cell + 1.0f) / grid};
}

}  // namespace

Quad ParticleQuad(const Emitter& emitter, uint32_t seed, const glm::mat4x3& frame, float age,
                  float progress, Color tint, const View& view) {
  Scatter scatter(~seed);
  const float scale = Length(frame[0]);
  const Motion motion = Fly(emitter, seed, scatter, frame, scale, age);
  const float size = scatter.Within(emitter.size) * emitter.grow.At(progress);
  const float angle = scatter.Within(emitter.angle);
  const Axes axes =
      Turn(Face(emitter, motion, frame, scale, view), angle + scatter.Within(emitter.spin) * age);
  const Vec3 right = axes.right * (size / 2), up = axes.up * (size * emitter.aspect / 2);

  Color color = emitter.color.At(progress) * tint;
  color.a *= emitter.alpha.At(progress);
  if (!emitter.palette.empty()) color = color * emitter.palette[seed % emitter.palette.size()];

  const Vec3 center = motion.position + up * (1 - 2 * emitter.pivot);
  const auto [uvMin, uvMax] = SheetCell(emitter);
  Quad quad = MakeQuad(center, right, up, Rgba::From(color), uvMin, uvMax);
  // Sliding a quad toward the viewer leaves its picture as it is, but keeps the ground from
  // cutting a straight edge into it; a mark lying on the road still shows over a raised kerb
  // or pavement beside it.
  const float lift = emitter.facing == ParticleFacing::Ground ? kGroundLift : Length(right);
  for (FlatVertex& corner : quad) {
    corner.position += view.ToViewer(corner.position) * lift;
    corner.additive = emitter.additive;
    corner.progress = progress;
  }
  return quad;
}

}  // namespace muster
