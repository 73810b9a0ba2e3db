#pragma once

#include <string>
#include <vector>

#include "core/windows/window_base.h"
#include "engine/data/resources.h"
#include "engine/time/routine.h"

namespace muster {

class Animator;
class Button;
class ChllengeChangeUnit;
class Image;
class Material;
class Sprite;
class Text;

/// The cavern's lobby in the menu, with its entry icon on the map tab: the difficulty (or the
/// endless sign), the plays left on the fight button and the time to the next, an ad for one
/// more play, the ranking, and the exchange shelf with the time to its next offers. It also opens
/// the cavern for the first time once enough stages are passed. All progress is the store's.
class ChallengeLayer : public Singleton<ChallengeLayer, UIBase> {
 public:
  /// Passed stages that open the cavern from the menu.
  static constexpr size_t kStagesToOpen = 20;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// "Fight [2/3]".
  static std::string FightLabel(std::string_view fight, int plays);
  /// The battle scene of an endless battle, from two draws: 1 to 3 and 1 to 4.
  static int EndlessScene(int place, int variant);
  /// Whether the first opening happens now.
  static bool OpensNow(size_t passedStages, bool alreadyOpen, bool offersShown, bool offersWaiting,
                       bool battleEntered);

  void OpenLayer() override;
  void CloseLayer() override;
  /// Shows the entry while the cavern is open and the map's buttons show.
  void MainLayerShow();
  /// Fills the lobby from the store; with `levelUp` the difficulty climbs to its new number.
  void SetData(bool Statistics, bool levelUp);
  void GetText();
  void TextFontSize();
  void OpenChllengePop();
  void InvokeClose();
  void CloseRankingButton();
  void LevelUpEvent();
  static std::string GetDifficultIconByDif(int difficulty);

  void OnchangeButton();
  void OnFightButton();
  void OnRankingButton();
  void ADShow();

  Ref<Object> mainSceneObj;
  Ref<Text> mainEpicText;
  Ref<Button> mainIconButton;
  Ref<Image> mainIcon;
  Ref<Object> thisLyaer;
  Ref<Text> epicText;
  Ref<Button> changeButton;
  Ref<Text> challengeLevel;
  Ref<Text> difficultText;
  Ref<Text> difficultTextAnim;
  Ref<Text> RefreshTime;
  Ref<Button> fightingButton;
  Ref<Button> ADButton;
  Ref<Object> freeObj;
  Ref<Image> fightIcon;
  Asset<Sprite> fightIconSpYes;
  Asset<Sprite> fightIconSpNo;
  Ref<Text> fightText;
  Ref<Object> dimonsObj;
  Ref<Button> rankingButton;
  Ref<Image> endlessImage;
  Ref<Text> NoDimonsText;
  Ref<Button> closeButton;
  Ref<Text> closeText;
  Asset<Sprite> FightButtonYesSp;
  Asset<Sprite> FightButtonNoSp;
  Ref<Animator> anim;
  Asset<Material> liuguangMaterial;
  Vec3 coseButtonOrigePos{0};
  Ref<Text> Exchangetitle;
  Ref<Text> ExchangechallengeGold;
  std::vector<Ref<ChllengeChangeUnit>> changeUnit;
  Ref<Text> ExchangerefreshTime;

 private:
  static constexpr float kSweepDelay = 0.5f;
  static int PlaysLeft();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InvokeOpen();
  void ShowCloseButton();
  void StartAllIe();
  void StartSweep();
  void StopAll();
  void ShowFightButton(int plays, bool withCountdown);
  void FillCells();
  void ShowOfferCountdown(double seconds);
  void UpLevel();
  void StartFight(int code);
  void AdWatched(int code);

  Routine RefreshTimeRefesh();
  Routine ExchangeRefreshTime();
  Routine StreamerAnimation();

  TaskHandle refreshTimeIE_;
  TaskHandle exchangeIE_;
  TaskHandle sweepIE_;
  bool fighting_ = false;
  /// Where the difficulty number and the incoming one rest, between climbs.
  Vec3 numberRest_{0};
  Vec3 incomingRest_{0};
  bool restsTaken_ = false;
};

}  // namespace muster
