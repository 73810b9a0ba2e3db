#include "bake/sounds/reverb.h"

#include <algorithm>

namespace muster::bake::sound {
namespace {

constexpr float kTailSeconds = 1.2f;
/// In samples, with no common factor, so that the echoes never line up.
constexpr size_t kEchoDelays[] = {941, 1087, 1213, 1361, 1499};
constexpr size_t kSmearDelays[] = {401, 163, 59};
constexpr size_t kSideSpread = 29;
constexpr float kFeedback = 0.76f;
constexpr float kSmear = 0.55f;
constexpr float kEchoGain = 0.22f;

/// Adds a train of echoes, each duller than the last.
void AddEchoes(Samples& wet, const Samples& dry, size_t delay) {
  Samples line(wet.size());
  std::copy(dry.begin(), dry.end(), line.begin());
  for (size_t i = delay + 2; i < line.size(); ++i) {
    const float echo = (line[i - delay] + 2 * line[i - delay - 1] + line[i - delay - 2]) / 4;
    line[i] += echo * kFeedback;
    wet[i] += echo * kEchoGain;
  }
}

/// An all-pass stage: blurs single echoes together without colouring them.
void Smear(Samples& wet, size_t delay) {
  Samples line(wet.size() + delay);
  for (size_t i = 0; i < wet.size(); ++i) {
    line[i + delay] = wet[i] + kSmear * line[i];
    wet[i] = line[i] - kSmear * line[i + delay];
  }
}

}  // namespace

Samples Reverberate(const Samples& dry, size_t side) {
  Samples wet(dry.size() + SampleCount(kTailSeconds));
  for (size_t delay : kEchoDelays) AddEchoes(wet, dry, delay + side * kSideSpread);
  for (size_t delay : kSmearDelays) Smear(wet, delay);
  return wet;
}

}  // namespace muster::bake::sound
