/*
 * Steps the engine by hand and reads the battle HUD back from its scene objects, mostly by child
 * path. Building a stage brings the HUD; a test then sets the play type if it needs one, calls
 * InitGameUI to prepare the HUD for that battle, and feeds it the events of a fight. The stage's
 * flags, the settlement's gameState and the global time scale are shared with the HUD and decide
 * many outcomes. Stepping still moves real time while the time scale is zero, which is how the
 * paused HUD can be watched.
 */
#include "battle/flow/hud/gaming_ui.h"

#include <algorithm>

#include "battle/flow/hud/game_progress.h"
#include "battle/flow/hud/revive_ui.h"
#include "battle/flow/result/public_settlement.h"
#include "battle/flow/stage_data_manage.h"
#include "core/device/device_settings.h"
#include "core/sound/sound_manager.h"
#include "core/ui/press_feedback.h"
#include "engine/audio/audio_source.h"
#include "engine/data/files.h"
#include "engine/data/storage.h"
#include "engine/platform/host.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Holds a stage and the HUD that came with it. The constructor stops short of InitGameUI, so that
// a test can choose the play type first.
class GamingUITest : public EngineTest {
 protected:
  GamingUITest() {
    stage_ = Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
    // The battle controller brings the HUD.
    hud_ = GamingUI::Find();
    StepFrames();
  }

  // Passing true also finds a text on an inactive object, so a matching string does not prove that
  // the player sees it; Shown answers that.
  std::string TextOf(std::string_view path) const {
    return hud_->object().Child(path).GetComponentInChildren<Text>(true)->text();
  }
  // Asks for the whole chain of parents, not just the object. A child of the closed StopPlane
  // counts as hidden whatever its own state, so the checks on the pause buttons mean something
  // only after OpenStopPlane.
  bool Shown(std::string_view path) const {
    return hud_->object().Child(path).active_in_hierarchy();
  }

  Ref<StageDataManage> stage_;
  Ref<GamingUI> hud_;
};

TEST_F(GamingUITest, AChapterStageCountsZombiesAndLeavesByTheMainMenu) {
  hud_->InitGameUI();
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Label"), "Zombies left");
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Number"), "0");
  hud_->UpdataKillText(37, false);
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Number"), "37");
  // Large counts are shortened to thousands: 1500 reads 1.5K, while 37 above is written out in
  // full.
  hud_->UpdataKillText(1500, false);
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Number"), "1.5K");

  hud_->OpenStopPlane();
  StepFrames();
  EXPECT_TRUE(hud_->paused());
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_EQ(TextOf("StopPlane/Window/Ribbon/Title"), "PAUSED");
  EXPECT_TRUE(Shown("StopPlane/Window/MainMenu"));
  // MainMenu and GiveUp are alternatives: a chapter stage offers the first, a survival run the
  // second.
  EXPECT_FALSE(Shown("StopPlane/Window/GiveUp"));
  hud_->ContinueGame();
  EXPECT_FALSE(Shown("StopPlane"));
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GamingUITest, ThePausePanelSpringsOpenWhileTheBattleStands) {
  hud_->InitGameUI();
  hud_->OpenStopPlane();
  StepFrames();
  const Object& window = hud_->object().Child("StopPlane/Window");
  // A few frames in, the window must still be clearly smaller than its full size; otherwise the
  // opening would have no animation to see.
  EXPECT_LT(window.local_scale().x, 0.9f);
  // The time scale is zero here, so the spring can finish only if it runs on unscaled time. An
  // animation tied to game time would leave the window small for as long as the pause lasts.
  StepSeconds(0.4f);
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_NEAR(window.local_scale().x, 1, 1e-3f);
  EXPECT_NEAR(window.Require<CanvasGroup>().alpha(), 1, 1e-3f);
}

