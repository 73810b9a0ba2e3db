#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace muster {

class Canvas;
class Graphic;
class Object;

/// One thing that the UI draws: a graphic, or a tree of drawables such as a model that stands in
/// a window. The same list decides what a touch reaches, from its end.
struct UiItem {
  const Graphic* graphic = nullptr;
  const Object* scene = nullptr;
  /// The product of the groups above it.
  float alpha = 1;
  /// On screen, from the masks above it.
  Rect clip;
  /// No group above it lets touches through.
  bool catchesTouches = true;
};

/// What a canvas shows, in drawing order: its own tree, then the canvases inside it by rising
/// order.
std::vector<UiItem> CollectCanvas(const Canvas& canvas);
/// The outermost canvases of the world that are shown, by rising order.
std::vector<const Canvas*> ScreenCanvases();
/// Everything that every canvas shows, in drawing order.
std::vector<UiItem> CollectScreen();

}  // namespace muster
