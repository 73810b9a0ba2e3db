// The guide's one-time tips: the shovel, the escape briefings, the boss, survival and single-role
// lines, the chapter list, the entry into the second stage and the squad window.
#include "menu/guide/naval_guide_controler.h"

#include <algorithm>
#include <array>

#include "battle/monsters/monster_manage.h"
#include "core/tables/stage_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/data/storage.h"
#include "engine/math/color.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "menu/guide/guide_profile.h"
#include "menu/guide/main_scene_guide.h"
#include "menu/guide/type_controler.h"
#include "menu/layer_controler.h"
#include "menu/map/chapter_control.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/map/map_control.h"
#include "menu/map/map_generation.h"
#include "menu/map/map_item.h"
#include "modes/escape/escape_game_rule.h"
#include "offers/windows/limited_gift_pack_control.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/reward_popups.h"
#include "sdk/screens/notice_control.h"
#include "sdk/sdk_facade.h"

namespace muster {
namespace {

using guide::kSecondStage;
using guide::kShortDelay;
using guide::Passed;
using guide::Save;
using guide::SetFlag;
using guide::SetStep;

constexpr float kShovelTabDelay = 0.1f;
constexpr float kShovelLineDelay = 0.5f;
constexpr float kStageTwoHole = 0.1f;
constexpr int kFirstChapter = ChapterDataManager::kFirstChapter;
constexpr float kHoleScale = 0.05f;
constexpr Vec3 kShovelMapAt{0, 0, -147};
constexpr std::string_view kMenuScene = "MainUIScene";
// Key of the stored preference that keeps the single-role event from being logged twice. Under
// another name the event would be logged once more for players who already have it.
constexpr std::string_view kSingleRoleOnce = "music";

// The size is checked before the list is indexed, and an empty entry counts as a point that is not
// shown.
bool MapRedPointShown() {
  const Ref<LayerControler> menu = LayerControler::Find();
  return menu && menu->_redPointList.size() > LayerControler::kMapTab &&
         menu->_redPointList[LayerControler::kMapTab] &&
         menu->_redPointList[LayerControler::kMapTab]->active_self();
}

// Empty when the map, the stage's tile or its MapItem is missing, so callers test the result.
Ref<MapItem> TileOf(int stage) {
  const Ref<MapGeneration> map = MapGeneration::Find();
  const Ref<Object> tile = map ? map->GetFristMap(stage) : Ref<Object>{};
  return tile ? tile->GetComponent<MapItem>() : Ref<MapItem>{};
}

}  // namespace

// The shovel.

void NavalGuideControler::StartShovelGuideStep() {
  // The routine pauses twice, and a second one started meanwhile would move the map and speak the
  // line again.
  if (!IsRunning(&NavalGuideControler::StartShovelGuide))
    Run(&NavalGuideControler::StartShovelGuide);
}

Routine NavalGuideControler::StartShovelGuide() {
  // Nothing that the player opened may stand over the tip.
  if (const Ref<LimitedGiftPackControl> packs = LimitedGiftPackControl::Find()) packs->ClosePlane();
  if (const Ref<UINoticeControl> notices = UINoticeControl::Find()) notices->ClosePlane();
  if (const Ref<UINoticePopUp> notice = UINoticePopUp::Find()) notice->ClosePlane();
  // The windows above are closed even when one of the checks below ends the routine.
  const PlayerSaveData* save = Save();
  // The tip waits for the reward popup that brought the shovel to be gone.
  const Ref<RewardPopUp> popup = RewardPopUp::Find();
  // This ends the routine instead of pausing it, so it has to be started again once the popup has
  // gone. A missing popup ends it as well.
  if (!popup || popup->IsShowThisLayer()) co_return;
  if (!save || save->_guideShovel || !is_getshovel || scenes::current() != kMenuScene) co_return;
  const Ref<MapControl> map = MapControl::Find();
  const Ref<LayerControler> menu = LayerControler::Find();
  if (!map || !menu) co_return;
  map->ToMove(1, true);
  menu->CloseAllButton(true);
  map->object().SetPosition(kShovelMapAt);
  // All four begin buttons are switched off for the length of the tip; FinishShovel switches them
  // on again.
  map->ControlBeginButtonClick(false, false, false, false);
  co_await Seconds(kShovelTabDelay);
  menu->OnButtonChangeLayer(LayerControler::kMapTab, {}, false);
  // Set before the line is spoken, because RunContinuation looks for step 1 when the line is whole
  // and then lets the next tap open the hole over the map. OnShovelButton accepts only this step
  // too.
  GuideShovelStep = 1;
  co_await Seconds(kShovelLineDelay);
  Speak(TypeControler::kCommander, "GuideSpeakAdd6");
}

void NavalGuideControler::OnShovelButton() {
  const PlayerSaveData* save = Save();
  if (!save || save->_guideShovel || GuideShovelStep != 1) return;
  if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find())
    overlay->ShowThisGuideShovelButton();
  // Leaving step 1 makes further presses of the button do nothing here.
  GuideShovelStep = 2;
}

