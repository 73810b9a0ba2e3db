#pragma once

#include "battle/monsters/common_monster_base.h"

namespace muster {

/// A zombie that closes in by lunges: a wind-up, a burst at many times its running speed that
/// dies away, a landing, a pause, and again. It never walks.
class JumpMonster : public CommonMonsterBase {
 public:
  static constexpr float kLungeFactor = 15;
  /// The wind-up and the lunge end this far through their clips.
  static constexpr float kClipDone = 0.8f;
  static constexpr float kLungeHold = 0.2f;
  static constexpr float kLandingPause = 0.2f;
  static constexpr float kBiteDelay = 0.5f;
  static constexpr float kBiteRecovery = 1;

  void StartDetectionPlayer() override;
  Routine DetectionPlayer() override;

 private:
  Routine Leap();
  Routine Bite(Ref<Object> target, float reach);
  bool ClipBelow(float share) const;
};

}  // namespace muster
