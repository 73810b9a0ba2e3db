/*
 * Runs the cavern lobby in the menu: it fills the panel from CavernStageDataManage, keeps two
 * countdowns ticking and animates the fight button. Start either leaves just the entry icon or,
 * after a cavern battle, shows the lobby at once; OpenLayer is the normal way in. SetData is the
 * central refill and works with ChallengePopUp, since both views show offers from one store and
 * whichever rolls a new set refreshes the other. Three task handles hold the running routines, and
 * each is stopped before it is started again, so no routine runs twice. CloseLayer and OnDestroy
 * end them through StopAll.
 */
#include "menu/cavern/challenge_layer.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/tables/stage_tables.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/platform/host.h"
#include "engine/render/material.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/cavern/challenge_pop_up.h"
#include "menu/cavern/chllenge_change_unit.h"
#include "menu/layer_controler.h"
#include "menu/map/map_generation.h"
#include "menu/map/open_challenge_pop.h"
#include "menu/settings/reset_data.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "offers/gift_package_data_manager.h"
#include "offers/shovel_gift_manager.h"
#include "offers/windows/package_popup.h"
#include "profile/player_data_manage.h"
#include "sdk/network_check.h"
#include "sdk/screens/h5_mask.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(ChallengeLayer);

namespace {

constexpr int kMaxPlays = CavernStageDataManage::kMaxPlays;
constexpr float kRaisedOnTallScreens = -50;
constexpr float kEntrySwell = 1.2f;
// These delays count from the same OpenLayer call: the panel opens at 0.3 s, the sweep starts at
// 0.5 s and the close button rises at 0.6 s. Changing one can alter that order.
constexpr float kOpenDelay = 0.3f;
constexpr float kCloseButtonDelay = 0.6f;
constexpr float kLevelUpDelay = 0.8f;
constexpr float kCloseButtonDrop = 100;
constexpr float kCloseButtonSlide = 0.25f;
constexpr Vec3 kFightIconAt{-88.8f, 4.8f, 0};
constexpr Vec3 kFightIconScale{0.75f, 0.75f, 1};
constexpr Color kPlaysColour = Color::Bytes(191, 53, 70);
// One step of green away from kPlaysColour. GetText applies it after ShowFightButton, so the
// label's exact red depends on whether GetText or SetData ran last.
constexpr Color kPlaysTextColour = Color::Bytes(191, 54, 70);
constexpr Color kNoPlaysColour = Color::Bytes(81, 75, 75);
constexpr std::string_view kPlayCountdownColour = "FFE045";
constexpr std::string_view kOfferCountdownColour = "F9E54B";
/// The languages' sizes never go below what the screens can read.
constexpr float kLeastReadable = 24;

Ref<CavernStageDataManage> Store() { return CavernStageDataManage::Find(); }

// Without a store the cavern counts as not endless.
bool Endless() {
  const Ref<CavernStageDataManage> store = Store();
  return store && store->_save_data._is_open_endless;
}

// Negative time is held at zero, and hours are not wrapped into days: 3725 seconds give 01:02:05
// and 90000 give 25:00:00.
std::string Clock(double seconds) {
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(seconds) : 0;
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

// A missing store reads as no plays, which greys the fight button in GetText and ends the sweep.
int ChallengeLayer::PlaysLeft() {
  const Ref<CavernStageDataManage> store = Store();
  return store ? store->_save_data._play_number : 0;
}

// No space is put before the bracket, so "Fight" with 2 plays starts as Fight[2/ and ends with
// kMaxPlays.
std::string ChallengeLayer::FightLabel(std::string_view fight, int plays) {
  return fmt::format("{}[{}/{}]", fight, plays, kMaxPlays);
}

// The place is the tens digit and the variant the units, so place 2 with variant 3 gives 23. Draws
// in the documented ranges run from 11 to 34 and never share a number, because a variant stays
// below 10.
int ChallengeLayer::EndlessScene(int place, int variant) { return 10 * place + variant; }

// Two conditions must hold first: at least 20 passed stages and a cavern not yet open. After that,
// waiting offers that have not been shown hold the opening back, unless a battle was entered. So
// 20 stages with an unseen offer give false, and the same state after a battle gives true.
bool ChallengeLayer::OpensNow(size_t passedStages, bool alreadyOpen, bool offersShown,
                              bool offersWaiting, bool battleEntered) {
  if (passedStages < kStagesToOpen || alreadyOpen) return false;
  return offersShown || !offersWaiting || battleEntered;
}

// Difficulty 3 gives UI/Epic/Epic3. The number is not checked against the icons that exist.
std::string ChallengeLayer::GetDifficultIconByDif(int difficulty) {
  return fmt::format("UI/Epic/Epic{}", difficulty);
}

// Each key repeats its member's spelling, odd ones such as thisLyaer included, so renaming a
// member alone leaves its key behind. coseButtonOrigePos is not listed because it is captured at
// run time.
void ChallengeLayer::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mainSceneObj", mainSceneObj)("mainEpicText", mainEpicText)("mainIconButton",
                                                                    mainIconButton);
  field("mainIcon", mainIcon)("thisLyaer", thisLyaer)("epicText", epicText);
  field("changeButton", changeButton)("challengeLevel", challengeLevel);
  field("difficultText", difficultText)("difficultTextAnim", difficultTextAnim);
  field("RefreshTime", RefreshTime)("fightingButton", fightingButton)("ADButton", ADButton);
  field("freeObj", freeObj)("fightIcon", fightIcon)("fightIconSpYes", fightIconSpYes);
  field("fightIconSpNo", fightIconSpNo)("fightText", fightText)("dimonsObj", dimonsObj);
  field("rankingButton", rankingButton)("endlessImage", endlessImage);
  field("NoDimonsText", NoDimonsText)("closeButton", closeButton)("closeText", closeText);
  field("FightButtonYesSp", FightButtonYesSp)("FightButtonNoSp", FightButtonNoSp)("anim", anim);
  field("liuguangMaterial", liuguangMaterial)("Exchangetitle", Exchangetitle);
  field("ExchangechallengeGold", ExchangechallengeGold)("changeUnit", changeUnit);
  field("ExchangerefreshTime", ExchangerefreshTime);
}