void NavalGuideControler::FinishShovel() {
  if (const Ref<MapControl> map = MapControl::Find())
    map->ControlBeginButtonClick(true, true, true, true);
  if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find()) overlay->CloseThisGuide();
  // The saved flag ends the tip for good, and also lets BeginTwoStageOne start, which holds back
  // while a begun shovel tip is unfinished.
  SetFlag(&PlayerSaveData::_guideShovel, true);
}

// The escape briefings.

void NavalGuideControler::ShowTargetTip(bool shown) {
  if (const Ref<EscapeGameRule> rule = EscapeGameRule::Current(); rule && rule->m_TargetTip)
    rule->m_TargetTip->SetActive(shown);
}

void NavalGuideControler::StartChallengeGuide() {
  const PlayerSaveData* save = Save();
  if (!save || save->_guideChanlenge) return;
  // Saved at the start, so a briefing that is broken off is not given again. RunContinuation also
  // needs the flag set, together with step 1, to attach the camera flight to the next tap.
  SetFlag(&PlayerSaveData::_guideChanlenge, true);
  NavalGuideChallengeStep = 1;
  Speak(TypeControler::kCommander, "GuideSpeak22");
  // The target tip stays hidden through the briefing and the countdown, until Challege321Over
  // shows it again.
  ShowTargetTip(false);
}

// Runs in the middle of the camera flight that the tap on the first line starts, with
// ChallengeGuide3 at the flight's end. The step goes from 1 to 2 here and from 2 to 3 there, so
// with the flag saved neither can run twice or out of turn.
void NavalGuideControler::ChallengeGuide2() {
  const PlayerSaveData* save = Save();
  if (!save || (save->_guideChanlenge && NavalGuideChallengeStep != 1)) return;
  NavalGuideChallengeStep = 2;
  // The second line lets the exit show through.
  if (const Ref<TypeControler> panel = TypeControler::Find()) panel->SetMaskColor(kClear);
  Speak(TypeControler::kCommanderLow, "GuideSpeak23");
  ShowTargetTip(false);
}

void NavalGuideControler::ChallengeGuide3() {
  const PlayerSaveData* save = Save();
  if (!save || (save->_guideChanlenge && NavalGuideChallengeStep != 2)) return;
  NavalGuideChallengeStep = 3;
  PlayCountdown();
}

void NavalGuideControler::EscapeGuidanceBegin() {
  Speak(TypeControler::kCommander, "GuideSpeak24");
  // While this is set in a battle, RunContinuation ties the next tap to the short flight that ends
  // in EscapeGuidanceEnd, and passes over the rows of the long briefing.
  EscapeGuidance = true;
}

void NavalGuideControler::EscapeGuidanceEnd() { PlayCountdown(); }

// Both briefings end here. The events of the clip then lead through GuideCountdown to
// Challege321Over.
void NavalGuideControler::PlayCountdown() {
  constexpr int kCountdownLayer = 1;
  if (countdown) countdown->Play("321", kCountdownLayer, 0.0f);
}

void NavalGuideControler::Challege321Over() {
  constexpr Color kMaskShade{0, 0, 0, 0.6f};
  if (const Ref<TypeControler> panel = TypeControler::Find()) {
    // ChallengeGuide2 made the mask clear, so its shade is put back for later lines before the
    // mask is switched off.
    panel->SetMaskColor(kMaskShade);
    if (panel->mask) panel->mask->SetActive(false);
  }
  ShowTargetTip(true);
}

