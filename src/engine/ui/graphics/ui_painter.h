#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/render/draw/quad.h"
#include "engine/ui/rect.h"

namespace muster {

class Material;
class Object;
class OverlayList;
class Texture;

/// What graphics draw with: it puts their shapes on the overlay, in the space of their object, and
/// fades them with the groups above them.
class UiPainter {
 public:
  explicit UiPainter(OverlayList& list) : list_(list) {}
  ~UiPainter();

  /// How many of the window's pixels one of the screen's takes.
  float pixels_per_unit() const;
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  /// Nothing is drawn outside this rectangle of the screen. An empty one hides everything.
  void SetClip(const Rect& clip);
  void SetSpace(const Mat4& matrix) { space_ = matrix; }

  /// A rectangle of the current space showing the part `uvMin` (top left) to `uvMax` of the
  /// texture. `shape` is where the rectangle lies in the whole shape that it belongs to, in shares.
  void AddRect(const Rect& area, Color color, const Texture* texture, const Material* material,
               Vec2 uvMin = Vec2(0), Vec2 uvMax = Vec2(1), const Rect& shape = {Vec2(0), Vec2(1)});
  /// Corners in the current space; their colours are faded.
  void AddTriangles(std::span<FlatVertex> corners, std::span<const uint32_t> indices,
                    const Texture* texture, const Material* material);
  /// Drawables of a tree, such as a model or particles, at this point of the drawing order.
  void AddScene(const Object& root);

 private:
  OverlayList& list_;
  float alpha_ = 1;
  Mat4 space_{1};
  bool clipped_ = false;
  Rect clip_;
};

}  // namespace muster
