#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace muster {

struct Pointer;

/// An on-screen stick that comes to wherever its object's graphic is pressed, and follows the
/// finger that pressed it, whatever other fingers do. While it is not held, the keyboard steers it.
/// Disabled, it is hidden and reads zero.
class Joystick : public Component, public PointerHandler, public DragHandler {
 public:
  /// Every frame in which the stick is held up or down.
  Signal<> on_pressed_up;
  Signal<> on_pressed_down;
  /// Once, as the stick swings left or right.
  Signal<> on_down_left;
  Signal<> on_down_right;

  void Fields(FieldList& field) override;

  /// At most 1 long, and exactly zero at rest.
  Vec2 axes() const;
  /// "Horizontal" or "Vertical".
  float Axis(std::string_view name) const;
  /// How far the pointer moves for a full swing, in units of the layout.
  float radius() const { return radius_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Vec2 ToLocal(Vec2 screenPoint) const;
  /// The finger that holds it, if it is still down.
  const Pointer* Finger() const;
  void Show(Vec2 swing);
  void FireEvents(Vec2 swing);

  Ref<Object> base_;
  Ref<Object> knob_;
  float radius_ = 72;
  float restingAlpha_ = 0.45f;

  Vec3 restPosition_{0};
  /// Where it was pressed, while it is held, and by which finger.
  std::optional<Vec2> center_;
  int finger_ = 0;
  float lastHorizontal_ = 0;
};

}  // namespace muster
