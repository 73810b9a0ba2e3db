/*
 * Searches an object's surroundings by path or name and gathers the components of its subtree. The
 * lookups give an empty Ref when nothing matches, except Child, which turns that into an error.
 */
#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace muster {

Ref<Object> Object::Find(std::string_view path) const {
  const Object* at = this;
  for (const std::string& step : Split(path, '/')) {
    // Skipped steps make "a//b" the same as "a/b", and an empty path gives this object.
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      at = at->parent_;
    } else {
      // The first child of that name wins; a later namesake is not tried if the rest of the path
      // fails.
      const auto found = std::find_if(at->children_.begin(), at->children_.end(),
                                      [&](const Object* child) { return child->name_ == step; });
      at = found == at->children_.end() ? nullptr : *found;
    }
    if (!at) return {};
  }
  return const_cast<Object*>(at);
}

Object& Object::Child(std::string_view path) const {
  if (Ref<Object> found = Find(path)) return *found;
  throw Error("{} has no child \"{}\"", this->path(), path);
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    // Depth first, so a grandchild under the first child comes before a match that is the second
    // child.
    if (child->name_ == name) return child;
    if (Ref<Object> found = child->FindDescendant(name)) return found;
  }
  return {};
}

std::vector<Component*> Object::ComponentsInChildren(bool includeInactive) const {
  std::vector<Component*> all(components_.begin(), components_.end());
  for (const Object* child : children_) {
    // Leaves out the child's whole subtree. This object's own activeSelf_ is not checked.
    if (!includeInactive && !child->activeSelf_) continue;
    for (Component* found : child->ComponentsInChildren(includeInactive)) all.push_back(found);
  }
  return all;
}

}  // namespace muster
