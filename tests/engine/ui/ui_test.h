#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace muster {

/// A world with one canvas over the whole screen, and a finger to touch it with.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    canvas_ = Object::Create("Canvas");
    canvas_->AddComponent<RectTransform>();
    canvas_->AddComponent<Canvas>();
  }

  /// A rectangle of `size`, placed by `anchor` and `at` under `parent` (the canvas by default).
  Ref<Object> AddBox(std::string name, Vec2 size, Anchor anchor = Anchor::Center, Vec2 at = Vec2(0),
                     Ref<Object> parent = {}) {
    const Ref<Object> box = Object::Create(std::move(name), parent ? parent : canvas_);
    const Ref<RectTransform> rect = box->AddComponent<RectTransform>();
    rect->SetAnchor(anchor);
    rect->SetSize(size);
    rect->SetAnchoredPosition(at);
    return box;
  }

  RectTransform& RectOf(const Ref<Object>& object) { return object->Require<RectTransform>(); }

  /// `finger` 0 is the mouse or the first finger down.
  void Press(Vec2 point, int finger = Input::kPrimaryPointer) {
    Input::Instance().QueuePointerButton(point, true, finger);
    StepFrames();
  }
  void MoveTo(Vec2 point, int finger = Input::kPrimaryPointer) {
    Input::Instance().QueuePointerMove(point, finger);
    StepFrames();
  }
  void Release(Vec2 point, int finger = Input::kPrimaryPointer) {
    Input::Instance().QueuePointerButton(point, false, finger);
    StepFrames();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }
  /// Presses at `from`, moves in even steps to `to`, and lets go there.
  void Drag(Vec2 from, Vec2 to, int steps = 6) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
    Release(to);
  }

  Ref<Object> canvas_;
};

}  // namespace muster
