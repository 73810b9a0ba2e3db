/*
 * Helpers for what a monster's animation sets off: sounds looked up by name, effects and objects
 * started after a delay, pushes on squad members and the height of a leap. The delayed work runs
 * as routines on the component passed in, while the rest takes effect at once. The sound functions
 * share one lookup, which logs an unknown name and leaves them with nothing to do.
 */
#include "battle/monsters/clip_events.h"

#include "battle/monsters/skill_effect_base.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace muster {
namespace {

/// A pushed member stops this far short of a wall.
constexpr float kRepelGap = 0.05f;

Routine PlayAfter(Ref<SkillEffectBase> effect, float delay) {
  co_await Seconds(delay);
  // Tested after the wait, since the effect may have gone in the meantime.
  if (effect) effect->Play();
}

Routine ShowAfter(Ref<Object> shown, float delay) {
  co_await Seconds(delay);
  if (!shown) co_return;
  // Switching off first makes even an object that is already showing go through being enabled
  // again, which is what restarts a component such as `DamageCatch`.
  shown->SetActive(false);
  shown->SetActive(true);
}

}  // namespace

std::optional<EffectSoundType> SoundNamed(const std::string& name) {
  const std::optional<EffectSoundType> kind = ParseEnum<EffectSoundType>(name);
  if (!kind) LogError("{}:音效不存在", name);
  return kind;
}

void PlaySoundNamed(const std::string& name) {
  const std::optional<EffectSoundType> kind = SoundNamed(name);
  if (kind) PlaySound(*kind);
}

void PlaySustainedSoundNamed(const std::string& name) {
  const std::optional<EffectSoundType> kind = SoundNamed(name);
  if (kind) PlaySustainedSound(*kind);
}

void StopSustainedSoundNamed(const std::string& name) {
  const std::optional<EffectSoundType> kind = SoundNamed(name);
  if (kind) StopSustainedSound(*kind);
}

// Pairs entries by index and stops at the shorter list: three effects with two delays start two.
// The routines run side by side, so each delay counts from this call.
void PlayStateEffects(Component& owner, const std::vector<Ref<SkillEffectBase>>& effects,
                      const std::vector<float>& delays, const std::vector<Ref<Object>>& shown,
                      const std::vector<float>& showDelays) {
  for (size_t k = 0; k < effects.size() && k < delays.size(); ++k) {
    owner.Run(PlayAfter(effects[k], delays[k]));
  }
  for (size_t k = 0; k < shown.size() && k < showDelays.size(); ++k) {
    owner.Run(ShowAfter(shown[k], showDelays[k]));
  }
}

void PushAway(Object& member, Vec3 centre, float distance) {
  // Levels the centre with the member so that the push stays horizontal.
  centre.y = member.position().y;
  Vec3 away = member.position() - centre;
  // A member exactly on the centre has no direction to go, and normalizing a zero vector would
  // give NaN.
  if (glm::dot(away, away) <= 0) return;
  away = glm::normalize(away);
  const std::optional<RaycastHit> blocked =
      Physics::Instance().Raycast(member.position(), away, distance);
  // For a push of 3 with a wall 2 away, the member moves 1.95.
  member.MoveBy(away * (blocked ? blocked->distance - kRepelGap : distance));
}

void StepLeapHeight(Object& model, float step, bool falling) {
  if (!falling) {
    model.SetLocalPosition(model.local_position() + Vec3(0, step, 0));
  } else if (model.position().y > 0) {
    // Moves the local height but stops by the world height, so a parent's height counts too.
    model.SetLocalPosition(model.local_position() - Vec3(0, step, 0));
  }
}

}  // namespace muster
