/*
 * Answers queries over the running scene by walking its roots in order, oldest first, and depth
 * first below each. Inactive objects are passed over together with their subtrees. The walks over
 * roots use a copy of the list held as Refs, so a root that has gone is skipped.
 */
#include "engine/base/text.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_state.h"
#include "engine/scene/scenes.h"

namespace muster::scenes {
namespace {

/// Depth first, among active objects only.
Object* FirstActiveNamed(Object& from, std::string_view name) {
  if (!from.active_in_hierarchy()) return nullptr;
  if (from.name() == name) return &from;
  for (Object* child : from.raw_children()) {
    if (Object* found = FirstActiveNamed(*child, name)) return found;
  }
  return nullptr;
}

template <class F>
void WalkActive(Object& from, F&& visit) {
  if (!from.active_in_hierarchy()) return;
  visit(from);
  for (const Ref<Object>& child : from.children()) {
    if (child) WalkActive(*child, visit);
  }
}

}  // namespace

void KeepAcrossScenes(Object& object) {
  // Moved to the root level first, because a scene switch decides by root what survives.
  if (object.parent()) object.SetParent({});
  Lifecycle::SetPersistent(object);
}

std::vector<Ref<Object>> Roots() {
  const std::vector<Object*>& roots = SceneState::Instance().roots;
  return {roots.begin(), roots.end()};
}

Ref<Object> FindObject(std::string_view path) {
  const size_t slash = path.find('/');
  // "A/B/C" splits into "A", sought at any depth, and "B/C", followed from there. Without a slash
  // the whole path is the name.
  const std::string_view first = path.substr(0, slash);
  for (const Ref<Object>& root : Roots()) {
    Object* found = root ? FirstActiveNamed(*root, first) : nullptr;
    if (!found) continue;
    if (slash == std::string_view::npos) return found;
    const Ref<Object> rest = found->Find(path.substr(slash + 1));
    // If the rest is missing or inactive, the search goes on with the next root, not with another
    // match under this one.
    if (rest && rest->active_in_hierarchy()) return rest;
  }
  return {};
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  for (const Ref<Object>& root : Roots()) {
    if (!root) continue;
    WalkActive(*root, [&](Object& object) {
      if (object.HasTag(tag)) found.push_back(object);
    });
  }
  return found;
}

Ref<Object> FindWithTag(std::string_view tag) {
  // Walks the whole scene even when the first root matches.
  const std::vector<Ref<Object>> found = FindAllWithTag(tag);
  return found.empty() ? Ref<Object>() : found.front();
}

}  // namespace muster::scenes
