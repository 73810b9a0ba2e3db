#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/controls/action_binding.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace muster {

/// The base of what the player operates. It darkens its object's graphic while pressed. Whether
/// touches reach it at all is the graphic's matter.
class Control : public Component, public PointerHandler {
 public:
  void Fields(FieldList& field) override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Interactable, enabled, and in no locked group.
  bool IsOperable() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// Tints the graphic for being pressed or locked. The UI calls it every frame, so that a group
  /// that locks the control shows at once.
  void ShowState();

 protected:
  void OnEnable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Color pressedTint_{0.84f, 0.84f, 0.84f};
  Color lockedTint_;
};

}  // namespace muster
