#include "menu/shop/shop_controler.h"

#include <string>

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "menu/daily/no_ad_day_gift.h"
#include "menu/layer_controler.h"
#include "menu/map/no_ad_get_text.h"
#include "menu/shop/daily_unit.h"
#include "menu/shop/gift_package.h"
#include "menu/shop/goods_units.h"
#include "menu/shop/shop_rules.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/gift_package_data_manager.h"
#include "profile/player_data_manage.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"
#include "shop/shop_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ShopControler);
REGISTER_COMPONENT(ThisGiftPackage);

namespace {

constexpr int kLastGift = ShopDataManage::kGifts - 1;
constexpr float kRefreshSeconds = 1;
constexpr float kAdMinutes = 30;
constexpr std::string_view kAdSlot = "Daily Gift";

// Scrolling and the sections' slide.
constexpr float kScrollSeconds = 0.2f;
constexpr float kTopOnEnter = 0.999f;
constexpr float kSectionStartX = 1000;
constexpr float kSlideDelay = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideStagger = 0.1f;
constexpr float kTallTopPadding = 207;
constexpr float kTallBottomPadding = 50;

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

void SetSize(const Ref<Image>& image, Vec2 size) {
  if (!image) return;
  if (const Ref<RectTransform> rect = image->GetComponent<RectTransform>()) rect->SetSize(size);
}

void SetSize(const Ref<Object>& object, Vec2 size) {
  if (!object) return;
  if (const Ref<RectTransform> rect = object->GetComponent<RectTransform>()) rect->SetSize(size);
}

/// Tweens the height of a rectangle from `from` to `to`, at a fixed width.
Tween TweenHeight(Ref<Entity> owner, Ref<Object> object, float width, float from, float to,
                  float seconds) {
  return TweenFloat(owner, from, to, seconds, [object, width](float height) {
    if (!object) return;
    if (const Ref<RectTransform> rect = object->GetComponent<RectTransform>())
      rect->SetSize({width, std::max(0.0f, height)});
  });
}

void SetLocalX(Object& object, float x) {
  Vec3 at = object.local_position();
  at.x = x;
  object.SetLocalPosition(at);
}

}  // namespace

void ThisGiftPackage::Fields(FieldList& field) {
  field("ThisGiftTitleText", ThisGiftTitleText)("buyButtonText", buyButtonText);
  field("desADText", desADText)("desGiftText", desGiftText);
}

void ThisGiftPackage::GetText() {
  if (ThisGiftTitleText) ThisGiftTitleText->SetText(UiText("ThisGiftTitleText"));
  if (desADText) desADText->SetText(UiText("desADText"));
  if (desGiftText) desGiftText->SetText(UiText("desGiftText"));
  if (buyButtonText)
    buyButtonText->SetText(UiText("BUG") + (SdkFuc::IsChiese() ? "  68元" : "  $9.99"));
  // The title is set larger in Chinese. The two lines below it keep the size of the page's other
  // lines, which no language may take below the smallest size that reads on a phone.
  constexpr float kChineseTitleSize = 71;
  constexpr float kTitleSize = 60;
  if (!ThisGiftTitleText) return;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const SystemLanguage language =
      profile ? profile->_save_data.systemLanguage : SystemLanguage::English;
  const bool chinese = language == SystemLanguage::Chinese ||
                       language == SystemLanguage::ChineseSimplified ||
                       language == SystemLanguage::ChineseTraditional;
  ThisGiftTitleText->SetFontSize(chinese ? kChineseTitleSize : kTitleSize);
}

void ShopControler::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("_verticalLayerGroup", _verticalLayerGroup)("layerBar", layerBar);
  field("giftShowObj", giftShowObj)("giftMoveObj", giftMoveObj);
  field("giftPackageList", giftPackageList)("gThisGiftPackage", gThisGiftPackage);
  field("noTouch", noTouch)("giftID", giftID)("noAdObj", noAdObj)("noAdMove", noAdMove);
  field("noAdButton", noAdButton)("noAdButtonText", noAdButtonText)("gemsObj", gemsObj);
  field("gemsTitle", gemsTitle)("gemsDes", gemsDes)("goldTitle", goldTitle)("goldDes", goldDes);
  field("shovelTitle", shovelTitle)("shovelDes", shovelDes)("gemsUnitList", gemsUnitList);
  field("goldUnitList", goldUnitList)("shoveUnitList", shoveUnitList);
  field("expalinUI", expalinUI)("explain", explain)("Closetext", Closetext);
  field("RedPoint", RedPoint)("fourMoveList", fourMoveList);
  field("dailyTitle", dailyTitle)("dailyDes", dailyDes)("ADButton", ADButton);
  field("dailyUnitList", dailyUnitList)("recevelNumber", recevelNumber);
}

