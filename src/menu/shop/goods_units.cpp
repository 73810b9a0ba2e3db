/*
 * Runs the cards that sell diamonds for money and gold, shovels or tactical guides for diamonds,
 * plus a small window showing a number of shovels. A diamond pack is paid through the store, so
 * its work is split: the tap starts the purchase and OnPaid credits the profile when the answer
 * comes. The exchange cards finish within the tap: TryPay in their shared base tests the balance,
 * then the card itself changes both balances. Amounts and prices are floats set on the cards and
 * are cut to whole numbers before they reach the profile.
 */
#include "menu/shop/goods_units.h"

#include <string>

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/shop/shop_rules.h"
#include "offers/score_manager.h"
#include "profile/player_data_manage.h"
#include "progress/fly_ins.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(GemsUnit);
REGISTER_COMPONENT(GoldUnit);
REGISTER_COMPONENT(ShovelUnit);
REGISTER_COMPONENT(ShovePopUp);

namespace {

constexpr float kPressedScale = 1.05f;
// The hint of a short balance slides out below the card and back.
constexpr float kHintRestY = -55;
constexpr float kHintShownY = -20;
constexpr float kHintMoveSeconds = 0.2f;
constexpr float kHintStaySeconds = 0.5f;
constexpr float kMaskAlpha = 0.8f;
constexpr float kMaskSeconds = 0.3f;
constexpr int kShovels = 0;
constexpr int kTacticalGuides = 1;

/// Moves a rectangle's offset from its anchor, which is what the layout's positions name.
Tween TweenAnchoredY(const Ref<RectTransform>& rect, float to, float seconds) {
  // Only y is driven: x is read afresh at each step, so a sideways move made meanwhile is kept.
  // The tween holds its own reference to the rectangle and tests it each time, as it goes on after
  // this call.
  return TweenFloat(rect, rect->anchored_position().y, to, seconds, [rect](float y) {
    if (rect) rect->SetAnchoredPosition({rect->anchored_position().x, y});
  });
}

std::string Short(float number) { return ToolControler::UnitConversion(number); }

void SetIcon(const Ref<Image>& icon, std::string_view sprite, Vec2 at, Vec2 size) {
  if (!icon) return;
  icon->LoadSprite(sprite);
  if (const Ref<RectTransform> rect = icon->GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition(at);
    rect->SetSize(size);
  }
}

}  // namespace

// Diamond packs.

void GemsUnit::Fields(FieldList& field) {
  field("dimondsNumber", dimondsNumber)("moneyNumber", moneyNumber)("icon", icon);
  field("numberText", numberText)("moneyText", moneyText)("ByButton", ByButton);
}

void GemsUnit::Actions(ActionList& action) {
  action("OnDimondsButton", &GemsUnit::OnDimondsButton);
}

void GemsUnit::Start() {
  if (ByButton)
    ToolControler::AddButtonScaleAndLiget(ByButton, ButtonDown::ScaleAndLiget, kPressedScale, 1);
  SetData();
}

void GemsUnit::SetData() {
  if (numberText) numberText->SetText(fmt::format("{}", dimondsNumber));
  if (!moneyText) return;
  if (!SdkFuc::IsChiese()) {
    moneyText->SetText(shop_rules::DollarLabel(moneyNumber));
  } else if (const std::optional<std::string_view> yuan = shop_rules::YuanLabel(moneyNumber)) {
    // An amount with no yuan label leaves the text as it was.
    moneyText->SetText(std::string(*yuan));
  }
}

void GemsUnit::OnDimondsButton() {
  // The cover stops a second tap; this stops one that lands in the same frame.
  if (buying_) return;
  PlaySound(EffectSoundType::按钮_大);
  SdkFuc::LogEvent(SdkEventName::Buy_Diamond_Touch);
  // The pack is found by its number of diamonds, so dimondsNumber must match a row of the pack
  // list; without a match no pack event is logged and the product id passed on is empty.
  const shop_rules::DiamondPack* pack = shop_rules::PackByDiamonds(static_cast<int>(dimondsNumber));
  if (pack) SdkFuc::LogEvent(pack->touchEvent);
  buying_ = true;
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kPurchase);
  SdkFuc::BuyProductId(pack ? std::string(pack->productId) : std::string(),
                       WhileAlive([this](int code, const std::string&) { OnPaid(code); }));
}

