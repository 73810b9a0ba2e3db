/*
 * Bakes each recipe of the kind "sounds" into a WAV file at its path: read, synthesised, encoded,
 * written.
 */
#include "bake/baker.h"
#include "bake/sounds/recipe_reader.h"
#include "bake/sounds/synthesiser.h"

namespace muster::bake::sound {
namespace {

void BakeSound(const Recipe& recipe, Job& job) {
  job.Write(recipe.path + ".wav", EncodeWav(Synthesise(ReadRecipe(recipe.data))));
}

const Kind kSounds{"sounds", Baker(BakeSound)};

}  // namespace
}  // namespace muster::bake::sound
