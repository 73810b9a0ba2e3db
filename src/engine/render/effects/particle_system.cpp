/*
 * Runs an effect on its own play clock and keeps a short record for each particle. `Begin` resets
 * the clock and marks the play as fresh; `LateUpdate` then calls `Advance`, which moves the clock,
 * lets each emitter spawn by time and by distance, and removes what has outlived its life.
 * `Submit` changes nothing: it works out every quad from seed, age and frame. Births, `time_` and
 * the emission marks share one clock, so whatever resets it must shift the births too.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/animation/property.h"
#include "engine/render/effects/scatter.h"
#include "engine/scene/service.h"

namespace muster {
namespace {

// The cap is per system, across all its emitters.
constexpr size_t kMostParticles = 1000;
/// A longer step is a jump to another place, which leaves no particles along the way.
constexpr float kLongestStride = 20;

/// Gives each play its own seeds, the same in every run.
struct ParticleSeeds : Service<ParticleSeeds> {
  // Seeds of successive plays start 7919 apart, and each particle takes the next one, so two
  // neighbouring plays share none until one has used up that many.
  uint32_t Take() { return next += 7919; }
  uint32_t next = 0;
};

/// Such a particle lasts as long as the emission, and goes through its ramps once a `duration`.
bool IsSteady(const Emitter& emitter) { return emitter.life.y <= 0; }

/// Calls `visit(mark)` for each whole multiple of `interval` after `from`, up to `to`.
void ForEachMark(float from, float to, float interval, auto visit) {
  // `from` is left out and `to` included, so steps that follow each other neither repeat nor miss
  // a mark: from 0.25 to 1 with interval 0.25 gives 0.5, 0.75 and 1. After a very long step only
  // the last `kMostParticles` marks are visited.
  const auto last = int64_t(std::floor(to / interval));
  const auto first = std::max(int64_t(std::floor(from / interval)), last - int64_t(kMostParticles));
  for (int64_t mark = first + 1; mark <= last; ++mark) visit(float(mark) * interval);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);
REGISTER_PROPERTY(ParticleSystem, "color", &ParticleSystem::tint, &ParticleSystem::SetTint);

void ParticleSystem::Fields(FieldList& field) {
  field("emitters", emitters_)("duration", duration)("loop", loop)("speed", speed);
  field("play_on_enable", playOnEnable_)("prewarm", prewarm_)("unscaled_time", unscaledTime_);
  field("scale", scale_)("tint", tint_)("order", order_);
}

void ParticleSystem::Actions(ActionList& action) {
  action("PlayParticles", &ParticleSystem::Play)("StopParticles", &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable_) Begin();
}

void ParticleSystem::OnDisable() {
  End();
  DropParticles();
}

void ParticleSystem::Play() { ForWholeEffect(&ParticleSystem::Begin); }
void ParticleSystem::Stop() { ForWholeEffect(&ParticleSystem::End); }
void ParticleSystem::Clear() { ForWholeEffect(&ParticleSystem::DropParticles); }

void ParticleSystem::ForWholeEffect(void (ParticleSystem::*step)()) {
  for (const Ref<ParticleSystem>& system : object().GetComponentsInChildren<ParticleSystem>()) {
    if (system->active_and_enabled()) (*system.*step)();
  }
}

void ParticleSystem::Begin() {
  End();
  // Moves living particles onto the new clock with their ages unchanged: one born at 4 when the
  // clock shows 5 is now born at -1, and is still 1 second old at 0.
  for (Particle& particle : particles_) particle.birth -= time_;
  time_ = 0;
  travelled_ = 0;
  emitting_ = true;
  // Nothing is emitted before the end of the frame, by when the caller has placed the effect.
  fresh_ = true;
  nextSeed_ = ParticleSeeds::Instance().Take();
}

void ParticleSystem::End() {
  emitting_ = false;
  // A steady particle has endless life and would never expire by age, so it goes when the emission
  // ends. This also keeps a new play from doubling it.
  std::erase_if(particles_, [](const Particle& particle) { return particle.life == kInfinity; });
}

void ParticleSystem::LateUpdate() {
  if (is_playing()) Advance((unscaledTime_ ? Time::unscaled_delta() : Time::delta()) * speed);
}

void ParticleSystem::Advance(float seconds) {
  // A fresh play starts just before 0, so that what is due at 0 falls into its first step.
  const float from = fresh_ ? -1e-6f : time_;
  // The first step ignores `seconds`. It puts the clock at 0 or, when prewarmed, at `duration`, so
  // that one whole cycle is emitted at once, with each particle as old as if it had been born on
  // time.
  time_ = !fresh_ ? time_ + seconds : prewarm_ ? duration : 0;
  if (emitting_) {
    const glm::mat4x3 frame = Frame();
    // Moving the last position here makes the stride 0, so `EmitByDistance` leaves nothing between
    // the two places. The limit grows with the effect's scale.
    if (fresh_ || Distance(lastPosition_, frame[3]) > kLongestStride * Length(frame[0])) {
      lastPosition_ = frame[3];
    }
    for (uint32_t i = 0; i < emitters_.all->size(); ++i) {
      EmitByTime(i, from, frame);
      EmitByDistance(i, frame);
    }
    // Only after the loop, since every emitter measures its stride from the old position and
    // distance.
    travelled_ += Distance(lastPosition_, frame[3]);
    lastPosition_ = frame[3];
    if (!loop && time_ >= duration) End();
  }
  fresh_ = false;
  std::erase_if(particles_, [&](const Particle& p) { return time_ - p.birth >= p.life; });
}

void ParticleSystem::EmitByTime(uint32_t index, float from, const glm::mat4x3& frame) {
  const Emitter& emitter = (*emitters_.all)[index];
  const float start = from - emitter.delay;
  const float now = time_ - emitter.delay;
  if (now < 0) return;
  const auto burst = [&](float at) {
    for (int i = 0; i < emitter.burst && at >= 0; ++i) Spawn(index, now - at, frame);
  };
  if (loop && duration > 0 && !IsSteady(emitter)) {
    // Bursts come at the delay and once a `duration` after it. Marks before the delay are
    // negative, and `burst` skips them.
    ForEachMark(start, now, duration, burst);
  } else if (start < 0) {
    // True only in the step that crosses the delay, so the burst comes once. Steady emitters take
    // this way even in a loop, because their particles stay.
    burst(0);
  }
  if (emitter.rate <= 0) return;
  // Without a loop, emission ends at `duration` on the play clock, so a delay shortens it: with
  // duration 1 and delay 0.25 it lasts 0.75 seconds.
  const float end = loop ? now : std::min(now, duration - emitter.delay);
  ForEachMark(start, end, 1 / emitter.rate, [&](float at) {
    if (at >= 0) Spawn(index, now - at, frame);
  });
}

void ParticleSystem::EmitByDistance(uint32_t index, const glm::mat4x3& frame) {
  const float perUnit = (*emitters_.all)[index].perUnit;
  const float stride = Distance(lastPosition_, frame[3]);
  if (perUnit <= 0 || stride <= 0) return;
  ForEachMark(travelled_, travelled_ + stride, 1 / perUnit, [&](float at) {
    glm::mat4x3 onTheWay = frame;
    // With 1.75 travelled, a stride of 0.5 and one particle per unit, the mark at 2 lies halfway
    // along the stride. Only the place is interpolated; turn and scale are the present ones.
    onTheWay[3] = Lerp(lastPosition_, frame[3], (at - travelled_) / stride);
    Spawn(index, 0, onTheWay);
  });
}

void ParticleSystem::Spawn(uint32_t index, float age, const glm::mat4x3& frame) {
  if (particles_.size() >= kMostParticles) return;
  const Emitter& emitter = (*emitters_.all)[index];
  const uint32_t seed = nextSeed_++;
  // The life is drawn from `seed`, while `ParticleQuad` draws from `~seed`, so a particle's life
  // does not follow from its look.
  const float life = IsSteady(emitter) ? kInfinity : Scatter(seed).Within(emitter.life);
  // After a long step a particle may be over before it is first drawn; it is dropped here, though
  // its seed is used up.
  if (age < life) particles_.push_back({index, seed, time_ - age, life, frame});
}

glm::mat4x3 ParticleSystem::Frame() const {
  glm::mat4x3 frame(object().world_matrix());
  for (int axis = 0; axis < 3; ++axis) frame[axis] *= scale_;
  return frame;
}

void ParticleSystem::Submit(DrawQueue& queue) {
  if (particles_.empty()) return;
  const glm::mat4x3 present = Frame();
  const float cycles = duration > 0 ? time_ / duration : 0;
  for (uint32_t index = 0; index < emitters_.all->size(); ++index) {
    const Emitter& emitter = (*emitters_.all)[index];
    const int layer = emitter.facing == ParticleFacing::Ground ? draw_order::kGround : 0;
    const Paint paint{.material = &*emitter.material, .order = order_ + layer + emitter.order};
    for (const Particle& particle : particles_) {
      if (particle.emitter != index) continue;
      const float age = time_ - particle.birth;
      // A steady particle has no share of its life to go by: at 2.5 seconds with duration 2 it is
      // at 0.25 of its second cycle.
      const float progress = IsSteady(emitter) ? glm::fract(cycles) : age / particle.life;
      // A local emitter's particles move with the object; the others keep the frame of their
      // birth.
      const Quad quad =
          ParticleQuad(emitter, particle.seed, emitter.local ? present : particle.frame, age,
                       progress, tint_, queue.view());
      queue.AddQuad(quad, paint, present[3]);
    }
  }
}

}  // namespace muster