TEST_F(GamingUITest, ItsButtonsSwellUnderTheFingerEvenWhileTheGameStands) {
  hud_->InitGameUI();
  hud_->OpenStopPlane();
  StepFrames();
  ASSERT_EQ(Time::scale(), 0);
  // All four buttons are tried under the same pause, and the trace names the one that fails.
  for (const Ref<Object>& button : {hud_->stop_button, hud_->continuegame_button,
                                    hud_->backhome_button, hud_->switchRole_button}) {
    ASSERT_TRUE(button);
    SCOPED_TRACE(button->name());
    ButtonLight& press = button->Require<ButtonLight>();
    press.OnPointerDown({});
    // A fifth of a second of real time has to be enough for the swelling, and again for the way
    // back, within a thousandth of the target scale.
    StepSeconds(0.2f);
    EXPECT_NEAR(button->local_scale().x, ButtonLight::kPressedScale, 1e-3f);
    press.OnPointerUp({});
    StepSeconds(0.2f);
    EXPECT_NEAR(button->local_scale().x, 1, 1e-3f);
  }
  // The captain's face is not lit up, only swollen.
  EXPECT_EQ(hud_->switchRole_button->Require<ButtonLight>().buttonDown, ButtonDown::Scale);
}

TEST_F(GamingUITest, AnEscapeCountsTheDistance) {
  // InitGameUI picks the counter's label by the play type, so the type has to be in place before
  // the call.
  stage_->_now_play_type = PlayType::ESCAPE;
  hud_->InitGameUI();
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Label"), "Distance left");
  // The distance comes in through the same call as the zombie count and goes to the same number
  // field; only the label tells them apart.
  hud_->UpdataKillText(120, false);
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Number"), "120");
}

TEST_F(GamingUITest, ASurvivalRunShowsItsModeAndCanOnlyBeGivenUp) {
  stage_->_now_play_type = PlayType::SURVIVE_3;
  hud_->InitGameUI();
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Label"), "SURVIVAL");
  // A survival run does not show this count: 55 is passed in and the number stays at 0.
  hud_->UpdataKillText(55, false);
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Number"), "0");
  hud_->OpenStopPlane();
  EXPECT_FALSE(Shown("StopPlane/Window/MainMenu"));
  EXPECT_TRUE(Shown("StopPlane/Window/GiveUp"));
  // Giving up ends the run at once, and a survival run always counts as won.
  hud_->FastSettlement();
  // FastSettlement also has to lift the pause, or the time scale would stay at zero after the run
  // has ended.
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_TRUE(stage_->_is_game_over);
  EXPECT_EQ(PublicSettlement::Instance().gameState, GameSettlementState::Victory);
}

TEST_F(GamingUITest, TheEpicCounterWaitsForItsSkullAndThenCountsFiveLevels) {
  stage_->_now_play_type = PlayType::CAVERN;
  hud_->InitGameUI();
  EXPECT_FALSE(Shown("Gaming_Plane/Counter/骷髅图"));
  // Before InitChallengeModelLevel has put the skull up, a difficulty update leaves the number
  // untouched.
  hud_->UpdataStageDifficulty(3, 15, false);
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Number"), "0") << "nothing before the skull is up";
  hud_->InitChallengeModelLevel(7);
  EXPECT_TRUE(Shown("Gaming_Plane/Counter/骷髅图"));
  // The same update now gets through. The 15 does not reach the counter: level 3 of 15 reads 3/5,
  // because the counter runs in fives.
  hud_->UpdataStageDifficulty(3, 15, false);
  EXPECT_EQ(TextOf("Gaming_Plane/Counter/Number"), "3/5");
}

// Each cavern level is named by a banner for three seconds; a level with a boss frames it in red
// with the boss's skull beside it.
TEST_F(GamingUITest, ACavernLevelIsAnnouncedByItsBannerForThreeSeconds) {
  constexpr std::string_view kBanner = "Gaming_Plane/Challenge/Banner";
  const std::string kBossFrame = std::string(kBanner) + "/Boss警示/Boss警示框";
  stage_->_now_play_type = PlayType::CAVERN;
  hud_->InitGameUI();
  hud_->InitChallengeModelLevel(1);
  // Setting the level up shows no banner by itself; the difficulty update that follows brings it.
  EXPECT_FALSE(Shown(kBanner));
  hud_->UpdataStageDifficulty(2, 5, false);
  // Half a second leaves the banner time to come in. The three seconds stepped later make 3.5 in
  // all, past its whole showing.
  StepSeconds(0.5f);
  EXPECT_TRUE(Shown(kBanner));
  EXPECT_EQ(TextOf(std::string(kBanner) + "/关卡进度提示"), "Level  2/5");
  EXPECT_FALSE(Shown(kBossFrame));
  StepSeconds(3);
  EXPECT_FALSE(Shown(kBanner));
  // The last argument marks a boss level. It adds the red frame and the skull to the banner, both
  // of which the ordinary level 2 went without.
  hud_->UpdataStageDifficulty(5, 5, true);
  StepSeconds(0.5f);
  EXPECT_TRUE(Shown(kBanner));
  EXPECT_TRUE(Shown(kBossFrame));
  EXPECT_TRUE(Shown(std::string(kBanner) + "/Boss警示/Boss图标"));
  // The battle ends under the banner: the next one opens without it.
  hud_->HideGamePlane();
  hud_->InitGameUI();
  StepFrames();
  EXPECT_FALSE(Shown(kBanner));
}