void ShopControler::Actions(ActionList& action) {
  action("OpenExplain", &ShopControler::OpenExplain);
  action("CloseExplain", &ShopControler::CloseExplain);
  action("ADShow", &ShopControler::ADShow);
  action("OnBuyNoAdButton", &ShopControler::OnBuyNoAdButton);
}

void ShopControler::Start() {
  if (UIDatamManager::IsFullScreen() && _verticalLayerGroup)
    if (const Ref<VerticalLayout> layout = _verticalLayerGroup->GetComponent<VerticalLayout>()) {
      Insets padding = layout->padding();
      padding.top = kTallTopPadding;
      padding.bottom = kTallBottomPadding;
      layout->SetPadding(padding);
    }
  GetText();
  TextFontSize();
}

void ShopControler::ShowThisLayer(bool is_value) {
  SetData();
  Stop(dailyGiftIE);
  dailyGiftIE = Run(&ShopControler::RefrushLayer);
  if (!is_value) return;
  if (layerBar) layerBar->SetScrollPosition(kTopOnEnter);
  for (const Ref<Image>& panel : fourMoveList)
    if (panel) SetLocalX(panel->object(), kSectionStartX);
  CancelInvoke(&ShopControler::StartMoveFourLayer);
  Invoke(&ShopControler::StartMoveFourLayer, kSlideDelay);
}

void ShopControler::StartMoveFourLayer() { Run(&ShopControler::MoveFourLayer); }

Routine ShopControler::MoveFourLayer() {
  for (const Ref<Image>& panel : fourMoveList) {
    if (panel) TweenLocalX(panel, 0, kSlideSeconds);
    co_await Seconds(kSlideStagger);
  }
}

void ShopControler::SetData() {
  SetGiftData(false);
  SetNoAdGift();
  SetDailyData();
  SetGemsData();
  SetGoldData();
  SetShovelData();
}

bool ShopControler::PacksHiddenByChannel() {
  if (SdkFuc::GetPlatform() != Platform::Android) return false;
  const std::string channel = SdkFuc::GetChineseChannel();
  return channel == "Mossel" || channel == "Trell";
}

void ShopControler::SetGemsData() {
  if (PacksHiddenByChannel()) {
    if (gemsObj) gemsObj->SetActive(false);
    return;
  }
  for (const Ref<GemsUnit>& card : gemsUnitList)
    if (card) card->SetData();
}

void ShopControler::SetGoldData() {
  for (const Ref<GoldUnit>& card : goldUnitList)
    if (card) card->SetData();
}

void ShopControler::SetLayerValue(float value) {
  if (!layerBar) return;
  const Ref<ScrollView> bar = layerBar;
  TweenFloat(this, bar->scroll_position(), value, kScrollSeconds, [bar](float position) {
    if (bar) bar->SetScrollPosition(position);
  });
}

void ShopControler::GetText() {
  const auto set = [](const Ref<Text>& text, std::string_view key) {
    if (text) text->SetText(UiText(key));
  };
  set(dailyTitle, "DailyGifts");
  set(gemsTitle, "ShopGems");
  set(gemsDes, "ShopGemsDes");
  set(goldTitle, "ShopGold");
  set(goldDes, "ShopGoldDes");
  set(shovelTitle, "Prop");
  set(shovelDes, "ShopShovelDes");
  for (const Ref<DailyUnit>& cell : dailyUnitList)
    if (cell) cell->GetText();
  for (const Ref<GoldUnit>& card : goldUnitList)
    if (card) card->GetText();
  for (const Ref<Image>& card : shoveUnitList)
    if (card)
      if (const Ref<ShovelUnit> unit = card->GetComponent<ShovelUnit>()) unit->GetText();
  for (const Ref<GiftPackage>& card : giftPackageList)
    if (card) card->GetText();
  if (gThisGiftPackage) gThisGiftPackage->GetText();
  if (const Ref<NoAdDayGift> gift = NoAdDayGift::Find()) gift->GetText();
  if (const Ref<NoADGetText> hell = NoADGetText::Find()) hell->GetText();
  set(Closetext, "comfirm");
  set(explain, "Text_Probability");
  if (ADButton)
    if (const Ref<Object> label = ADButton->object().Find("Label"))
      if (const Ref<Text> text = label->GetComponent<Text>())
        text->SetText(UiText("ShopAdSpeedUp"));
}

