/*
 * Drives the novice guide as a state machine on two counters: the saved `_guideStep`, which tells
 * the phase, and `GuideStep`, which orders the lines within it. Screens call StartGuideStep, which
 * runs a handler at once or after a short delay; the speaker panel and animation events continue a
 * dialogue through the named actions. A handler of the main track checks the counters, returns
 * quietly if its turn has not come, then advances them and speaks. The saved step runs from 0 in
 * the first battle through 1 and 2 in the menu and 3 in the second battle to 4 at the end.
 */
#include "menu/guide/naval_guide_controler.h"

#include <algorithm>
#include <array>

#include "battle/monsters/monster_manage.h"
#include "core/device/device_settings.h"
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
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/reward_popups.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(NavalGuideControler);

namespace {

using guide::kSecondStage;
using guide::kShortDelay;
using guide::Passed;
using guide::Profile;
using guide::Save;
using guide::SetFlag;
using guide::SetStep;

constexpr float kMenuDelay = 0.5f;
constexpr float kHandStartScale = 0.7f;
constexpr float kHandPopScale = 1.2f;
// Length of each half of the pop, growing and settling, so the whole pop takes 0.4 seconds.
constexpr float kHandPopSeconds = 0.2f;
constexpr float kHandShrinkScale = 0.5f;
constexpr float kHandShrinkSeconds = 0.3f;
constexpr float kHandFadeSeconds = 0.2f;
constexpr float kChapterPointerDelay = 0.3f;

// The steps that callers may ask for; any other number is ignored.
constexpr std::array kKnownSteps = {1,  2,  3,  4,  5,  6,  7,  10, 11, 12,  20,  30, 31,
                                    40, 50, 60, 61, 70, 80, 81, 82, 90, 100, 101, 102};

}  // namespace

void NavalGuideControler::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("anim", anim)("TouchMoveNode", TouchMoveNode)("_is_no_guide", _is_no_guide);
  field("countdown", countdown);
  field("GuideStep", GuideStep)("GuideShovelStep", GuideShovelStep)("is_getshovel", is_getshovel);
  field("ClickBoosStep", ClickBoosStep)("VectoryBoss", VectoryBoss)("ClickEndless", ClickEndless);
  field("UnlockTwoRole", UnlockTwoRole)("RoleSelectStep", RoleSelectStep);
  field("BeginTwoStageStep", BeginTwoStageStep);
}

// Each string is the key its method is bound under, so a method can be renamed freely as long as
// its string stays the same.
void NavalGuideControler::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("SpeakTwo", &NavalGuideControler::SpeakTwo)("SpeakThree",
                                                     &NavalGuideControler::SpeakThree);
  action("OpenGuideTouch", &NavalGuideControler::OpenGuideTouch);
  action("SpeakTwoStageTwo", &NavalGuideControler::SpeakTwoStageTwo);
  action("SpeakThreeStageTwo", &NavalGuideControler::SpeakThreeStageTwo);
  action("InMainSceneSpeakTwo", &NavalGuideControler::InMainSceneSpeakTwo);
  action("InMainSceneSpeakThree", &NavalGuideControler::InMainSceneSpeakThree);
  action("FirClickBossSirSpeak", &NavalGuideControler::FirClickBossSirSpeak);
  action("ChallengeGuide2", &NavalGuideControler::ChallengeGuide2);
  action("ChallengeGuide3", &NavalGuideControler::ChallengeGuide3);
  action("EscapeGuidanceEnd", &NavalGuideControler::EscapeGuidanceEnd);
  action("Challege321Over", &NavalGuideControler::Challege321Over);
}

void NavalGuideControler::Awake() {
  // The battles ask for their steps too, so the guide stays for the whole run.
  scenes::KeepAcrossScenes(*object().root());
}

void NavalGuideControler::Start() {
  // The saved step 100 fails the checks for steps 0 to 4 in the main track, and StartGuideStep
  // also turns away requests while this switch is on.
  if (_is_no_guide) {
    SetStep(&PlayerSaveData::_guideStep, kGuideOff);
    SetFlag(&PlayerSaveData::_guideShovel, true);
    SetFlag(&PlayerSaveData::_guideChanlenge, true);
  }
  // From here on the work is done at each start, with the guide on or off.
  SetFlag(&PlayerSaveData::_buyFreeGetLevelReward, true);
  SetFlag(&PlayerSaveData::_freeGetLevelReward, true);
  if (PlayerDataManage* profile = Profile()) profile->UpUnlockLevelAll();
}

