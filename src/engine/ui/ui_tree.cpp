/*
 * Flattens the active canvas trees into one list in drawing order. CollectScreen takes the
 * outermost canvases by rising order and joins what CollectCanvas gives for each. Inside a canvas,
 * a depth-first walk puts parents before children and hands opacity, clip and touch handling down,
 * while nested canvases are set aside and collected afterwards with the state they were met in.
 * The items hold plain pointers into the scene, so they must not outlive its objects.
 */
#include "engine/ui/ui_tree.h"

#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace muster {
namespace {

struct State {
  float alpha = 1;
  Rect clip{Vec2(0), kScreenSize};
  bool catchesTouches = true;
  /// Inside a tree that is already drawn as a scene.
  bool inScene = false;
};

// Disabled components are passed over, so a later enabled one can still be found; empty if there
// is none.
template <class T>
Ref<T> EnabledComponent(const Object& object) {
  for (Component* component : object.raw_components()) {
    if (auto* found = dynamic_cast<T*>(component); found && found->enabled()) return found;
  }
  return {};
}

class Collector {
 public:
  explicit Collector(std::vector<UiItem>& items) : items_(items) {}

  /// Inner canvases of a lower order than this one's go below its own tree, the rest above it.
  void CollectCanvasTree(const Object& root, const State& state) {
    std::vector<UiItem> own;
    std::vector<std::pair<const Object*, State>> inner;
    // Walk writes to `items_`, so an empty list is swapped in to catch this tree alone, and the
    // second swap brings back what was gathered before.
    std::swap(own, items_);
    Walk(root, state, inner, true);
    std::swap(own, items_);
    const auto orderOf = [](const Object* canvas) {
      return canvas->GetComponent<Canvas>()->order();
    };
    std::ranges::stable_sort(inner, {}, [&](const auto& entry) { return orderOf(entry.first); });
    const int order = root.GetComponent<Canvas>() ? orderOf(&root) : 0;
    // Around a canvas of order 5, inner ones of 3, 5 and 7 come out as 3, its own tree, 5, 7.
    // Equal orders keep their place in the tree.
    auto entry = inner.begin();
    for (; entry != inner.end() && orderOf(entry->first) < order; ++entry) {
      CollectCanvasTree(*entry->first, entry->second);
    }
    items_.insert(items_.end(), own.begin(), own.end());
    for (; entry != inner.end(); ++entry) CollectCanvasTree(*entry->first, entry->second);
  }

 private:
  void Walk(const Object& object, State state, std::vector<std::pair<const Object*, State>>& inner,
            bool isRoot) {
    if (!object.active_self()) return;
    // The root must be let through, or it would be set aside again without end. The state saved
    // here lacks the inner canvas's own groups and mask, which are applied when it is walked as a
    // root.
    if (!isRoot && EnabledComponent<Canvas>(object)) {
      inner.emplace_back(&object, state);
      return;
    }
    // Groups and the mask are settled before graphics are gathered, so they also act on graphics
    // of the same object, whatever the order of its components.
    for (Component* component : object.raw_components()) {
      auto* group = dynamic_cast<CanvasGroup*>(component);
      if (!group || !group->enabled()) continue;
      state.alpha *= group->alpha();
      state.catchesTouches = state.catchesTouches && group->catches_touches();
    }
    if (EnabledComponent<RectMask>(object)) {
      if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
        state.clip = state.clip.Intersection(rect->screen_rect());
      }
    }
    for (Component* component : object.raw_components()) {
      auto* graphic = dynamic_cast<Graphic*>(component);
      if (graphic && graphic->enabled()) {
        items_.push_back({graphic, nullptr, state.alpha, state.clip, state.catchesTouches});
      }
    }
    // One item stands for the whole tree of drawables, so those further down add none. Graphics
    // below are still gathered.
    if (!state.inScene && EnabledComponent<Drawable>(object)) {
      items_.push_back({nullptr, &object, state.alpha, state.clip, state.catchesTouches});
      state.inScene = true;
    }
    for (const Object* child : object.raw_children()) {
      if (!child->awaiting_destruction()) Walk(*child, state, inner, false);
    }
  }

  std::vector<UiItem>& items_;
};

// Stops at the first canvas on each branch, since CollectCanvasTree reaches the ones inside it.
void FindCanvases(const Object& object, std::vector<const Canvas*>& found) {
  if (!object.active_self()) return;
  if (const Ref<Canvas> canvas = EnabledComponent<Canvas>(object)) {
    found.push_back(canvas.get());
    return;
  }
  for (const Object* child : object.raw_children()) FindCanvases(*child, found);
}

}  // namespace

std::vector<UiItem> CollectCanvas(const Canvas& canvas) {
  std::vector<UiItem> items;
  // The walk looks only at each object's own active flag, so the parents above the canvas are
  // checked here.
  if (canvas.object().active_in_hierarchy())
    Collector(items).CollectCanvasTree(canvas.object(), {});
  return items;
}

std::vector<const Canvas*> ScreenCanvases() {
  std::vector<const Canvas*> found;
  for (const Ref<Object>& root : scenes::Roots()) FindCanvases(*root, found);
  std::ranges::stable_sort(found, {}, &Canvas::order);
  return found;
}

std::vector<UiItem> CollectScreen() {
  std::vector<UiItem> items;
  for (const Canvas* canvas : ScreenCanvases()) {
    std::vector<UiItem> more = CollectCanvas(*canvas);
    items.insert(items.end(), more.begin(), more.end());
  }
  return items;
}

}  // namespace muster
