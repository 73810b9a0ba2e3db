#pragma once

#include "engine/ui/controls/control.h"

namespace muster {

/// A switch that a tap flips, showing one object while on and another while off. Of exclusive
/// toggles under one parent, such as tabs, only one is on.
class Toggle : public Control {
 public:
  Signal<bool> on_change;

  void Fields(FieldList& field) override;

  bool is_on() const { return on_; }
  /// A change is told to the listeners unless `notify` is off.
  void SetOn(bool on, bool notify = true);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Validate() override { change_.Resolve(*this); }
  void Awake() override { ShowValue(); }

  void ShowValue();
  void SwitchOthersOff(bool notify);

  bool on_ = false;
  bool exclusive_ = false;
  Ref<Object> whenOn_;
  Ref<Object> whenOff_;
  ActionBinding change_;
};

}  // namespace muster
