/*
 * Synthesises layers of sound and sums them into one buffer. Each layer is struck one or more
 * times, each strike rendered alone and then mixed in at its start time. A strike runs in short
 * blocks: pitch, filters and loudness are worked out once per block, then every sample goes from
 * oscillator through filters to the level ramp. All randomness comes from the seed in Playing, so
 * equal input gives equal sound.
 */
#include "bake/sounds/layer.h"

#include <array>
#include <cstdint>

#include "bake/sounds/filter.h"

namespace muster::bake::sound {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Sweeps and filters are retuned this often, in samples; the ear cannot tell.
constexpr size_t kControlStep = 16;
constexpr float kPulseWidth = 0.25f;

/// White noise that is the same on every machine.
class Noise {
 public:
  // The final `| 1u` keeps the state from being zero, where the shifts in Next would stay stuck;
  // seed 0 starts from 1.
  explicit Noise(unsigned seed) : state_(seed * 2654435761u | 1u) {}

  /// From -1 to 1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<int32_t>(state_)) / 2147483648.f;
  }

 private:
  uint32_t state_;
};

/// Which two of `count` evenly spaced points `progress` lies between.
struct Between {
  // With 3 points and progress 0.75, place is 1.5: between points 1 and 2, share 0.5. A single
  // point gives itself twice. The count must be at least 1.
  Between(size_t count, float progress) {
    const float place = progress * static_cast<float>(count - 1);
    before = std::min(static_cast<size_t>(place), count - 1);
    after = std::min(before + 1, count - 1);
    share = place - static_cast<float>(before);
  }
  size_t before, after;
  float share;
};

// Moves by equal ratios, as pitch is heard: halfway from 200 to 800 is 400, not 500. The points
// must therefore be above zero.
float SweepAt(const Sweep& sweep, float progress) {
  const Between at(sweep.size(), progress);
  return sweep[at.before] * std::pow(sweep[at.after] / sweep[at.before], at.share);
}

/// Smooths a wave's jump over one sample, so that high notes do not alias.
float JumpCorrection(float phase, float step) {
  if (phase < step) return -(phase / step - 1) * (phase / step - 1);
  if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
  return 0;
}

float Wrapped(float phase) { return phase - std::floor(phase); }
float Saw(float phase, float step) { return 2 * phase - 1 - JumpCorrection(phase, step); }
// The difference of two shifted saws is a pulse that averages zero. Width 0.5 swings between -1
// and 1; width 0.25 spends a quarter of the cycle at 1.5 and the rest at -0.5.
float Pulse(float phase, float step, float width) {
  return Saw(phase, step) - Saw(Wrapped(phase + width), step);
}

/// Three resonances that turn a buzz into a vowel.
class Mouth {
 public:
  void Shape(std::string_view vowels, float progress, float throat) {
    const Between at(vowels.size(), progress);
    // The rows of kFormants follow the order of kVowelLetters, and a letter outside that set would
    // index past the table.
    const auto& before = kFormants[kVowelLetters.find(vowels[at.before])];
    const auto& after = kFormants[kVowelLetters.find(vowels[at.after])];
    for (size_t i = 0; i < filters_.size(); ++i) {
      filters_[i].Tune(std::lerp(before[i], after[i], at.share) * throat, kSharpness[i]);
    }
  }

  float Speak(float buzz) {
    float sum = 0;
    for (size_t i = 0; i < filters_.size(); ++i) sum += filters_[i].Band(buzz) * kStrength[i];
    return sum;
  }

 private:
  static constexpr float kFormants[kVowelLetters.size()][3] = {{760, 1180, 2500}, {520, 1820, 2500},
                                                               {290, 2250, 3000}, {500, 850, 2450},
                                                               {320, 800, 2250},  {230, 950, 2100}};
  static constexpr float kSharpness[3] = {6, 9, 11};
  static constexpr float kStrength[3] = {3, 2.6f, 1.6f};

