#pragma once

#include "bake/sounds/recipe.h"
#include "engine/data/json.h"

namespace muster::bake::sound {

/// Throws an Error that names the key at an unknown key or a value out of range.
SoundRecipe ReadRecipe(const Json& data);

}  // namespace muster::bake::sound
