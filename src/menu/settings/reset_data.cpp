/*
 * Leads the player through a reset of the profile and shows short messages by number. OnResetRow
 * either gives back what an earlier reset kept or opens the reset window. There the reset button
 * only opens a second panel, and confirming in that panel keeps the purchase data, resets the
 * profile and ends the app after a delay. ICloudPop is the message popup: ResetData uses it to
 * report a failed time check, and for message 0 its close button can also copy the chat group
 * number.
 */
#include "menu/settings/reset_data.h"

#include <algorithm>
#include <array>

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "engine/data/settings.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "sdk/network_check.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(ResetData);
REGISTER_COMPONENT(ICloudPop);

namespace {

const Setting kChatGroupNumber{"chat_group_number", "",
                               "the players' chat group that the China edition's hint copies"};
const Setting kChatGroupNotice{"chat_group_notice", "",
                               "the China edition's notice of the players' chat group"};

// These numbers belong to different receivers and can't be exchanged, even where they are equal:
// kNeedVip and kWaitingText go to ADLoading, kNoNetwork is a message of ICloudPop, and
// kTrustedTime is an answer of CheckTime.
constexpr int kNeedVip = 3;
constexpr int kNoNetwork = 1;
constexpr int kTrustedTime = 1;
constexpr int kWaitingText = 1;

}  // namespace

void ResetData::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("SelfPanel", SelfPanel)("textRestDesc", textRestDesc)("buttonReset", buttonReset);
  field("buttonText", buttonText)("windowsTitle", windowsTitle)("buttonCancel", buttonCancel);
  field("resetBG", resetBG)("Panel2Times", Panel2Times)("buttonConfirm2", buttonConfirm2);
  field("buttonConfirm2Text", buttonConfirm2Text)("buttonCancel2", buttonCancel2);
  field("buttonBG2", buttonBG2)("ConfirmText2", ConfirmText2);
}

void ResetData::Actions(ActionList& action) {
  action("OnClickButtonReset", &ResetData::OnClickButtonReset);
  action("OnClickButtonCancel", &ResetData::OnClickButtonCancel);
  action("OnClickButtonConfirm2", &ResetData::OnClickButtonConfirm2);
  action("OnClickButtonCancel2", &ResetData::OnClickButtonCancel2);
}

// The answer of ReadResetFindPurchaseData(true) picks the path: false leads to a new reset, true
// to giving back kept data.
void ResetData::OnResetRow() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  if (!profile->ReadResetFindPurchaseData(true)) {
    const Ref<PlayerConfig> config = PlayerConfig::Find();
    // Only a VIP gets the reset window. A missing config counts as no VIP and leads to the cover's
    // message.
    if (config && config->GetVIPState()) {
      OpenResetWindows();
    } else if (const Ref<ADLoading> cover = ADLoading::Find()) {
      cover->OpenADLoadFailed(kNeedVip);
    }
    return;
  }
  // What the last reset kept aside is given back once the trusted clock answers.
  profile->ReadResetFindPurchaseData(false);
  const Ref<NetworkCheck> network = NetworkCheck::Find();
  if (!network) return;
  // The answer may arrive much later, so the callback captures nothing and finds each object again
  // when it runs; one that is gone by then is skipped.
  network->CheckTime([](int code, const std::string&) {
    // The cover is closed for every answer, before the code is looked at, so a failed check can't
    // leave it over the screen.
    if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
    if (code == kTrustedTime) {
      if (const Ref<PlayerDataManage> owner = PlayerDataManage::Find()) owner->GetBackResetData();
    } else if (const Ref<ICloudPop> popup = ICloudPop::Find()) {
      popup->OpenLayer_New_KVT(kNoNetwork);
    }
  });
}

void ResetData::OpenResetWindows() {
  if (SelfPanel) SelfPanel->SetActive(true);
  if (resetBG) resetBG->object().SetActive(true);
  // The buttons call their actions through the layout's bindings, made once: a window opened
  // again never runs a press twice.
  GetText();
}

// The description comes from the profile itself: ResetFindPurchaseData(false) is called for its
// text, while OnClickButtonConfirm2 passes true and ignores the result.
void ResetData::GetText() {
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find(); profile && textRestDesc)
    textRestDesc->SetText(profile->ResetFindPurchaseData(false));
  SetUiText(buttonText, "ResetGame");
  SetUiText(windowsTitle, "ResetGame");
}

void ResetData::GetText2() {
  SetUiText(buttonConfirm2Text, "ResetDesc");
  SetUiText(ConfirmText2, "comfirm");
}