// Boss, survival and single-role tips.

void NavalGuideControler::FirstClickBossPoint() {
  const PlayerSaveData* save = Save();
  if (!save || save->_firstClickBoss || ClickBoosStep != 0) return;
  SetFlag(&PlayerSaveData::_firstClickBoss, true);
  // Step 1 can be used up in two ways: in the menu RunContinuation closes the finished line and
  // moves on to 2 by itself, and FirClickBossSirSpeak moves on to 2 with a second line. Whichever
  // comes first shuts out the other.
  ClickBoosStep = 1;
  Speak(TypeControler::kCommander, "GuideSpeak33");
}

void NavalGuideControler::FirClickBossSirSpeak() {
  const PlayerSaveData* save = Save();
  if (!save || !save->_firstClickBoss || ClickBoosStep != 1) return;
  ClickBoosStep = 2;
  Speak(TypeControler::kCommander, "GuideSpeakAdd7");
}

void NavalGuideControler::FirstVectoryBossPoint() {
  const PlayerSaveData* save = Save();
  if (!save || save->_firstVectoryBoss) return;
  // The flag is saved in the delayed call and not here, so the tip is not spent before its line is
  // due.
  Invoke(&NavalGuideControler::VectoryBossInvok, kShortDelay);
}

void NavalGuideControler::VectoryBossInvok() {
  SetFlag(&PlayerSaveData::_firstVectoryBoss, true);
  // A signal for one use: RunContinuation clears it when the line is whole and makes the next tap
  // close the panel. ClickEndless works the same way.
  VectoryBoss = true;
  Speak(TypeControler::kCommander, "GuideSpeak34");
}

void NavalGuideControler::FirstClickEndless() {
  const PlayerSaveData* save = Save();
  if (!save || save->_firstClickEndless) return;
  SetFlag(&PlayerSaveData::_firstClickEndless, true);
  ClickEndless = true;
  Speak(TypeControler::kCommander, "GuideSpeak35");
}

void NavalGuideControler::HaveTwoRole() {
  const PlayerSaveData* save = Save();
  if (!save || save->_unlockOneRole) return;
  const Ref<MapControl> map = MapControl::Find();
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  // With two or more unlocked roles the tip is not needed: it is marked as done without a line,
  // and the first stage is set to unlocked.
  if (roles && roles->GetUnlockRole(0).size() > 1) {
    SetFlag(&PlayerSaveData::_unlockOneRole, true);
    if (map) map->MapPlaneClickControl(MapControl::kUnlocked, kFirstStage);
    return;
  }
  // The saved flag is left unset on this path, so with a single role the tip returns at each call.
  // RunContinuation clears UnlockTwoRole and has the tap lead back to the information tab, where
  // the first stage is unlocked again.
  UnlockTwoRole = true;
  Speak(TypeControler::kCommander, "GuideSpeakAdd8", true);
  if (map) map->MapPlaneClickControl(MapControl::kLocked, kFirstStage);
  // The tip can repeat, but its event is logged only the first time.
  if (!preferences::Has(kSingleRoleOnce)) {
    SdkFuc::LogEvent(SdkEventName::Guide_No_Corvane);
    preferences::SetInt(kSingleRoleOnce, 1);
  }
}

// The chapter list.

void NavalGuideControler::ChapterSpeakOne() {
  const PlayerSaveData* save = Save();
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  if (!save) return;
  // A player already beyond the first chapter needs no tip; the next line closes it for good.
  if (!chapters || chapters->GetLastPassChater() != kFirstChapter) {
    SetStep(&PlayerSaveData::_chapterGuide, kChapterTipSkipped);
    return;
  }
  // Only a state beyond the pointer stops the tip, so one that was broken off after its line or
  // its pointer starts over from the line.
  if (save->_chapterGuide > kChapterPointerShown) return;
  SetStep(&PlayerSaveData::_chapterGuide, kChapterLineGiven);
  Speak(TypeControler::kCommander, "ChapterGuideSpeak1");
}

