#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/service.h"

namespace muster {

/// The components that get one frame step, in the order they started. A removal leaves a hole,
/// so that a pass may change the list it walks.
class StepList {
 public:
  void Add(Component* component) { components_.push_back(component); }
  void Remove(Component* component);
  /// Calls `step` on each listed component, also on those listed during the pass.
  template <class F>
  void ForEach(F&& step) {
    for (size_t i = 0; i < components_.size(); ++i) {
      if (Component* component = components_[i]) step(*component);
    }
    std::erase(components_, nullptr);
  }
  size_t size() const { return components_.size(); }

 private:
  std::vector<Component*> components_;
};

/// The objects of the running world and the bookkeeping of their lives.
class SceneState : public Service<SceneState> {
 public:
  ~SceneState() override;

  /// Roots of the scene and those kept across scenes, including roots that await destruction.
  std::vector<std::unique_ptr<Object>> ownedRoots;
  /// The same without those that await destruction, oldest first.
  std::vector<Object*> roots;
  /// Trees outside the scene: templates, and trees being built.
  std::vector<std::unique_ptr<Object>> detached;

  std::vector<Ref<Component>> pendingStarts;
  StepList updates;
  StepList fixedUpdates;
  StepList lateUpdates;
  /// Objects and components to destroy at the end of the frame, in the order asked.
  std::vector<AnyRef> doomed;

  StepList& ListOf(StepBit step);
};

}  // namespace muster
