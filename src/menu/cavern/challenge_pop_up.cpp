/*
 * Shows the exchange offers in a popup over the cavern lobby and handles buying in its role cells.
 * Opening fills the texts and cells and starts a one-second poll, which closing stops. The offers
 * live in CavernStageDataManage and asking it for the countdown can roll a new set, so the popup
 * asks before it fills cells and passes a roll on to ChallengeLayer. A role cell keeps its offer
 * and price from SetData, and OnBuyRole charges that same price before it has the store hand out
 * the reward.
 */
#include "menu/cavern/challenge_pop_up.h"

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/cavern/cavern_exchange.h"
#include "menu/cavern/challenge_layer.h"
#include "menu/cavern/chllenge_change_unit.h"
#include "menu/layer_controler.h"
#include "profile/player_data_manage.h"
#include "progress/fly_ins.h"

namespace muster {

REGISTER_COMPONENT(ChallengePopUp);
REGISTER_COMPONENT(ChallengePopRoleUnit);

namespace {

constexpr std::string_view kCountdownColour = "FF4ED3";
constexpr int kRoleIconStyle = 2;
// The hint's two heights: it slides from -50 up to -12.4, stays 0.75 s and slides back, 1.15 s in
// all.
constexpr float kHintShown = -12.4f;
constexpr float kHintAway = -50;
constexpr float kHintSlide = 0.2f;
constexpr float kHintStay = 0.75f;

// Without a profile the balance is zero, so any offer with a price above zero counts as too dear.
int64_t Medals() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile ? profile->GetMilitaryExploitsNumber() : 0;
}

}  // namespace

void ChallengePopUp::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("showLayer", showLayer)("closeButton", closeButton)("title", title);
  field("chalengeNumber", chalengeNumber)("refreshTime", refreshTime)("changeUnit", changeUnit);
  field("roleUnit", roleUnit);
}

// The bound name differs from the method: ClosePopup leads to CloseLayer.
void ChallengePopUp::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("ClosePopup", &ChallengePopUp::CloseLayer);
}

// The base class opens and closes through these three, so they are set before the first OpenLayer.
// The mask and the panel are separate objects.
void ChallengePopUp::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showLayer;
}

void ChallengePopUp::Start() {
  if (closeButton) ToolControler::AddTriggersListener(closeButton->object(), true, true);
}

// The cells are filled before the poll starts, so the first frame shows current offers. Stopping
// the old handle first keeps a repeated opening from leaving two polls running.
void ChallengePopUp::OpenLayer() {
  UIBase::OpenLayer();
  GetText();
  SetData();
  Stop(refresh_);
  refresh_ = Run(&ChallengePopUp::RefreshTime);
}

// Once the poll is stopped, a closed popup no longer asks the store for the time.
void ChallengePopUp::CloseLayer() {
  UIBase::CloseLayer();
  PlaySound(EffectSoundType::按钮_小);
  Stop(refresh_);
}

void ChallengePopUp::GetText() {
  if (title) title->SetText(UiText("Exchange"));
  for (const Ref<ChllengeChangeUnit>& cell : changeUnit) {
    if (cell) cell->GetText();
  }
}

// If the lobby's refill rolls the set it calls this method, and this one calls the lobby when it
// rolled the set itself. The exchange ends because only the call that rolled gets a negative time.
void ChallengePopUp::SetData() {
  const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
  if (!store) return;
  if (chalengeNumber) {
    chalengeNumber->SetText(ToolControler::UnitConversion(static_cast<float>(Medals())));
  }
  // The countdown first: a set that is due is rolled before the cells show it.
  const double seconds = store->GetUpdateTime();
  const CavernSave& save = store->_save_data;
  // Tactical guides are not shown here, so cell numbers differ from the lobby's: with one guide in
  // the store, the first reward is cell 1 there and cell 0 here.
  size_t cell = 0;
  for (const auto& [key, bought] : save._reward_state) {
    if (cell < changeUnit.size() && changeUnit[cell]) changeUnit[cell]->SetDataByDimonds(key);
    ++cell;
  }
  for (const CavernRewardRole& offer : save._reward_role_state) {
    if (cell >= changeUnit.size()) break;
    if (changeUnit[cell]) changeUnit[cell]->SetData(offer);
    ++cell;
  }
  // Cells past the last offer are hidden and used ones shown again, so a shorter set leaves no old
  // offers behind.
  for (size_t i = 0; i < changeUnit.size(); ++i) {
    if (changeUnit[i]) changeUnit[i]->object().SetActive(i < cell);
  }
  // The popup gives its role cells no offer: they stay out of sight.
  for (const Ref<ChallengePopRoleUnit>& role : roleUnit) {
    if (role) role->object().SetActive(false);
  }
  ShowCountdown(seconds < 0 ? store->GetUpdateTime() : seconds);
  // This call rolled a new set: the lobby behind shows it too.
  if (seconds < 0) {
    if (const Ref<ChallengeLayer> lobby = ChallengeLayer::Find()) lobby->SetData(false, false);
  }
}

// Time under zero is printed as zero.
void ChallengePopUp::ShowCountdown(double seconds) {
  if (!refreshTime) return;
  refreshTime->SetText(UiText("ExchangePopRefDes") + " " +
                       ToolControler::TextColor(kCountdownColour,
                                                ToolControler::SecondToTimeStr(
                                                    static_cast<int64_t>(std::max(seconds, 0.0)))));
}