TEST_F(GamingUITest, GivingUpAChapterStageOnlyResumesIt) {
  hud_->InitGameUI();
  hud_->OpenStopPlane();
  // In a chapter stage this call does no more than close the pause: the battle goes on, with no
  // result set.
  hud_->FastSettlement();
  EXPECT_FALSE(hud_->paused());
  EXPECT_FALSE(stage_->_is_game_over);
}

TEST_F(GamingUITest, GivingUpACavernRunIsAVictoryOnlyAfterALevelWasPassed) {
  // The cavern's data manager sits beside the save store on one object, and a frame step lets both
  // start before the HUD asks for them.
  const Ref<Object> holder = Object::Create("LoadJsonData");
  holder->AddComponent<WriteReadDJsonData>();
  CavernStageDataManage& cavern = *holder->AddComponent<CavernStageDataManage>();
  StepFrames();
  stage_->_now_play_type = PlayType::CAVERN;
  for (const bool passed : {false, true}) {
    SCOPED_TRACE(passed ? "a level passed" : "no level passed");
    // The settlement and the stage outlive a round of this loop. The first round leaves a result
    // and an ended battle, and an ended battle takes no pause, so both are reset before the
    // second.
    PublicSettlement::Instance().gameState = GameSettlementState::None;
    stage_->_is_game_over = false;
    hud_->InitGameUI();
    // This flag alone decides the result of giving up: false gives Defeated, true gives Victory.
    // Everything else is the same in both rounds.
    cavern._is_up_level = passed;
    hud_->OpenStopPlane();
    hud_->FastSettlement();
    EXPECT_EQ(PublicSettlement::Instance().gameState,
              passed ? GameSettlementState::Victory : GameSettlementState::Defeated);
  }
}

TEST_F(GamingUITest, NoPauseOnceTheBattleHasEnded) {
  hud_->InitGameUI();
  // Ending the battle first makes the pause request come too late: the panel stays shut and time
  // keeps its normal scale.
  stage_->GameOver(true);
  hud_->OpenStopPlane();
  EXPECT_FALSE(hud_->paused());
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GamingUITest, NoPauseWhileTheEndingShotPlays) {
  hud_->InitGameUI();
  // The last zombie fell: the result is decided and the camera's slow shot begins.
  PublicSettlement::Instance().SetData(GameSettlementState::Victory, 0);
  // The ended flag is still false at this point, so the refusal below has to come from the decided
  // result. Checking only the flag would let a pause cut into the ending shot.
  ASSERT_FALSE(stage_->_is_game_over);
  // The scale is remembered rather than written as a number, so the test holds for whatever speed
  // the shot uses. A pause would have set it to zero.
  const float slow = Time::scale();
  hud_->OpenStopPlane();
  EXPECT_FALSE(hud_->paused());
  EXPECT_FALSE(Shown("StopPlane"));
  EXPECT_FLOAT_EQ(Time::scale(), slow);
}

