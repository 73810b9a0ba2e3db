/*
 * Turns a recipe's JSON into checked structs. Each reader first lists the keys it accepts in a
 * FieldList and reads them strictly, then converts what a plain read cannot and tests the ranges.
 * ReadRecipe passes layers and tracks through ReadNamed, which calls ReadLayer or ReadTrack for
 * each entry; a track's instrument takes the same way down to ReadLayer. A failed test throws an
 * Error, which gains the entry's name at each ReadNamed it passes.
 */
#include "bake/sounds/recipe_reader.h"

#include <algorithm>

#include "bake/sounds/layer.h"
#include "engine/data/fields.h"

namespace muster::bake::sound {
namespace {

void Expect(bool holds, std::string_view rule) {
  if (!holds) throw Error("{}", rule);
}

void ReadStrictly(const FieldList& fields, const Json& data) {
  ReadContext context;
  context.strict = true;
  fields.Read(data, context);
}

/// A lone value stands for a list of one.
template <class T>
std::vector<T> ReadOneOrMore(const Json& data) {
  // Null goes the way of a list, so that it is not taken for a list of one value.
  if (data.is_null() || data.is_array()) return FromJson<std::vector<T>>(data);
  return {FromJson<T>(data)};
}

Sweep ReadSweep(const Json& data) {
  Sweep sweep = ReadOneOrMore<float>(data);
  Expect(std::ranges::all_of(sweep, [](float hertz) { return hertz > 0; }),
         "frequencies must be above 0");
  return sweep;
}

/// The lines of a tune or of chords, each a run of whole bars.
std::string ReadBars(const Json& data) {
  std::string bars;
  // The bar line after each line keeps its last bar apart from the next line's first: "Am F" and
  // "C G" become "Am F | C G | ".
  for (const std::string& line : ReadOneOrMore<std::string>(data)) bars += line + " | ";
  return bars;
}

/// The values of a map whose keys only serve to override them.
template <class T>
std::vector<T> ReadNamed(const Json& data, T (*read)(const Json&)) {
  std::vector<T> items;
  for (const auto& [name, item] : data.members()) {
    try {
      if (!item.is_null()) items.push_back(read(item));
    } catch (const Error& error) {
      // Names pile up on the way out: a bad layer "pluck" in the track "bass" reports "bass:
      // pluck: ...".
      throw Error("{}: {}", name, error.what());
    }
  }
  return items;
}

Layer ReadLayer(const Json& data) {
  Layer layer;
  // Sweeps are read raw first, since each may be one number or a list. Pitch starts at the concert
  // pitch because layer.pitch is overwritten below in any case.
  Json pitch = kConcertPitch, lowpass, highpass, bandpass;
  Vec2 vibrato{0}, tremolo{0}, ring{0};
  FieldList field;
  field("wave", layer.wave)("pitch", pitch)("gain", layer.gain)("at", layer.at);
  field("attack", layer.attack)("hold", layer.hold)("decay", layer.decay);
  field("curve", layer.curve)("held", layer.held);
  field("lowpass", lowpass)("highpass", highpass)("bandpass", bandpass);
  field("resonance", layer.resonance)("drive", layer.drive);
  field("vowels", layer.vowels)("throat", layer.throat)("breath", layer.breath)("rasp", layer.rasp);
  field("vibrato", vibrato)("tremolo", tremolo)("ring", ring);
  field("repeat", layer.repeat)("every", layer.every)("rise", layer.rise)("fade", layer.fade);
  field("scatter", layer.scatter);
  ReadStrictly(field, data);

  layer.pitch = ReadSweep(pitch);
  layer.lowpass = ReadSweep(lowpass);
  layer.highpass = ReadSweep(highpass);
  layer.bandpass = ReadSweep(bandpass);
  layer.vibrato = {vibrato.x, vibrato.y};
  layer.tremolo = {tremolo.x, tremolo.y};
  layer.ring = {ring.x, ring.y};
  // An empty list passes ReadSweep. That suits a filter, where it means unused, but not the pitch.
  Expect(!layer.pitch.empty(), "pitch needs a frequency");
  Expect(layer.decay > 0 && layer.resonance > 0, "decay and resonance must be above 0");
  Expect(layer.attack >= 0 && layer.hold >= 0, "attack and hold cannot be negative");
  Expect(layer.vowels.find_first_not_of(kVowelLetters) == std::string::npos,
         "vowels may hold only a, e, i, o, u and m");
  return layer;
}

Track ReadTrack(const Json& data) {
  Track track;
  Json instrument, notes;
  FieldList field;
  field("instrument", instrument)("notes", notes)("gain", track.gain)("pan", track.pan);
  field("octave", track.octave)("transpose", track.transpose)("room", track.room);
  field("from", track.from)("to", track.to);
  ReadStrictly(field, data);

  track.instrument = ReadNamed(instrument, ReadLayer);
  track.notes = ReadBars(notes);
  // Beyond these limits RenderScore would take the square root of a negative number.
  Expect(std::abs(track.pan) <= 1, "pan runs from -1 to 1");
  return track;
}

}  // namespace

SoundRecipe ReadRecipe(const Json& data) {
  SoundRecipe recipe;
  Json layers, tracks, chords;
  int seed = 1;
  FieldList field;
  field("peak", recipe.peak)("drive", recipe.drive)("room", recipe.room);
  // Only the keys of the chosen form are listed, so "seed" beside "tracks" counts as unknown.
  // "loop" is a yes or no for a score, but a length in seconds for an effect.
  if (data.Has("tracks")) {
    field("tracks", tracks)("chords", chords);
    field("tempo", recipe.score.tempo)("loop", recipe.score.loop);
  } else {
    field("layers", layers)("pitch", recipe.pitch)("speed", recipe.speed);
    field("loop", recipe.loop)("seed", seed);
  }
  ReadStrictly(field, data);

  recipe.layers = ReadNamed(layers, ReadLayer);
  recipe.score.tracks = ReadNamed(tracks, ReadTrack);
  recipe.score.chords = ReadBars(chords);
  recipe.seed = static_cast<unsigned>(seed);
  Expect(recipe.peak > 0 && recipe.peak < 1, "peak lies between 0 and 1");
  // Tempo and speed are divisors when the synthesiser works out the length of a bar or a loop.
  Expect(recipe.pitch > 0 && recipe.speed > 0 && recipe.score.tempo > 0,
         "pitch, speed and tempo must be above 0");
  return recipe;
}

}  // namespace muster::bake::sound
