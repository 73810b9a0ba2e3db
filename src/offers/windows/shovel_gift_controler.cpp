/*
 * Keeps a menu button and a purchase window in step with the one offer that ShovolGiftManager
 * holds. SetMainGiftData copies the offer's id into `offer_`, where 0 stands for nothing to sell,
 * and starts a countdown that calls it again when the store's offer ends or changes. The window,
 * its price label and the purchase work from `offer_`. A paid purchase closes the offer in the
 * store, grants the goods, and then runs SetMainGiftData once more so that the button follows.
 */
#include "offers/windows/shovel_gift_controler.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/tables/gift_table.h"
#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/shop/gift_package.h"
#include "offers/score_manager.h"
#include "offers/shovel_gift_manager.h"
#include "profile/save_time.h"
#include "progress/reward_popups.h"
#include "sdk/network_check.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(ShovolGiftControler);

namespace {

constexpr float kPressedScale = 1.05f;

/// The offers that a dig opens, the products that sell them and their prices.
struct OfferPrice {
  int giftId;
  std::string_view product;
  std::string_view dollars;
  std::string_view yuan;
};
// An offer id without a row here counts as not sold: it has no product or price, and
// SetMainGiftData hides the button for it. Offer 2001, for example, is bought as product "15" and
// labelled "$2.99" or "18元".
constexpr OfferPrice kOfferPrices[] = {
    {1001, "14", "$0.99", "6元"},  {2001, "15", "$2.99", "18元"}, {3001, "16", "$4.99", "30元"},
    {1002, "17", "$1.99", "12元"}, {2002, "18", "$4.99", "30元"}, {3002, "19", "$9.99", "68元"},
};

const OfferPrice* PriceOf(int giftId) {
  for (const OfferPrice& price : kOfferPrices)
    if (price.giftId == giftId) return &price;
  return nullptr;
}

double SecondsLeft(const ShovolGiftData& offer) {
  // Counts from now to the offer's end, so the result turns negative once the end is past;
  // ShowTime clamps it.
  return ReadSaveTime(offer.endTime).SecondsSince(DateTime::Now());
}

}  // namespace

std::string ShovolGiftControler::ProductOf(int giftId) {
  const OfferPrice* price = PriceOf(giftId);
  return price ? std::string(price->product) : std::string();
}

std::string ShovolGiftControler::PriceLabelOf(int giftId, bool chinese) {
  const OfferPrice* price = PriceOf(giftId);
  if (!price) return {};
  return std::string(chinese ? price->yuan : price->dollars);
}

void ShovolGiftControler::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("MainGiftObj", MainGiftObj)("MainGiftButton", MainGiftButton)("MainGiftTime", MainGiftTime);
  field("mask", mask)("showHideLayer", showHideLayer)("title", title)("timeText", timeText);
  field("discountText", discountText)("itemParent", itemParent)("itemTemplate", itemTemplate);
  field("buyButton", buyButton)("priceText", priceText);
}

void ShovolGiftControler::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("OnBuyButton", &ShovolGiftControler::OnBuyButton);
}

void ShovolGiftControler::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHideLayer;
  // The template stays hidden and serves for copying; FillItems switches each copy on.
  if (itemTemplate) itemTemplate->SetActive(false);
}

void ShovolGiftControler::Start() {
  if (MainGiftButton) MainGiftButton->on_click.Add(this, &ShovolGiftControler::OpenLayer);
  for (const Ref<Button>& button : {MainGiftButton, buyButton})
    if (button)
      ToolControler::AddButtonScaleAndLiget(button, ButtonDown::ScaleAndLiget, kPressedScale, 1);
  SetMainGiftData();
}

void ShovolGiftControler::SetMainGiftData() {
  const Ref<ShovolGiftManager> store = ShovolGiftManager::Find();
  const std::optional<ShovolGiftData> offer = store ? store->GetShovolGift() : std::nullopt;
  // The old countdown stops before the early return below, so none is left running without an
  // offer and no two run side by side.
  Stop(countDown_);
  const bool sold = offer && PriceOf(offer->id);
  // This has to be set before CountDown and GetText are started, since the first compares the
  // store's offer with it and the second looks up the price by it.
  offer_ = sold ? offer->id : 0;
  if (MainGiftObj) MainGiftObj->SetActive(sold);
  if (!sold || !offer) {
    // A window left open would go on showing an offer that can no longer be bought. The base's
    // version closes it without the button sound of the override.
    if (is_open()) UIBase::CloseLayer();
    return;
  }
  ShowTime(SecondsLeft(*offer));
  countDown_ = Run(&ShovolGiftControler::CountDown);
  GetText();
}

Routine ShovolGiftControler::CountDown() {
  while (true) {
    co_await RealSeconds(1);
    const Ref<ShovolGiftManager> store = ShovolGiftManager::Find();
    const std::optional<ShovolGiftData> offer = store ? store->GetShovolGift() : std::nullopt;
    // A different id means that another offer has taken the place of the one shown, so the button,
    // the price and the countdown must be set up afresh.
    if (!offer || offer->id != offer_) {
      // SetMainGiftData stops `countDown_`, which is this very routine, so it is handed to Invoke
      // and the routine ends by itself.
      Invoke(&ShovolGiftControler::SetMainGiftData, 0);
      co_return;
    }
    ShowTime(SecondsLeft(*offer));
  }
}

