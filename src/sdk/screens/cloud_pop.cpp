/*
 * Runs the cloud save windows: one that asks for a confirmation, one that acts at once, and the
 * waiting layer shown meanwhile. The two windows share CloudWindow, which wires the buttons, sets
 * the texts and shows results. A button opens the waiting layer and starts the transfer through
 * OnlineDataManage. Results are shown by OpenThisLayer(), which opens a closed window on the
 * choice and shows a result only in an open one, so its effect depends on the window's state.
 */
#include "sdk/screens/cloud_pop.h"

#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "engine/animation/tween/tweens.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "profile/online_data_manage.h"
#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(CloudPop);
REGISTER_COMPONENT(CloudPopStage);
REGISTER_COMPONENT(CloudLoading);

namespace {

constexpr float kBounceSeconds = 0.2f;
/// French words run long: its body text is set a little smaller.
constexpr float kFrenchBodySize = 33;
constexpr float kBodySize = 38;
// CurChooseType holds one of these two values, or 0 while nothing is chosen.
constexpr int kUploadChosen = 1;
constexpr int kDownloadChosen = 2;

void OpenWaitingLayer() {
  if (const Ref<CloudLoading> waiting = CloudLoading::Find()) waiting->OpenLayer();
}

bool ChosenLanguageIsFrench() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // The language saved in the profile decides, not the device's; without a profile the normal size
  // is used.
  return profile && profile->_save_data.systemLanguage == SystemLanguage::French;
}

}  // namespace

void CloudWindow::Fields(FieldList& field) {
  UIBase::Fields(field);
  field("mask", mask)("showHideLayer", showHideLayer)("title", title)("des", des);
  field("closeButton", closeButton)("cloudUpButton", cloudUpButton);
  field("cloudUpButtonText", cloudUpButtonText)("cloudDownButton", cloudDownButton);
  field("cloudDownButtonText", cloudDownButtonText)("restartButton", restartButton);
  field("restarText", restarText);
}

void CloudWindow::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("OnRestartButton", &CloudWindow::OnRestartButton);
}

void CloudWindow::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHideLayer;
}

void CloudWindow::Start() {
  // Each button may be missing from a layout and is then skipped. What upload and download do is
  // left to the two derived windows.
  if (closeButton) closeButton->on_click.Add(this, [this] { CloseLayer(); });
  if (cloudUpButton) cloudUpButton->on_click.Add(this, [this] { OnCloudUpButton(); });
  if (cloudDownButton) cloudDownButton->on_click.Add(this, [this] { OnCloudDownButton(); });
  if (restartButton) restartButton->on_click.Add(this, &CloudWindow::OnRestartButton);
}

// Results can be called up by hand in a development build, to look at each of them.
void CloudWindow::Update() {
  constexpr std::pair<Key, int> kResultKeys[] = {{Key::Digit1, kCloudDownloaded},
                                                 {Key::Digit2, kCloudDownloadFailed},
                                                 {Key::Digit3, kCloudUploaded},
                                                 {Key::Digit4, kCloudUploadFailed}};
  for (const auto& [key, result] : kResultKeys) {
    // Keys 1 to 4 take the same path as real results, so on a closed window the first press only
    // opens it and the second shows the result.
    if (Input::DeveloperKeyPressed(key)) OpenThisLayer(result);
  }
}

// Puts the body text back to the choice, so it must run before ShowResult(), which replaces it.
// Running at each opening, it also follows a change of language, font size included.
void CloudWindow::GetText() {
  SetUiText(title, "CloudText");
  SetUiText(des, "CloudChoose");
  SetUiText(cloudUpButtonText, "CloudUp");
  SetUiText(cloudDownButtonText, "CloudDown");
  SetUiText(restarText, "Restart");
  if (des) des->SetFontSize(ChosenLanguageIsFrench() ? kFrenchBodySize : kBodySize);
}

// The restart button and the other three exclude each other: showing the choice hides the restart,
// and hiding it leaves the restart as the only button.
void CloudWindow::ShowChoiceButtons(bool shown) {
  SetShown(cloudUpButton, shown);
  SetShown(cloudDownButton, shown);
  SetShown(closeButton, shown);
  SetShown(restartButton, !shown);
}

// On a closed window the type is not used. An upload failure, for example, first opens the window
// with "CloudChoose"; the same call again shows "CloudUpFail". A caller that wants a result on a
// closed window therefore calls twice.
void CloudWindow::OpenThisLayer(int type) {
  GetText();
  ShowChoiceButtons(true);
  if (!is_open()) {
    OpenLayer();
    return;
  }
  // The wait ends here for every result, failures included, so the layer cannot stay above the
  // window.
  if (const Ref<CloudLoading> waiting = CloudLoading::Find()) waiting->CloseLayer();
  if (showHideLayer) {
    // Shrinks the panel to nothing and back, 0.2 seconds each way. The new text is set at once,
    // not at the midpoint.
    Sequence(this)
        .Append(TweenScale(showHideLayer, 0.0f, kBounceSeconds))
        .Append(TweenScale(showHideLayer, 1.0f, kBounceSeconds));
  }
  // Comes last because GetText() and ShowChoiceButtons(true) above have put the choice back, which
  // the result now overrides.
  ShowResult(type);
}