void ShopControler::TextFontSize() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  struct Look {
    float size;
    float dailyY;
    float otherY;
  };
  std::optional<Look> look;
  switch (profile->_save_data.systemLanguage) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      look = Look{60, 5, 7};
      break;
    case SystemLanguage::English:
      look = Look{69, 0, 0};
      break;
    case SystemLanguage::Korean:
      look = Look{69, 5, 7};
      break;
    case SystemLanguage::Japanese:
      look = Look{50, 0, 0};
      break;
    default:
      break;
  }
  if (!look) return;
  constexpr float kTitleX = -2.7f;
  const auto place = [&](const Ref<Text>& title, float y) {
    if (!title) return;
    title->SetFontSize(look->size);
    if (const Ref<RectTransform> rect = title->GetComponent<RectTransform>())
      rect->SetAnchoredPosition({kTitleX, y});
  };
  place(dailyTitle, look->dailyY);
  place(gemsTitle, look->otherY);
  place(goldTitle, look->otherY);
  place(shovelTitle, look->otherY);
}

bool ShopControler::RefreshRedPoint() {
  if (const Ref<GiftPackageDataManager> packs = GiftPackageDataManager::Find())
    if (const std::optional<GiftSaveData> slot = packs->GetShowGift();
        slot && slot->is_showRedPoint)
      return true;
  const Ref<ShopDataManage> store = ShopDataManage::Find();
  if (!store || store->_day_gift._receive_number >= ShopDataManage::kGifts) return false;
  return store->GetReceiveBySurplus() <= 0;
}

void ShopControler::OpenExplain() {
  PlaySound(EffectSoundType::按钮_小);
  if (Closetext) Closetext->SetText(UiText("comfirm"));
  if (explain) explain->SetText(UiText("Text_Probability"));
  if (expalinUI) expalinUI->SetActive(true);
}

void ShopControler::CloseExplain() {
  PlaySound(EffectSoundType::按钮_小);
  if (expalinUI) expalinUI->SetActive(false);
}

void ShopControler::SetGiftPartic(bool is_show) {
  for (const Ref<GiftPackage>& card : giftPackageList)
    if (card) card->SetParticActive(is_show);
}

// The gift-pack area.

bool ShopControler::CardShown(int index) const {
  return index < static_cast<int>(giftPackageList.size()) && giftPackageList[index] &&
         giftPackageList[index]->object().active_self();
}