TEST_F(GamingUITest, TheMainMenuButtonReportsTheExitAndOpensNoResult) {
  const std::string log = storage::FileOf("analytics.log").string();
  // The host is replaced by one that writes its analytics to a file the test can read. It has to
  // be installed before BackHome sends the event.
  Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{
      .packageId = "com.zeva.brimfallowtide", .channel = "wembo", .analyticsLog = log}));
  stage_->_stage_id = 1003;
  hud_->InitGameUI();
  hud_->OpenStopPlane();
  hud_->BackHome();
  // A log that was never written reads as an empty string, so the search finds nothing and the
  // check fails instead of crashing. The stage id is expected as text, in quotes.
  EXPECT_NE(ReadFile(log).value_or("").find(R"("event":"ExitLevel","labels":{"stage_id":"1003"})"),
            std::string::npos);
  EXPECT_EQ(PublicSettlement::Instance().gameState, GameSettlementState::None);
  EXPECT_FALSE(stage_->_is_game_over) << "nothing of the battle is paid";
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GamingUITest, TheSpeedButtonStepsThroughTheSpeedsAndTheyLast) {
  const Ref<Object> holder = Object::Create("LoadJsonData");
  holder->AddComponent<WriteReadDJsonData>();
  holder->AddComponent<PlayerConfig>();
  holder->AddComponent<PlayerDataManage>();
  StepFrames();
  const Ref<GamingUI> hud = hud_;
  hud->InitGameUI();
  // A reference to the label itself, so each read after a press gives the current text.
  const Text& label = hud->AddSpeedText.operator*();
  EXPECT_EQ(label.text(), "x1");
  std::vector<std::string> labels;
  for (int press = 0; press < 3; ++press) {
    hud->AddGameSpeed();
    labels.push_back(label.text());
  }
  // Two speeds take turns here. From x1 three presses give x1.5, x1 and x1.5, which leaves the
  // game at 1.5 for the checks below.
  EXPECT_EQ(labels, (std::vector<std::string>{"x1.5", "x1", "x1.5"}));
  EXPECT_FLOAT_EQ(Time::scale(), 1.5f);
  // The pause stops time whatever the speed; continuing brings the chosen speed back.
  hud->OpenStopPlane();
  // A press during the pause changes nothing. If it counted, the speed would step from 1.5 back to
  // 1, and ContinueGame would then restore 1 instead of 1.5.
  hud->AddGameSpeed();
  EXPECT_FLOAT_EQ(Time::scale(), 0);
  hud->ContinueGame();
  EXPECT_FLOAT_EQ(Time::scale(), 1.5f);
  // Speeds outside the cycle above are labelled too; a whole number is written without a decimal
  // part.
  EXPECT_EQ(GamingUI::SpeedLabel(2), "x2");
  EXPECT_EQ(GamingUI::SpeedLabel(2.5f), "x2.5");
}

TEST_F(GamingUITest, TheProgressBarFillsWaveByWaveAndNeverBack) {
  GameProgress& bar = hud_->object().Require<GameProgress>("Gaming_Plane/游戏中进度条");
  // The two proportions add up to one, so the first wave takes three quarters of the bar and the
  // second the last quarter.
  bar.SetData({{.proportion = 0.75f}, {.proportion = 0.25f}});
  ASSERT_EQ(bar.segments().size(), 2u);
  const auto fill = [&](size_t i) {
    return bar.segments()[i].obj->Require<RectTransform>("填充图遮罩/填充图").width();
  };
  // A wave counts as lit when its monster icon carries the bar's public_Icon sprite. The first is
  // lit from the start, the second once the first wave is complete.
  const auto lit = [&](size_t i) {
    return bar.segments()[i].obj->Require<Image>("小怪图标").sprite() == bar.public_Icon;
  };
  const float first = bar.segments()[0].length;
  EXPECT_NEAR(first / bar.segments()[1].length, 3, 0.001f);
  EXPECT_TRUE(lit(0));
  EXPECT_FALSE(lit(1));
  // Progress is a share of the whole bar, not of a segment: 15/40 is 0.375, half of the first
  // segment's 0.75.
  bar.UpdataPublicProgress(15.0f / 40);
  EXPECT_NEAR(fill(0), first / 2, 0.01f);
  bar.UpdataPublicProgress(10.0f / 40);
  EXPECT_NEAR(fill(0), first / 2, 0.01f) << "the bar never moves back";
  // 30/40 is exactly 0.75, the border between the segments, and must already complete the first
  // and light the second.
  bar.UpdataPublicProgress(30.0f / 40);
  EXPECT_NEAR(fill(0), first, 0.01f);
  EXPECT_TRUE(bar.segments()[0].is_complete);
  EXPECT_TRUE(lit(1));
  bar.UpdataPublicProgress(1);
  EXPECT_NEAR(fill(1), bar.segments()[1].length, 0.01f);
  // Hiding the HUD for the result screen removes every segment.
  hud_->HideGamePlane();
  StepFrames();
  EXPECT_TRUE(bar.segments().empty());
}

