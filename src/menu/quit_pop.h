#pragma once

#include "core/windows/window_base.h"

namespace muster {

class Button;
class Text;

/// The popup that asks whether to leave the game, opened by the back key in the menu.
class QuitPop : public Singleton<QuitPop, UIBase> {
 public:
  /// After this long open, the menu stands still behind the popup and cancel takes taps.
  static constexpr float kFreezeDelay = 0.4f;

  void Fields(FieldList& field) override;
  /// "QuitGame", "CloseLayer" (from the base).
  void Actions(ActionList& action) override;

  void OpenLayer() override;
  void CloseLayer() override;
  void QuitGame();
  void TimeScaleZero();

  Ref<Image> mask;
  Ref<Object> showHideLayer;
  Ref<Text> title;
  Ref<Text> des;
  Ref<Button> closeButton;
  Ref<Button> cancleButton;
  Ref<Text> cancleText;
  Ref<Button> quitButton;
  Ref<Text> quitText;
  float localTimeScale = 1;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace muster
