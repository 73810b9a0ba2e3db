/*
 * Shows a window with up to two cards, one for the running offer and one for the pack on sale, and
 * asks both managers anew at each opening. The two helpers at the end pick the title and call
 * OpenWithTitle, which also sets the run's `opened` flag in FreePackagePopupHelper. Closing goes
 * through Dismiss first and then leads on to the no-ads gift, the cavern's announcement, the
 * offer's own window or the shop tab.
 */
#include "offers/windows/package_popup.h"

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/cavern/challenge_layer.h"
#include "menu/daily/no_ad_day_gift.h"
#include "menu/layer_controler.h"
#include "offers/gift_package_data_manager.h"
#include "offers/shovel_gift_manager.h"
#include "offers/windows/shovel_gift_controler.h"

namespace muster {

REGISTER_COMPONENT(PackagePopup);

namespace {

// The body's height is the frame plus one card height per card shown: one card gives 180 + 206 =
// 386, two give 592.
constexpr float kBodyFrame = 180;
constexpr float kCardHeight = 206;

bool OfferRuns() {
  const Ref<ShovolGiftManager> offers = ShovolGiftManager::Find();
  return offers && offers->GetShovolGift().has_value();
}

bool PackOnSale() {
  const Ref<GiftPackageDataManager> packs = GiftPackageDataManager::Find();
  return packs && packs->GetShowGift().has_value();
}

}  // namespace

void PackagePopup::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("showHideLayer", showHideLayer)("title", title)("offerCard", offerCard);
  field("offerName", offerName)("offerButtonText", offerButtonText)("packCard", packCard);
  field("packName", packName)("packButtonText", packButtonText);
}

void PackagePopup::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("OnOfferButton", &PackagePopup::OnOfferButton);
  action("OnPackButton", &PackagePopup::OnPackButton);
}

void PackagePopup::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHideLayer;
}

bool PackagePopup::HasOffer() { return OfferRuns() || PackOnSale(); }

bool PackagePopup::HasOpened() { return FreePackagePopupHelper::Instance().opened; }

bool PackagePopup::OpenWithTitle(std::string_view titleKey) {
  const bool offer = OfferRuns();
  const bool pack = PackOnSale();
  // Leaving here keeps `opened` as it was, so a later attempt in the same run can still open the
  // popup.
  if (!offer && !pack) return false;
  FreePackagePopupHelper::Instance().opened = true;
  if (offerCard) offerCard->SetActive(offer);
  if (packCard) packCard->SetActive(pack);
  // The window holds its cards and no more.
  if (showHideLayer)
    if (const Ref<RectTransform> body = showHideLayer->GetComponent<RectTransform>())
      body->SetHeight(kBodyFrame + kCardHeight * ((offer ? 1 : 0) + (pack ? 1 : 0)));
  SetUiText(title, titleKey);
  SetUiText(offerName, "ShovelGiftTitle");
  SetUiText(offerButtonText, "PackagePopupLook");
  SetUiText(packName, "PackagePopupShopPack");
  SetUiText(packButtonText, "PackagePopupLook");
  PlaySound(EffectSoundType::奖励小弹窗);
  // On a popup that is already open, the lines above have refreshed the cards and texts, and it is
  // not opened a second time.
  if (!is_open()) UIBase::OpenLayer();
  return true;
}

void PackagePopup::Dismiss() {
  PlaySound(EffectSoundType::按钮_大);
  // The base's version is called by name: a plain CloseLayer would reach the override below, which
  // calls Dismiss again without end.
  UIBase::CloseLayer();
}

// The cavern waits for the offers to be seen before it announces itself.
void PackagePopup::AnnounceCavern() {
  if (const Ref<ChallengeLayer> cavern = ChallengeLayer::Find()) cavern->OpenChllengePop();
}

// The day's no-ads gift comes next when it is due; the cavern then waits for a later menu.
void PackagePopup::CloseLayer() {
  Dismiss();
  if (const Ref<NoAdDayGift> noAds = NoAdDayGift::Find(); noAds && noAds->OpenThisLayer()) return;
  AnnounceCavern();
}

void PackagePopup::OnOfferButton() {
  Dismiss();
  AnnounceCavern();
  if (const Ref<ShovolGiftControler> offer = ShovolGiftControler::Find()) {
    // The offer is read again first, because that window's OpenLayer returns at once while its
    // stored offer id is 0.
    offer->SetMainGiftData();
    offer->OpenLayer();
  }
}

void PackagePopup::OnPackButton() {
  Dismiss();
  AnnounceCavern();
  if (const Ref<LayerControler> menu = LayerControler::Find())
    menu->OnButtonChangeLayer(LayerControler::kShopTab, {}, true);
}

bool PackagePopupHelper::TryOpenPopupAfterLevelThree() {
  const Ref<PackagePopup> popup = PackagePopup::Find();
  return popup && popup->OpenWithTitle("FeedbackPackageAfterLevel");
}

bool FreePackagePopupHelper::TryOpenPopupAfterEnterGame() {
  const Ref<PackagePopup> popup = PackagePopup::Find();
  // An opening through the other helper sets `opened` too, so a popup shown after a battle also
  // rules out this one.
  if (!popup || opened) return false;
  return popup->OpenWithTitle("FeedbackPackage");
}

}  // namespace muster