// These handlers are reachable by name as well as by a direct call, so a handler without a C++
// caller may still be in use.
void ChallengeLayer::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("OnchangeButton", &ChallengeLayer::OnchangeButton);
  action("OnFightButton", &ChallengeLayer::OnFightButton);
  action("OnRankingButton", &ChallengeLayer::OnRankingButton);
  action("ADShow", &ChallengeLayer::ADShow);
  action("InvokeClose", &ChallengeLayer::InvokeClose);
  action("CloseRankingButton", &ChallengeLayer::CloseRankingButton);
  action("LevelUpEvent", &ChallengeLayer::LevelUpEvent);
}

// The base class moves thisLayer, so the panel and its two positions are handed over here, before
// Start or OpenLayer can need them. The panel rests at the origin and waits 1280 units away from
// it.
void ChallengeLayer::Awake() {
  layerType = LayerType::Move;
  thisLayer = thisLyaer;
  constexpr float kAway = 1280;
  SetMovePositon({0, kAway}, {0, 0});
}

void ChallengeLayer::Start() {
  if (mainSceneObj && ToolControler::IsFullScreen()) {
    ToolControler::FullScreenMove(*mainSceneObj, kRaisedOnTallScreens);
  }
  for (const Ref<Button>& button : {closeButton, rankingButton}) {
    if (button) ToolControler::AddTriggersListener(button->object(), true, true);
  }
  for (const Ref<Button>& button : {changeButton, fightingButton, ADButton}) {
    if (button) ToolControler::AddTriggersListener(button->object(), false, true);
  }
  // The entry's icon swells under the finger, more than a button does.
  if (mainIconButton) {
    ButtonLight& swell =
        ButtonLight::Give(mainIconButton->object(), ButtonDown::Scale, kEntrySwell, 1);
    if (mainIcon) swell.scaled = Ref<Object>(&mainIcon->object());
  }
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  // ShowChallenge is a one-time request: it is cleared below, so a later Start shows the plain
  // menu again.
  if (ui && ui->ShowChallenge) {
    // Back from a cavern battle: the lobby stands open at once.
    if (thisLyaer) thisLyaer->SetActive(true);
    // The resting place is taken now because this path does not run ShowCloseButton. CloseLayer
    // slides the button away from it, and reading the position after that would give the lowered
    // one.
    if (closeButton) coseButtonOrigePos = closeButton->object().local_position();
    ui->ShowChallenge = false;
    if (mainIconButton) mainIconButton->SetInteractable(false);
    if (const Ref<LayerControler> menu = LayerControler::Find()) menu->InChallengeLayer();
    const Ref<CavernStageDataManage> store = Store();
    // The climb is asked for only when the last battle raised the difficulty and the cavern is not
    // endless, as an endless lobby hides the number.
    SetData(false, store && store->is_difficultUp && !Endless());
    // SetData has already started the play countdown. StartAllIe stops that one before running its
    // own, so the overlap does not leave two.
    Invoke(&ChallengeLayer::StartAllIe, kSweepDelay);
  }
  GetText();
  TextFontSize();
  OpenChllengePop();
  MainLayerShow();
}

