/*
 * Advances the frame clock and gives the rest of the program its read access and settings.
 * BeginFrame turns real seconds into scaled game time and adds them to a physics debt, which
 * TakePhysicsStep pays off one fixed step at a time. Scale changes are held in nextScale until the
 * next BeginFrame, so one frame has one scale.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/time/frame_clock.h"

namespace muster {
namespace {

constexpr float kMaxScale = 3;
/// Steps that would end within this many seconds of the frame's end still run in it, so that
/// rounding never postpones a step.
constexpr double kStepTolerance = 1e-6;

}  // namespace

void FrameClock::BeginFrame(float realSeconds) {
  scale = nextScale;
  // Negative real time counts as zero, so neither clock runs backward.
  unscaledDelta = std::max(realSeconds, 0.0f);
  delta = unscaledDelta * scale;
  ++frame;
  now += delta;
  unscaledNow += unscaledDelta;
  physicsDebt_ += delta;
}

// Meant to be called until it returns false. A debt of 0.05 gives two steps of 0.02 and carries
// 0.01 over; the tolerance may leave the debt just below zero, which the next frame makes up.
bool FrameClock::TakePhysicsStep() {
  if (physicsDebt_ + kStepTolerance < Time::kPhysicsStep) return false;
  physicsDebt_ -= Time::kPhysicsStep;
  ++physicsSteps;
  return true;
}

float Time::delta() {
  const FrameClock& clock = FrameClock::Instance();
  return clock.inPhysicsStep ? kPhysicsStep : clock.delta;
}

float Time::unscaled_delta() { return FrameClock::Instance().unscaledDelta; }
float Time::now() { return static_cast<float>(FrameClock::Instance().now); }
float Time::unscaled_now() { return static_cast<float>(FrameClock::Instance().unscaledNow); }
int64_t Time::frame() { return FrameClock::Instance().frame; }
float Time::scale() { return FrameClock::Instance().nextScale; }

void Time::SetScale(float scale) {
  // Written as a negated range check so that NaN, which fails both comparisons, throws too.
  if (!(scale >= 0 && scale <= kMaxScale)) {
    throw Error("a time scale of {} is outside 0 to {}", scale, kMaxScale);
  }
  FrameClock::Instance().nextScale = scale;
}

int Time::target_frame_rate() { return FrameClock::Instance().targetFrameRate; }

void Time::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond <= 0) throw Error("a target frame rate of {}", framesPerSecond);
  FrameClock::Instance().targetFrameRate = framesPerSecond;
}

}  // namespace muster
