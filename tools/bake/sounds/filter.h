/*
 * Splits a signal into low, band and high parts around one frequency, using two state values that
 * carry over from sample to sample. Tune leaves that state alone, so it can be called mid-sound.
 * Low, Band and High each advance the state, so call just one of them, once per sample.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sounds/recipe.h"

namespace muster::bake::sound {

/// A state-variable filter, which stays stable while its frequency is swept.
class Filter {
 public:
  void Tune(float frequency, float resonance) {
    // Near half the sample rate the tangent below would shoot towards infinity.
    const float safe = std::clamp(frequency, kLowest, kHighest);
    slope_ = std::tan(std::numbers::pi_v<float> * safe / kSampleRate);
    damping_ = 1 / resonance;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  float Low(float input) { return Step(input).low; }
  // The damping factor brings the peak at the tuned frequency back to 1, whatever the resonance.
  float Band(float input) { return Step(input).band * damping_; }
  float High(float input) {
    const Outputs out = Step(input);
    return input - damping_ * out.band - out.low;
  }

 private:
  static constexpr float kLowest = 10;
  static constexpr float kHighest = 0.47f * kSampleRate;

  struct Outputs {
    float band, low;
  };

  Outputs Step(float input) {
    const float band = scale_ * (bandState_ + slope_ * (input - lowState_));
    const float low = lowState_ + slope_ * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    return {band, low};
  }

  float slope_ = 0, damping_ = 1, scale_ = 1;
  float bandState_ = 0, lowState_ = 0;
};

}  // namespace muster::bake::sound
