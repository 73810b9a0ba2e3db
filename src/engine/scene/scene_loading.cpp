#include "engine/scene/scene_loading.h"

#include "engine/data/resources.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_state.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace muster {
namespace {

/// The current scene's name and the switch that is due, if any.
class SceneSwitcher : public Service<SceneSwitcher> {
 public:
  std::string current;
  /// The next scene; a later request replaces an earlier one.
  std::shared_ptr<SceneLoad> next;
  /// Its roots, built ahead of the switch, in order.
  std::vector<std::unique_ptr<Object>> built;
  bool builtNext = false;
};

/// Builds the scene's roots outside the scene; a fault leaves nothing built.
std::vector<std::unique_ptr<Object>> BuildScene(const std::string& name) {
  const std::optional<Json> data = resources::ReadJson(name, scenes::kExtension);
  if (!data) throw Error("no scene \"{}\"", name);
  ObjectBuilder builder(name + std::string(scenes::kExtension));
  std::vector<std::unique_ptr<Object>> roots;
  const Json& children = (*data)["children"];
  if (children.is_array()) {
    for (const Json& root : children.items()) {
      roots.push_back(builder.Build(root, root["name"].AsText()));
    }
  } else {
    for (const auto& [rootName, root] : children.members()) {
      roots.push_back(builder.Build(root, rootName));
    }
  }
  builder.Finish();
  return roots;
}

void EndOldScene() {
  SceneState& state = SceneState::Instance();
  for (Object* root : std::vector<Object*>(state.roots)) {
    if (!Lifecycle::IsPersistent(*root)) Lifecycle::MarkDoomed(*root);
  }
  Lifecycle::DestroyDoomed();
  World::Current().NotifySceneUnloaded();
}

/// All creations, then all starts, each in the order of the scene's data.
void BeginNewScene(std::vector<std::unique_ptr<Object>> roots) {
  std::vector<Ref<Object>> placed;
  for (std::unique_ptr<Object>& root : roots) {
    Lifecycle::SetDormant(*root, false);
    placed.emplace_back(Lifecycle::AdoptAsRoot(std::move(root)));
  }
  // By Ref, since a hook may end another root at once.
  for (const Ref<Object>& root : placed) {
    if (root) Lifecycle::NotifyAttached(*root);
  }
  for (const Ref<Object>& root : placed) {
    if (root) Lifecycle::RefreshActivity(*root);
  }
  Lifecycle::RunStarts();
}

void Request(std::shared_ptr<SceneLoad> load) {
  SceneSwitcher& switcher = SceneSwitcher::Instance();
  switcher.next = std::move(load);
  switcher.built.clear();
  switcher.builtNext = false;
}

}  // namespace

namespace scene_loading {

void Advance() {
  SceneSwitcher& switcher = SceneSwitcher::Instance();
  if (!switcher.next || switcher.builtNext) return;
  SceneLoad& load = *switcher.next;
  try {
    switcher.built = BuildScene(load.name);
    switcher.builtNext = true;
    load.progress = SceneLoad::kHeldProgress;
  } catch (const Error& error) {
    LogEngineError("{}", error.what());
    load.progress = 1;
    load.done = true;
    switcher.next = nullptr;
  }
}

void SwitchIfDue() {
  SceneSwitcher& switcher = SceneSwitcher::Instance();
  if (!switcher.next || !switcher.builtNext || !switcher.next->allow_activation) return;
  const std::shared_ptr<SceneLoad> load = std::exchange(switcher.next, nullptr);
  std::vector<std::unique_ptr<Object>> roots = std::exchange(switcher.built, {});
  switcher.builtNext = false;
  EndOldScene();
  switcher.current = load->name;
  BeginNewScene(std::move(roots));
  load->progress = 1;
  load->done = true;
}

}  // namespace scene_loading

namespace scenes {

void Load(std::string_view name) {
  if (!Exists(name)) {
    LogEngineError("no scene \"{}\"", name);
    return;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  Request(load);
  // At once: built now, switched at the end of this frame.
  scene_loading::Advance();
}

std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  Request(load);
  return load;
}

Wait UntilLoaded(std::shared_ptr<SceneLoad> load) {
  return Until([load = std::move(load)] { return load->done; });
}

bool Exists(std::string_view name) { return resources::Exists(name, kExtension); }

const std::string& current() { return SceneSwitcher::Instance().current; }

}  // namespace scenes
}  // namespace muster