// The routines and the delayed starts use this object's members, so they end with it.
void ChallengeLayer::OnDestroy() { StopAll(); }

// Update repeats this every frame, so visibility set on mainSceneObj elsewhere lasts until the
// next frame at most. Without a store the entry stays hidden.
void ChallengeLayer::MainLayerShow() {
  const Ref<CavernStageDataManage> store = Store();
  SetShown(mainSceneObj, store && store->IsChallengeStage() && LayerControler::ShowsMapButtons());
}

void ChallengeLayer::Update() {
  // The entry stands beside the map, so it shows on the map tab alone.
  MainLayerShow();
}

// --- The first opening --------------------------------------------------------------------------

void ChallengeLayer::OpenChllengePop() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<CavernStageDataManage> store = Store();
  if (!profile || !store) return;
  // Offers on screen announce the cavern themselves once they close.
  if (const Ref<PackagePopup> offers = PackagePopup::Find(); offers && offers->is_open()) return;
  // Either manager alone can hold the opening back, and a missing one counts as having nothing to
  // offer.
  const Ref<ShovolGiftManager> shovel = ShovolGiftManager::Find();
  const Ref<GiftPackageDataManager> gifts = GiftPackageDataManager::Find();
  const bool waiting = (shovel && shovel->GetShovolGift()) || (gifts && gifts->GetShowGift());
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!OpensNow(profile->_save_data._past_stage_list.size(), store->IsChallengeStage(),
                PackagePopup::HasOpened(), waiting, ui && ui->is_entergame)) {
    return;
  }
  // The store is opened before either branch, so MainLayerShow already reads the new state when
  // there is no announcement popup to show.
  store->OpenCavernStage();
  if (const Ref<OpenChallengePop> found = OpenChallengePop::Find()) {
    found->OpenLayer(OpenChallengePop::kEpicChallenge, 0);
  } else {
    MainLayerShow();
  }
}

// --- Opening and closing ------------------------------------------------------------------------

