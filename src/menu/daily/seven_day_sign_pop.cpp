/*
 * Drives a seven-cell sign-in popup and its menu button from one shared state, the
 * SevenDaySignManager's signTime and DayIsSign. SetMainButton draws the menu side and SetData the
 * popup side, where a cell picks its own look from its index. A claim goes from ReciveButton
 * through the time check to OnTime, which signs, closes, redraws the menu button and shows the
 * reward from kSignDays. That table supplies both the cells and the reward popup, so its row order
 * must match the zero-based signTime.
 */
#include "menu/daily/seven_day_sign_pop.h"

#include <array>

#include "core/sound/sound_manager.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/settings/reset_data.h"
#include "profile/player_data_manage.h"
#include "progress/reward_popups.h"
#include "sdk/network_check.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"
#include "shop/seven_day_sign_manager.h"

namespace muster {

REGISTER_COMPONENT(SevenDayUnit);
REGISTER_COMPONENT(SevenDaySignPop);

namespace {

constexpr int kNoNetworkMessage = 1;
constexpr int kAlreadySignedMessage = 3;
constexpr int kSignInReward = 1;

/// What a day's cell shows, and how the reward popup shows what it paid.
struct SignDay {
  std::string_view label;
  // Can differ from shownAmount: day three's cell reads 1, while the reward popup shows 600 Exp.
  int64_t cellAmount;
  GiftType shown;
  int64_t shownAmount;
  // Passed to the reward popup beside the gift; 0 on days without a chest or box, such as day one.
  int chest;
};

constexpr std::array<SignDay, SevenDaySignManager::kDays> kSignDays = {{
    {"第一天", 10000, GiftType::Gold, 10000, 0},
    {"第二天", 50, GiftType::Dimond, 50, 0},
    {"第三天", 1, GiftType::Exp, 600, 0},
    {"第四天", 1, GiftType::Chest3031, 1, 3031},
    {"第五天", 5, GiftType::Shovel, 5, 0},
    {"第六天", 1, GiftType::EquipBox, 1, 4003},
    {"第七天", 5, GiftType::AdvanceBook, 5, 0},
}};

void ShowMessage(int code) {
  if (const Ref<ICloudPop> popup = ICloudPop::Find()) popup->OpenLayer_New_KVT(code);
}

Ref<SevenDaySignManager> Cycle() { return SevenDaySignManager::Find(); }

bool TodaySigned() {
  const Ref<SevenDaySignManager> cycle = Cycle();
  // Answers false when there is no manager, so the claim then looks open until OnTime turns it
  // down.
  return cycle && cycle->DayIsSign();
}

}  // namespace

void SevenDayUnit::Fields(FieldList& field) {
  field("icon", icon)("number", number)("dayNumber", dayNumber)("isSignImage", isSignImage);
  field("partic", partic)("lastPartic", lastPartic)("Index", Index);
}

// Picks one of three looks by comparing the index with signTime. With signTime 2 and today
// unsigned, cells 0 and 1 are ticked, cell 2 glows and cells 3 to 6 stay plain; with signTime 3
// and today signed, cells 0 to 2 are ticked and cell 3 stays plain too.
void SevenDayUnit::SetData(int index) {
  Index = index;
  if (index >= 0 && index < SevenDaySignManager::kDays) {
    const SignDay& day = kSignDays[index];
    if (dayNumber) dayNumber->SetText(std::string(day.label));
    if (number) number->SetText(ToolControler::UnitConversion(static_cast<float>(day.cellAmount)));
  }
  // Cleared up front because NoSign leaves lastPartic alone; NowDaySign turns it back on.
  SetShown(lastPartic, false);
  const Ref<SevenDaySignManager> cycle = Cycle();
  const int signTime = cycle ? cycle->_save_data.signTime : 0;
  if (Index < signTime) return Signed();
  if (Index == signTime && !TodaySigned()) return NowDaySign();
  NoSign();
}

void SevenDayUnit::Signed() {
  SetShown(isSignImage, true);
  SetShown(partic, false);
  SetShown(lastPartic, false);
}

void SevenDayUnit::NoSign() {
  SetShown(isSignImage, false);
  SetShown(partic, false);
}

void SevenDayUnit::NowDaySign() {
  SetShown(isSignImage, false);
  SetShown(partic, true);
  SetShown(lastPartic, true);
}

void SevenDaySignPop::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mainSevenButtonOBJ", mainSevenButtonOBJ)("mainSignButton", mainSignButton);
  field("mainSignPar", mainSignPar)("anim", anim)("mask", mask)("showHideLayer", showHideLayer);
  field("reciveButton", reciveButton)("RecivedText", RecivedText)("nReciveImage", nReciveImage);
  field("RecivedImage", RecivedImage)("closeButton", closeButton);
  field("sevenListUnit", sevenListUnit);
}

