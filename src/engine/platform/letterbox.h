#pragma once

#include "engine/math/vector.h"
#include "engine/render/renderer.h"

namespace muster {

/// Where the upright game screen sits in a window of any shape, with bars at the sides or above
/// and below, and how the window's points map onto the game's screen.
class Letterbox {
 public:
  /// `drawable` is in pixels; `window` is in the points that pointer events use, which a dense
  /// display makes fewer than the pixels.
  Letterbox(Vec2 drawable, Vec2 window);

  /// The game's screen in drawable pixels, from the bottom left.
  const Viewport& viewport() const { return viewport_; }
  /// A window point, from the top left, as a point of the game's screen, from the bottom left.
  Vec2 ToScreen(Vec2 windowPoint) const;
  /// A point of the game's screen as a window point.
  Vec2 ToWindow(Vec2 screenPoint) const;
  /// Whether a window point falls on the game's screen rather than on a bar.
  bool Covers(Vec2 windowPoint) const;

 private:
  Viewport viewport_;
  Vec2 drawable_;
  /// Drawable pixels for each window point.
  Vec2 density_;
};

}  // namespace muster
