// The shop's two cards that sell with real money: the strip of gift packs, one card of which
// shows at a time, and the no-ads card.

#include "menu/shop/shop_controler.h"

#include <algorithm>
#include <string>

#include "core/sound/sound_manager.h"
#include "core/ui/screen_parts.h"
#include "engine/animation/tween/tweens.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/daily/no_ad_day_gift.h"
#include "menu/layer_controler.h"
#include "menu/shop/gift_package.h"
#include "menu/shop/shop_rules.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/gift_package_data_manager.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

namespace {

// The pack area: one card of the strip shows through it, the strip moving by 700 a card.
constexpr Vec2 kAreaSize{689.5f, 422.3f};
constexpr float kCardWidth = 662.15f;
constexpr float kCardHeight = 408.9f;
constexpr float kTallCardHeight = 554.7f;
constexpr float kSlideShortHeight = 408.39f;
constexpr float kSlideTallHeight = 554.4f;
constexpr float kStripY = 0;
constexpr float kCardStep = 700;
constexpr float kCardThreeX = 2800;
constexpr float kCardFourX = 4200;
constexpr float kStripGoneX = -3500;
constexpr float kCollapsedHeight = 0;
constexpr float kStripSeconds = 0.3f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kPopPause = 0.4f;
constexpr float kPopScale = 1.1f;
constexpr float kPopUpSeconds = 0.2f;
constexpr float kPopDownSeconds = 0.1f;

// The no-ads card.
constexpr std::string_view kNoAdProduct = "22";
constexpr Vec2 kNoAdSizeWithPack{691.1f, 440};
constexpr Vec2 kNoAdSizeAlone{691.1f, 470};
constexpr float kNoAdGoneX = -800;
constexpr float kNoAdHeight = 440;
constexpr float kNoAdCollapsedWidth = 689.5f;

/// Tweens the height of a rectangle from `from` to `to`, at a fixed width.
Tween TweenHeight(Ref<Entity> owner, Ref<Object> object, float width, float from, float to,
                  float seconds) {
  // The width is written on each step along with the height, so a rectangle of another width jumps
  // to this one at the first step. The object is checked each time because it may be destroyed
  // while the tween runs, and the height is held at 0 or more.
  return TweenFloat(owner, from, to, seconds, [object, width](float height) {
    if (!object) return;
    if (const Ref<RectTransform> rect = object->GetComponent<RectTransform>())
      rect->SetSize({width, std::max(0.0f, height)});
  });
}

}  // namespace

// The gift-pack area.

bool ShopControler::CardShown(int index) const {
  // The index counts from 0, while slot ids count from 1. There is no lower bound check, so
  // callers must not pass a negative index.
  return index < static_cast<int>(giftPackageList.size()) && giftPackageList[index] &&
         giftPackageList[index]->object().active_self();
}

void ShopControler::ShowCard(int index, bool shown) {
  if (index < static_cast<int>(giftPackageList.size()) && giftPackageList[index])
    giftPackageList[index]->object().SetActive(shown);
}

// Shows the pack on offer in one of two ways. After a purchase the old and the new card both stay
// up and the strip is not moved, which leaves the slide to GetReardAnim. Otherwise a single card
// shows and the strip jumps straight to it. Both ways set giftID, which the animation reads later.
void ShopControler::SetGiftData(bool is_buyRefresh) {
  if (!giftShowObj) return;
  Object& area = giftShowObj->object();
  if (PacksHiddenByChannel()) {
    area.SetActive(false);
    return;
  }
  const Ref<GiftPackageDataManager> packs = GiftPackageDataManager::Find();
  std::optional<GiftSaveData> slot = packs ? packs->GetShowGift() : std::nullopt;
  if (!slot) {
    // The collapse of the last card hides the area itself when it ends.
    if (!CardShown(3) && !CardShown(4)) area.SetActive(false);
    return;
  }
  const int index = slot->id - 1;
  // Read before SetRedPointTrue, so the pop below depends on the state the slot had on arrival.
  const bool isNew = slot->is_showRedPoint;
  giftID = slot->id;
  area.SetActive(true);
  slot->SetRedPointTrue();
  // This size lasts only on the purchase path; the plain path replaces it below with the size of
  // the card.
  SetSize(giftShowObj, kAreaSize);
  // Keeps the lookups by giftID - 1 inside the table and the card list.
  if (giftID < 1 || giftID > GiftPackageDataManager::kSlots) return;
  const auto fill = [&](int card) {
    if (card < static_cast<int>(giftPackageList.size()) && giftPackageList[card])
      giftPackageList[card]->SetData(*slot);
  };
  if (is_buyRefresh) {
    // Each row holds the two cards to show for one giftID. For giftID 3 the row is {1, 2}, the
    // card just left and the one arriving. The first slot has no card before it, so it shares the
    // row of the second.
    static constexpr int kPairs[5][2] = {{0, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 4}};
    for (int card = 0; card < GiftPackageDataManager::kSlots; ++card)
      ShowCard(card, card == kPairs[giftID - 1][0] || card == kPairs[giftID - 1][1]);
    fill(index);
    if (isNew) PopNewCard(index);
    return;
  }
  for (int card = 0; card < GiftPackageDataManager::kSlots; ++card) ShowCard(card, card == index);
  const auto placeCard = [&](int card, float x) {
    if (card < static_cast<int>(giftPackageList.size()) && giftPackageList[card]) {
      Object& object = giftPackageList[card]->object();
      object.SetLocalPosition({x, object.local_position().y, object.local_position().z});
    }
  };
  // The strip moves left by one step a card: slot 3 has index 2 and gives -1400. Slots 4 and 5
  // override this with -2800.
  float stripX = -kCardStep * static_cast<float>(index);
  float height = kCardHeight;
  // Slots 4 and 5 share one place on the strip. The card in use goes to x 2800, which the strip at
  // -2800 brings to 0, and the other is parked at 4200, out of view. The fourth card is also the
  // one that needs the taller area.
  if (giftID == 4) {
    stripX = -kCardThreeX;
    height = kTallCardHeight;
    placeCard(3, kCardThreeX);
    placeCard(4, kCardFourX);
  } else if (giftID == 5) {
    stripX = -kCardThreeX;
    placeCard(3, kCardFourX);
    placeCard(4, kCardThreeX);
  }
  if (giftMoveObj) giftMoveObj->SetLocalPosition({stripX, kStripY, 0});
  SetSize(giftShowObj, {kCardWidth, height});
  fill(index);
  if (isNew) PopNewCard(index);
}

