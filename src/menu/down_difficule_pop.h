#pragma once

#include "core/windows/window_base.h"

namespace muster {

class Button;
class Text;

/// The notice, after a stage lost on a hard level, that an easier one may be chosen, with a
/// choice not to see it again. The map asks for it; that request leaves it closed.
class DownDifficulePop : public Singleton<DownDifficulePop, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "DontShowButton", "CloseLayer" (from the base).
  void Actions(ActionList& action) override;

  /// The map's request after a lost hard stage: the notice stays closed.
  void OpenLayer() override {}
  /// Opens the notice for real.
  void InvokeOpen();
  /// Closes, then asks the rate-us window, which decides itself whether it shows.
  void CloseLayer() override;
  void DontShowButton();
  void GetText();

  Ref<Image> mask;
  Ref<Object> layer;
  Ref<Text> desText;
  Ref<Text> dontShowText;
  Ref<Text> levelUpText;
  Ref<Text> difficultText;
  Ref<Button> closeButton;
  Ref<Button> dontShowButton;

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace muster
