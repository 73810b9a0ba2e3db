#pragma once

#include "engine/render/drawable.h"
#include "engine/render/effects/particle.h"

namespace muster {

/// An effect of several kinds of particles, sized by its object's scale. Play, Stop and Clear also
/// reach the systems on its object's active descendants.
class ParticleSystem : public Drawable {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;
  void Submit(DrawQueue& queue) override;

  /// Emits from the beginning; particles in the air live on. Nothing happens while it is inactive.
  void Play();
  /// Ends the emission; particles in the air live on.
  void Stop();
  void Clear();
  /// Whether it still emits or has particles in the air.
  bool is_playing() const { return emitting_ || !particles_.empty(); }
  int particle_count() const { return int(particles_.size()); }

  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  float duration = 1;
  bool loop = false;
  float speed = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;

  void Begin();
  void End();
  void DropParticles() { particles_.clear(); }
  void ForWholeEffect(void (ParticleSystem::*step)());
  void Advance(float seconds);
  /// For the stretch of play time after `from` up to the present.
  void EmitByTime(uint32_t index, float from, const glm::mat4x3& frame);
  void EmitByDistance(uint32_t index, const glm::mat4x3& frame);
  void Spawn(uint32_t index, float age, const glm::mat4x3& frame);
  glm::mat4x3 Frame() const;

  EmitterList emitters_;
  bool playOnEnable_ = true;
  bool prewarm_ = false;
  bool unscaledTime_ = false;
  float scale_ = 1;
  Color tint_;
  int order_ = draw_order::kDefault;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  /// Seconds since the last Play; births are on the same clock.
  float time_ = 0;
  bool fresh_ = false;
  uint32_t nextSeed_ = 0;
  Vec3 lastPosition_{0};
  float travelled_ = 0;
};

}  // namespace muster