void ShopControler::ShowCard(int index, bool shown) {
  if (index < static_cast<int>(giftPackageList.size()) && giftPackageList[index])
    giftPackageList[index]->object().SetActive(shown);
}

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
  const bool isNew = slot->is_showRedPoint;
  giftID = slot->id;
  area.SetActive(true);
  slot->SetRedPointTrue();
  SetSize(giftShowObj, kAreaSize);
  if (giftID < 1 || giftID > GiftPackageDataManager::kSlots) return;
  const auto fill = [&](int card) {
    if (card < static_cast<int>(giftPackageList.size()) && giftPackageList[card])
      giftPackageList[card]->SetData(*slot);
  };
  if (is_buyRefresh) {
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
  float stripX = -kCardStep * static_cast<float>(index);
  float height = kCardHeight;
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

Routine ShopControler::GetReardAnim() {
  const Ref<GiftPackageDataManager> packs = GiftPackageDataManager::Find();
  if (!packs || !packs->GetShowGift()) {
    BuySuperGiftAnim();
    co_return;
  }
  if (giftID < 2 || giftID > 4) co_return;
  const int before = giftID - 2;
  const int after = giftID - 1;
  if (giftPackageList.size() <= static_cast<size_t>(after)) co_return;
  if (giftPackageList[before]) giftPackageList[before]->BuyThisGiftAnim();
  if (giftPackageList[after]) giftPackageList[after]->ComeAnimOne();
  co_await Seconds(kGrowSeconds);
  if (!giftMoveObj) co_return;
  const Ref<GiftPackage> card = giftPackageList[after];
  if (giftID < 4) {
    TweenLocalX(giftMoveObj, -kCardStep * static_cast<float>(after), kStripSeconds);
    co_await Seconds(kStripSeconds);
  } else {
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

void ShopControler::BuySuperGiftAnim() {
  if (noTouch) noTouch->object().SetActive(true);
  float height = kSlideTallHeight;
  if (const Ref<GiftPackageDataManager> packs = GiftPackageDataManager::Find();
      packs && packs->_save_data.size() >= 4) {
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
  if (SdkFuc::IsChiese() && SdkFuc::GetPlatform() == Platform::Android) {
    const std::string channel = SdkFuc::GetChineseChannel();
    hidden = hidden || (channel != "Quorbin" && channel != "_default_" && channel != "zu" &&
                        channel != "dravelin" && channel != "wembo");
  }
  noAdObj->SetActive(!hidden);
  if (hidden) return;
  const Ref<GiftPackageDataManager> packs = GiftPackageDataManager::Find();
  SetSize(noAdObj, packs && packs->GetShowGift() ? kNoAdSizeWithPack : kNoAdSizeAlone);
}

void ShopControler::OnBuyNoAdButton() {
  if (buyingNoAd_) return;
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

// The daily gifts.

void ShopControler::SetDailyData() {
  const Ref<ShopDataManage> store = ShopDataManage::Find();
  if (!store) return;
  const int claimed = store->_day_gift._receive_number;
  if (ADButton) {
    const bool ready = claimed <= kLastGift && claimed < static_cast<int>(dailyUnitList.size()) &&
                       dailyUnitList[claimed] && dailyUnitList[claimed]->is_payerAnim;
    ADButton->object().SetActive(!SdkFuc::IsChannel() && claimed <= kLastGift && !ready);
  }
  const std::vector<RewardData>& gifts = store->_day_gift._reward_list;
  for (size_t i = 0; i < dailyUnitList.size() && i < gifts.size(); ++i)
    if (dailyUnitList[i]) dailyUnitList[i]->SetData(gifts[i], static_cast<int>(i));
}

Routine ShopControler::RefrushLayer() {
  while (true) {
    if (const Ref<ShopDataManage> store = ShopDataManage::Find()) {
      if (dailyDes)
        dailyDes->SetText(
            UiText("DailyGiftsDes") +
            ToolControler::TextColor(
                "E1D77C", shop_rules::HoursAndMinutes(store->GetDayBySurplus()), dailyDes));
      const int current = store->_day_gift._receive_number;
      if (current <= kLastGift && current < static_cast<int>(dailyUnitList.size()) &&
          dailyUnitList[current])
        dailyUnitList[current]->RefreshTime();
    }
    co_await Seconds(kRefreshSeconds);
  }
}

void ShopControler::ADShow() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<ShopDataManage> store = ShopDataManage::Find();
  if (!store || watchingAd_) return;
  recevelNumber = store->_day_gift._receive_number;
  if (recevelNumber > kLastGift || recevelNumber >= static_cast<int>(dailyUnitList.size())) return;
  if (dailyUnitList[recevelNumber] && dailyUnitList[recevelNumber]->is_payerAnim) return;
  watchingAd_ = true;
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kAd);
  SdkFuc::ClickAd(std::string(kAdSlot),
                  WhileAlive([this](int code, const std::string&) { OnAdWatched(code); }));
}

void ShopControler::OnAdWatched(int code) {
  watchingAd_ = false;
  SdkFuc::LogEvent(std::string_view("adv_action"), {{"scene", "10"}});
  const Ref<ADLoading> cover = ADLoading::Find();
  if (code != kResultOk) {
    // The notice stays until the player dismisses it.
    if (cover) cover->OpenADLoadFailed(ADLoading::kAd);
    return;
  }
  Fun_dailyUnitList();
  if (const Ref<ShopDataManage> store = ShopDataManage::Find()) store->SaveData(false);
  if (cover) cover->CloseADLoading();
}

void ShopControler::Fun_dailyUnitList() {
  if (recevelNumber >= 0 && recevelNumber < static_cast<int>(dailyUnitList.size()) &&
      dailyUnitList[recevelNumber])
    dailyUnitList[recevelNumber]->Expedite(kAdMinutes);
}

}  // namespace muster
