#pragma once

#include "bake/sounds/recipe.h"

namespace muster::bake::sound {

/// What a hall gives back of `dry`, tail included. Each `side` (0 or 1) rings a little differently.
Samples Reverberate(const Samples& dry, size_t side);

}  // namespace muster::bake::sound
