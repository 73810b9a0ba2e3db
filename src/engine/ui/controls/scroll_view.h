#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/controls/action_binding.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace muster {

/// Moves its content within the content's parent by drag and wheel, with inertia and springy ends.
/// The content's local position is all its state, so code may write that too. Disabled, it leaves
/// the content alone.
class ScrollView : public Component, public DragHandler {
 public:
  /// The content has moved, for whatever reason.
  Signal<> on_scroll;

  void Fields(FieldList& field) override;

  RectTransform& content() const { return *content_; }
  /// 1 shows the top and 0 the bottom; sideways, 0 shows the left end and 1 the right.
  float scroll_position() const;
  void SetScrollPosition(float position);
  void StopMovement() { velocity_ = 0; }
  /// Scrolls just far enough to show an object of the content.
  void Reveal(const RectTransform& item);

  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnTouched() override { StopMovement(); }
  bool OnWheel(float notches) override;

 private:
  /// The offsets between which the content leaves no gap in the view.
  struct Range {
    float low;
    float high;
    float Clamp(float offset) const { return std::clamp(offset, low, high); }
  };

  void Validate() override;
  void OnDisable() override;
  void LateUpdate() override;

  int axis() const { return horizontal_ ? 0 : 1; }
  float offset() const { return content_->object().local_position()[axis()]; }
  void SetOffset(float offset);
  RectTransform& view() const;
  Range FreeRange() const;
  float PointerAlongAxis(Vec2 pointer) const;
  void Coast(float seconds);

  Ref<RectTransform> content_;
  bool horizontal_ = false;
  /// Whether a drag may pull the content past its ends.
  bool elastic_ = true;
  ActionBinding scroll_;

  bool dragging_ = false;
  /// The content's offset less the pointer's, when the drag began.
  float grip_ = 0;
  float velocity_ = 0;
  std::optional<float> lastOffset_;
};

}  // namespace muster
