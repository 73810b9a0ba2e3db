/*
 * Runs the shop page: refills its sections, slides them in, sets its texts and answers whether
 * something waits to be collected. ShowThisLayer is the way in: it refills the page through
 * SetData, restarts the routine held in dailyGiftIE and, on a real entry, scrolls the page and
 * brings the panels in from the side. Start does what does not depend on the goods: padding, texts
 * and title sizes. The cards are reached through lists whose empty entries are skipped, and the
 * profile and stores are looked up and tested before use.
 */
#include "menu/shop/shop_controler.h"

#include <string>

#include "core/sound/sound_manager.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/animation/tween/tweens.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "menu/daily/no_ad_day_gift.h"
#include "menu/map/no_ad_get_text.h"
#include "menu/shop/daily_unit.h"
#include "menu/shop/gift_package.h"
#include "menu/shop/goods_units.h"
#include "offers/gift_package_data_manager.h"
#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"
#include "shop/shop_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ShopControler);
REGISTER_COMPONENT(ThisGiftPackage);

namespace {

// Scrolling and the sections' slide.
constexpr float kScrollSeconds = 0.2f;
constexpr float kTopOnEnter = 0.999f;
constexpr float kSectionStartX = 1000;
constexpr float kSlideDelay = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideStagger = 0.1f;
constexpr float kTallTopPadding = 207;
constexpr float kTallBottomPadding = 50;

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
  // The price follows IsChiese while the title size below follows the saved language, so the two
  // can differ.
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
  ThisGiftTitleText->SetFontSize(IsChineseLanguage(language) ? kChineseTitleSize : kTitleSize);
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
      // The padding is copied, changed at top and bottom and set back, so left and right keep the
      // layout's own values.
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
  // Each showing replaces the routine of the last one; without the stop, two could run side by
  // side.
  Stop(dailyGiftIE);
  dailyGiftIE = Run(&ShopControler::RefrushLayer);
  // False refreshes the page where it stands, with no scrolling and no slide.
  if (!is_value) return;
  if (layerBar) layerBar->SetScrollPosition(kTopOnEnter);
  // The panels are moved aside now, 0.2 seconds before the slide starts, so that they are not seen
  // in place first.
  for (const Ref<Image>& panel : fourMoveList)
    if (panel) SetLocalX(panel->object(), kSectionStartX);
  // Showing the page again within the 0.2 seconds drops the waiting call, so one slide is started
  // and not two.
  CancelInvoke(&ShopControler::StartMoveFourLayer);
  Invoke(&ShopControler::StartMoveFourLayer, kSlideDelay);
}

void ShopControler::StartMoveFourLayer() { Run(&ShopControler::MoveFourLayer); }

Routine ShopControler::MoveFourLayer() {
  for (const Ref<Image>& panel : fourMoveList) {
    // The tweens start 0.1 seconds apart and are not waited for: with four panels the last starts
    // at 0.3 and ends at 0.6 seconds. A missing panel still uses up its step.
    if (panel) TweenLocalX(panel, 0, kSlideSeconds);
    co_await Seconds(kSlideStagger);
  }
}

void ShopControler::SetData() {
  // False for an ordinary refill; a pack card passes true once its purchase has gone through.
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
    // Hides the whole section and leaves its cards unfilled. This method does not show it again,
    // so it relies on the channel staying the same.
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
  // The callback runs after this call has returned, so it holds its own reference to the bar and
  // tests it at each step.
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
  // These are kept as images, so the card component has to be fetched from each. Diamond cards
  // have no turn in this method: they show numbers and prices, which their SetData writes.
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
  // The button's text is found by child name, so the child must stay called Label.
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
  // Empty for a language not listed, and then the titles keep the size and place they have.
  // Korean, for example, gives size 69, the daily title at y 5 and the others at 7.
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

// Answers without changing the RedPoint object. The pack on sale is asked first, and its mark
// alone is enough; otherwise a daily gift must be left and its wait must be over. With all kGifts
// taken the answer is false whatever the wait says.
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
  // Set at each opening, so the window follows the language in force now even if GetText has not
  // run since it changed.
  if (Closetext) Closetext->SetText(UiText("comfirm"));
  if (explain) explain->SetText(UiText("Text_Probability"));
  if (expalinUI) expalinUI->SetActive(true);
}

void ShopControler::CloseExplain() {
  PlaySound(EffectSoundType::按钮_小);
  if (expalinUI) expalinUI->SetActive(false);
}

void ShopControler::SetGiftPartic(bool is_show) {
  // Each card decides for itself: true lights the one whose slot is on sale, false puts out all of
  // them.
  for (const Ref<GiftPackage>& card : giftPackageList)
    if (card) card->SetParticActive(is_show);
}

}  // namespace muster