void SevenDaySignPop::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("ReciveButton", &SevenDaySignPop::ReciveButton);
  action("OnButtonOpenThisLayer", &SevenDaySignPop::OnButtonOpenThisLayer);
}

void SevenDaySignPop::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHideLayer;
}

void SevenDaySignPop::Start() {
  SetMainButton();
  if (mainSignButton) mainSignButton->on_click.Add(this, &SevenDaySignPop::OnButtonOpenThisLayer);
}

// Needs the China edition, a profile and three passed stages: with two in the list the answer is
// false.
bool SevenDaySignPop::MayShow() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return SdkFuc::IsChiese() && profile &&
         profile->_save_data._past_stage_list.size() >= kStagesBeforeSignIn;
}

void SevenDaySignPop::SetMainButton() {
  if (!MayShow()) SetShown(mainSevenButtonOBJ, false);
  const bool claimed = TodaySigned();
  SetShown(mainSignPar, !claimed);
  if (anim) anim->Play(claimed ? "Signed" : "NoSign");
  if (closeButton) closeButton->object().SetActive(claimed);
  if (RecivedText) RecivedText->SetText(claimed ? "已领取" : "领取");
  if (reciveButton)
    if (const Ref<Image> image = reciveButton->GetComponent<Image>())
      image->SetSprite(claimed ? RecivedImage : nReciveImage);
}

bool SevenDaySignPop::OpenThisLayer() {
  if (!MayShow() || TodaySigned()) return false;
  UIBase::OpenLayer();
  SetData();
  return true;
}

void SevenDaySignPop::OnButtonOpenThisLayer() {
  PlaySound(EffectSoundType::按钮_大);
  UIBase::OpenLayer();
  // SetMainButton may have hidden the close button while the claim was open, so it is shown here
  // if today is signed by now.
  if (TodaySigned() && closeButton) closeButton->object().SetActive(true);
  SetData();
}

void SevenDaySignPop::SetData() {
  // A cell's place in the list is its day, so the list must be filled in day order; empty slots
  // are skipped.
  for (size_t i = 0; i < sevenListUnit.size(); ++i)
    if (sevenListUnit[i]) sevenListUnit[i]->SetData(static_cast<int>(i));
  SetClaimButton(TodaySigned());
}

void SevenDaySignPop::SetClaimButton(bool claimed) {
  if (!reciveButton) return;
  reciveButton->SetInteractable(!claimed);
  if (const Ref<Image> image = reciveButton->GetComponent<Image>())
    image->SetSprite(claimed ? RecivedImage : nReciveImage);
  if (RecivedText) RecivedText->SetText(claimed ? "已领取" : "领取");
}

void SevenDaySignPop::CloseLayer() {
  PlaySound(EffectSoundType::按钮_大);
  UIBase::CloseLayer();
}

// A claim waits for the trusted time once; taps meanwhile find it under way.
void SevenDaySignPop::ReciveButton() {
  const Ref<NetworkCheck> check = NetworkCheck::Find();
  if (!check || claiming_) return;
  claiming_ = true;
  check->CheckTime(WhileAlive([this](int code, const std::string&) { OnTime(code); }));
}

void SevenDaySignPop::OnTime(int code) {
  claiming_ = false;
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
  const Ref<SevenDaySignManager> cycle = Cycle();
  if (code != kResultOk || !cycle) {
    ShowMessage(kNoNetworkMessage);
    return CloseLayer();
  }
  if (cycle->DayIsSign()) {
    ShowMessage(kAlreadySignedMessage);
    return CloseLayer();
  }
  // Read before Sign, so the reward shown is for the day being claimed even if signing moves
  // signTime on.
  const int index = cycle->_save_data.signTime;
  cycle->Sign();
  CloseLayer();
  SetMainButton();
  // The claim is already booked here; an index outside the table just goes without a reward popup.
  if (index < 0 || index >= SevenDaySignManager::kDays) return;
  const SignDay& day = kSignDays[index];
  if (const Ref<GiftRewaardPop> popup = GiftRewaardPop::Find())
    popup->OpenThisLayer({{day.shown, day.shownAmount}}, {day.chest}, true, kSignInReward);
}

}  // namespace muster
