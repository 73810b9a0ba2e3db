/*
 * Renders a recipe into channels of samples and packs them as a WAV file. A recipe with tracks
 * goes through RenderScore, which pans each track into two channels and adds a shared hall; any
 * other goes through RenderEffect into one channel. Synthesise then treats both alike, in an order
 * that matters: rumble is removed, a loop's tail wrapped, the peaks squeezed, and only then the
 * level set, because each earlier step changes it.
 */
#include "bake/sounds/synthesiser.h"

#include <cstdint>
#include <map>

#include "bake/sounds/filter.h"
#include "bake/sounds/layer.h"
#include "bake/sounds/notation.h"
#include "bake/sounds/reverb.h"

namespace muster::bake::sound {
namespace {

constexpr float kBeatsPerBar = 4;
/// A note lets go a little early, so that repeated notes are heard apart.
constexpr float kLegato = 0.9f;
constexpr float kRumbleCutoff = 28;
constexpr float kSilence = 0.002f;
constexpr float kFadeOutSeconds = 0.005f;
/// Keeps filters out of the denormal range, where arithmetic is a hundred times slower.
constexpr float kNoiseFloor = 1e-12f;

// At a tempo of 120 a bar lasts 4 * 60 / 120 = 2 seconds.
float BarSeconds(const Score& score) { return kBeatsPerBar * 60 / score.tempo; }

/// A track on its own. A tune has few distinct notes, so each is synthesised once and then copied.
Samples RenderTrack(const Track& track, const std::vector<Chord>& chords, float barSeconds) {
  // Keyed by note number and length in samples. Strength is left out because it is applied in the
  // mixing, so loud and soft notes share one sound.
  std::map<std::pair<int, size_t>, Samples> played;
  Samples mix;
  for (const Note& note : ReadNotes(track, chords)) {
    const float seconds = note.length * barSeconds * kLegato;
    Samples& sound = played[{note.key, SampleCount(seconds)}];
    // Looking up a new key creates an empty entry, which marks a note still to be rendered.
    if (sound.empty()) {
      // Twelve semitones double the pitch: key 81 gives 2 and key 57 gives 0.5. Brightness follows
      // by half as many octaves, about 1.41 for key 81.
      const float pitch = std::exp2(static_cast<float>(note.key - kConcertNote) / 12);
      sound =
          RenderLayers(track.instrument,
                       {.pitch = pitch, .brightness = std::sqrt(pitch), .noteSeconds = seconds});
    }
    MixInto(mix, sound, SampleCount(note.start * barSeconds), note.strength * track.gain);
  }
  return mix;
}

Channels RenderScore(const SoundRecipe& recipe) {
  const std::vector<Chord> chords = ReadChords(recipe.score.chords);
  Channels channels(2);
  Samples hall;
  for (const Track& track : recipe.score.tracks) {
    const Samples line = RenderTrack(track, chords, BarSeconds(recipe.score));
    // The squares of both gains add up to 2 at any pan, so the power stays even: 1 and 1 in the
    // centre, 0 and 1.41 at the far right.
    MixInto(channels[0], line, 0, std::sqrt(1 - track.pan));
    MixInto(channels[1], line, 0, std::sqrt(1 + track.pan));
    // The hall collects the tracks unpanned, each by its own room, so the reverb runs once a side
    // rather than once a track.
    MixInto(hall, line, 0, track.room);
  }
  for (size_t side = 0; side < channels.size() && recipe.room > 0; ++side) {
    MixInto(channels[side], Reverberate(hall, side), 0, recipe.room);
  }
  return channels;
}

Channels RenderEffect(const SoundRecipe& recipe) {
  Samples mix = RenderLayers(recipe.layers, {.pitch = recipe.pitch,
                                             .brightness = recipe.pitch,
                                             .speed = recipe.speed,
                                             .seed = recipe.seed});
  // The reverb is complete before the mix changes, so it does not feed on itself.
  if (recipe.room > 0) MixInto(mix, Reverberate(mix, 0), 0, recipe.room);
  return {mix};
}

// 0 means no loop. An effect's loop shrinks with speed: 2 seconds at speed 1.25 become 1.6. A
// score lasts one bar a chord: 8 chords at tempo 120 make 16 seconds.
float LoopSeconds(const SoundRecipe& recipe) {
  if (recipe.score.tracks.empty()) return recipe.loop / recipe.speed;
  if (!recipe.score.loop) return 0;
  return static_cast<float>(ReadChords(recipe.score.chords).size()) * BarSeconds(recipe.score);
}

/// Takes out offset and rumble, which use up headroom and are never heard.
void RemoveRumble(Samples& samples) {
  // Adds 2 / 28 of a second, 2286 samples, in which the filter can ring out. WrapTail runs later
  // and so folds this in too.
  samples.resize(samples.size() + SampleCount(2 / kRumbleCutoff));
  Filter filter;
  filter.Tune(kRumbleCutoff, 0.7f);
  for (float& sample : samples) sample = filter.High(sample + kNoiseFloor);
}

/// Lays whatever rings on past the loop's end over its beginning, as the previous turn would.
void WrapTail(Samples& samples, size_t length) {
  // A tail longer than the loop goes round several times: with a length of 100, sample 250 lands
  // on 50. The length must be above 0, which the caller checks.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

// Cuts all channels to one length, set by whichever stays audible longest, since EncodeWav needs
// them equally long.
void TrimSilence(Channels& channels) {
  size_t length = 0;
  for (const Samples& samples : channels) {
    const auto last = std::find_if(samples.rbegin(), samples.rend(),
                                   [](float sample) { return std::abs(sample) > kSilence; });
    length = std::max(length, static_cast<size_t>(samples.rend() - last));
  }
  const size_t fade = std::min(SampleCount(kFadeOutSeconds), length);
  for (Samples& samples : channels) {
    samples.resize(length);
    for (size_t i = 0; i < fade; ++i) {
      // Counts back from the end: over 160 samples the factor falls from 159/160 to exactly 0 at
      // the last one.
      samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
  }
}

// One factor serves all channels, which keeps the balance between left and right.
void Normalise(Channels& channels, float peak) {
  float highest = 0;
  for (const Samples& samples : channels) {
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
  }
  if (highest < 1e-6f) throw Error("the recipe makes no sound");
  for (Samples& samples : channels) {
    for (float& sample : samples) sample *= peak / highest;
  }
}

/// Squeezes the peaks, which makes the sound louder at the same height.
void Squeeze(Channels& channels, float drive) {
  // Brings the peak to 1 first, so that the same drive bites equally on quiet and loud recipes.
  Normalise(channels, 1);
  for (Samples& samples : channels) {
    for (float& sample : samples) sample = Saturate(sample, drive);
  }
}

void PutLittleEndian(std::string& bytes, size_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Channels Synthesise(const SoundRecipe& recipe) {
  Channels channels = recipe.score.tracks.empty() ? RenderEffect(recipe) : RenderScore(recipe);
  const size_t loopLength = SampleCount(LoopSeconds(recipe));
  for (Samples& samples : channels) {
    RemoveRumble(samples);
    if (loopLength > 0) WrapTail(samples, loopLength);
  }
  if (recipe.drive > 0) Squeeze(channels, recipe.drive);
  Normalise(channels, recipe.peak);
  // A loop must keep its exact length, or its end would no longer meet its start.
  if (loopLength == 0) TrimSilence(channels);
  return channels;
}

std::string EncodeWav(const Channels& channels) {
  // The header bytes are those after the RIFF size field: 4 for "WAVE", 8 + 16 for the format
  // chunk and 8 for the data chunk's head.
  constexpr size_t kHeaderBytes = 36, kFormatBytes = 16, kPcm = 1, kBits = 16;
  const size_t frameBytes = channels.size() * sizeof(int16_t);
  // The first channel's length stands for all, so there must be at least one channel.
  const size_t dataBytes = channels.front().size() * frameBytes;

  std::string bytes = "RIFF";
  PutLittleEndian(bytes, kHeaderBytes + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, kFormatBytes, 4);
  PutLittleEndian(bytes, kPcm, 2);
  PutLittleEndian(bytes, channels.size(), 2);
  PutLittleEndian(bytes, kSampleRate, 4);
  PutLittleEndian(bytes, kSampleRate * frameBytes, 4);
  PutLittleEndian(bytes, frameBytes, 2);
  PutLittleEndian(bytes, kBits, 2);
  bytes += "data";
  PutLittleEndian(bytes, dataBytes, 4);

  size_t at = bytes.size();
  bytes.resize(at + dataBytes);
  for (size_t i = 0; i < channels.front().size(); ++i) {
    for (const Samples& samples : channels) {
      // Samples must lie within -1 and 1 to fit 16 bits; 0.5 becomes 16383.
      const auto value = static_cast<int16_t>(samples[i] * INT16_MAX);
      bytes[at++] = static_cast<char>(value);
      bytes[at++] = static_cast<char>(value >> 8);
    }
  }
  return bytes;
}

}  // namespace muster::bake::sound