void ChallengeLayer::OpenLayer() {
  // A lobby that is already open is left alone, which keeps the delayed calls and the routines
  // below from being queued again.
  if (is_open()) return;
  Invoke(&ChallengeLayer::InvokeOpen, kOpenDelay);
  Invoke(&ChallengeLayer::ShowCloseButton, kCloseButtonDelay);
  // The panel itself opens only after kOpenDelay, so the entry is disabled at once to keep a
  // second tap out during the wait. CloseLayer enables it again.
  if (mainIconButton) mainIconButton->SetInteractable(false);
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlayLoopMusic(EffectSoundType::关卡_史诗挑战首页, false);
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->InChallengeLayer();
  // CloseLayer leaves the button disabled, so it is enabled here. It stays hidden until
  // ShowCloseButton can slide it in.
  if (closeButton) {
    closeButton->SetInteractable(true);
    closeButton->object().SetActive(false);
  }
  // SetData also starts the play countdown, which is why only the offer countdown is started by
  // hand after it.
  SetData(false, false);
  Stop(exchangeIE_);
  exchangeIE_ = Run(&ChallengeLayer::ExchangeRefreshTime);
  const Ref<CavernStageDataManage> store = Store();
  // While a raised difficulty is still flagged in the store, the sweep is not scheduled from here.
  if (!store || !store->is_difficultUp) Invoke(&ChallengeLayer::StartSweep, kSweepDelay);
}

void ChallengeLayer::InvokeOpen() { UIBase::OpenLayer(); }

// The button starts 100 units under its resting place and rises in 0.25 s: a rest at y -500 means
// a start at -600.
void ChallengeLayer::ShowCloseButton() {
  if (!closeButton) return;
  const Ref<Object> button(&closeButton->object());
  // Zero means not captured yet. The position is read only once, because after a close the button
  // sits lower and a fresh reading would sink it by another 100 units on each opening.
  if (coseButtonOrigePos == Vec3(0)) coseButtonOrigePos = button->local_position();
  button->SetLocalPosition(coseButtonOrigePos - Vec3(0, kCloseButtonDrop, 0));
  button->SetActive(true);
  TweenLocalY(button, coseButtonOrigePos.y, kCloseButtonSlide);
}

// Control goes back to the menu at once, but the panel closes only when the close button has
// finished its slide. Without a close button there is no slide to wait for and the panel closes
// directly.
void ChallengeLayer::CloseLayer() {
  if (mainIconButton) mainIconButton->SetInteractable(true);
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlayLoopMusic(EffectSoundType::大厅);
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->OutChanllengeLayer();
  if (closeButton) {
    const Ref<Object> button(&closeButton->object());
    // The callback runs 0.25 s later, when the objects may be gone, so it holds references and
    // tests both before use.
    Sequence(button)
        .Append(
            TweenLocalY(button, button->local_position().y - kCloseButtonDrop, kCloseButtonSlide))
        .AppendCallback([self = Ref<ChallengeLayer>(this), button] {
          if (button) button->SetActive(false);
          if (self) self->UIBase::CloseLayer();
        });
    // Disabled during the slide so that another tap cannot start a second closing sequence.
    closeButton->SetInteractable(false);
  } else {
    UIBase::CloseLayer();
  }
  StopAll();
  // StreamerAnimation put its material on this image. Stopping the routine does not take it off,
  // so it is cleared here.
  if (fightingButton) {
    if (const Ref<Image> face = fightingButton->GetComponent<Image>()) face->SetMaterial({});
  }
}

// Closes the panel directly: no button slide, no sound and no change to the routines, unlike
// CloseLayer.
void ChallengeLayer::InvokeClose() { UIBase::CloseLayer(); }

void ChallengeLayer::CloseRankingButton() { SdkFuc::CloseLeaderboard(); }

// Used after a return from battle, where OpenLayer did not run and nothing else starts the offer
// countdown.
void ChallengeLayer::StartAllIe() {
  Stop(refreshTimeIE_);
  refreshTimeIE_ = Run(&ChallengeLayer::RefreshTimeRefesh);
  Stop(exchangeIE_);
  exchangeIE_ = Run(&ChallengeLayer::ExchangeRefreshTime);
  StartSweep();
}