void CloudWindow::ShowResult(int type) {
  switch (type) {
    case kCloudDownloaded:
      // After a restore the only way on is a fresh start of the app.
      ShowChoiceButtons(false);
      SetUiText(des, "CloudFinish");
      break;
    // Failures and a finished upload keep the choice buttons, so the player can try again or close
    // the window.
    case kCloudDownloadFailed:
      SetUiText(des, "CloudFail");
      break;
    case kCloudUploaded:
      SetUiText(des, "CloudUpFinish");
      break;
    case kCloudUploadFailed:
      SetUiText(des, "CloudUpFail");
      break;
    // An unknown type leaves the choice text and its buttons as they were set.
    default:
      break;
  }
}

void CloudWindow::OnRestartButton() { SdkFuc::ExitGame(); }

void CloudWindow::CloseLayer() { UIBase::CloseLayer(); }

// The popup with its confirmation panel.

void CloudPop::Fields(FieldList& field) {
  CloudWindow::Fields(field);
  field("CloudTwoPanel", CloudTwoPanel)("buttonCloudConfirm2", buttonCloudConfirm2);
  field("buttonCloudConfirm2Text", buttonCloudConfirm2Text)("buttonCloudCancel2",
                                                            buttonCloudCancel2);
  field("buttonCloudBG2", buttonCloudBG2)("CloudConfirmText2", CloudConfirmText2);
  field("CurChooseType", CurChooseType);
}

void CloudPop::Actions(ActionList& action) {
  CloudWindow::Actions(action);
  action("buttonCloudConfirm2_F", &CloudPop::buttonCloudConfirm2_F);
  action("buttonCloudCancel2_F", &CloudPop::buttonCloudCancel2_F);
}

void CloudPop::Start() {
  // The base wires the shared buttons; without this call only the confirmation panel would
  // respond.
  CloudWindow::Start();
  if (buttonCloudConfirm2) {
    buttonCloudConfirm2->on_click.Add(this, &CloudPop::buttonCloudConfirm2_F);
  }
  // A press on the panel's background cancels, just like the cancel button.
  for (const Ref<Button>& cancel : {buttonCloudCancel2, buttonCloudBG2}) {
    if (cancel) cancel->on_click.Add(this, &CloudPop::buttonCloudCancel2_F);
  }
}

void CloudPop::OnCloudUpButton() {
  // Stored before GetTextTwo(), which picks the question by it.
  CurChooseType = kUploadChosen;
  if (CloudTwoPanel) CloudTwoPanel->SetActive(true);
  GetTextTwo();
}

void CloudPop::OnCloudDownButton() {
  CurChooseType = kDownloadChosen;
  if (CloudTwoPanel) CloudTwoPanel->SetActive(true);
  GetTextTwo();
}

void CloudPop::GetTextTwo() {
  SetUiText(buttonCloudConfirm2Text, "comfirm");
  // With nothing chosen neither line applies, and the question keeps its former text.
  if (CurChooseType == kDownloadChosen) SetUiText(CloudConfirmText2, "CloudConfirmTextDown");
  if (CurChooseType == kUploadChosen) SetUiText(CloudConfirmText2, "CloudConfirmTextUP");
}

// The panel stays until the result comes, and the manager's answer closes it.
void CloudPop::buttonCloudConfirm2_F() {
  const Ref<OnlineDataManage> online = OnlineDataManage::Find();
  // Without a choice or a manager no transfer can start, so the panel just closes and no waiting
  // layer appears.
  if (CurChooseType == 0 || !online) {
    buttonCloudCancel2_F();
    return;
  }
  // Opened before the transfer starts, so that even an immediate result finds the layer open and
  // closes it.
  OpenWaitingLayer();
  if (CurChooseType == kDownloadChosen) {
    online->LoadOnlineByButton();
  } else {
    online->SaveOnlineByButton();
  }
}

void CloudPop::buttonCloudCancel2_F() {
  // Cleared so that a later confirmation needs a new choice before it starts anything.
  CurChooseType = 0;
  if (CloudTwoPanel) CloudTwoPanel->SetActive(false);
}

// The popup without a confirmation.

void CloudPopStage::Awake() {
  // It tells of a restore in whatever scene that comes.
  scenes::KeepAcrossScenes(*object().root());
  CloudWindow::Awake();
}

void CloudPopStage::OnCloudUpButton() {
  const Ref<OnlineDataManage> online = OnlineDataManage::Find();
  // Returns before the waiting layer opens, since no result would come to close it.
  if (!online) return;
  OpenWaitingLayer();
  online->SaveOnlineByButton();
}

void CloudPopStage::OnCloudDownButton() {
  const Ref<OnlineDataManage> online = OnlineDataManage::Find();
  if (!online) return;
  // As in the confirming window, the layer opens first so that a quick result can close it.
  OpenWaitingLayer();
  online->LoadOnlineByButton();
}

// The waiting layer.

void CloudLoading::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("showHideLayer", showHideLayer)("loading", loading);
}

void CloudLoading::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHideLayer;
}

void CloudLoading::OpenLayer() {
  UIBase::OpenLayer();
  // Looked up at each opening, so the text follows the language in use at that time.
  if (loading) loading->SetText(UiText("LOADING"));
}

}  // namespace muster
