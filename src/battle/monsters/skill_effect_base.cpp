/*
 * Awake caches the object and its particle system; Play and Stop pass the call on to that system
 * and do nothing where there is none.
 */
#include "battle/monsters/skill_effect_base.h"

#include "engine/render/effects/particle_system.h"

namespace muster {

REGISTER_COMPONENT(SkillEffectBase);

void SkillEffectBase::Fields(FieldList& field) { Component::Fields(field); }

void SkillEffectBase::Awake() {
  m_Self = &object();
  m_Particle = GetComponent<ParticleSystem>();
}

void SkillEffectBase::Play() {
  if (m_Particle) m_Particle->Play();
}

void SkillEffectBase::Stop() {
  if (m_Particle) m_Particle->Stop();
}

}  // namespace muster