  std::array<Filter, 3> filters_;
};

/// One sounding of a layer, from attack to silence.
class Stroke {
 public:
  Stroke(const Layer& layer, const Playing& playing)
      : layer_(layer),
        playing_(playing),
        noise_(playing.seed),
        attack_(layer.attack / playing.speed),
        hold_(layer.held ? std::max(playing.noteSeconds - attack_, 0.f)
                         : layer.hold / playing.speed),
        decay_(layer.decay / playing.speed) {}

  // The level moves in a straight line across each block, which avoids audible steps. The last
  // block aims at 0, so the sound ends in silence even if the envelope has not quite reached it.
  Samples Render() {
    Samples out(SampleCount(attack_ + hold_ + decay_));
    float level = 0;
    for (size_t start = 0; start < out.size(); start += kControlStep) {
      const size_t end = std::min(start + kControlStep, out.size());
      const float seconds = static_cast<float>(end) / kSampleRate;
      Tune(static_cast<float>(start) / static_cast<float>(out.size()), seconds);
      const float target = end == out.size() ? 0 : LevelAt(seconds);
      const float change = (target - level) / static_cast<float>(end - start);
      for (size_t i = start; i < end; ++i) out[i] = Colour(Oscillate()) * (level += change);
    }
    return out;
  }

 private:
  float LevelAt(float seconds) const {
    const float tremolo =
        1 - layer_.tremolo.depth * (0.5f - 0.5f * std::cos(kTurn * layer_.tremolo.rate * seconds));
    // An attack of zero never gets to this division, since `seconds` is not negative.
    if (seconds < attack_) return tremolo * seconds / attack_;
    // Stays 0 through the hold, then rises to 1 over the decay. Halfway down, a curve of 2 gives
    // 0.25.
    const float fallen = std::clamp((seconds - attack_ - hold_) / decay_, 0.f, 1.f);
    return tremolo * std::pow(1 - fallen, layer_.curve);
  }

  void Tune(float progress, float seconds) {
    const float vibrato =
        1 + layer_.vibrato.depth * std::sin(kTurn * layer_.vibrato.rate * seconds);
    // Cycles per sample, capped below one half, which the saw's correction relies on.
    step_ =
        std::min(SweepAt(layer_.pitch, progress) * playing_.pitch * vibrato / kSampleRate, 0.45f);
    // The depth fades to nothing by the end; dividing by kTurn converts it from radians to turns,
    // the unit of the phase.
    ringDepth_ = layer_.ring.depth * (1 - progress) / kTurn;
    const auto tune = [&](Filter& filter, const Sweep& sweep) {
      // Colour skips a filter on the same test, so an untuned filter is never heard.
      if (!sweep.empty())
        filter.Tune(SweepAt(sweep, progress) * playing_.brightness, layer_.resonance);
    };
    tune(lowpass_, layer_.lowpass);
    tune(highpass_, layer_.highpass);
    tune(bandpass_, layer_.bandpass);
    if (!layer_.vowels.empty()) mouth_.Shape(layer_.vowels, progress, layer_.throat);
  }

  float Oscillate() {
    phase_ += step_ * (1 + kRaspDetune * roughness_);
    // Roughness changes only as a cycle ends, so it bends whole cycles and not single samples.
    if (phase_ >= 1) {
      phase_ -= 1;
      // A hoarse voice is one whose every cycle differs in length and strength.
      roughness_ = layer_.rasp * noise_.Next();
    }
    float phase = phase_;
    if (ringDepth_ > 0) {
      ringPhase_ = Wrapped(ringPhase_ + step_ * layer_.ring.rate);
      phase = Wrapped(phase + ringDepth_ * std::sin(kTurn * ringPhase_));
    }
    const float breath = layer_.breath > 0 ? layer_.breath * noise_.Next() : 0;
    return WaveAt(phase) * (1 + roughness_) + breath;
  }