TEST_F(GamingUITest, EvenABossStageOfSevenWavesShowsSomeOfEachSegment) {
  GameProgress& bar = hud_->object().Require<GameProgress>("Gaming_Plane/游戏中进度条");
  // Seven equal waves make short segments, and the boss on the last one brings its own icon into
  // the row.
  std::vector<GameProgressStruct> waves(7, {.proportion = 1.0f / 7});
  waves.back().boss_id = 1;
  bar.SetData(waves);
  std::vector<Rect> icons;
  // The icons of all segments are gathered before anything is measured, because an icon may reach
  // over a neighbour's trough. Inactive ones cover nothing and are left out.
  for (const GameProgressStruct& segment : bar.segments()) {
    for (const std::string_view icon : {"小怪图标", "Boss图标"}) {
      if (const Object& part = segment.obj->Child(icon); part.active_self())
        icons.push_back(part.Require<RectTransform>().screen_rect());
    }
  }
  for (const GameProgressStruct& segment : bar.segments()) {
    const Rect trough = segment.obj->Require<RectTransform>("底图").screen_rect();
    // What of the trough no icon covers, step by step along it.
    float seen = 0;
    // Samples the middle line of the trough one unit apart, starting half a unit in, so the count
    // of uncovered points is close to the visible width.
    for (float x = trough.min.x + 0.5f; x < trough.max.x; x += 1) {
      const Vec2 point{x, trough.center().y};
      if (std::ranges::none_of(icons, [&](const Rect& icon) { return icon.Contains(point); }))
        seen += 1;
    }
    EXPECT_GE(seen, 16) << "a segment of " << trough.width() << " shows " << seen;
  }
}

TEST_F(GamingUITest, ABossCautionHoldsThreeSecondsAndEndsWithTheBattle) {
  constexpr std::string_view kCaution = "Gaming_Plane/游戏中进度条/BossCaution";
  hud_->InitGameUI();
  GameProgress& bar = hud_->object().Require<GameProgress>("Gaming_Plane/游戏中进度条");
  EXPECT_FALSE(Shown(kCaution));
  bar.InitChallengeModelBossCaution();
  StepSeconds(0.5f);
  EXPECT_TRUE(Shown(kCaution));
  EXPECT_EQ(TextOf(std::string(kCaution) + "/Label"), "Boss incoming!");
  // This makes 2.8 seconds since the call, just inside the three. The next step brings it to 3.5,
  // when the caution must be gone.
  StepSeconds(2.3f);
  EXPECT_TRUE(Shown(kCaution));
  StepSeconds(0.7f);
  EXPECT_FALSE(Shown(kCaution));
  // A battle that ends under the caution does not hand it to the next.
  bar.InitChallengeModelBossCaution();
  StepSeconds(0.5f);
  hud_->HideGamePlane();
  StepFrames();
  hud_->InitGameUI();
  bool shown = false;
  // Looks every tenth of a second for three seconds. A single look at the end could miss a
  // leftover caution that came up and went down in between.
  for (int step = 0; step < 30; ++step) {
    StepSeconds(0.1f);
    shown = shown || Shown(kCaution);
  }
  EXPECT_FALSE(shown);
}

