#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Animator;

/// The novice guide: other screens ask it to run numbered steps, and it decides from the
/// player's guide progress whether a step applies, speaks through the speaker panel, points
/// through the overlay, and locks and unlocks the menu and the map. Each outcome is saved at
/// once. One controller lives for the whole run, in menus and battles alike.
class NavalGuideControler : public Singleton<NavalGuideControler> {
 public:
  // The main track's counter within one phase.
  static constexpr int kMoveHandShown = 12;
  static constexpr int kWavesStarted = 13;
  static constexpr int kFirstBattleWon = 14;
  static constexpr int kMenuLineShown = 15;
  static constexpr int kInformationEntered = 16;
  /// The profile's guide step once the whole track is done, and when the guide is switched off.
  static constexpr int kTrackDone = 4;
  static constexpr int kGuideOff = 100;
  /// The chapter tip's progress, as the profile keeps it.
  static constexpr int kChapterLineGiven = 1;
  static constexpr int kChapterPointerShown = 2;
  static constexpr int kChapterTipSkipped = 3;
  static constexpr int kChapterTipClosed = 4;

  void Fields(FieldList& field) override;
  /// The continuation operations, for the speaker panel and animation events.
  void Actions(ActionList& action) override;

  /// Runs guide step `Step` when it applies; an unknown step is ignored.
  void StartGuideStep(int Step);

  // These read the profile alone, except the third, and so answer without a controller.
  static bool IsNavalGuide();
  static bool IsLevelOneGuide();
  static bool IsLevelOneVectory();
  static bool IsNeedSatrtGame();

  // What the continuation table calls.
  void SpeakTwo();
  void SpeakThree();
  void OpenGuideTouch();
  void SpeakTwoStageTwo();
  void SpeakThreeStageTwo();
  void InMainSceneSpeakTwo();
  void InMainSceneSpeakThree();
  void FirClickBossSirSpeak();
  // The escape briefings: the first escape's, with a flight to the exit and a countdown, and the
  // short one of every later escape.
  void ChallengeGuide2();
  void ChallengeGuide3();
  void EscapeGuidanceBegin();
  void EscapeGuidanceEnd();
  /// The end of the countdown: the battle's input comes back.
  void Challege321Over();
  /// The waves of the battle that runs, once.
  void StartWaves();

  Ref<Animator> anim;
  Ref<Object> TouchMoveNode;
  /// The countdown before an escape run, on layer 1.
  Ref<Animator> countdown;
  int GuideStep = 0;
  int GuideShovelStep = 0;
  bool is_getshovel = false;
  int NavalGuideChallengeStep = -1;
  bool EscapeGuidance = false;
  int ClickBoosStep = 0;
  bool VectoryBoss = false;
  bool ClickEndless = false;
  bool UnlockTwoRole = false;
  int RoleSelectStep = 0;
  int BeginTwoStageStep = 0;
  bool _is_no_guide = false;

 private:
  void Awake() override;
  void Start() override;

  void StartSpeakOne();
  void StageOneStartGame();
  void InVictoryLayer();
  void InMainSceneSpeak();
  void InInformationLayer();
  void InformationInvoke();
  void StartSpeakTwoStage();
  void InMainSceneSatrtSpeakOne();
  void StartShovelGuideStep();
  Routine StartShovelGuide();
  void OnShovelButton();
  void FinishShovel();
  void StartChallengeGuide();
  void PlayCountdown();
  void ShowTargetTip(bool shown);
  void FirstClickBossPoint();
  void FirstVectoryBossPoint();
  void VectoryBossInvok();
  void FirstClickEndless();
  void HaveTwoRole();
  // The chapter list's tip: its button, its first reward, and the word after the reward.
  void ChapterSpeakOne();
  void ChaperPointGetRewardButton();
  void ChaperGetRward();
  void OnClickTwoStage();
  void RoselectSpeak();
  void BeginTwoStageOne();
  void InvokeBeginTwoStageOne();
  void BeginTwoStageTwo();
  void ClickBeginTwoStageTwo();
  void Speak(int speaker, std::string_view key, bool showButton = false);
  static void Label(std::string_view label);
};

}  // namespace muster
