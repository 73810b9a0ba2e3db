#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/named_enum.h"

namespace muster::bake::sound {

inline constexpr int kSampleRate = 32000;
/// The pitch an instrument's layers are written at; a note shifts them from here.
inline constexpr int kConcertNote = 69;
inline constexpr float kConcertPitch = 440;

using Samples = std::vector<float>;

/// Frequencies that a value glides through, evenly spaced over a layer's length. Empty means
/// unused.
using Sweep = std::vector<float>;

NAMED_ENUM(Wave, sine, triangle, saw, square, pulse, noise, crackle);

/// A periodic change: how often a second, and how deep.
struct Wobble {
  float rate = 0;
  float depth = 0;
};

/// One oscillator with its envelope and filters.
struct Layer {
  Wave wave = Wave::sine;
  Sweep pitch{kConcertPitch};
  float gain = 1;
  float at = 0;

  float attack = 0.002f;
  float hold = 0;
  float decay = 0.2f;
  float curve = 3;    ///< 1 falls in a straight line; higher falls faster at first.
  bool held = false;  ///< In an instrument: holds for as long as the note lasts.

  Sweep lowpass, highpass, bandpass;
  float resonance = 0.7f;
  std::string vowels;  ///< The mouth shapes the sound glides through.
  float throat = 1;    ///< Scales the mouth's resonances: below 1 is a larger creature.
  float breath = 0;
  float rasp = 0;

  Wobble vibrato, tremolo;
  Wobble ring;  ///< Phase modulation for bells and metal: a ratio to the pitch, and a depth.
  float drive = 0;

  int repeat = 1;
  float every = 0.1f;
  float rise = 1;     ///< Pitch factor from one repeat to the next.
  float fade = 1;     ///< Gain factor from one repeat to the next.
  float scatter = 0;  ///< Random spread of each repeat's time and pitch.
};

/// One instrument's line in a score.
struct Track {
  std::vector<Layer> instrument;
  std::string notes;
  float gain = 1;
  float pan = 0;
  int octave = 3;  ///< Where chord tones lie.
  int transpose = 0;
  int from = 1;  ///< First and last bar played; the notes repeat to fill them.
  int to = 0;    ///< 0 is the score's last bar.
  float room = 1;
};

struct Score {
  float tempo = 120;
  std::string chords;  ///< One a bar; their count is the score's length.
  std::vector<Track> tracks;
  bool loop = true;
};

/// Everything that makes one sound: layers for an effect, or a score for music.
struct SoundRecipe {
  std::vector<Layer> layers;
  Score score;
  float pitch = 1;
  float speed = 1;
  float loop = 0;  ///< Length of a looping effect; what sounds past it wraps round to the start.
  float room = 0;
  float drive = 0;
  float peak = 0.5f;
  unsigned seed = 1;
};

/// A finished sound: one channel for an effect, two for music.
using Channels = std::vector<Samples>;

inline size_t SampleCount(float seconds) {
  return static_cast<size_t>(seconds * kSampleRate + 0.5f);
}

}  // namespace muster::bake::sound