// Nothing is reset yet: this only opens the second panel over the first window.
void ResetData::OnClickButtonReset() {
  PlaySound(EffectSoundType::按钮_小);
  if (Panel2Times) Panel2Times->SetActive(true);
  GetText2();
}

void ResetData::OnClickButtonCancel() {
  PlaySound(EffectSoundType::按钮_小);
  if (SelfPanel) SelfPanel->SetActive(false);
  if (resetBG) resetBG->object().SetActive(false);
}

// Closes the second panel alone, so the player is back at the first window.
void ResetData::OnClickButtonCancel2() {
  PlaySound(EffectSoundType::按钮_小);
  if (Panel2Times) Panel2Times->SetActive(false);
}

void ResetData::OnClickButtonConfirm2() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // The flag lets one press through, so a second press during the delay can't reset twice. Without
  // a profile it isn't set, and a later press can still work.
  if (!profile || confirmed_) return;
  confirmed_ = true;
  // This must come before ResetData, while the profile still holds what is to be kept.
  profile->ResetFindPurchaseData(true);
  profile->ResetData(false);
  // The cover stays up for the time until RestartGame runs.
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(kWaitingText);
  Invoke(&ResetData::RestartGame, kRestartDelay);
}

// Ends the app; the player has to start it again.
void ResetData::RestartGame() { SdkFuc::ExitGame(); }

// The message popup.

void ICloudPop::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("showHidLayer", showHidLayer)("mask", mask)("des", des)("closeButton", closeButton);
  field("OKdes", OKdes);
}

void ICloudPop::Actions(ActionList& action) { action("CloseLayer", &ICloudPop::CloseLayer); }

// OpenLayer and PlayGame depend on these values, so Start must have run before the first message.
void ICloudPop::Start() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHidLayer;
}

void ICloudPop::OpenLayer_New_KVT(int code) {
  // Remembered for CloseLayer, which treats message 0 differently.
  inputCode = code;
  // A popup that is already showing keeps its text; the new message isn't queued.
  if (showHidLayer && showHidLayer->active_self()) return;
  const bool china = SdkFuc::IsChiese();
  // True only for the general Chinese setting: ChineseSimplified and ChineseTraditional are
  // separate values and don't match.
  const bool plainChinese = ReadTextConfig::Instance().language() == SystemLanguage::Chinese;
  std::string message;
  std::string confirm = UiText("comfirm");
  switch (code) {
    case 0:
      message = UiText("ICloudPop");
      // The chat group's notice stands in for the backup hint only once one is set: an unset
      // notice would leave the popup blank.
      if ((china || plainChinese) && !kChatGroupNotice.value().empty())
        message = kChatGroupNotice.value();
      // In the China edition the button reads "复制" (copy), because closing message 0 copies the
      // group number. With only the language matching, the usual confirm text stays.
      if (china) confirm = "复制";
      break;
    case 1:
      message = UiText("exChangedNoNetwork");
      break;
    case 2:
      message = UiText("Text_DefendGetedButton");
      break;
    case 3:
      message = "已签到";
      break;
    case 5:
      message = UiText("Text_VIPADDSpeed");
      break;
    case 6:
      message = UiText("Text_HellChaTips");
      break;
    case 7:
      message = UiText("Text_DefendTips");
      break;
    // A number without a case, such as 4, opens the popup with an empty message.
    default:
      break;
  }
  if (des) des->SetText(message);
  if (OKdes) OKdes->SetText(confirm);
  OpenLayer();
}

// Closing doubles as the copy action, under the same edition or language test that selects the
// notice. It happens only for message 0 and only when a number is set, so the clipboard isn't
// overwritten with nothing.
void ICloudPop::CloseLayer() {
  const bool plainChinese = ReadTextConfig::Instance().language() == SystemLanguage::Chinese;
  if (inputCode == 0 && (SdkFuc::IsChiese() || plainChinese) && !kChatGroupNumber.value().empty())
    Input::SetClipboard(kChatGroupNumber.value());
  PlayGame();
}

// The comparison is exact, including case: "zu" is found, "ZU" is not.
bool ICloudPop::HasChatGroup(std::string_view channel) {
  static constexpr std::array<std::string_view, 6> kChannels{"Quorbin", "_default_", "Mossel",
                                                             "Trell",   "zu",        "dravelin"};
  return std::ranges::find(kChannels, channel) != kChannels.end();
}

void ICloudPop::PlayGame() {
  // The call names UIBase on purpose: a plain CloseLayer() would be this class's own, which calls
  // PlayGame again without end. A popup that isn't showing is left alone.
  if (showHidLayer && showHidLayer->active_self()) UIBase::CloseLayer();
}

}  // namespace muster