bool NavalGuideControler::IsNavalGuide() {
  const PlayerSaveData* save = Save();
  // The bound is 5, so saved steps 0 to 4 answer true and kGuideOff, 100, answers false. Without a
  // save the answer is false too.
  return save && save->_guideStep < kTrackDone + 1;
}

bool NavalGuideControler::IsLevelOneGuide() {
  const PlayerSaveData* save = Save();
  return save && save->_guideStep == 0;
}

bool NavalGuideControler::IsLevelOneVectory() {
  const PlayerSaveData* save = Save();
  const Ref<NavalGuideControler> guide = Find();
  // True only between InVictoryLayer, which sets 1 and 14, and InMainSceneSpeak, which moves the
  // counter on to 15 while the saved step stays 1.
  return save && guide && save->_guideStep == 1 && guide->GuideStep == kFirstBattleWon;
}

bool NavalGuideControler::IsNeedSatrtGame() {
  const PlayerSaveData* save = Save();
  // Saved steps 0, 1 and 2 answer false, 3 and above true. A missing save answers true, unlike in
  // the three queries above.
  return !save || save->_guideStep > 2;
}

void NavalGuideControler::Label(std::string_view label) {
  // All labels go out under one event name, so the text alone tells the stages apart; changing it
  // splits the figures.
  SdkFuc::LogEvent(SdkEventName::NavalGuideSetp, {{"NavalGuideSetp", std::string(label)}});
}

void NavalGuideControler::Speak(int speaker, std::string_view key, bool showButton) {
  // Without a panel the line is dropped, but callers still advance their counters.
  if (const Ref<TypeControler> panel = TypeControler::Find())
    panel->ShowSpeak(speaker, UiText(key), showButton);
}

void NavalGuideControler::StartWaves() {
  if (const Ref<MonsterManage> spawner = MonsterManage::Find()) spawner->StarGame();
}

void NavalGuideControler::StartGuideStep(int Step) {
  // A new step needs both an entry in the table and a case below; with the case alone it is turned
  // away here. The search is linear, so the table need not be sorted.
  if (_is_no_guide || std::ranges::find(kKnownSteps, Step) == kKnownSteps.end()) return;
  using G = NavalGuideControler;
  switch (Step) {
    case 1:
      // Delayed handlers check the counters when they run, not when they are asked for. If step 1
      // is requested twice within the delay, the second run finds GuideStep at 1 and returns.
      Invoke(&G::StartSpeakOne, kShortDelay);
      break;
    case 2:
      StageOneStartGame();
      break;
    case 3:
      InVictoryLayer();
      break;
    case 4:
      Invoke(&G::InMainSceneSpeak, kMenuDelay);
      break;
    case 5:
      InInformationLayer();
      break;
    case 6:
      Invoke(&G::StartSpeakTwoStage, kShortDelay);
      break;
    case 7:
      Invoke(&G::InMainSceneSatrtSpeakOne, kMenuDelay);
      break;
    case 10:
      StartShovelGuideStep();
      break;
    case 11:
      OnShovelButton();
      break;
    case 12:
      FinishShovel();
      break;
    case 20:
      Invoke(&G::StartChallengeGuide, kShortDelay);
      break;
    case 30:
      FirstClickBossPoint();
      break;
    case 31:
      FirstVectoryBossPoint();
      break;
    case 40:
      FirstClickEndless();
      break;
    case 50:
      HaveTwoRole();
      break;
    case 70:
      OnClickTwoStage();
      break;
    case 90:
      RoselectSpeak();
      break;
    case 100:
      BeginTwoStageOne();
      break;
    case 101:
      BeginTwoStageTwo();
      break;
    case 102:
      ClickBeginTwoStageTwo();
      break;
    case 80:
      ChapterSpeakOne();
      break;
    case 81:
      Invoke(&G::ChaperPointGetRewardButton, kChapterPointerDelay);
      break;
    case 82:
      ChaperGetRward();
      break;
    // 60 and 61 do nothing.
    default:
      break;
  }
}

// The first battle.

