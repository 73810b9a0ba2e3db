#pragma once

#include "engine/scene/object.h"
#include "engine/scene/service.h"

namespace muster {

/// Lays out every shown canvas once a frame, after everything that moves or tweens the UI: texts
/// that fit what they say, then the layout groups, inner ones before the groups round them; and
/// the looks of controls.
class UiSystem : public Service<UiSystem> {
 public:
  void Step(Phase phase) override;
  /// Lays out the tree now.
  static void LayOut(const Object& root);
};

}  // namespace muster
