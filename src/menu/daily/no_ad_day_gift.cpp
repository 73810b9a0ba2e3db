/*
 * Ties one daily claim to a menu button and a popup, with AdGiftDataManager deciding whether the
 * gift is due. Start sets the button and its click; a tap goes to OpenThisLayer, which asks the
 * manager again before opening. The claim then runs in two halves: OnReciveButton starts a time
 * check, and OnTime, its callback, closes the popup, books the reward and shows it. claiming_
 * links the halves, set in the first and cleared in the second.
 */
#include "menu/daily/no_ad_day_gift.h"

#include "core/text/language.h"
#include "core/text/text_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/settings/reset_data.h"
#include "offers/ad_gift_data_manager.h"
#include "progress/reward_popups.h"
#include "sdk/network_check.h"
#include "sdk/screens/waiting_cover.h"

namespace muster {

REGISTER_COMPONENT(NoAdDayGift);

namespace {

constexpr int kNoNetworkMessage = 1;
constexpr int kAlreadyClaimedMessage = 2;
constexpr int kNoAdsGiftReward = 2;

void ShowMessage(int code) {
  if (const Ref<ICloudPop> popup = ICloudPop::Find()) popup->OpenLayer_New_KVT(code);
}

void CloseCover() {
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
}

}  // namespace

void NoAdDayGift::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mainButton", mainButton)("mask", mask)("showHideLayer", showHideLayer);
  field("reciveButton", reciveButton)("getButtonText", getButtonText);
  field("DailyDesGiftText", DailyDesGiftText)("DailyTitleGiftText", DailyTitleGiftText);
}

void NoAdDayGift::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("OnReciveButton", &NoAdDayGift::OnReciveButton);
  action("OpenThisLayer", &NoAdDayGift::OpenThisLayer);
}

void NoAdDayGift::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHideLayer;
}

void NoAdDayGift::Start() {
  SetaDataMainButton();
  if (mainButton) mainButton->on_click.Add(this, [this] { OpenThisLayer(); });
  GetText();
}

void NoAdDayGift::SetaDataMainButton() {
  const Ref<AdGiftDataManager> adGift = AdGiftDataManager::Find();
  // Without a manager the gift counts as not due, so the button is hidden.
  if (mainButton) mainButton->object().SetActive(adGift && adGift->IsShowDayGift());
}

bool NoAdDayGift::OpenThisLayer() {
  const Ref<AdGiftDataManager> adGift = AdGiftDataManager::Find();
  // Asked again because the button may have been shown earlier, and the gift can have stopped
  // being due since then.
  if (!adGift || !adGift->IsShowDayGift()) {
    if (mainButton) mainButton->object().SetActive(false);
    return false;
  }
  // An open popup isn't opened twice; its texts are still refreshed and the answer is true.
  if (!is_open()) UIBase::OpenLayer();
  GetText();
  return true;
}

void NoAdDayGift::CloseLayer() { UIBase::CloseLayer(); }

void NoAdDayGift::GetText() {
  const bool chinese = IsChineseLanguage(ReadTextConfig::Instance().language());
  if (DailyTitleGiftText) {
    DailyTitleGiftText->SetText(UiText("DailyTitleGiftText"));
    DailyTitleGiftText->SetFontSize(chinese ? 54 : 52);
  }
  if (DailyDesGiftText) {
    DailyDesGiftText->SetText(UiText("DailyDesGiftText"));
    DailyDesGiftText->SetFontSize(chinese ? 25 : 20);
  }
  if (getButtonText) {
    getButtonText->SetText(UiText("Get"));
    getButtonText->SetFontSize(chinese ? 54 : 52);
  }
}

// A claim waits for the trusted time once; taps meanwhile find it under way.
void NoAdDayGift::OnReciveButton() {
  const Ref<NetworkCheck> check = NetworkCheck::Find();
  if (!check || claiming_) return;
  // Set before CheckTime, so an answer that came back at once would still leave the flag cleared.
  claiming_ = true;
  check->CheckTime(WhileAlive([this](int code, const std::string&) { OnTime(code); }));
}

void NoAdDayGift::OnTime(int code) {
  // Cleared first, ahead of the early returns, so a failed check leaves the next tap free to try
  // again.
  claiming_ = false;
  CloseCover();
  CloseLayer();
  if (code != kResultOk) return ShowMessage(kNoNetworkMessage);
  const Ref<AdGiftDataManager> adGift = AdGiftDataManager::Find();
  if (!adGift) return;
  if (adGift->TakenToday()) {
    if (mainButton) mainButton->object().SetActive(false);
    return ShowMessage(kAlreadyClaimedMessage);
  }
  adGift->OpenLayerTime = DateTime::Now();
  adGift->GetRewardDayGift(false);
  SetaDataMainButton();
  if (const Ref<GiftRewaardPop> popup = GiftRewaardPop::Find()) {
    // The three zeros pair with the three gifts: none of them is a chest.
    popup->OpenThisLayer({{GiftType::Gold, AdGiftDataManager::kGiftGold},
                          {GiftType::Dimond, AdGiftDataManager::kGiftDiamonds},
                          {GiftType::Shovel, AdGiftDataManager::kGiftShovels}},
                         {0, 0, 0}, true, kNoAdsGiftReward);
  }
}

}  // namespace muster
