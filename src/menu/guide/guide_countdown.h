#pragma once

#include "engine/scene/component.h"

namespace muster {

/// The countdown before an escape run, beside its animator: the clip's events call its ticks
/// and its end, which hands the battle back to the player through the guide.
class GuideCountdown : public Component {
 public:
  /// "CountdownTick", "CountdownGo", "Challege321Over".
  void Actions(ActionList& action) override;

 private:
  void CountdownTick();
  void CountdownGo();
  void Challege321Over();
};

}  // namespace muster
