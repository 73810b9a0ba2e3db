#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace muster {

/// A scene being loaded in the background.
struct SceneLoad {
  static constexpr float kHeldProgress = 0.9f;

  std::string name;
  /// While this is false, the load stops at kHeldProgress and the old scene goes on.
  bool allow_activation = true;
  float progress = 0;
  bool done = false;
};

/// One scene is current. A switch happens at the end of a frame: the old scene's objects are
/// destroyed, then all creation steps of the new one run, then all starts, each in tree order.
namespace scenes {

inline constexpr std::string_view kExtension = ".scene";

/// Switches at the end of this frame. A missing scene is an engine error and changes nothing.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
Wait UntilLoaded(std::shared_ptr<SceneLoad> load);
bool Exists(std::string_view name);
/// Empty before the first scene.
const std::string& current();

/// Makes an object a root that outlives scene switches.
void KeepAcrossScenes(Object& object);

/// Every root, active or not, oldest first; no templates.
std::vector<Ref<Object>> Roots();
/// The first active object of that name, anywhere in the tree; or a path that starts at one.
Ref<Object> FindObject(std::string_view path);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

/// The components of a class on active objects. It walks the whole tree.
template <class T>
std::vector<Ref<T>> FindComponents() {
  std::vector<Ref<T>> all;
  for (Ref<Object> root : Roots()) {
    if (!root->active_self()) continue;
    for (Ref<T> found : root->GetComponentsInChildren<T>()) all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> FindComponent() {
  const std::vector<Ref<T>> all = FindComponents<T>();
  return all.empty() ? Ref<T>() : all.front();
}

}  // namespace scenes
}  // namespace muster