void NavalGuideControler::StartSpeakOne() {
  const PlayerSaveData* save = Save();
  // Both counters must be 0, so the opening line is for a player who has not won the first battle
  // and has not heard it in this run.
  if (!save || save->_guideStep != 0 || GuideStep != 0) return;
  // A weak device loses the high effects here, once per installation.
  if (const Ref<GlobalConfig> config = GlobalConfig::Find()) config->DeviceCheck();
  GuideStep = 1;
  Label("开始第一关第一句话");
  Speak(TypeControler::kCommander, "GuideSpeakAddMain1");
}

void NavalGuideControler::SpeakTwo() {
  const PlayerSaveData* save = Save();
  // The dialogue goes 1, 2, 3 through SpeakTwo and SpeakThree up to OpenGuideTouch. Each accepts
  // just the value its forerunner left, so a repeated or early continuation changes nothing.
  if (!save || save->_guideStep != 0 || GuideStep != 1) return;
  GuideStep = 2;
  Speak(TypeControler::kPlayerTwo, "GuideSpeakAddMain2");
}

void NavalGuideControler::SpeakThree() {
  const PlayerSaveData* save = Save();
  if (!save || save->_guideStep != 0 || GuideStep != 2) return;
  GuideStep = 3;
  Speak(TypeControler::kCommander, "GuideSpeakAddMain3");
}

void NavalGuideControler::OpenGuideTouch() {
  const PlayerSaveData* save = Save();
  if (!save || save->_guideStep != 0 || GuideStep != 3) return;
  if (const Ref<TypeControler> panel = TypeControler::Find()) panel->HideAllSpeak(false);
  if (TouchMoveNode) {
    TouchMoveNode->SetActive(true);
    // Scale and alpha are reset because StageOneStartGame leaves the hand at half size and
    // transparent.
    TouchMoveNode->SetLocalScale(kHandStartScale);
    if (const Ref<CanvasGroup> group = TouchMoveNode->GetComponent<CanvasGroup>())
      group->SetAlpha(1);
    if (TouchMoveNode->child_count() > 0)
      if (const Ref<Text> hint = TouchMoveNode->child(0)->GetComponent<Text>())
        hint->SetText(UiText("GuideMoveHand"));
    // The hand grows from 0.7 to 1.2, settles at 1, and only then starts its looping gesture, so
    // the clip does not run during the pop.
    Sequence(this)
        .Append(TweenScale(TouchMoveNode, kHandPopScale, kHandPopSeconds))
        .Append(TweenScale(TouchMoveNode, 1.0f, kHandPopSeconds))
        .AppendCallback([this] {
          if (!anim) return;
          anim->SetEnabled(true);
          anim->Play("GuideTouchMove", 0, 0.0f);
        });
  }
  // Set even when there is no hand to show, because StageOneStartGame waits for this value before
  // it starts the waves.
  GuideStep = kMoveHandShown;
  Label("开始引导移动手指");
}

void NavalGuideControler::StageOneStartGame() {
  const PlayerSaveData* save = Save();
  if (save && save->_guideStep == 0 && GuideStep == kMoveHandShown) {
    // Moving on to 13 stops a second touch from taking this branch again, and it is the value
    // InVictoryLayer asks for.
    GuideStep = kWavesStarted;
    if (TouchMoveNode) {
      // Shrinking takes 0.3 seconds and fading 0.2, so the hand is already invisible when it is
      // switched off. The callback keeps its own reference to the node.
      TweenScale(TouchMoveNode, kHandShrinkScale, kHandShrinkSeconds)
          .OnComplete(TouchMoveNode, [hand = TouchMoveNode] { hand->SetActive(false); });
      if (TouchMoveNode->GetComponent<CanvasGroup>())
        TweenAlpha(TouchMoveNode, 0, kHandFadeSeconds);
    }
    if (anim) anim->SetEnabled(false);
    StartWaves();
    return;
  }
  // A battle restarted from the result screen has no line to wait for.
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  // Reached when the guided start does not apply; unless the battle is a restart, nothing is
  // started here.
  if (ui && ui->is_restart) StartWaves();
}

void NavalGuideControler::InVictoryLayer() {
  const PlayerSaveData* save = Save();
  // A victory counts for the guide only if the waves were started by the guided branch of
  // StageOneStartGame.
  if (!save || save->_guideStep != 0 || GuideStep != kWavesStarted) return;
  SetStep(&PlayerSaveData::_guideStep, 1);
  GuideStep = kFirstBattleWon;
}

