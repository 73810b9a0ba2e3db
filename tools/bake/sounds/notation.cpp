/*
 * Reads the text notation of a score: first the chords, one for each bar, then a track's notes
 * against those chords. A track's bars are repeated over the range it covers, and the words of a
 * bar share its time equally. Starts and lengths are counted in bars, not seconds. Text that
 * cannot be read throws an error.
 */
#include "bake/sounds/notation.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace muster::bake::sound {
namespace {

constexpr int kOctave = 12;
constexpr int kFifth = 7;
constexpr float kGhostStrength = 0.45f;

using Words = std::vector<std::string>;

Words SplitWords(std::string_view text) {
  std::istringstream stream{std::string(text)};
  Words words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::vector<Words> SplitBars(std::string_view text) {
  std::vector<Words> bars(1);
  for (const std::string& word : SplitWords(text)) {
    if (word == "|") {
      bars.emplace_back();
    } else {
      bars.back().push_back(word);
    }
  }
  // Bar lines at the ends or side by side leave empty bars, which are dropped; a silent bar has to
  // be written with a rest.
  std::erase_if(bars, [](const Words& bar) { return bar.empty(); });
  if (bars.empty()) throw Error("a track needs notes");
  return bars;
}

/// Takes a letter and its sharp or flat off the front of `word`, as semitones above C.
std::optional<int> TakePitchName(std::string_view& word) {
  // The position in this string is the semitone: C is 0, E 4, F 5, B 11. The gaps are the black
  // keys, and cannot match because words hold no spaces. `word` must not be empty, and is left
  // untouched when no letter fits.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t place = kScale.find(word.front());
  if (place == std::string_view::npos) return std::nullopt;
  word.remove_prefix(1);
  const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
  if (accidental != 0) word.remove_prefix(1);
  return static_cast<int>(place) + accidental;
}

// Octave 4 gives 60, middle C in MIDI numbering.
int KeyOfC(int octave) { return (octave + 1) * kOctave; }

/// The chord folded into one octave, so that neighbouring chords lie close together.
std::vector<int> Voicing(const Chord& chord, int octave) {
  std::vector<int> keys{0, chord.third, kFifth};
  if (chord.seventh != 0) keys.push_back(chord.seventh);
  // An F major chord in octave 4 has root 5, so its tones 0, 4 and 7 become 65, 69 and 60: the
  // fifth wraps round to the bottom.
  for (int& key : keys) key = KeyOfC(octave) + (chord.root + key) % kOctave;
  return keys;
}

// Semitones above the chord's root; "5," is the fifth below it, at -5.
std::optional<int> ChordTone(std::string_view word, const Chord& chord) {
  if (word == "1") return 0;
  if (word == "3") return chord.third;
  if (word == "5") return kFifth;
  if (word == "5,") return kFifth - kOctave;
  if (word == "8") return kOctave;
  if (word == "10") return kOctave + chord.third;
  if (word == "12") return kOctave + kFifth;
  return std::nullopt;
}

// An empty result is a rest. Chord words depend on the bar's chord and the track's octave, while a
// note such as "F#3" carries its own octave and gives 54.
std::vector<int> KeysOf(std::string_view word, const Chord& chord, int octave) {
  if (word == ".") return {};
  if (word == "x" || word == "o") return {kConcertNote};
  if (word == "c") return Voicing(chord, octave);
  if (const auto tone = ChordTone(word, chord)) return {KeyOfC(octave) + chord.root + *tone};
  std::string_view rest = word;
  const auto pitch = TakePitchName(rest);
  if (!pitch || rest.size() != 1 || rest[0] < '0' || rest[0] > '8') {
    throw Error("\"{}\" is not a note", word);
  }
  return {KeyOfC(rest[0] - '0') + *pitch};
}

}  // namespace

std::vector<Chord> ReadChords(std::string_view text) {
  std::vector<Chord> chords;
  for (const std::string& word : SplitWords(text)) {
    // Bar lines are for the reader only: the number of chords alone sets the number of bars.
    if (word == "|") continue;
    std::string_view kind = word;
    const auto root = TakePitchName(kind);
    if (!root || !(kind.empty() || kind == "m" || kind == "7" || kind == "m7")) {
      throw Error("\"{}\" is not a chord", word);
    }
    // Adding an octave first keeps the root within 0 to 11: "Cb" goes from -1 to 11, and "B#" from
    // 12 to 0. "Bb7" gives root 10, third 4, seventh 10.
    chords.push_back({.root = (*root + kOctave) % kOctave,
                      .third = kind.starts_with('m') ? 3 : 4,
                      .seventh = kind.ends_with('7') ? 10 : 0});
  }
  if (chords.empty()) throw Error("a score needs a chord for each bar");
  return chords;
}

std::vector<Note> ReadNotes(const Track& track, const std::vector<Chord>& chords) {
  const std::vector<Words> bars = SplitBars(track.notes);
  const int total = static_cast<int>(chords.size());
  // Bars count from 1 and `to` is included; 0 means up to the end of the score.
  const int last = track.to == 0 ? total : track.to;
  if (track.from < 1 || track.from > last || last > total) {
    throw Error("the track's bars lie outside the score");
  }

  std::vector<Note> notes;
  size_t sounding = 0;  // The first of the notes that a tie would lengthen.
  for (int bar = track.from - 1; bar < last; ++bar) {
    // The pattern starts at the track's first bar: two written bars from bar 3 on play as first,
    // second, first. Chord words still follow the chord of the bar being played.
    const Words& words = bars[static_cast<size_t>(bar - track.from + 1) % bars.size()];
    const float step = 1 / static_cast<float>(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
      if (words[i] == "-") {
        // In "C4 - . E4" the tie makes C4 half a bar long. A tie lengthens every note of a chord
        // and reaches over a bar line, adding the step of the bar it stands in.
        for (size_t tied = sounding; tied < notes.size(); ++tied) notes[tied].length += step;
        continue;
      }
      // Set for rests too, so a tie after a rest finds no notes to lengthen.
      sounding = notes.size();
      for (int key : KeysOf(words[i], chords[static_cast<size_t>(bar)], track.octave)) {
        notes.push_back({.key = key + track.transpose,
                         .start = static_cast<float>(bar) + static_cast<float>(i) * step,
                         .length = step,
                         .strength = words[i] == "o" ? kGhostStrength : 1});
      }
    }
  }
  return notes;
}

}  // namespace muster::bake::sound