void ChallengeLayer::StartSweep() {
  Stop(sweepIE_);
  sweepIE_ = Run(&ChallengeLayer::StreamerAnimation);
}

// Stopping the handles is not enough: a lobby closed within the 0.5 s delay would still get its
// sweep or countdowns started afterwards, so the pending calls are cancelled too.
void ChallengeLayer::StopAll() {
  Stop(refreshTimeIE_);
  Stop(exchangeIE_);
  Stop(sweepIE_);
  CancelInvoke(&ChallengeLayer::StartSweep);
  CancelInvoke(&ChallengeLayer::StartAllIe);
}

// --- Filling ------------------------------------------------------------------------------------

void ChallengeLayer::SetData(bool /*Statistics*/, bool levelUp) {
  const Ref<CavernStageDataManage> store = Store();
  if (!store) return;
  const int difficulty = store->_save_data._difficulty;
  // The store already holds the raised difficulty, so a climb begins from the number before it:
  // with 5 stored, 4 is shown until UpLevel takes over 0.8 s later.
  SetText(difficultText, fmt::format("{}", levelUp ? difficulty - 1 : difficulty));
  Stop(refreshTimeIE_);
  refreshTimeIE_ = Run(&ChallengeLayer::RefreshTimeRefesh);
  ShowFightButton(store->_save_data._play_number, true);
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    SetText(ExchangechallengeGold, ToolControler::UnitConversion(
                                       static_cast<float>(profile->GetMilitaryExploitsNumber())));
  }
  // The countdown is asked first: it rolls the offers when they are due, and the cells must show
  // the set that the store now holds.
  const double seconds = store->GetUpdateTime();
  FillCells();
  // A negative answer only reports the roll, so the store is asked again for the time left to the
  // next set.
  ShowOfferCountdown(seconds < 0 ? store->GetUpdateTime() : seconds);
  // This call rolled a new set: the popup over the lobby shows it too.
  if (seconds < 0) {
    if (const Ref<ChallengePopUp> popup = ChallengePopUp::Find(); popup && popup->is_open())
      popup->SetData();
  }
  // The endless sign and the number exclude each other. The incoming number is only ever hidden
  // here, never shown.
  const bool endless = store->_save_data._is_open_endless;
  if (difficultText) difficultText->object().SetActive(!endless);
  if (difficultTextAnim && endless) difficultTextAnim->object().SetActive(false);
  if (endlessImage) endlessImage->object().SetActive(endless);
  if (levelUp) Invoke(&ChallengeLayer::UpLevel, kLevelUpDelay);
}

// Everything that depends on the play count is set together, so label, icon, face and tap state
// cannot disagree. With zero plays the button turns grey and stops taking taps.
void ChallengeLayer::ShowFightButton(int plays, bool withCountdown) {
  SetShown(freeObj, true);
  SetShown(dimonsObj, false);
  SetText(fightText, FightLabel(UiText("Fight"), plays));
  if (fightIcon) {
    fightIcon->object().SetLocalPosition(kFightIconAt);
    fightIcon->object().SetLocalScale(kFightIconScale);
    fightIcon->SetSprite(plays > 0 ? fightIconSpYes : fightIconSpNo);
  }
  if (fightText) fightText->SetColor(plays > 0 ? kPlaysColour : kNoPlaysColour);
  if (fightingButton) {
    if (const Ref<Image> face = fightingButton->GetComponent<Image>())
      face->SetSprite(plays > 0 ? FightButtonYesSp : FightButtonNoSp);
    fightingButton->SetInteractable(plays > 0);
  }
  const Ref<CavernStageDataManage> store = Store();
  // The ad is a way out of having no plays: it needs a store, an ad not yet marked as shown and a
  // build that is not a channel one. With one play left it stays hidden.
  const bool adOffered =
      plays <= 0 && store && !store->_save_data._isshowad && !SdkFuc::IsChannel();
  if (ADButton) ADButton->object().SetActive(adOffered);
  // A full count has no next play to wait for, so the timer is hidden. GetText passes false and
  // leaves its visibility as it was.
  if (withCountdown && RefreshTime) RefreshTime->object().SetActive(plays < kMaxPlays);
}

