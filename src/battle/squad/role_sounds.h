#pragma once

#include <optional>

#include "core/sound/sound_kinds.h"
#include "core/tables/enums.h"
#include "engine/scene/ref.h"

namespace muster {

class AudioSource;

/// The call a role gives as it merges, and as it dies; none for kinds without one.
std::optional<EffectSoundType> MergeSoundOf(RoleType kind);
std::optional<EffectSoundType> DeathSoundOf(RoleType kind);

/// Once, heard everywhere; silent while the game has no sound manager.
void PlaySquadSound(std::optional<EffectSoundType> kind);
/// Once, on a role's own source.
void PlaySquadSound3D(EffectSoundType kind, Ref<AudioSource> source);

}  // namespace muster