void ShovolGiftControler::ShowTime(double seconds) {
  // Fractions are cut off and a time past the end shows as zero: 59.9 seconds left give 59, and -3
  // gives 0.
  const std::string text =
      ToolControler::SecondToTimeStr(static_cast<int64_t>(std::max(0.0, seconds)));
  if (MainGiftTime) MainGiftTime->SetText(text);
  if (timeText) timeText->SetText(text);
}

void ShovolGiftControler::GetText() {
  if (title) title->SetText(UiText("ShovelGiftTitle"));
  if (discountText) discountText->SetText(UiText("ShovelGiftDiscount"));
  if (priceText) priceText->SetText(PriceLabelOf(offer_, SdkFuc::IsChiese()));
}

void ShovolGiftControler::OpenLayer() {
  // Without an offer there would be no price and no contents to show.
  if (offer_ == 0) return;
  PlaySound(EffectSoundType::按钮_大);
  UIBase::OpenLayer();
  GetText();
  FillItems();
}

void ShovolGiftControler::CloseLayer() {
  PlaySound(EffectSoundType::按钮_大);
  UIBase::CloseLayer();
}

void ShovolGiftControler::FillItems() {
  // The cards of the previous opening go first; otherwise every opening would add another set to
  // the same parent.
  for (const Ref<Object>& item : items_)
    if (item) Destroy(item);
  items_.clear();
  const GiftDataStruct* pack = ReadGiftPackage::Instance().GetStructByID(offer_);
  if (!pack || !itemTemplate || !itemParent) return;
  for (size_t i = 0; i < pack->GiftList.size(); ++i) {
    const auto [type, amount] = pack->GiftList[i];
    // The chest ids run parallel to the gifts and may be fewer. With three gifts and one chest id,
    // the first gift gets that id and the other two get 0.
    const RewardItemView view =
        ViewOfGift(type, amount, i < pack->chestID.size() ? pack->chestID[i] : 0);
    const Ref<Object> card = Instantiate(itemTemplate, itemParent);
    card->SetActive(true);
    if (const Ref<Object> icon = card->Find("Icon"))
      if (const Ref<Image> image = icon->GetComponent<Image>()) image->SetSprite(view.sprite);
    if (const Ref<Object> label = card->Find("Amount")) label->Require<Text>().SetText(view.amount);
    items_.push_back(card);
  }
}

// One purchase at a time: the cover catches a second tap, and a tap that slips through in the
// same frame finds the purchase under way.
void ShovolGiftControler::OnBuyButton() {
  const std::string product = ProductOf(offer_);
  // The product is empty while `offer_` is 0 or has no row in the price table, so nothing is sent
  // to the shop then.
  if (buying_ || product.empty()) return;
  buying_ = true;
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kPurchase);
  // The id is kept for the callback, because the countdown may change `offer_` while the payment
  // is under way; the goods must be those of the offer that was paid.
  const int offer = offer_;
  SdkFuc::BuyProductId(
      product, WhileAlive([this, offer](int code, const std::string&) { OnPaid(offer, code); }));
}

void ShovolGiftControler::OnPaid(int offer, int code) {
  buying_ = false;
  const Ref<ADLoading> cover = ADLoading::Find();
  // A failed or cancelled payment leaves the offer in the store, and with `buying_` cleared the
  // player can try again while it runs.
  if (code != kResultOk) {
    if (cover) cover->OpenADLoadFailed(ADLoading::kPurchase);
    return;
  }
  if (cover) cover->CloseADLoading();
  // The offer closes before its goods are paid, so that it is never sold twice.
  if (const Ref<ShovolGiftManager> store = ShovolGiftManager::Find()) store->CloseShovolGift(offer);
  const GiftDataStruct* pack = ReadGiftPackage::Instance().GetStructByID(offer);
  if (pack) {
    GiftPackage::GrantContents(*pack);
    if (const Ref<ScoreManager> score = ScoreManager::Find())
      score->AddMaxScoreByScore(ReadGiftPackage::Instance().GetStaticDataByID(offer).GetScore);
  }
  UIBase::CloseLayer();
  // The store is read again after CloseShovolGift, so the button and `offer_` no longer rest on
  // the offer just sold.
  SetMainGiftData();
  if (pack)
    if (const Ref<GiftRewaardPop> popup = GiftRewaardPop::Find()) {
      // The popup is given the list to show after GrantContents has handed the goods over, so the
      // goods do not depend on a popup being found.
      const std::vector<std::pair<GiftType, int64_t>> gifts(pack->GiftList.begin(),
                                                            pack->GiftList.end());
      popup->OpenThisLayer(gifts, pack->chestID, true, 0);
    }
  // This comes last, when the offer is closed and the goods are granted, so that the save pushed
  // is the one after the purchase.
  NetworkCheck::PushCloudSave();
}

}  // namespace muster