void ChallengeLayer::FillCells() {
  const Ref<CavernStageDataManage> store = Store();
  if (!store) return;
  const CavernSave& save = store->_save_data;
  // One index runs through all three lists, so their order fixes the layout. One guide, two
  // rewards and three roles take cells 0, 1 to 2 and 3 to 5, and a shelf of eight hides 6 and 7.
  size_t cell = 0;
  for (const auto& [key, bought] : save._tacticalGuide_state) {
    if (cell < changeUnit.size() && changeUnit[cell]) changeUnit[cell]->SetDataByTacticalGuide(key);
    ++cell;
  }
  for (const auto& [key, bought] : save._reward_state) {
    if (cell < changeUnit.size() && changeUnit[cell]) changeUnit[cell]->SetDataByDimonds(key);
    ++cell;
  }
  for (const CavernRewardRole& offer : save._reward_role_state) {
    // The two loops above count on past the last cell, so the index can already be beyond the
    // shelf here.
    if (cell >= changeUnit.size()) break;
    if (changeUnit[cell]) changeUnit[cell]->SetData(offer);
    ++cell;
  }
  // A set of fewer offers leaves the cells after it empty rather than showing old ones.
  for (size_t rest = cell; rest < changeUnit.size(); ++rest) {
    if (changeUnit[rest]) changeUnit[rest]->object().SetActive(false);
  }
  // The index may exceed the number of cells, hence the smaller of the two. Cells are shown again
  // because an earlier, shorter set may have hidden them.
  for (size_t used = 0; used < std::min(cell, changeUnit.size()); ++used) {
    if (changeUnit[used]) changeUnit[used]->object().SetActive(true);
  }
}

// Negative time is shown as zero, so a late tick cannot print a minus sign.
void ChallengeLayer::ShowOfferCountdown(double seconds) {
  SetText(ExchangerefreshTime,
          UiText("ExchangePopRefDes") + " " +
              ToolControler::TextColor(
                  kOfferCountdownColour,
                  ToolControler::SecondToTimeStr(static_cast<int64_t>(std::max(seconds, 0.0)))));
}

// --- Texts --------------------------------------------------------------------------------------

void ChallengeLayer::GetText() {
  SetText(mainEpicText, UiText("Epic"));
  SetText(epicText, UiText("Epic"));
  SetText(closeText, UiText("TapToClose"));
  SetText(challengeLevel, UiText("Difficulty"));
  if (const Ref<CavernStageDataManage> store = Store()) {
    SetText(RefreshTime,
            UiText("ChallengeTime") + " " +
                ToolControler::TextColor(kPlayCountdownColour, Clock(store->GetUpdatePlayTime())));
  }
  SetText(Exchangetitle, UiText("Exchange"));
  SetText(NoDimonsText, UiText("GemInadequate"));
  for (const Ref<ChllengeChangeUnit>& cell : changeUnit) {
    if (cell) cell->GetText();
  }
  // The button is redone as well because its label contains a translated word.
  const int plays = PlaysLeft();
  ShowFightButton(plays, false);
  if (fightText && plays > 0) fightText->SetColor(kPlaysTextColour);
}

