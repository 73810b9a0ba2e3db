#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace muster {

/// The frame steps that a component may override, as bits.
enum StepBit : uint8_t { kUpdateBit = 1, kFixedUpdateBit = 2, kLateUpdateBit = 4 };

/// The engine's side of objects and components: where each object lives in the tree, and the
/// calls of creation, enabling, starting and destruction.
class Lifecycle {
 public:
  // Where objects live.
  static std::unique_ptr<Object> MakeObject(std::string name);
  /// Takes the object out of its parent, the scene or the detached trees.
  static std::unique_ptr<Object> Release(Object& object);
  static Object& AdoptAsChild(Object& parent, std::unique_ptr<Object> child);
  static Object& AdoptAsRoot(std::unique_ptr<Object> root);
  /// Outside the scene: it gets no steps.
  static Object& AdoptDetached(std::unique_ptr<Object> root);
  static void SetPersistent(Object& root) { root.persistent_ = true; }
  static bool IsPersistent(const Object& root) { return root.persistent_; }

  /// Brings the subtree's activity in line with its parents: runs creation steps and enable
  /// hooks of what became active, and disable hooks of what did not stay so.
  static void RefreshActivity(Object& object);
  /// Adds a component whose object may be of any state.
  static void AddComponent(Object& object, std::unique_ptr<Component> component);
  static void SetEnabled(Component& component, bool enabled);
  static void SetRawEnabled(Component& component, bool enabled) { component.enabled_ = enabled; }
  static void SetRawActive(Object& object, bool active) { object.activeSelf_ = active; }
  static void SetDormant(Object& root, bool dormant) { root.dormant_ = dormant; }
  /// Adds the component without hooks, for trees being built.
  static Component& AttachQuietly(Object& object, std::unique_ptr<Component> component);
  /// Runs OnAttached of the tree's components, parents first.
  static void NotifyAttached(Object& root);
  static void NotifyParentChanged(Object& root, bool keptWorldPose);

  /// Runs the start of every component that is due one; also those that these starts create.
  static void RunStarts();
  static void Unlist(Component& component, StepBit step);

  // Destruction.
  static void MarkDoomed(Object& object);
  static void MarkDoomed(Component& component);
  /// Destroys what awaits destruction, also what its destroy hooks condemn.
  static void DestroyDoomed();
  static void DestroyNow(Object& object);
  static void DestroyNow(Component& component);
  /// Ends every object, kept, detached or not, with its hooks.
  static void DestroyEverything();

  static bool IsAwake(const Component& component) { return component.awake_; }
  static bool IsStarted(const Component& component) { return component.started_; }
  static bool IsDoomed(const Component& component) { return component.doomed_; }

  // The frame steps, for the world.
  static void CallUpdate(Component& component) { component.Update(); }
  static void CallFixedUpdate(Component& component) { component.FixedUpdate(); }
  static void CallLateUpdate(Component& component) { component.LateUpdate(); }
  static void CallOnDestroy(Component& component);

 private:
  static void Activate(Object& object);
  static void Deactivate(Object& object);
  static void Wake(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
  static void List(Component& component);
  static void UnlistAll(Component& component);
  static void CallDestroyHooks(Object& object);
  static void Forget(Component& component);
};

}  // namespace muster
