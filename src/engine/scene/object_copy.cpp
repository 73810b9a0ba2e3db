/*
 * Clones object trees and moves finished trees to where they will live. Cloning takes two passes:
 * CopyTree first makes every object and component and notes each original with its clone in
 * CopyState, then Copy fills in the component fields. The fields must wait because a Ref may point
 * at a part of the tree that is cloned after its holder.
 */
#include <unordered_map>

#include "engine/scene/component_registry.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"

namespace muster {

struct ObjectBuilder::CopyState {
  std::unordered_map<const Entity*, Entity*> copies;
  // Each original with its clone, for the field pass.
  std::vector<std::pair<Component*, Component*>> components;
};

std::unique_ptr<Object> ObjectBuilder::CopyTree(const Object& original, CopyState& state) {
  std::unique_ptr<Object> copy = Lifecycle::MakeObject(original.name_);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  copy->SetLocalPose(original.localPosition_, original.localRotation_, original.localScale_);
  state.copies[&original] = copy.get();
  for (Component* component : original.components_) {
    std::unique_ptr<Component> made = component_registry::MakeLike(*component);
    made->enabled_ = component->enabled_;
    Component& added = Lifecycle::AttachQuietly(*copy, std::move(made));
    state.copies[component] = &added;
    state.components.emplace_back(component, &added);
  }
  for (const Object* child : original.children_) {
    Lifecycle::AdoptAsChild(*copy, CopyTree(*child, state));
  }
  return copy;
}

std::unique_ptr<Object> ObjectBuilder::Copy(const Object& original) {
  CopyState state;
  std::unique_ptr<Object> copy = CopyTree(original, state);
  Lifecycle::SetDormant(*copy, true);
  const RefRemapper remap = [&](AnyRef& ref) {
    const auto found = state.copies.find(ref.entity());
    // A Ref to something outside the tree is not in the map and keeps its target, so original and
    // copy share it.
    if (found != state.copies.end()) ref = AnyRef(found->second);
  };
  for (const auto& [from, to] : state.components) {
    FieldList source;
    from->Fields(source);
    FieldList target;
    to->Fields(target);
    target.CopyFrom(source);
    // Runs after CopyFrom, since it is the copied Refs that need redirecting.
    target.Remap(remap);
  }
  return copy;
}

Object& ObjectBuilder::Place(std::unique_ptr<Object> tree, Object* parent,
                             const std::function<void(Object&)>& beforeCreation) {
  Lifecycle::SetDormant(*tree, false);
  Object& placed = parent ? Lifecycle::AdoptAsChild(*parent, std::move(tree))
                          : Lifecycle::AdoptAsRoot(std::move(tree));
  // The object already has its parent here, but this call has run no attach hook yet.
  if (beforeCreation) beforeCreation(placed);
  Lifecycle::NotifyAttached(placed);
  Lifecycle::RefreshActivity(placed);
  return placed;
}

// Unlike Place, this neither lifts dormancy nor refreshes activity.
Object& ObjectBuilder::KeepAsTemplate(std::unique_ptr<Object> tree) {
  Object& kept = Lifecycle::AdoptDetached(std::move(tree));
  Lifecycle::NotifyAttached(kept);
  return kept;
}

}  // namespace muster
