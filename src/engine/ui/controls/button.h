#pragma once

#include "engine/ui/controls/control.h"

namespace muster {

/// Calls its data binding, then its listeners, when it is tapped.
class Button : public Control {
 public:
  Signal<> on_click;

  void Fields(FieldList& field) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Validate() override { click_.Resolve(*this); }

  ActionBinding click_;
  /// The listeners as they were when the tap began: one replaced during the tap hears the next.
  std::optional<Signal<>> listenersAtPress_;
};

}  // namespace muster
