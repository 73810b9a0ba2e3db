#pragma once

#include <string>

#include "bake/sounds/recipe.h"

namespace muster::bake::sound {

/// Plays a recipe. The result peaks at exactly the recipe's `peak`, and either loops seamlessly or
/// ends in silence. Throws for a bad score or a recipe that makes no sound.
Channels Synthesise(const SoundRecipe& recipe);

/// A 16-bit PCM WAV file.
std::string EncodeWav(const Channels& channels);

}  // namespace muster::bake::sound
