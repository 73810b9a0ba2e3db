#pragma once

#include <string_view>
#include <vector>

#include "bake/sounds/recipe.h"

namespace muster::bake::sound {

struct Chord {
  int root = 0;  ///< Semitones above C.
  int third = 4;
  int seventh = 0;  ///< 0 when the chord has none.
};

struct Note {
  int key = kConcertNote;  ///< MIDI number.
  float start = 0;         ///< In bars.
  float length = 0;
  float strength = 1;
};

/// Reads "Am F C G7". Throws at a word that is no chord.
std::vector<Chord> ReadChords(std::string_view text);

/// Every note a track plays over the chords. Throws at a word that is no note.
std::vector<Note> ReadNotes(const Track& track, const std::vector<Chord>& chords);

}  // namespace muster::bake::sound
