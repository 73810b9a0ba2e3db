/*
 * Moves objects between their owners and drives the hooks of components. An object in a tree is
 * owned by its parent's ownedChildren_, by ownedRoots or by detached, while separate raw lists
 * hold what lookups see, in order. RefreshActivity compares the wanted with the current activity
 * and walks down through Activate or Deactivate. An enabled component waits in pendingStarts until
 * RunStarts has called its Start, and then joins the step lists it wants. Since hooks may change
 * the tree, the walks go over snapshots of Refs.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/scene_state.h"
#include "engine/time/scheduler.h"

namespace muster {
namespace {

/// Entries of `owners` keep their order; answers the one removed.
std::unique_ptr<Object> TakeOut(std::vector<std::unique_ptr<Object>>& owners,
                                const Object& object) {
  const auto found = std::find_if(owners.begin(), owners.end(),
                                  [&](const auto& owned) { return owned.get() == &object; });
  if (found == owners.end()) return nullptr;
  std::unique_ptr<Object> taken = std::move(*found);
  owners.erase(found);
  return taken;
}

// Turns raw pointers into Refs, so an item that a hook ends during the walk tests false instead of
// dangling.
template <class T>
std::vector<Ref<T>> Snapshot(const std::vector<T*>& items) {
  return {items.begin(), items.end()};
}

}  // namespace

// The constructor is private, so make_unique could not call it; hence the plain new.
std::unique_ptr<Object> Lifecycle::MakeObject(std::string name) {
  return std::unique_ptr<Object>(new Object(std::move(name)));
}

std::unique_ptr<Object> Lifecycle::Release(Object& object) {
  std::unique_ptr<Object> owned;
  if (Object* parent = object.parent_) {
    std::erase(parent->children_, &object);
    owned = TakeOut(parent->ownedChildren_, object);
    object.parent_ = nullptr;
  } else {
    SceneState& state = SceneState::Instance();
    std::erase(state.roots, &object);
    owned = TakeOut(state.ownedRoots, object);
    if (!owned) owned = TakeOut(state.detached, object);
  }
  if (!owned) throw Error("{} belongs to nothing", object.path());
  // These flags belong to the old place. AdoptDetached sets dormant_ again where it applies.
  object.dormant_ = false;
  object.persistent_ = false;
  // The cached world pose was worked out through the old parent.
  object.MarkPoseStale();
  return owned;
}

Object& Lifecycle::AdoptAsChild(Object& parent, std::unique_ptr<Object> child) {
  Object& adopted = *child;
  adopted.parent_ = &parent;
  // A doomed object changes owner but stays out of the raw list, so lookups do not find it again.
  if (!adopted.doomed_) parent.children_.push_back(&adopted);
  parent.ownedChildren_.push_back(std::move(child));
  return adopted;
}

Object& Lifecycle::AdoptAsRoot(std::unique_ptr<Object> root) {
  SceneState& state = SceneState::Instance();
  Object& adopted = *root;
  if (!adopted.doomed_) state.roots.push_back(&adopted);
  state.ownedRoots.push_back(std::move(root));
  return adopted;
}

Object& Lifecycle::AdoptDetached(std::unique_ptr<Object> root) {
  Object& adopted = *root;
  // With this flag RefreshActivity works out false for the root and so for the tree below it,
  // which keeps its components from waking.
  adopted.dormant_ = true;
  SceneState::Instance().detached.push_back(std::move(root));
  return adopted;
}

void Lifecycle::RefreshActivity(Object& object) {
  const bool active = object.activeSelf_ &&
                      (object.parent_ ? object.parent_->activeInHierarchy_ : !object.dormant_);
  // An object whose state does not change ends the walk here. Its children depend on it only
  // through activeInHierarchy_, so they have nothing to catch up with.
  if (active == object.activeInHierarchy_) return;
  if (active) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

// Every hook may end the object, or change its activity again: each step looks first.
void Lifecycle::Activate(Object& object) {
  const Ref<Object> holder = object;
  const auto stillActive = [&] { return holder && object.activeInHierarchy_; };
  // Set before the hooks: children compare themselves with it, and a component that a hook adds is
  // not in the snapshot but is woken by AddComponent, which asks for an active object.
  object.activeInHierarchy_ = true;
  for (Ref<Component> component : Snapshot(object.components_)) {
    if (!stillActive()) return;
    if (!component || component->doomed_) continue;
    if (!component->awake_) Wake(*component);
    // Awake may have called SetEnabled, which enables an awake component at once. Testing running_
    // keeps OnEnable from running twice.
    if (stillActive() && component && component->enabled_ && !component->running_) {
      Enable(*component);
    }
  }
  for (Ref<Object> child : Snapshot(object.children_)) {
    if (!stillActive()) return;
    if (child) RefreshActivity(*child);
  }
}

void Lifecycle::Deactivate(Object& object) {
  const Ref<Object> holder = object;
  object.activeInHierarchy_ = false;
  for (Ref<Component> component : Snapshot(object.components_)) {
    if (!holder) return;
    if (component && component->running_) Disable(*component);
    // Comes after OnDisable, so routines that the hook starts end too. It also covers components
    // that were not running, since Disable alone stops no routines.
    if (Scheduler* scheduler = Scheduler::Find(); scheduler && component) {
      scheduler->StopRoutinesOf(*component);
    }
  }
  for (Ref<Object> child : Snapshot(object.children_)) {
    if (!holder) return;
    if (child) RefreshActivity(*child);
  }
}

void Lifecycle::Wake(Component& component) {
  // Set before the hooks, so that a SetEnabled from within Awake takes effect at once and nothing
  // wakes the component again.
  component.awake_ = true;
  Guarded(&component, [&] {
    component.BeforeAwake();
    component.Awake();
  });
}

void Lifecycle::Enable(Component& component) {
  const Ref<Component> alive = component;
  component.running_ = true;
  Guarded(&component, [&] { component.OnEnable(); });
  if (!alive || !component.running_) return;  // the hook may end or disable it
  if (component.started_) {
    List(component);
  } else {
    // Disabling does not remove the entry, so a component that is switched off and on may be
    // queued twice. RunStarts skips the repeat because started_ is set by then.
    SceneState::Instance().pendingStarts.push_back(component);
  }
}

void Lifecycle::Disable(Component& component) {
  component.running_ = false;
  // Must come before the hook: if OnDisable enables the component again, its new listing has to
  // survive.
  UnlistAll(component);
  Guarded(&component, [&] { component.OnDisable(); });
}

Component& Lifecycle::AttachQuietly(Object& object, std::unique_ptr<Component> component) {
  Component& added = *component;
  added.object_ = &object;
  object.components_.push_back(&added);
  object.ownedComponents_.push_back(std::move(component));
  return added;
}

void Lifecycle::AddComponent(Object& object, std::unique_ptr<Component> component) {
  // Each hook may end the component or its object.
  const Ref<Component> added = AttachQuietly(object, std::move(component));
  const Ref<Object> holder = object;
  Guarded(added.get(), [&] { added->OnAttached(); });
  // On an inactive object only OnAttached runs now; Activate wakes and enables the component
  // later.
  if (!added || !holder || !object.activeInHierarchy_ || added->doomed_) return;
  if (!added->awake_) Wake(*added);
  if (added && holder && added->enabled_ && !added->running_ && object.activeInHierarchy_) {
    Enable(*added);
  }
}

void Lifecycle::SetEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  // Here only the wish is stored, and Activate reads enabled_ when the object becomes active.
  if (!component.awake_ || component.doomed_ || !component.object_->activeInHierarchy_) return;
  if (enabled && !component.running_) Enable(component);
  if (!enabled && component.running_) Disable(component);
}

void Lifecycle::NotifyAttached(Object& root) {
  for (Ref<Component> component : Snapshot(root.components_)) {
    if (component) Guarded(component.get(), [&] { component->OnAttached(); });
  }
  for (Ref<Object> child : Snapshot(root.children_)) {
    if (child) NotifyAttached(*child);
  }
}

void Lifecycle::NotifyParentChanged(Object& root, bool keptWorldPose) {
  for (Ref<Component> component : Snapshot(root.components_)) {
    if (component) Guarded(component.get(), [&] { component->OnParentChanged(keptWorldPose); });
  }
  for (Ref<Object> child : Snapshot(root.children_)) {
    if (child) NotifyParentChanged(*child, keptWorldPose);
  }
}

void Lifecycle::RunStarts() {
  SceneState& state = SceneState::Instance();
  while (!state.pendingStarts.empty()) {
    const std::vector<Ref<Component>> due = std::exchange(state.pendingStarts, {});
    for (const Ref<Component>& component : due) {
      // A component disabled since it was queued is dropped with started_ still false, so its next
      // Enable queues it again.
      if (!component || component->started_ || !component->running_) continue;
      // Set before the hook, so that a component which Start switches off and on goes to the step
      // lists and not back to the queue.
      component->started_ = true;
      Guarded(component.get(), [&] { component->Start(); });
      if (component && component->running_) List(*component);
    }
  }
}

void Lifecycle::List(Component& component) {
  for (StepBit step : {kUpdateBit, kFixedUpdateBit, kLateUpdateBit}) {
    // With wantedSteps_ 5 and listedSteps_ 1, the update step is skipped as already listed, the
    // fixed step as unwanted, and the late step is added, which makes listedSteps_ 5. The second
    // test prevents double entries, as Start may have listed the component already.
    if ((component.wantedSteps_ & step) == 0 || (component.listedSteps_ & step) != 0) continue;
    SceneState::Instance().ListOf(step).Add(&component);
    component.listedSteps_ |= step;
  }
}

void Lifecycle::Unlist(Component& component, StepBit step) {
  if ((component.listedSteps_ & step) == 0) return;
  SceneState::Instance().ListOf(step).Remove(&component);
  // Listed steps 5 without kUpdateBit leave 4, so a later List can add the update step again.
  component.listedSteps_ &= ~step;
}

void Lifecycle::UnlistAll(Component& component) {
  for (StepBit step : {kUpdateBit, kFixedUpdateBit, kLateUpdateBit}) Unlist(component, step);
}

}  // namespace muster