void GemsUnit::OnPaid(int code) {
  // Lowered before the result is looked at, so a failed purchase can be tried again.
  buying_ = false;
  const Ref<ADLoading> cover = ADLoading::Find();
  if (code != kResultOk) {
    if (cover) cover->OpenADLoadFailed(ADLoading::kPurchase);
    return;
  }
  if (cover) cover->CloseADLoading();
  PlaySound(EffectSoundType::奖励小弹窗);
  LogInfo("买钻石成功");
  const auto diamonds = static_cast<int64_t>(dimondsNumber);
  // Here and in GoldUnit the second argument is false and the fly-in receives the amount; for
  // shovels it is true and the fly-in gets no amount. Change the two together. The credit does not
  // depend on the fly-in, which is skipped when its controller or the icon is missing.
  PlayerDataManage::Instance().ChangeDiamond(diamonds, false, true);
  if (icon)
    if (const Ref<GetGoldDimondsControler> fly = GetGoldDimondsControler::Find())
      fly->GetDimond(icon->object(), diamonds);
  if (const Ref<ScoreManager> score = ScoreManager::Find())
    score->AddMaxScoreByDiamond(static_cast<int>(diamonds));
  shop_rules::SaveToCloudAfterPurchase();
  SdkFuc::LogEvent(SdkEventName::Buy_Diamond_Complete);
  if (const shop_rules::DiamondPack* pack = shop_rules::PackByDiamonds(static_cast<int>(diamonds)))
    SdkFuc::LogEvent(pack->completeEvent);
}

// Exchanges for diamonds.

void DiamondExchangeCard::Fields(FieldList& field) {
  field("dimondsNumber", dimondsNumber)("noDimondsText", noDimondsText)("icon", icon);
  field("noDimonds", noDimonds);
}

void DiamondExchangeCard::GetText() {
  if (noDimondsText) noDimondsText->SetText(UiText("GemInadequate"));
}

// A test, not a payment: the caller must take the diamonds itself. The price is cut to a whole
// number here and by the same cast where it is charged, so a price of 9.9 is tested and charged as
// 9.
bool DiamondExchangeCard::TryPay() {
  PlaySound(EffectSoundType::按钮_大);
  const auto price = static_cast<int64_t>(dimondsNumber);
  if (!shop_rules::CanAfford(price, PlayerDataManage::Instance().GetDiamondNumber())) {
    ShowShortHint();
    return false;
  }
  PlaySound(EffectSoundType::奖励小弹窗);
  return true;
}

void DiamondExchangeCard::ShowShortHint() {
  if (!noDimonds) return;
  // The hint rests hidden behind the button; it fades as it comes and goes.
  noDimonds->object().SetActive(true);
  const Ref<RectTransform> rect = noDimonds->GetComponent<RectTransform>();
  if (!rect) return;
  // Each Join runs beside the Append before it, so the whole takes 0.2 + 0.5 + 0.2 = 0.9 seconds.
  // The object is switched off by the last step, once it has faded out.
  Sequence(this)
      .Append(TweenAnchoredY(rect, kHintShownY, kHintMoveSeconds))
      .Join(TweenAlpha(noDimonds, 1, kHintMoveSeconds))
      .AppendInterval(kHintStaySeconds)
      .Append(TweenAnchoredY(rect, kHintRestY, kHintMoveSeconds))
      .Join(TweenAlpha(noDimonds, 0, kHintMoveSeconds))
      .AppendCallback(WhileAlive([this] {
        if (noDimonds) noDimonds->object().SetActive(false);
      }));
}

void GoldUnit::Fields(FieldList& field) {
  // The shared fields come from the base; leaving this call out would lose the price, icon and
  // hint.
  DiamondExchangeCard::Fields(field);
  field("goldNumber", goldNumber)("numberText", numberText);
  field("dimondsNumberText", dimondsNumberText)("buyGoldButton", buyGoldButton);
}

void GoldUnit::Actions(ActionList& action) { action("OnBuyButton", &GoldUnit::OnBuyButton); }

void GoldUnit::Start() {
  if (buyGoldButton)
    ToolControler::AddButtonScaleAndLiget(buyGoldButton, ButtonDown::ScaleAndLiget, kPressedScale,
                                          1);
  SetData();
}

