/*
 * Opens the exit popup on Escape, unless SdkFuc::ChannelExitGame reports that it took the key, and
 * stops game time behind it. OpenLayer saves the time scale and schedules TimeScaleZero;
 * CloseLayer cancels a freeze still pending and restores the saved scale. localTimeScale holds a
 * single value, so each opening has to be closed before the next one.
 */
#include "menu/quit_pop.h"

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/ui_tools.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(QuitPop);

namespace {

constexpr float kPressedScale = 1.05f;

}  // namespace

void QuitPop::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("showHideLayer", showHideLayer)("title", title)("des", des);
  field("closeButton", closeButton)("cancleButton", cancleButton)("cancleText", cancleText);
  field("quitButton", quitButton)("quitText", quitText);
}

void QuitPop::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("QuitGame", &QuitPop::QuitGame);
}

void QuitPop::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHideLayer;
}

void QuitPop::Start() {
  for (const Ref<Button>& button : {closeButton, cancleButton})
    if (button)
      ToolControler::AddButtonScaleAndLiget(button, ButtonDown::ScaleAndLiget, kPressedScale, 1);
}

void QuitPop::Update() {
  if (!Input::KeyPressed(Key::Escape)) return;
  if (SdkFuc::ChannelExitGame()) return;
  // The check for an inactive layer matters for time as well: opening again while frozen would
  // save 0 as localTimeScale, and closing would then leave the menu standing still.
  if (showHideLayer && !showHideLayer->active_self()) OpenLayer();
}

void QuitPop::OpenLayer() {
  UIBase::OpenLayer();
  if (title) title->SetText(UiText("QuitPopTitle"));
  if (des) des->SetText(UiText("QuitPopDes"));
  if (cancleText) cancleText->SetText(UiText("QuitCancel"));
  if (quitText) quitText->SetText(UiText("QuitText"));
  localTimeScale = Time::scale();
  // Closing left both buttons dead; a new opening gives the close button back at once, and the
  // cancel button once the menu stands still.
  if (closeButton) closeButton->SetInteractable(true);
  if (cancleButton) cancleButton->SetInteractable(false);
  // Clears a timer left from an earlier opening, so that one freeze at most is pending.
  CancelInvoke(&QuitPop::TimeScaleZero);
  Invoke(&QuitPop::TimeScaleZero, kFreezeDelay);
}

void QuitPop::TimeScaleZero() {
  Time::SetScale(0);
  if (cancleButton) cancleButton->SetInteractable(true);
}

void QuitPop::CloseLayer() {
  PlaySound(EffectSoundType::按钮_大);
  // A freeze still due would stop the menu after the popup is gone.
  CancelInvoke(&QuitPop::TimeScaleZero);
  // If the popup closes within kFreezeDelay, the scale was never set to 0 and this writes back the
  // value it already had.
  Time::SetScale(localTimeScale);
  UIBase::CloseLayer();
  if (closeButton) closeButton->SetInteractable(false);
  if (cancleButton) cancleButton->SetInteractable(false);
}

void QuitPop::QuitGame() { SdkFuc::ExitGame(); }

}  // namespace muster
