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

  /// The scale last set, which the frame's times follow from the next frame on.
  static float scale();
  /// 0 to 3; anything else throws.
  static void SetScale(float scale);
  /// A real cap, since many motions advance once a frame.
  static int target_frame_rate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace muster