TEST_F(GamingUITest, TheKillRankKeepsTheSquadsKillsMostFirstWhileItIsSwitchedOn) {
  GlobalConfig& config = *Object::Create("Config")->AddComponent<GlobalConfig>();
  hud_->InitGameUI();
  // The medic scores first but only once, so the expected order can come only from the number of
  // kills. The kill by No_Role must not enter the list.
  stage_->Kill_NORMAL(RoleType::Role_Medic);
  stage_->Kill_NORMAL(RoleType::Role_MachineGun);
  stage_->Kill_NORMAL(RoleType::Role_MachineGun);
  stage_->Kill_NORMAL(RoleType::No_Role);
  const auto ranks = [&] {
    std::vector<std::pair<RoleType, int>> shown;
    for (const KillRankStruct& rank : hud_->killRank_list)
      shown.emplace_back(rank.role_type, rank.kill_number);
    return shown;
  };
  const std::vector<std::pair<RoleType, int>> expected = {{RoleType::Role_MachineGun, 2},
                                                          {RoleType::Role_Medic, 1}};
  EXPECT_EQ(ranks(), expected);
  // Each call flips the switch, which starts switched on. The two medic kills that follow would
  // put the medic first with three if they were counted.
  config.BT_bShowKiller();
  stage_->Kill_NORMAL(RoleType::Role_Medic);
  stage_->Kill_NORMAL(RoleType::Role_Medic);
  EXPECT_EQ(ranks(), expected) << "switched off, the rank keeps its last value";
  config.BT_bShowKiller();
  hud_->InitGameUI();
  EXPECT_TRUE(hud_->killRank_list.empty()) << "each battle starts its own";
}

TEST_F(GamingUITest, TheTowerBarFloatsItsChangesShortenedGreenUpAndRedDown) {
  // Collects only the texts on active objects, so anything kept inactive in the plane is not taken
  // for a floating number.
  const auto floating = [&] {
    std::vector<std::string> shown;
    for (const Ref<Text>& text :
         hud_->DropBlood_plane->GetComponentsInChildren<Text>(/*includeInactive=*/false))
      shown.push_back(text->text());
    return shown;
  };
  hud_->InitGameUI();
  hud_->UpDefenseTowerBlood(0.9f, 0);
  StepFrames();
  EXPECT_TRUE(floating().empty()) << "no change, no number";
  // The second argument is the change to show, the first the bar's new fill. 2500 becomes +2.5K
  // with an explicit plus, and -30 keeps its own sign.
  hud_->UpDefenseTowerBlood(0.95f, 2500);
  hud_->UpDefenseTowerBlood(0.9f, -30);
  StepFrames();
  EXPECT_EQ(floating(), (std::vector<std::string>{"+2.5K", "-30"}));
}

TEST_F(GamingUITest, TheReviveSoundComesOnceAGameSecondIntoTheFlash) {
  const Ref<EffectSoundManager> sound = Object::Create("Sound")->AddComponent<EffectSoundManager>();
  StepFrames();
  // Counts the sources playing on the sound manager's object, which tells one sound from two
  // overlapping ones.
  const auto playing = [&] {
    return std::ranges::count_if(
        sound->object().GetComponents<AudioSource>(),
        [](const Ref<AudioSource>& source) { return source->is_playing(); });
  };
  ReviveUI& revive = ReviveUI::Instance();
  revive.PlayReviveFlash();
  // Nothing plays at 0.8 seconds and one source does at 1.2, which brackets the delay of one
  // second.
  StepSeconds(0.8f);
  EXPECT_EQ(playing(), 0);
  StepSeconds(0.4f);
  EXPECT_EQ(playing(), 1);
  // Lets the first sound run out, so that the count starts from zero in the paused half.
  StepSeconds(3);
  // Paused, the sound waits; a second flash before it still brings one sound.
  Time::SetScale(0);
  revive.PlayReviveFlash();
  StepSeconds(0.5f);
  revive.PlayReviveFlash();
  StepSeconds(2);
  EXPECT_EQ(playing(), 0);
  Time::SetScale(1);
  // Only now does game time move again. After 1.2 seconds exactly one sound plays, though two
  // flashes were asked for.
  StepSeconds(1.2f);
  EXPECT_EQ(playing(), 1);
}

TEST_F(GamingUITest, TheReviveFlashShowsWhileTheSquadIsRebuilt) {
  ReviveUI& revive = ReviveUI::Instance();
  EXPECT_FALSE(Shown("Revive/Flash"));
  revive.PlayReviveFlash();
  StepFrames(6);
  EXPECT_TRUE(Shown("Revive/Flash"));
  // SetIdle hides the flash at once: no frame is stepped before the check.
  revive.SetIdle();
  EXPECT_FALSE(Shown("Revive/Flash"));
}

}  // namespace
}  // namespace muster