  float WaveAt(float phase) {
    switch (layer_.wave) {
      case Wave::sine:
        return std::sin(kTurn * phase);
      case Wave::triangle:
        // Shifted a quarter turn to start like a sine: phase 0 gives 0, 0.25 gives 1 and 0.75
        // gives -1.
        return 1 - 4 * std::abs(Wrapped(phase + 0.25f) - 0.5f);
      case Wave::saw:
        return Saw(phase, step_);
      case Wave::square:
        return Pulse(phase, step_, 0.5f);
      case Wave::pulse:
        return Pulse(phase, step_, kPulseWidth);
      case Wave::noise:
        return noise_.Next();
      case Wave::crackle:
        // The chance of a click per sample equals `step_`, so the pitch sets the average number of
        // clicks per second; a second draw sets the height.
        return std::abs(noise_.Next()) < step_ ? kCrackleHeight * noise_.Next() : 0;
    }
    return 0;
  }

  // Drive comes before the low-pass and high-pass filters, so they also shape the overtones it
  // adds.
  float Colour(float sample) {
    if (!layer_.vowels.empty()) sample = mouth_.Speak(sample);
    if (!layer_.bandpass.empty()) sample = bandpass_.Band(sample);
    if (layer_.drive > 0) sample = Saturate(sample, layer_.drive);
    if (!layer_.lowpass.empty()) sample = lowpass_.Low(sample);
    if (!layer_.highpass.empty()) sample = highpass_.High(sample);
    return sample;
  }

  static constexpr float kRaspDetune = 0.2f;
  static constexpr float kCrackleHeight = 4;

  const Layer& layer_;
  Playing playing_;
  Noise noise_;
  // The order matters: `hold_` is initialised from `attack_`.
  float attack_, hold_, decay_;
  float phase_ = 0, step_ = 0, ringPhase_ = 0, ringDepth_ = 0, roughness_ = 0;
  Filter lowpass_, highpass_, bandpass_;
  Mouth mouth_;
};

void AddRepeats(Samples& mix, const Layer& layer, const Playing& playing) {
  Noise chance(playing.seed);
  for (int i = 0; i < layer.repeat; ++i) {
    const auto turn = static_cast<float>(i);
    // A scatter of 1 shifts pitch by up to half an octave either way, on top of the steady `rise`.
    const float shift = std::pow(layer.rise, turn) * std::exp2(layer.scatter * chance.Next() / 2);
    const float late = i == 0 ? 0 : layer.scatter * chance.Next() / 2;
    Playing repeat = playing;
    repeat.pitch *= shift;
    repeat.brightness *= shift;
    repeat.seed += 7919u * static_cast<unsigned>(i);
    // With `at` 0.1, `every` 0.2, no scatter and speed 2, the third strike starts at (0.1 + 0.4) /
    // 2 = 0.25 seconds. The floor at 0 keeps an early scatter from starting before the mix.
    const float seconds = std::max(layer.at + (turn + late) * layer.every, 0.f) / playing.speed;
    MixInto(mix, Stroke(layer, repeat).Render(), SampleCount(seconds),
            layer.gain * std::pow(layer.fade, turn));
  }
}

}  // namespace

Samples RenderLayers(std::span<const Layer> layers, const Playing& playing) {
  Samples mix;
  Playing each = playing;
  for (const Layer& layer : layers) {
    AddRepeats(mix, layer, each);
    // Gives each layer its own noise; a layer's place in the list thus affects how it sounds.
    ++each.seed;
  }
  return mix;
}

void MixInto(Samples& mix, const Samples& sound, size_t start, float gain) {
  // Never shortens the mix, and a start past its end leaves a silent gap.
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

float Saturate(float sample, float drive) {
  const float pushed = sample * drive;
  // Stays between -1 and 1: a sample of 1 with drive 3 gives about 0.95. A small drive also makes
  // the sound quieter, as nothing restores the gain.
  return pushed / std::sqrt(1 + pushed * pushed);
}

}  // namespace muster::bake::sound
