#pragma once

#include <cstdint>

namespace muster {

/// The running world's frame time. Game time is real time multiplied by the time scale.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  /// Game seconds of this frame; inside a physics step, the step's length.
  static float delta();
  static float unscaled_delta();
  /// Game seconds since the world began.
  static float now();
  static float unscaled_now();
  static int64_t frame();

  static float scale();
  /// Takes effect at the next frame.
  static void SetScale(float scale);
  /// A real cap, since many motions advance once a frame.
  static int target_frame_rate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace muster
