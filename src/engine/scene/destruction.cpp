/*
 * Ends objects and components in two phases. MarkDoomed takes the target out of the lookup lists
 * and queues it in SceneState; DestroyDoomed later passes the queue to DestroyNow, which runs the
 * disable and destroy hooks and then frees the target. The owning lists keep it until that last
 * step, so hooks still work on a living object.
 */
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_state.h"
#include "engine/time/scheduler.h"

namespace muster {
void Lifecycle::MarkDoomed(Object& object) {
  if (object.doomed_) return;
  std::vector<Object*>& siblings =
      object.parent_ ? object.parent_->children_ : SceneState::Instance().roots;
  std::erase(siblings, &object);
  // Descendants get the flag but stay in their parent's children_. Only the top object is queued,
  // since its end takes them along.
  std::vector<Object*> pending{&object};
  while (!pending.empty()) {
    Object* next = pending.back();
    pending.pop_back();
    next->doomed_ = true;
    for (const std::unique_ptr<Object>& child : next->ownedChildren_)
      pending.push_back(child.get());
  }
  SceneState::Instance().doomed.emplace_back(&object);
}

void Lifecycle::MarkDoomed(Component& component) {
  if (component.doomed_) return;
  component.doomed_ = true;
  std::erase(component.object_->components_, &component);
  SceneState::Instance().doomed.emplace_back(&component);
}

void Lifecycle::DestroyDoomed() {
  SceneState& state = SceneState::Instance();
  while (!state.doomed.empty()) {
    // The exchange empties the list before any hook runs, so this loop walks its own batch. What
    // the hooks condemn lands in the fresh list and is taken by the next round of the outer loop.
    for (const AnyRef& target : std::exchange(state.doomed, {})) {
      Entity* entity = target.entity();
      if (auto* object = dynamic_cast<Object*>(entity)) {
        DestroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(entity)) {
        DestroyNow(*component);
      }
    }
  }
}

// A hook may end the object at once, which does all that follows: each step looks first.
void Lifecycle::DestroyNow(Object& object) {
  const Ref<Object> alive = object;
  MarkDoomed(object);
  if (object.activeInHierarchy_) Deactivate(object);
  if (alive) CallDestroyHooks(object);
  if (!alive) return;
  std::unique_ptr<Object> owned = Release(object);
  owned.reset();
}

void Lifecycle::DestroyNow(Component& component) {
  const Ref<Component> alive = component;
  MarkDoomed(component);
  if (component.running_) Disable(component);
  if (alive) CallOnDestroy(component);
  if (!alive) return;
  Forget(component);
  Object& object = *component.object_;
  const auto found = std::find_if(object.ownedComponents_.begin(), object.ownedComponents_.end(),
                                  [&](const auto& owned) { return owned.get() == &component; });
  if (found == object.ownedComponents_.end()) return;
  // Moved out before the erase, so the destructor runs when the object's list no longer has the
  // entry.
  std::unique_ptr<Component> owned = std::move(*found);
  object.ownedComponents_.erase(found);
  owned.reset();
}

void Lifecycle::CallOnDestroy(Component& component) {
  if (!component.awake_) return;
  // Cleared before the hook, so a DestroyNow from within OnDestroy does not call it a second time.
  component.awake_ = false;
  Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::CallDestroyHooks(Object& object) {
  // Indexes, since a hook may add components or children, which die too; and a hook may end the
  // object at once.
  const Ref<Object> holder = object;
  for (size_t i = 0; holder && i < object.ownedComponents_.size(); ++i) {
    const Ref<Component> component = *object.ownedComponents_[i];
    CallOnDestroy(*component);
    if (component) Forget(*component);
  }
  for (size_t i = 0; holder && i < object.ownedChildren_.size(); ++i) {
    CallDestroyHooks(*object.ownedChildren_[i]);
  }
}

void Lifecycle::Forget(Component& component) {
  UnlistAll(component);
  if (Scheduler* scheduler = Scheduler::Find()) scheduler->StopAllOf(component);
}

void Lifecycle::DestroyEverything() {
  SceneState& state = SceneState::Instance();
  // Walks a copy, because MarkDoomed erases each root from this very list. The detached trees
  // below are not touched by that erase and need no copy.
  for (Object* root : std::vector<Object*>(state.roots)) MarkDoomed(*root);
  for (const std::unique_ptr<Object>& root : state.detached) MarkDoomed(*root);
  DestroyDoomed();
}

}  // namespace muster