// The card starts at scale 0, waits 0.4 s, grows to 1.1 in 0.2 s and settles at 1 in 0.1 s.
// ComeAnimTwo therefore starts about 0.7 s after the call. The callback checks the card again
// because it may be gone by then.
void ShopControler::PopNewCard(int index) {
  if (index < 0 || index >= static_cast<int>(giftPackageList.size()) || !giftPackageList[index])
    return;
  const Ref<GiftPackage> card = giftPackageList[index];
  card->object().SetLocalScale(0);
  card->HaveRedPointBegin();
  Sequence(this)
      .AppendInterval(kPopPause)
      .Append(TweenScale(card, kPopScale, kPopUpSeconds))
      .Append(TweenScale(card, 1, kPopDownSeconds))
      .AppendCallback([card] {
        if (card) card->ComeAnimTwo();
      });
}

void ShopControler::StartBuyGiftAnim() { Run(&ShopControler::GetReardAnim); }

// Slides from the bought card to the next one. It relies on SetGiftData having already moved
// giftID to the new slot: giftID 3 means card 1 leaves and card 2 arrives. With no pack left to
// show, the whole area collapses instead.
Routine ShopControler::GetReardAnim() {
  const Ref<GiftPackageDataManager> packs = GiftPackageDataManager::Find();
  if (!packs || !packs->GetShowGift()) {
    BuySuperGiftAnim();
    co_return;
  }
  // Only slots 2 to 4 have a slide; for slots 1 and 5 the routine ends without moving the strip.
  if (giftID < 2 || giftID > 4) co_return;
  const int before = giftID - 2;
  const int after = giftID - 1;
  if (giftPackageList.size() <= static_cast<size_t>(after)) co_return;
  if (giftPackageList[before]) giftPackageList[before]->BuyThisGiftAnim();
  if (giftPackageList[after]) giftPackageList[after]->ComeAnimOne();
  co_await Seconds(kGrowSeconds);
  // Objects can be destroyed while the routine sleeps, so references are tested again after a
  // wait.
  if (!giftMoveObj) co_return;
  const Ref<GiftPackage> card = giftPackageList[after];
  if (giftID < 4) {
    TweenLocalX(giftMoveObj, -kCardStep * static_cast<float>(after), kStripSeconds);
    co_await Seconds(kStripSeconds);
  } else {
    // Slot 4 arrives in three moves because its card is taller: the strip goes to -2100, the area
    // grows from 408.39 to 554.4, and the strip then goes on to -2800.
    TweenLocalX(giftMoveObj, -kCardThreeX + kCardStep, kStripSeconds);
    co_await Seconds(kStripSeconds);
    if (giftShowObj)
      TweenHeight(this, Ref<Object>(giftShowObj->object()), kCardWidth, kSlideShortHeight,
                  kSlideTallHeight, kGrowSeconds);
    co_await Seconds(kGrowSeconds);
    if (giftMoveObj) TweenLocalX(giftMoveObj, -kCardThreeX, kStripSeconds);
    co_await Seconds(kStripSeconds);
  }
  if (card) card->ComeAnimTwo();
}