// The first visit of the menu.

void NavalGuideControler::InMainSceneSpeak() {
  const PlayerSaveData* save = Save();
  // GuideStep is not checked, so a player who quit after the first victory still gets this line on
  // the next launch, when the counter is back at its default.
  if (!save || save->_guideStep != 1) return;
  GuideStep = kMenuLineShown;
  Speak(TypeControler::kNarrator, "GuideSpeak10");
}

void NavalGuideControler::InInformationLayer() {
  const PlayerSaveData* save = Save();
  if (!save || save->_guideStep != 1 || GuideStep != kMenuLineShown) return;
  GuideStep = kInformationEntered;
  // The pointer has done its work once the tab is open; closing it also unlocks the menu.
  if (const Ref<MainSceneGuide> overlay = MainSceneGuide::Find()) overlay->CloseThisGuide();
  // With 2 saved, a second entry fails the guard above, so the line is scheduled once.
  // IsNeedSatrtGame still answers false until the second battle makes it 3.
  SetStep(&PlayerSaveData::_guideStep, 2);
  Invoke(&NavalGuideControler::InformationInvoke, kShortDelay);
}

void NavalGuideControler::InformationInvoke() {
  Speak(TypeControler::kCommander, "GuideSpeak32");
  Label("进入信息界面长官开始说话");
}

// The second battle and the menu after it.

void NavalGuideControler::StartSpeakTwoStage() {
  const PlayerSaveData* save = Save();
  if (!save) return;
  if (save->_guideStep == 2) {
    SetStep(&PlayerSaveData::_guideStep, 3);
    // The counter still holds a value from the menu, such as 16, and SpeakTwoStageTwo expects 0.
    GuideStep = 0;
    Speak(TypeControler::kCommander, "GuideSpeakAddMain4");
    Label("第二关开始第一句话");
  }
  // The save is read again, so a step that has just gone from 2 to 3 counts here as well. Waves
  // start at once only if the second stage was passed before; otherwise the dialogue goes first.
  if (Save()->_guideStep == 3 && Passed(kSecondStage)) StartWaves();
}

void NavalGuideControler::SpeakTwoStageTwo() {
  const PlayerSaveData* save = Save();
  // GuideStep repeats 0, 1 and 2 in this battle and again in the menu after it. The saved step, 3
  // here and 4 there, keeps the two dialogues apart.
  if (!save || save->_guideStep != 3 || GuideStep != 0) return;
  GuideStep = 1;
  Speak(TypeControler::kCommander, "GuideSpeakAddMain5");
}

void NavalGuideControler::SpeakThreeStageTwo() {
  const PlayerSaveData* save = Save();
  if (!save || save->_guideStep != 3 || GuideStep != 1) return;
  GuideStep = 2;
  Speak(TypeControler::kPlayerOne, "GuideSpeakAddMain6");
}

void NavalGuideControler::InMainSceneSatrtSpeakOne() {
  const PlayerSaveData* save = Save();
  // Returning to the menu without having passed the second stage leaves the step at 3, so this
  // closing dialogue waits for a later visit.
  if (!save || save->_guideStep != 3 || !Passed(kSecondStage)) return;
  GuideStep = 0;
  // Saved before the last two lines are spoken, so quitting between them does not bring the first
  // one back.
  SetStep(&PlayerSaveData::_guideStep, kTrackDone);
  Speak(TypeControler::kCommander, "GuideSpeakAddMain7");
  Label("第二关结束进入主界面开始第一句话");
}

void NavalGuideControler::InMainSceneSpeakTwo() {
  const PlayerSaveData* save = Save();
  // Needs the saved step that InMainSceneSatrtSpeakOne has just written, as well as its counter of
  // 0.
  if (!save || save->_guideStep != kTrackDone || GuideStep != 0) return;
  GuideStep = 1;
  Speak(TypeControler::kCommander, "GuideSpeakAddMain8");
}

void NavalGuideControler::InMainSceneSpeakThree() {
  const PlayerSaveData* save = Save();
  if (!save || save->_guideStep != kTrackDone || GuideStep != 1) return;
  // The counter rests at 2 after this line, so neither of the two continuations answers again.
  GuideStep = 2;
  Speak(TypeControler::kPlayerOne, "GuideSpeakAddMain9");
}

}  // namespace muster