void GoldUnit::SetData() {
  if (numberText) numberText->SetText(Short(goldNumber));
  if (dimondsNumberText) dimondsNumberText->SetText(Short(dimondsNumber));
  GetText();
}

void GoldUnit::OnBuyButton() {
  if (!TryPay()) return;
  PlayerDataManage& profile = PlayerDataManage::Instance();
  const auto gold = static_cast<int64_t>(goldNumber);
  // Price first, then gold, with no way out between them: once TryPay has said yes, both changes
  // are made in the same call.
  profile.ChangeDiamond(-static_cast<int64_t>(dimondsNumber), true, true);
  profile.ChangeGold(gold, false, true);
  if (icon)
    if (const Ref<GetGoldDimondsControler> fly = GetGoldDimondsControler::Find())
      fly->GetGold(icon->object(), gold);
  SdkFuc::LogEvent(SdkEventName::ExchangeGolde);
}

void ShovelUnit::Fields(FieldList& field) {
  DiamondExchangeCard::Fields(field);
  field("shovelNumber", shovelNumber)("numberText", numberText)("dimonsNumber", dimonsNumber);
  field("byButton", byButton)("_type", _type);
}

void ShovelUnit::Actions(ActionList& action) { action("OnBuyButton", &ShovelUnit::OnBuyButton); }

void ShovelUnit::Start() {
  if (byButton)
    ToolControler::AddButtonScaleAndLiget(byButton, ButtonDown::ScaleAndLiget, kPressedScale, 1);
  SetData();
}

void ShovelUnit::SetData() {
  // Place and size go with the picture, so a new picture needs its own pair. A type other than 0
  // or 1 keeps the icon it was laid out with.
  if (_type == kTacticalGuides) SetIcon(icon, "UI/公用/icon_战术指南", {0, 17}, {107.98f, 104.5f});
  if (_type == kShovels) SetIcon(icon, "UI/公用/icon-shovel", {0, 19}, {94.87f, 100.34f});
  if (numberText) numberText->SetText(Short(shovelNumber));
  if (dimonsNumber) dimonsNumber->SetText(Short(dimondsNumber));
  GetText();
}

void ShovelUnit::OnBuyButton() {
  if (!TryPay()) return;
  // Checked before the profile is touched, so a type that is neither shovels nor guides costs
  // nothing and grants nothing.
  if (_type != kShovels && _type != kTacticalGuides) return;
  PlayerDataManage& profile = PlayerDataManage::Instance();
  const auto amount = static_cast<int64_t>(shovelNumber);
  const Ref<GetGoldDimondsControler> fly = GetGoldDimondsControler::Find();
  if (_type == kShovels) {
    profile.ChangeShovel(amount, true, true);
    if (fly && icon) fly->GetShovol(icon->object());
  } else {
    profile.ChangeTacticalGuide(amount, true);
    if (fly && icon) fly->GetTacticalGuide(icon->object());
  }
  profile.ChangeDiamond(-static_cast<int64_t>(dimondsNumber), true, true);
  if (_type == kShovels) SdkFuc::LogEvent(SdkEventName::ExchangeShove);
}

// The shovel window.

void ShovePopUp::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("shoveNumberText", shoveNumberText)("smallIconText", smallIconText)("mask", mask);
}

void ShovePopUp::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  // thisLayer is the second child, so the order of the window's children matters; with fewer than
  // two it is left as it was.
  if (object().child_count() > 1) thisLayer = object().child(1);
}

void ShovePopUp::SetData(int64_t number) {
  const std::string text = Short(static_cast<float>(number));
  if (shoveNumberText) shoveNumberText->SetText(text);
  if (smallIconText) smallIconText->SetText(text);
}

void ShovePopUp::OpenLayer() {
  UIBase::OpenLayer();
  if (!mask) return;
  // CloseLayer switches the mask off, so it must be on again before its fade can be seen.
  mask->object().SetActive(true);
  TweenAlpha(mask, kMaskAlpha, kMaskSeconds);
}

void ShovePopUp::CloseLayer() {
  UIBase::CloseLayer();
  if (!mask) return;
  // The mask stays active until its fade ends; switching it off at once would cut the fade short.
  // It is tested again then, since it may be gone by that time.
  TweenAlpha(mask, 0, kMaskSeconds).OnComplete(this, [this] {
    if (mask) mask->object().SetActive(false);
  });
}

}  // namespace muster
