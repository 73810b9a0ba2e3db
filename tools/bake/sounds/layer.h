#pragma once

#include <span>
#include <string_view>

#include "bake/sounds/recipe.h"

namespace muster::bake::sound {

/// The letters a layer's `vowels` may hold; m is a closed mouth.
inline constexpr std::string_view kVowelLetters = "aeioum";

/// How a set of layers is played this time.
struct Playing {
  float pitch = 1;        ///< Scales the oscillators.
  float brightness = 1;   ///< Scales the filters.
  float speed = 1;        ///< Divides every time.
  float noteSeconds = 0;  ///< How long held layers hold.
  unsigned seed = 1;
};

/// The sum of the layers, as long as the longest of them.
Samples RenderLayers(std::span<const Layer> layers, const Playing& playing);

/// Adds `sound` into `mix` from sample `start`, lengthening the mix as needed.
void MixInto(Samples& mix, const Samples& sound, size_t start, float gain);

/// Rounds off peaks: near-linear for a small `drive`, a square wave for a large one.
float Saturate(float sample, float drive);

}  // namespace muster::bake::sound
