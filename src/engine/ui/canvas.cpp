/*
 * Fits the outermost canvas to the screen and draws a canvas's items into an overlay. CoverScreen
 * runs on attaching, reparenting, enabling and a change of scale, and then refits the children,
 * whose layout depends on the canvas's size. A canvas under another enabled one leaves its
 * placement alone.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/ui_painter.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace muster {

REGISTER_COMPONENT(Canvas);

namespace {

/// Keeps a factor of zero from collapsing the layout.
constexpr float kSmallestScaleFactor = 1e-3f;

}  // namespace

void Canvas::Fields(FieldList& field) { field("order", order_)("scaleFactor", scaleFactor_); }

void Canvas::SetScaleFactor(float factor) {
  scaleFactor_ = std::max(factor, kSmallestScaleFactor);
  CoverScreen();
}

// Starts at the parent, so the canvas's own state does not matter; a disabled canvas above does
// not count.
bool Canvas::is_outermost() const {
  for (Ref<Object> holder = object().parent(); holder; holder = holder->parent()) {
    if (const Ref<Canvas> canvas = holder->GetComponent<Canvas>(); canvas && canvas->enabled()) {
      return false;
    }
  }
  return true;
}

Rect Canvas::rect() const {
  if (!is_outermost()) {
    if (const Ref<RectTransform> own = GetComponent<RectTransform>()) return own->rect();
  }
  // With a factor of 2 a unit covers two pixels, so the rectangle is half the screen each way. The
  // factor is clamped again because data sets the field without going through SetScaleFactor.
  return {Vec2(0), kScreenSize / std::max(scaleFactor_, kSmallestScaleFactor)};
}

void Canvas::OnEnable() {
  // The UI's services exist from the first canvas on, and step at every frame after.
  PointerRouter::Instance();
  UiSystem::Instance();
  CoverScreen();
}

void Canvas::OnDisable() {}

void Canvas::CoverScreen() {
  if (!is_outermost()) return;
  Object& self = object();
  self.SetPosition(Vec3(0));
  self.SetRotation(kNoRotation);
  self.SetLocalScale(std::max(scaleFactor_, kSmallestScaleFactor));
  if (const Ref<RectTransform> own = GetComponent<RectTransform>()) {
    // With both anchors on one point, sizeDelta_ is the whole size, and a zero pivot keeps the low
    // corner at the origin.
    own->anchorMin_ = own->anchorMax_ = own->pivot_ = Vec2(0);
    own->frameMin_ = own->frameSize_ = Vec2(0);
    own->sizeDelta_ = rect().size();
  }
  // Comes last, as the children are fitted to the size set above.
  RectTransform::RefitChildren(self);
}

void Canvas::BuildOverlay(OverlayList& list) {
  UiPainter painter(list);
  for (const UiItem& item : CollectCanvas(*this)) {
    if (item.alpha <= 0) continue;
    // The painter keeps clip and alpha between items, so both are set for each one.
    painter.SetClip(item.clip);
    painter.SetAlpha(item.alpha);
    if (item.graphic) {
      painter.SetSpace(item.graphic->object().world_matrix());
      Guarded(item.graphic, [&] { item.graphic->Draw(painter); });
    } else {
      painter.AddScene(*item.scene);
    }
  }
}

}  // namespace muster
