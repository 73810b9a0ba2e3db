#pragma once

#include "engine/scene/component.h"

namespace muster {

/// Fades or locks a whole subtree of UI.
class CanvasGroup : public Component {
 public:
  void Fields(FieldList& field) override;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  /// Off, its controls do not answer, though they still stop touches.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Off, touches pass through it.
  bool catches_touches() const { return catchesTouches_; }
  void SetCatchesTouches(bool catches) { catchesTouches_ = catches; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool catchesTouches_ = true;
};

/// Nothing of its subtree is seen or touched outside its rectangle.
class RectMask : public Component {
 private:
  void Validate() override;
};

}  // namespace muster
