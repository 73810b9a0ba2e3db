#pragma once

#include <cstdint>

#include "engine/scene/service.h"

namespace muster {

/// The running world's count of frames and seconds, which Time reads.
class FrameClock : public Service<FrameClock> {
 public:
  static constexpr int kDefaultFrameRate = 60;

  /// Starts a frame of `realSeconds`, taking up a time scale set during the last one.
  void BeginFrame(float realSeconds);
  /// Whether another physics step is due; if so, it is counted.
  bool TakePhysicsStep();

  int64_t frame = 0;
  /// Seconds since the world began; doubles, so that long runs keep their precision.
  double now = 0;
  double unscaledNow = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float nextScale = 1;
  int targetFrameRate = kDefaultFrameRate;
  bool inPhysicsStep = false;
  int64_t physicsSteps = 0;

 private:
  /// Game seconds not yet covered by physics steps.
  double physicsDebt_ = 0;
};

}  // namespace muster