// The titles change only for the languages named here and keep their scene size in others, while
// the fight label and offer countdown are always set.
void ChallengeLayer::TextFontSize() {
  const SystemLanguage language = ReadTextConfig::Instance().language();
  const auto size = [](const Ref<Text>& text, float points) {
    // The floor overrides smaller requests: the 20 for Japanese and the 21 for narrow layouts both
    // come out as 24.
    if (text) text->SetFontSize(std::max(points, kLeastReadable));
  };
  if (IsChineseLanguage(language) || language == SystemLanguage::English ||
      language == SystemLanguage::Korean) {
    size(mainEpicText, 26);
    size(epicText, 60);
  } else if (language == SystemLanguage::Japanese) {
    size(mainEpicText, 20);
    size(epicText, 40);
  }
  const bool narrow = language == SystemLanguage::Italian || language == SystemLanguage::French ||
                      language == SystemLanguage::Portuguese;
  size(fightText, narrow ? 40 : 50);
  size(ExchangerefreshTime, narrow ? 21 : 31);
}

// --- Routines -----------------------------------------------------------------------------------

Routine ChallengeLayer::RefreshTimeRefesh() {
  while (true) {
    const Ref<CavernStageDataManage> store = Store();
    double span = 0;
    if (store) {
      span = store->GetUpdatePlayTime();
    } else {
      LogError("史诗挑战没有时间刷新");
    }
    // A negative span calls for a refill, so the button follows the store's play count. SetData
    // also replaces the routine held in refreshTimeIE_. Clock prints the negative value as
    // 00:00:00.
    if (span < 0) SetData(false, false);
    SetText(RefreshTime, UiText("ChallengeTime") + " " +
                             ToolControler::TextColor(kPlayCountdownColour, Clock(span)));
    co_await Seconds(1);
  }
}

// Asking for the time is what makes the store roll a due set, so this poll keeps the offers
// current while the lobby is open, besides updating the text.
Routine ChallengeLayer::ExchangeRefreshTime() {
  while (true) {
    const Ref<CavernStageDataManage> store = Store();
    const double seconds = store ? store->GetUpdateTime() : 0;
    if (seconds <= 0) {
      // The store rolled the offers just now: both views show the new set.
      RefreshCavernViews();
    } else {
      ShowOfferCountdown(seconds);
    }
    co_await Seconds(1);
  }
}

// Moves a shader value from 0.5 down to -0.6 with growing speed, pulses the button, rests and
// repeats. It ends by itself when no plays are left and needs StartSweep to run again.
Routine ChallengeLayer::StreamerAnimation() {
  constexpr float kStart = 0.5f;
  constexpr float kEnd = -0.6f;
  constexpr float kGrowth = 0.0015f;
  constexpr float kFrame = 0.016f;
  constexpr float kPulse = 1.1f;
  constexpr float kPulseSeconds = 0.2f;
  const Ref<Image> face = fightingButton ? fightingButton->GetComponent<Image>() : Ref<Image>();
  if (!face) co_return;
  face->SetMaterial(liuguangMaterial);
  float position = kStart;
  float step = 0;
  while (true) {
    // Checked every frame, so the effect stops soon after the last play is spent. The value 1 lies
    // outside the range that the sweep travels.
    if (PlaysLeft() <= 0) {
      face->OwnMaterial().SetFloat("_X", 1);
      co_return;
    }
    // False on the first pass, so the button pulses only after a finished sweep. The speed is
    // reset with the position, or the next sweep would start at full speed.
    if (position <= kEnd) {
      position = kStart;
      step = 0;
      const Ref<Object> button(&fightingButton->object());
      Sequence(button)
          .Append(TweenScale(button, kPulse, kPulseSeconds))
          .Append(TweenScale(button, 1.0f, kPulseSeconds));
      // The pulse takes 0.4 s of this second, and the next sweep starts after the rest of it.
      co_await Seconds(1);
    }
    // The step grows by 0.0015 a frame, so the distance after n frames is 0.0015 * n * (n - 1) /
    // 2. The full 1.1 is covered in 39 frames, about 0.62 s at 0.016 s each.
    position -= step;
    step += kGrowth;
    face->OwnMaterial().SetFloat("_X", position);
    co_await Seconds(kFrame);
  }
}

}  // namespace muster