void NavalGuideControler::ChaperPointGetRewardButton() {
  const PlayerSaveData* save = Save();
  if (!save || save->_chapterGuide != kChapterLineGiven) return;
  // ChaperGetRward answers only in this state, so taking the reward without having been pointed to
  // it does not advance the tip.
  SetStep(&PlayerSaveData::_chapterGuide, kChapterPointerShown);
  const Ref<ChapterControl> list = ChapterControl::Find();
  if (!list) return;
  list->Notouch(1, kFirstChapter);
  list->Notouch(2, kFirstChapter);
  if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find())
    if (const Ref<Object> reward = list->GetRewardButton(kFirstChapter))
      overlay->PointToPoint(reward, kHoleScale);
}

void NavalGuideControler::ChaperGetRward() {
  const PlayerSaveData* save = Save();
  if (!save || save->_chapterGuide != kChapterPointerShown) return;
  // The same state as for a tip that was never needed. It is set before the last line, so that
  // when this line is whole RunContinuation marks the tip closed and lets the tap open the menu's
  // buttons again.
  SetStep(&PlayerSaveData::_chapterGuide, kChapterTipSkipped);
  if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find()) overlay->CloseThisGuide();
  Speak(TypeControler::kCommander, "ChapterGuideSpeak2");
}

// The entry into stage 1002.

void NavalGuideControler::OnClickTwoStage() {
  const Ref<LayerControler> menu = LayerControler::Find();
  if (Passed(kSecondStage) || !menu || menu->lastButtonIndex != LayerControler::kMapTab) return;
  if (const Ref<MapItem> tile = TileOf(kSecondStage)) tile->Click();
}

void NavalGuideControler::BeginTwoStageOne() {
  const PlayerSaveData* save = Save();
  if (!save || save->_isClickTwoFight || !MapRedPointShown() || BeginTwoStageStep != 0) return;
  // A shovel tip that has begun goes first: at shovel step 1 or 2 with its flag unsaved nothing
  // starts, and a later call has to try again.
  if (GuideShovelStep != 0 && !save->_guideShovel) return;
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->SetDownFiveButton(false);
  Invoke(&NavalGuideControler::InvokeBeginTwoStageOne, kShortDelay);
}

void NavalGuideControler::InvokeBeginTwoStageOne() {
  // From here on BeginTwoStageOne refuses to start and BeginTwoStageTwo can run.
  BeginTwoStageStep = 1;
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->CloseAllButton(false);
  if (const Ref<MapControl> map = MapControl::Find()) {
    map->MapPlaneClickControl(MapControl::kLocked, kFirstStage);
    map->MapPlaneClickControl(MapControl::kOnlyOneStage, kSecondStage);
  }
  if (const Ref<MapItem> tile = TileOf(kSecondStage))
    if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find())
      overlay->PointToPointMap(Ref<Object>(tile->object()), kStageTwoHole);
}

void NavalGuideControler::BeginTwoStageTwo() {
  if (!MapRedPointShown() || BeginTwoStageStep != 1) return;
  // The second half moves the pointer from the stage's tile to the fight button. The step advances
  // first, so it is used up even if the map is not found.
  BeginTwoStageStep = 2;
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->SetDownFiveButton(false);
  const Ref<MapControl> map = MapControl::Find();
  if (!map) return;
  map->MapPlaneClickControl(MapControl::kLocked, kFirstStage);
  if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find())
    overlay->PointToPoint(map->FightButton(), kStageTwoHole);
}

void NavalGuideControler::ClickBeginTwoStageTwo() {
  const PlayerSaveData* save = Save();
  if (!save || save->_isClickTwoFight) return;
  // Of the entry's progress only this flag is saved to the profile; BeginTwoStageStep is kept in
  // the controller alone. Once it is set, BeginTwoStageOne does not start again.
  SetFlag(&PlayerSaveData::_isClickTwoFight, true);
}

// The squad window.

void NavalGuideControler::RoselectSpeak() {
  const PlayerSaveData* save = Save();
  if (!save || save->_roleSelectionGuide != 0 || RoleSelectStep != 0) return;
  // RunContinuation needs both values at 1 to close the tip with a tap, and then puts
  // RoleSelectStep back to 0. The saved 1 remains and keeps the line from being spoken again.
  SetStep(&PlayerSaveData::_roleSelectionGuide, 1);
  RoleSelectStep = 1;
  Speak(TypeControler::kCommander, "RoleSelectGuideSpeak2");
}

}  // namespace muster
