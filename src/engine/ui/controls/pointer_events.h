#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/controls/action_binding.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace muster {

/// Passes the pointer's events on this object to listeners and data bindings, whether or not a
/// control beside it is interactable.
class PointerEvents : public Component, public PointerHandler {
 public:
  Signal<> on_down;
  Signal<> on_up;
  Signal<> on_click;
  Signal<> on_enter;
  Signal<> on_exit;

  void Fields(FieldList& field) override;

  void OnPointerDown(const PointerEvent&) override { Tell(down_, on_down); }
  void OnPointerUp(const PointerEvent&) override { Tell(up_, on_up); }
  void OnPointerClick(const PointerEvent&) override { Tell(click_, on_click); }
  void OnPointerEnter(const PointerEvent&) override { Tell(enter_, on_enter); }
  void OnPointerExit(const PointerEvent&) override { Tell(exit_, on_exit); }

 private:
  void Validate() override;
  void Tell(const ActionBinding& binding, Signal<>& signal);

  ActionBinding down_;
  ActionBinding up_;
  ActionBinding click_;
  ActionBinding enter_;
  ActionBinding exit_;
};

}  // namespace muster
