#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace muster {

class CrowdRenderer;

/// Plays the clips of a crowd figure's model by name, as the pose of the CrowdRenderer on its
/// object or below it. The figure shows only while the player is enabled.
class CrowdPlayer : public Component {
 public:
  /// The rate at which `frame` counts.
  static constexpr float kFramesPerSecond = 30;

  void Fields(FieldList& field) override;

  /// Starts a clip of the model from its beginning. Asking for the clip that plays, or that holds
  /// its last frame, changes nothing. A name that the model lacks is logged and ignored.
  void Play(std::string_view clip);
  /// Back to the rest pose, so that the next `Play` starts afresh.
  void Stop();

  /// Empty at rest.
  const std::string& clip_name() const { return clipName_; }
  /// Seconds into the clip: a one-shot clip holds its end, a looping one goes round.
  float seconds() const;
  float length() const;
  bool loop() const;
  /// A one-shot clip reached its end.
  bool finished() const { return !loop() && time_ >= length(); }
  int frame() const;
  /// At least 1.
  int frame_count() const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = std::max(0.0f, speed); }
  /// Plays on by `seconds` now, on top of the frames.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// One read from data needs a CrowdRenderer on its object or below it.
  void Validate() override;

 private:
  friend class AnimationSystem;

  CrowdRenderer* renderer();
  const CrowdRenderer* renderer() const;
  void ShowPose();

  mutable Ref<CrowdRenderer> renderer_;
  int clip_ = -1;
  std::string clipName_;
  /// Seconds since the clip began, counting every pass.
  float time_ = 0;
  float speed_ = 1;
  bool unscaled_ = false;
  bool registered_ = false;
};

}  // namespace muster