// Sends the last card off to the left, then folds the area to height 0. The touch cover goes up
// first and comes down in the final callback, so no press lands during the animation.
void ShopControler::BuySuperGiftAnim() {
  if (noTouch) noTouch->object().SetActive(true);
  float height = kSlideTallHeight;
  if (const Ref<GiftPackageDataManager> packs = GiftPackageDataManager::Find();
      packs && packs->_save_data.size() >= 4) {
    // The collapse must start from the height of the card on view, and the parity of whole days in
    // the fourth slot's time picks it. A time of 3.5 days gives 3, which is odd, so it starts at
    // 554.4; an even count starts at 408.39.
    const auto days = static_cast<int64_t>(packs->_save_data[3].GetTime() / kSecondsPerDay);
    height = days % 2 != 0 ? kSlideTallHeight : kSlideShortHeight;
  }
  if (!giftMoveObj || !giftShowObj) return;
  const Ref<Object> area(giftShowObj->object());
  Sequence(this)
      .Append(TweenLocalX(giftMoveObj, kStripGoneX, kStripSeconds))
      .Append(TweenHeight(this, area, kAreaSize.x, height, kCollapsedHeight, kStripSeconds))
      .AppendCallback(WhileAlive([this, area] {
        if (area) area->SetActive(false);
        if (noTouch) noTouch->object().SetActive(false);
      }));
}

// The no-ads card.

void ShopControler::SetNoAdGift() {
  if (!noAdObj) return;
  const Ref<AdGiftDataManager> noAds = AdGiftDataManager::Find();
  bool hidden = noAds && noAds->IsBuyAdGift();
  // On Android in the China edition the card also depends on the sales channel: it shows only for
  // the names compared here.
  if (SdkFuc::IsChiese() && SdkFuc::GetPlatform() == Platform::Android) {
    const std::string channel = SdkFuc::GetChineseChannel();
    hidden = hidden || (channel != "Quorbin" && channel != "_default_" && channel != "zu" &&
                        channel != "dravelin" && channel != "wembo");
  }
  noAdObj->SetActive(!hidden);
  if (hidden) return;
  const Ref<GiftPackageDataManager> packs = GiftPackageDataManager::Find();
  // The card is 440 high beside a gift pack and 470 without one, so this needs to run again when
  // the pack on offer changes.
  SetSize(noAdObj, packs && packs->GetShowGift() ? kNoAdSizeWithPack : kNoAdSizeAlone);
}

void ShopControler::OnBuyNoAdButton() {
  if (buyingNoAd_) return;
  // Blocks a second purchase until the answer arrives; buying() reports the same flag to others.
  buyingNoAd_ = true;
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kPurchase);
  SdkFuc::BuyProductId(std::string(kNoAdProduct),
                       WhileAlive([this](int code, const std::string&) { OnNoAdBought(code); }));
}

void ShopControler::OnNoAdBought(int code) {
  buyingNoAd_ = false;
  const Ref<ADLoading> cover = ADLoading::Find();
  if (code != kResultOk) {
    if (cover) cover->OpenADLoadFailed(ADLoading::kPurchase);
    return;
  }
  if (cover) cover->CloseADLoading();
  // Ownership is recorded before the animation and the upload, because the animation refreshes the
  // daily gift's menu button and SetNoAdGift hides the card by this record.
  if (const Ref<AdGiftDataManager> noAds = AdGiftDataManager::Find()) noAds->SetIsBuyAdGift(true);
  BuyNoAdButtonAnim();
  shop_rules::SaveToCloudAfterPurchase();
}

void ShopControler::BuyNoAdButtonAnim() {
  if (noTouch) noTouch->object().SetActive(true);
  if (noAdButtonText) noAdButtonText->SetText("已购买");
  if (noAdButton) noAdButton->SetInteractable(false);
  // The menu's button of the pack's daily gift appears as the card goes.
  if (const Ref<NoAdDayGift> gift = NoAdDayGift::Find()) gift->SetaDataMainButton();
  if (!noAdMove || !noAdObj) return;
  const Ref<Object> card = noAdObj;
  // The inner part slides out in 0.3 s, then the card folds from 440 to 0 in another 0.3 s. Only
  // after that are the card and the touch cover turned off and the menu sent to the map tab.
  Sequence(this)
      .Append(TweenLocalX(noAdMove, kNoAdGoneX, kStripSeconds))
      .Append(TweenHeight(this, card, kNoAdCollapsedWidth, kNoAdHeight, kCollapsedHeight,
                          kStripSeconds))
      .AppendCallback(WhileAlive([this, card] {
        if (card) card->SetActive(false);
        if (noTouch) noTouch->object().SetActive(false);
        if (const Ref<LayerControler> menu = LayerControler::Find())
          menu->OnButtonChangeLayer(LayerControler::kMapTab, {}, true);
      }));
}

}  // namespace muster