// Runs until CloseLayer or a new OpenLayer stops it. The poll itself triggers a due roll in the
// store, so an open popup moves on to the next set without a tap.
Routine ChallengePopUp::RefreshTime() {
  while (true) {
    const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
    const double seconds = store ? store->GetUpdateTime() : 0;
    LogInfo("{}", seconds);
    if (seconds < 0) {
      // Rolled just now: the lobby behind shows the new set too.
      RefreshCavernViews();
    } else {
      ShowCountdown(seconds);
    }
    co_await Seconds(1);
  }
}

// --- A role cell --------------------------------------------------------------------------------

void ChallengePopRoleUnit::Fields(FieldList& field) {
  Component::Fields(field);
  field("roleNumber", roleNumber)("chanllengeGold", chanllengeGold)("bgImage", bgImage);
  field("bgGree", bgGree)("bgBlue", bgBlue)("gogoImage", gogoImage);
  field("roleNumberText", roleNumberText)("roleImage", roleImage)("noMoney", noMoney);
  field("noMonneyText", noMonneyText)("buyRoleButton", buyRoleButton);
  field("chanllengeNumber", chanllengeNumber)("tomorroyNode", tomorroyNode)("tomory", tomory);
}

void ChallengePopRoleUnit::Actions(ActionList& action) {
  Component::Actions(action);
  action("OnBuyRole", &ChallengePopRoleUnit::OnBuyRole);
}

void ChallengePopRoleUnit::Start() {
  if (buyRoleButton) ToolControler::AddTriggersListener(*buyRoleButton, true, true);
}

// The amount and price are kept in members as well as printed, so OnBuyRole charges exactly what
// the cell shows.
void ChallengePopRoleUnit::SetData(const CavernRewardRole& offer) {
  data = offer;
  offer._is_receive ? Recive() : NoRecive();
  if (roleImage) roleImage->SetSprite(UIDatamManager::GetRoleIcon(offer._type, kRoleIconStyle));
  const ExchangeOffer price = PopupFragmentOffer(offer._number);
  roleNumber = price.amount;
  chanllengeGold = price.price;
  if (roleNumberText) roleNumberText->SetText(fmt::format("{}", roleNumber));
  if (chanllengeNumber) {
    chanllengeNumber->SetText(ToolControler::UnitConversion(static_cast<float>(chanllengeGold)));
  }
  GetText();
}

void ChallengePopRoleUnit::GetText() {
  if (noMonneyText) noMonneyText->SetText(UiText("MedalInadequate"));
  if (tomory) tomory->SetText(UiText("Tomorrow"));
}

// The bought look: the button and the shortage hint go, and the tomorrow note appears. NoRecive
// sets the same five parts the other way, so a reused cell keeps nothing from its last state.
void ChallengePopRoleUnit::Recive() {
  if (bgImage) bgImage->SetSprite(bgGree);
  SetShown(noMoney, false);
  SetShown(buyRoleButton, false);
  SetShown(gogoImage, true);
  SetShown(tomorroyNode, true);
}

void ChallengePopRoleUnit::NoRecive() {
  if (bgImage) bgImage->SetSprite(bgBlue);
  // The hint object is made active here, but whether it can be seen is decided by its CanvasGroup
  // alpha, which OnBuyRole raises and lowers.
  SetShown(noMoney, true);
  SetShown(buyRoleButton, true);
  SetShown(gogoImage, false);
  SetShown(tomorroyNode, false);
}

void ChallengePopRoleUnit::CanRecive() { NoRecive(); }

// Checks run before anything changes: an empty or already received offer ends quietly, and a short
// balance only plays the hint. Past those, the medals are taken, the reward is given and the views
// are refreshed, in that order.
void ChallengePopRoleUnit::OnBuyRole() {
  PlaySound(EffectSoundType::按钮_大);
  // A cell that was never given an offer sells nothing.
  if (!data || data->_is_receive) return;
  // An exact balance is enough: 300 medals buy an offer at 300, while 299 bring up the hint.
  if (Medals() < chanllengeGold) {
    if (!noMoney) return;
    const Ref<CanvasGroup> look = noMoney->GetComponent<CanvasGroup>();
    if (look) look->SetAlpha(1);
    Sequence(noMoney)
        .Append(TweenLocalY(noMoney, kHintShown, kHintSlide))
        .AppendInterval(kHintStay)
        .Append(TweenLocalY(noMoney, kHintAway, kHintSlide))
        .AppendCallback([look] {
          if (look) look->SetAlpha(0);
        });
    return;
  }
  const Ref<ExpParticControler> sparks = ExpParticControler::Find();
  const Ref<LayerControler> menu = LayerControler::Find();
  // The sparks are decoration: without a target button or a picture the purchase goes on without
  // them.
  if (sparks && roleImage && menu && menu->levelButton) {
    sparks->ShowExpParticByPosAndScale(roleImage->object(), menu->levelButton->object(), nullptr,
                                       true);
  }
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    profile->ChangeMilitaryExploits(-chanllengeGold, true);
  }
  if (const Ref<CavernStageDataManage> store = CavernStageDataManage::Find()) {
    // The store finds the offer by its index, not by its place among the cells.
    store->RewardByType(data->_index);
  }
  // Comes last so that the views read the store and the balance after the purchase.
  RefreshCavernViews();
}

}  // namespace muster
