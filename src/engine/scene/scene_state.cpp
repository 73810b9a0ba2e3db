#include "engine/scene/scene_state.h"

namespace muster {

void StepList::Remove(Component* component) {
  const auto found = std::find(components_.rbegin(), components_.rend(), component);
  if (found != components_.rend()) *found = nullptr;
}

StepList& SceneState::ListOf(StepBit step) {
  switch (step) {
    case kUpdateBit:
      return updates;
    case kFixedUpdateBit:
      return fixedUpdates;
    case kLateUpdateBit:
      break;
  }
  return lateUpdates;
}

SceneState::~SceneState() {
  // The world has ended every object with its hooks; what is left goes without them.
  pendingStarts.clear();
  doomed.clear();
}

}  // namespace muster
