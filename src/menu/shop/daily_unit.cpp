/*
 * Draws one cell of the shop's daily gifts and claims its gift when tapped. SetData stores the
 * gift and the cell's number, ShowGift draws the picture and its text, and ShowLook sets one of
 * four states that shop_rules works out from that number, the store's _receive_number and the time
 * left. RefreshTime moves a cell to the ready state when time is up, and OnRwardButton claims only
 * from there. Progress and time are read from the store; the cell keeps just its last look and a
 * flag that the ready pop has started.
 */
#include "menu/shop/daily_unit.h"

#include <string>

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/shop/shop_controler.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/fly_ins.h"
#include "sdk/sdk_facade.h"
#include "shop/shop_data_manage.h"

namespace muster {

REGISTER_COMPONENT(DailyUnit);

namespace {

using shop_rules::DailyLook;

// The daily gifts' kinds.
constexpr int kGold = 1;
constexpr int kDiamonds = 2;
constexpr int kShovels = 3;
// For this kind data._number is a chest id, not an amount.
constexpr int kChest = 4;

constexpr float kPressedScale = 1.05f;
constexpr float kReadyScale = 1.1f;
/// A chest's picture is drawn a little off its middle.
constexpr float kChestShiftX = 7;
// Resting height of the icon, set with the picture and again for the countdown; the ready and
// claimed looks move it to 0.
constexpr float kIconRestY = 20;
constexpr Vec2 kCurrencyIconSize{107, 101};
constexpr Vec2 kShovelIconSize{104, 110};
constexpr Vec2 kChestIconSize{139, 112};
constexpr float kReadyPopDelay = 0.1f;
constexpr std::string_view kChestFallbackSprite = "UI/Menu/Tab/Chest";

}  // namespace

void DailyUnit::Fields(FieldList& field) {
  field("backGround", backGround)("getNumberOrName", getNumberOrName)("icon", icon);
  field("getRewardImage", getRewardImage)("timeWaiteObj", timeWaiteObj)("timeObj", timeObj);
  field("timeText", timeText)("waiteText", waiteText)("backGree", backGree)("backBlue", backBlue);
  field("anim", anim)("is_payerAnim", is_payerAnim)("localNumber", localNumber);
}

void DailyUnit::Actions(ActionList& action) {
  action("OnRwardButton", &DailyUnit::OnRwardButton);
  action("PlayerAnim", &DailyUnit::PlayerAnim);
}

void DailyUnit::Awake() {
  if (!anim) anim = GetComponent<Animator>();
}

void DailyUnit::Start() {
  if (backGround)
    ToolControler::AddButtonScaleAndLiget(backGround, ButtonDown::Light, kPressedScale, 1);
  GetText();
}

void DailyUnit::GetText() {
  if (waiteText) waiteText->SetText(UiText("Waiting"));
  // Before SetData there is no gift to name, so only the waiting word is set. Later only a chest
  // needs a new text here: the other kinds show a number.
  if (!has_data) {
    LogInfo("没有更新数据");
    return;
  }
  if (data._type == kChest && getNumberOrName) getNumberOrName->SetText(UiText("TreasureChest"));
}

void DailyUnit::SetData(const RewardData& gift, int number) {
  data = gift;
  has_data = true;
  localNumber = number;
  ShowGift();
  // Scale 1 goes on before ShowLook, which raises it to 1.1 for the ready and claimed looks.
  // Without a store the gift is drawn but the look stays as it was.
  if (icon) icon->object().SetLocalScale(1);
  const Ref<ShopDataManage> store = ShopDataManage::Find();
  if (!store) return;
  ShowLook(
      shop_rules::LookOf(number, store->_day_gift._receive_number, store->GetReceiveBySurplus()));
}

void DailyUnit::ShowGift() {
  const std::string amount = ToolControler::UnitConversion(static_cast<float>(data._number));
  switch (data._type) {
    case kGold:
    case kDiamonds:
      if (getNumberOrName) getNumberOrName->SetText(amount);
      if (icon) icon->LoadSprite(data._type == kGold ? "UI/公用/icon-gold" : "UI/公用/icon-dimond");
      SetIconPlace({0, kIconRestY}, kCurrencyIconSize);
      break;
    case kShovels:
      if (getNumberOrName) getNumberOrName->SetText(amount);
      if (icon) icon->LoadSprite("UI/公用/icon-shovel");
      SetIconPlace({0, kIconRestY}, kShovelIconSize);
      break;
    case kChest:
      if (getNumberOrName) getNumberOrName->SetText(UiText("TreasureChest"));
      if (icon) {
        Asset<Sprite> picture = UIDatamManager::GetSpriteByChestID(data._number);
        // A chest without a picture of its own shows the chest tab's.
        if (!picture) picture = Load<Sprite>(kChestFallbackSprite);
        icon->SetSprite(std::move(picture));
      }
      SetIconPlace({kChestShiftX, kIconRestY}, kChestIconSize);
      break;
    // An unknown kind leaves the picture and the text of the cell as they were.
    default:
      break;
  }
}

void DailyUnit::SetIconPlace(Vec2 at, Vec2 size) {
  if (!icon) return;
  if (const Ref<RectTransform> rect = icon->GetComponent<RectTransform>()) {
    rect->SetSize(size);
    rect->SetAnchoredPosition(at);
  }
}

void DailyUnit::ShowLook(DailyLook look) {
  // Kept for OnRwardButton, which refuses a claim in any look but FinishNoGet.
  look_ = look;
  // Only the ready look keeps the pop: a cell that leaves it, as after a new draw in the same
  // menu, must count down and let the ad button show again.
  if (look != DailyLook::FinishNoGet) is_payerAnim = false;
  const bool chest = data._type == kChest;
  const Ref<ShopControler> page = ShopControler::Find();
  const auto setShown = [](const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
  };
  const auto setIconRest = [this](float scale, Vec2 at) {
    if (!icon) return;
    icon->object().SetLocalScale(scale);
    // Undoes a turn that the stopped animation may have left on the icon.
    icon->object().SetLocalRotation(kNoRotation);
    if (const Ref<RectTransform> rect = icon->GetComponent<RectTransform>())
      rect->SetAnchoredPosition(at);
  };
  switch (look) {
    case DailyLook::GetRward:
      if (backGround) {
        if (const Ref<Image> back = backGround->GetComponent<Image>()) back->SetSprite(backGree);
        // A claimed cell shares backGree with a ready one, but takes no taps.
        backGround->SetInteractable(false);
      }
      if (anim) {
        // Rewound to None first, then switched off; PlayerAnim tests enabled, so a pop still
        // pending does nothing here.
        anim->Play("None", 0, 0.0f);
        anim->SetEnabled(false);
      }
      setIconRest(kReadyScale, {chest ? kChestShiftX : 0, 0});
      setShown(getRewardImage, true);
      setShown(timeWaiteObj, false);
      break;
    case DailyLook::FinishNoGet:
      if (backGround) {
        if (const Ref<Image> back = backGround->GetComponent<Image>()) back->SetSprite(backGree);
        backGround->SetInteractable(true);
      }
      if (anim) anim->SetEnabled(true);
      // Tells RefreshTime that the ready look is already up. Otherwise each call with no time left
      // would draw it again, restart the pop and hide the ad button once more.
      is_payerAnim = true;
      // Cancelling first leaves one pending pop when the look is set twice within 0.1 seconds.
      CancelInvoke(&DailyUnit::PlayerAnim);
      Invoke(&DailyUnit::PlayerAnim, kReadyPopDelay);
      if (icon) {
        icon->object().SetLocalScale(kReadyScale);
        if (const Ref<RectTransform> rect = icon->GetComponent<RectTransform>())
          rect->SetAnchoredPosition({chest ? kChestShiftX : 0, 0});
      }
      setShown(getRewardImage, false);
      setShown(timeWaiteObj, false);
      if (page && page->ADButton) page->ADButton->object().SetActive(false);
      break;
    case DailyLook::FinishIng:
      // The countdown needs the cell's animator to rest first; a cell without one keeps its look.
      if (!anim) break;
      if (backGround) {
        if (const Ref<Image> back = backGround->GetComponent<Image>()) back->SetSprite(backBlue);
        backGround->SetInteractable(false);
      }
      anim->Play("None", 0, 0.0f);
      CancelInvoke(&DailyUnit::PlayerAnim);
      setIconRest(1, {chest ? kChestShiftX : 0, kIconRestY});
      setShown(getRewardImage, false);
      setShown(timeWaiteObj, true);
      setShown(timeObj, true);
      if (waiteText) waiteText->object().SetActive(false);
      RefreshTime();
      anim->SetEnabled(false);
      break;
    case DailyLook::NoFinishWaite:
      if (backGround) {
        if (const Ref<Image> back = backGround->GetComponent<Image>()) back->SetSprite(backBlue);
        backGround->SetInteractable(false);
      }
      if (icon) icon->object().SetLocalScale(1);
      setShown(getRewardImage, false);
      setShown(timeWaiteObj, true);
      // timeWaiteObj is shown in both looks that use backBlue; here the waiting word replaces the
      // clock, the opposite of the countdown.
      setShown(timeObj, false);
      if (waiteText) waiteText->object().SetActive(true);
      break;
  }
}

void DailyUnit::RefreshTime() {
  const Ref<ShopDataManage> store = ShopDataManage::Find();
  if (!store) return;
  const double left = store->GetReceiveBySurplus();
  // At 0 or below the cell turns ready once, since ShowLook then sets is_payerAnim. With time left
  // only the clock text changes.
  if (left <= 0) {
    if (!is_payerAnim) ShowLook(DailyLook::FinishNoGet);
    return;
  }
  if (timeText) timeText->SetText(shop_rules::MinutesAndSeconds(left));
}

void DailyUnit::Expedite(double minutes) {
  // The store is told first, so RefreshTime reads the time left after the change and may turn the
  // cell ready within this same call.
  if (const Ref<ShopDataManage> store = ShopDataManage::Find()) store->ExpediteAD(minutes);
  RefreshTime();
}

void DailyUnit::PlayerAnim() {
  if (anim && anim->enabled()) anim->Play("DayReward", 0, 0.0f);
}

void DailyUnit::OnRwardButton() {
  const Ref<ShopDataManage> store = ShopDataManage::Find();
  // Only the ready cell claims; a tap that a stale look let through does nothing.
  if (!store || look_ != DailyLook::FinishNoGet ||
      localNumber != store->_day_gift._receive_number || store->GetReceiveBySurplus() > 0)
    return;
  PlaySound(EffectSoundType::按钮_大);
  PlaySound(EffectSoundType::奖励小弹窗);
  // Claimed in the store first; the flight then starts before the page's SetDailyData, while data
  // and icon still show the gift that was taken.
  store->ReceiveReward();
  FlyGift();
  if (const Ref<ShopControler> page = ShopControler::Find()) page->SetDailyData();
  PlayerDataManage& profile = PlayerDataManage::Instance();
  // A count of 4 is passed on as 5; the event below reads the field again after this step instead
  // of adding 1 itself.
  profile.SetStep(&PlayerSaveData::Day_Reward, profile._save_data.Day_Reward + 1);
  SdkFuc::LogEvent(SdkEventName::Reward_Day,
                   {{"DayReward", std::to_string(profile._save_data.Day_Reward)}});
  if (const Ref<AchievementManager> achievements = AchievementManager::Find())
    achievements->CompleteAchievementByType(AchievementType::Receive_Day_Reward, 1, 0, true);
}

void DailyUnit::FlyGift() {
  // The flight starts from the icon, so a cell without one shows none; the claim itself is already
  // made by then.
  if (!icon) return;
  const Object& origin = icon->object();
  switch (data._type) {
    case kGold:
      if (const Ref<GetGoldDimondsControler> fly = GetGoldDimondsControler::Find())
        fly->GetGold(origin, data._number);
      break;
    case kDiamonds:
      if (const Ref<GetGoldDimondsControler> fly = GetGoldDimondsControler::Find())
        fly->GetDimond(origin, data._number);
      break;
    // Unlike gold and diamonds, shovels fly without a number.
    case kShovels:
      if (const Ref<GetGoldDimondsControler> fly = GetGoldDimondsControler::Find())
        fly->GetShovol(origin);
      break;
    case kChest:
      if (const Ref<GetChestBox> fly = GetChestBox::Find()) fly->StartAnim(origin, data._number);
      break;
    default:
      break;
  }
}

}  // namespace muster
