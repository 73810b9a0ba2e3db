#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/rect.h"

namespace muster {

/// The root of a tree of UI, which covers the screen: under it a world position is in screen
/// pixels. Canvases are drawn by rising order, and within one in the order of the tree. A canvas
/// inside another only gives its subtree an order of its own.
class Canvas : public OverlaySource {
 public:
  void Fields(FieldList& field) override;
  void BuildOverlay(OverlayList& list) override;
  int overlay_order() const override { return order_; }

  int order() const { return order_; }
  void SetOrder(int order) { order_ = order; }
  /// Screen pixels to a unit of the layout.
  float scale_factor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);

  bool is_outermost() const;
  /// The screen in the canvas's own space.
  Rect rect() const;

 private:
  void OnAttached() override { CoverScreen(); }
  void OnParentChanged(bool) override { CoverScreen(); }
  void OnEnable() override;
  void OnDisable() override;

  void CoverScreen();

  int order_ = 0;
  float scaleFactor_ = 1;
};

}  // namespace muster
