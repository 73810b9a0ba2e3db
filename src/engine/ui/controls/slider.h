#pragma once

#include "engine/ui/controls/control.h"

namespace muster {

class Image;

/// A value from 0 at the left to 1 at the right, shown by a filled image and a knob. When it is
/// not interactable it is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  Signal<float> on_change;

  void Fields(FieldList& field) override;

  float value() const { return value_; }
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent&) const override { return IsOperable(); }
  void OnDrag(const PointerEvent& event) override;

 private:
  void Validate() override { change_.Resolve(*this); }
  void Awake() override { ShowValue(); }

  void ShowValue();

  float value_ = 0;
  Ref<Image> fill_;
  Ref<Object> knob_;
  ActionBinding change_;
};

}  // namespace muster
