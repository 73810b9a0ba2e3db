#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/sound/sound_kinds.h"
#include "engine/scene/component.h"

namespace muster {

class SkillEffectBase;

// What the clip events of bosses and elites have in common: sounds named by the event's text, the
// timed effects of a state, the push-back of a heavy blow and the height of a leap.

/// The sound kind that an event's text names; a text that names none is logged.
std::optional<EffectSoundType> SoundNamed(const std::string& name);
/// Plays the named sound once; a text that names no kind plays nothing.
void PlaySoundNamed(const std::string& name);
void PlaySustainedSoundNamed(const std::string& name);
void StopSustainedSoundNamed(const std::string& name);

/// Starts a state's effects as routines of the owner, so that they end with it: each effect
/// plays, and each object is switched off and on again, after the delay of the same index. An
/// entry without a delay is left out.
void PlayStateEffects(Component& owner, const std::vector<Ref<SkillEffectBase>>& effects,
                      const std::vector<float>& delays, const std::vector<Ref<Object>>& shown,
                      const std::vector<float>& showDelays);

/// Pushes a squad member `distance` straight away from the centre, level with it, or up to a
/// small gap short of whatever stands in the way.
void PushAway(Object& member, Vec3 centre, float distance);

/// One frame of a leap's height, which is the model's alone: it rises by `step` on the way up and
/// sinks by it on the way down until it is back on the ground.
void StepLeapHeight(Object& model, float step, bool falling);

}  // namespace muster
