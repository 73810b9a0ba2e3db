#pragma once

#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"

namespace muster {

// Effects named by a template's field may be left out of it; each of these does nothing then.

/// Starts the effect.
inline void PlayParticle(const Ref<ParticleSystem>& particle) {
  if (particle) particle->Play();
}

/// Ends the effect's emission; what is in the air lives on.
inline void StopParticle(const Ref<ParticleSystem>& particle) {
  if (particle) particle->Stop();
}

/// Shows the effect's object, which its template may keep hidden, and starts the effect.
inline void ShowParticle(const Ref<ParticleSystem>& particle) {
  if (!particle) return;
  particle->object().SetActive(true);
  particle->Play();
}

/// Ends the effect's emission and hides its object.
inline void HideParticle(const Ref<ParticleSystem>& particle) {
  if (!particle) return;
  particle->Stop();
  particle->object().SetActive(false);
}

/// Shows the object and starts the effect on it, if it carries one.
inline void ShowEffect(const Ref<Object>& effect) {
  if (!effect) return;
  effect->SetActive(true);
  if (const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>()) {
    particles->Play();
  }
}

/// Shows the object and starts every effect on it and below it, also where it carries none itself.
inline void ShowEffectTree(const Ref<Object>& effect) {
  if (!effect) return;
  effect->SetActive(true);
  if (const Ref<ParticleSystem> own = effect->GetComponent<ParticleSystem>()) own->Play();
  for (const Ref<ParticleSystem>& particles : effect->GetComponentsInChildren<ParticleSystem>()) {
    particles->Play();
  }
}

}  // namespace muster
