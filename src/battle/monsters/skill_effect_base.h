#pragma once

#include "engine/scene/component.h"

namespace muster {

class ParticleSystem;

/// A particle effect of a boss's or an elite's attack or skill, played when its clip says.
class SkillEffectBase : public Component {
 public:
  void Fields(FieldList& field) override;

  virtual void Play();
  virtual void Stop();

  Ref<Object> m_Self;
  Ref<ParticleSystem> m_Particle;

 protected:
  void Awake() override;
};

}  // namespace muster
