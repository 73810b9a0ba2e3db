/*
 * Fits the game's screen into the drawable once, at construction, and then converts points both
 * ways through that viewport.
 */
#include "engine/platform/letterbox.h"

#include <algorithm>

#include "engine/input/input.h"

namespace muster {

// The lower bound of 1 keeps a window of no size from dividing by zero.
Letterbox::Letterbox(Vec2 drawable, Vec2 window)
    : drawable_(glm::max(drawable, Vec2(1))), density_(drawable_ / glm::max(window, Vec2(1))) {
  // The tighter side decides: room for twice the width and three times the height gives 2.
  const float scale = std::min(drawable_.x / kScreenWidth, drawable_.y / kScreenHeight);
  const int width = std::max(1, RoundToInt(kScreenWidth * scale));
  const int height = std::max(1, RoundToInt(kScreenHeight * scale));
  // An odd pixel left over goes to the right or top bar: 101 less 100, halved, is 0.
  viewport_ = {.x = (RoundToInt(drawable_.x) - width) / 2,
               .y = (RoundToInt(drawable_.y) - height) / 2,
               .width = width,
               .height = height};
}

Vec2 Letterbox::ToScreen(Vec2 windowPoint) const {
  const Vec2 pixel = windowPoint * density_;
  // Drawable pixels count down from the top; the viewport counts up from the bottom.
  const Vec2 fromCorner{pixel.x - viewport_.x, drawable_.y - pixel.y - viewport_.y};
  return fromCorner * Vec2(kScreenWidth, kScreenHeight) / Vec2(viewport_.width, viewport_.height);
}

Vec2 Letterbox::ToWindow(Vec2 screenPoint) const {
  const Vec2 fromCorner =
      screenPoint * Vec2(viewport_.width, viewport_.height) / Vec2(kScreenWidth, kScreenHeight);
  const Vec2 pixel{fromCorner.x + viewport_.x, drawable_.y - fromCorner.y - viewport_.y};
  return pixel / density_;
}

bool Letterbox::Covers(Vec2 windowPoint) const {
  const Vec2 point = ToScreen(windowPoint);
  // The far edges are excluded, so a point exactly on one counts as bar.
  return point.x >= 0 && point.y >= 0 && point.x < kScreenWidth && point.y < kScreenHeight;
}

}  // namespace muster
