/*
 * Drives the result screen through its visible state: loot goes into the stage, SetData ends the
 * battle, stepped time plays the animations, and the checks read texts, active flags and the
 * stage's totals. A second argument of 0 plays a slow-motion ending before the window opens, while
 * 1 has the window and its rows ready as the call returns. The screen holds on to one ending until
 * its gameState is None again, so tests that end several battles reset that field in between. Two
 * plain tests check the offer's arithmetic without a scene, and a derived fixture adds the profile
 * and the UI state that guided and chapter stages need.
 */
#include "battle/flow/result/public_settlement.h"

#include <fmt/format.h>

#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/stage_data_manage.h"
#include "core/scenes/asynchronous_load.h"
#include "core/ui/ui_data.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "modes/cavern/cavern_monster_manage.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "progress/task_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class PublicSettlementTest : public EngineTest {
 protected:
  PublicSettlementTest() {
    stage_ = Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
    // The battle controller brings the HUD.
    hud_ = GamingUI::Find();
    result_ = hud_->object().Require<PublicSettlement>("Settlement");
    StepFrames();
    hud_->InitGameUI();
  }

  // The window is looked up by its name in the scene template, so renaming that child breaks the
  // title checks.
  Object& Window() const { return result_->publicSettlement_Plane->Child("结算界面"); }
  std::string TextOf(const Object& object, std::string_view path) const {
    return object.Require<Text>(path).text();
  }
  /// The rows that show, by their amount text.
  std::vector<std::string> ShownAmounts() const {
    std::vector<std::string> amounts;
    // Rows without an amount stay in rows() with their object switched off, so the active flag
    // decides here and not the length of the list.
    for (const RewardStruct& row : result_->rows()) {
      if (row.reward_obj->active_self()) amounts.push_back(TextOf(*row.reward_obj, "奖励1/数量"));
    }
    return amounts;
  }

  Ref<StageDataManage> stage_;
  Ref<GamingUI> hud_;
  Ref<PublicSettlement> result_;
};

TEST_F(PublicSettlementTest, AVictoryPlaysItsEndingThenShowsWhatWasWon) {
  stage_->GetGoldCoins(120);
  stage_->GetDiamond(3);
  result_->SetData(GameSettlementState::Victory, 0);
  StepFrames();
  EXPECT_FLOAT_EQ(Time::scale(), 0.25f);
  EXPECT_FALSE(result_->publicSettlement_Plane->active_self());
  // Half a game second at quarter speed takes two real ones; two more game seconds follow.
  StepSeconds(2.2f);
  EXPECT_FLOAT_EQ(Time::scale(), 1);
  // The window is due about 4 s after SetData: 2 s of slow motion and 2 s at normal speed. At 2.2
  // + 1.6 = 3.8 s it must still be closed, and the next 0.3 s carries the clock past the mark.
  StepSeconds(1.6f);
  EXPECT_FALSE(result_->publicSettlement_Plane->active_self());
  StepSeconds(0.3f);
  ASSERT_TRUE(result_->publicSettlement_Plane->active_self());
  EXPECT_TRUE(stage_->_is_game_over);
  EXPECT_FALSE(hud_->Gaming_Plane->active_self());
  EXPECT_EQ(TextOf(Window(), "Title"), "REWARDS");
  // Gold and its VIP row (what a VIP would have had, greyed), then the diamonds.
  EXPECT_EQ(ShownAmounts(), (std::vector<std::string>{"120", "60", "3"}));
  // Index 1 is the VIP row, whose 60 is half of the 120 gold. It is on show but takes no part in
  // the rows' animation.
  EXPECT_FALSE(result_->rows()[1].is_can_aniaml);
  EXPECT_TRUE(result_->backhome_button->active_self());
  EXPECT_EQ(TextOf(*result_->backhome_button, "Text"), "Collect");

  // The buttons wait for the opening animation to end.
  EXPECT_TRUE(result_->is_animating());
  // This press comes during the opening and must change nothing; the same call after one more
  // second closes the window and sets gameState back to None.
  result_->BackHome();
  EXPECT_TRUE(result_->publicSettlement_Plane->active_self());
  StepSeconds(1);
  EXPECT_FALSE(result_->is_animating());
  result_->BackHome();
  EXPECT_FALSE(result_->publicSettlement_Plane->active_self());
  EXPECT_EQ(result_->gameState, GameSettlementState::None);
}

TEST_F(PublicSettlementTest, OnlyTheFirstEndingOfABattleCounts) {
  stage_->GetGoldCoins(10);
  result_->SetData(GameSettlementState::Defeated, 1);
  // The second call finds an ending already in place and is dropped. A _first_reward of 1 belongs
  // to a defeat that had loot, so the stage's own result was not overwritten either.
  result_->SetData(GameSettlementState::Victory, 1);
  EXPECT_EQ(result_->gameState, GameSettlementState::Defeated);
  EXPECT_EQ(stage_->_first_reward, 1);
}

TEST_F(PublicSettlementTest, ALostChapterKeepsItsGoldRowsBrightAndDimsTheRest) {
  stage_->GetGoldCoins(40);
  stage_->GetDiamond(2);
  result_->SetData(GameSettlementState::Defeated, 1);
  for (const RewardStruct& row : result_->rows()) {
    // Rows that do not count are never shown, so their alpha says nothing.
    if (!row.counts()) continue;
    const float alpha = row.reward_obj->GetComponent<CanvasGroup>()->alpha();
    // Both gold rows, the plain one and the VIP one, carry kRewardGold and stay at 1; here that
    // leaves the diamond row to be dimmed to 0.3.
    EXPECT_FLOAT_EQ(alpha, row.reward_type == kRewardGold ? 1 : 0.3f) << row.reward_type;
  }
  EXPECT_EQ(result_->rows()[2].reward_type, kRewardDiamond);
  EXPECT_TRUE(result_->rows()[2].lose_obj);
}

TEST_F(PublicSettlementTest, NothingWonShowsTheNoticeAndTheExitOnly) {
  // No loot was picked up, so the notice takes the place of the rows and the exit button that of
  // the usual way home.
  result_->SetData(GameSettlementState::Defeated, 1);
  EXPECT_TRUE(result_->noReward_Plane->active_self());
  EXPECT_TRUE(result_->exit_button->active_self());
  EXPECT_FALSE(result_->backhome_button->active_self());
  EXPECT_EQ(TextOf(*result_->noReward_Plane, "文本提示"), "Nothing here");
  EXPECT_TRUE(ShownAmounts().empty());
}

TEST_F(PublicSettlementTest, ASurvivalRunEndsAsAVictoryEvenWhenGivenUp) {
  // The play type has to be set before SetData, which turns the defeat into a victory while it
  // takes the ending in.
  stage_->_now_play_type = PlayType::SURVIVE_2;
  result_->SetData(GameSettlementState::Defeated, 1);
  EXPECT_EQ(result_->gameState, GameSettlementState::Victory);
}

TEST_F(PublicSettlementTest, AGuardRunEndsAsAVictoryTitledWithTheLayersItWon) {
  // The guard mode is read from the profile and not from the stage's _now_play_type, so this test
  // needs a PlayerDataManage in the scene.
  Build(R"({"name": "Profile", "PlayerDataManage": {}})")->Require<PlayerDataManage>()._play_mode =
      PlayType::DEFENSE;
  DefenseStaticHelper& run = DefenseStaticHelper::Instance();
  // The title counts the layers gained in this run, 13 - 10 = 3, and not the layer reached.
  run.enterLayer = 10;
  run.currLayer = 13;
  // The squad fell before the tower: the run counts all the same.
  result_->SetData(GameSettlementState::Defeated, 0);
  EXPECT_EQ(result_->gameState, GameSettlementState::Victory);
  StepSeconds(5);
  ASSERT_TRUE(result_->publicSettlement_Plane->active_self());
  EXPECT_EQ(TextOf(Window(), "Title"), "PROGRESS<color=#23FF4E>[3]</color>");
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

// Today's tasks stand under the rewards, done ones first; each done one gets its tick from an
// event of the opening animation, one by one.
TEST_F(PublicSettlementTest, TodaysTasksListDoneOnesFirstAndTheirTicksComeWithTheOpening) {
  const Ref<Object> holder = Object::Create("LoadJsonData");
  holder->AddComponent<WriteReadDJsonData>();
  TaskDataManage& tasks = *holder->AddComponent<TaskDataManage>();
  StepFrames();
  // The tasks are filled in after StepFrames, so nothing the store does on its first frames can
  // replace them. Task 91 is unfinished and comes first in the save, which means that finding 92
  // on top proves the sorting.
  tasks._save_data = {{._task_id = 91, ._type = TaskType::Kill_Elite_Monster, ._target_number = 3},
                      {._task_id = 92,
                       ._type = TaskType::Kill_Normal_Monster,
                       ._target_number = 10,
                       ._number = 10}};
  // Task 92 was finished in this very battle; that list is what earns it the "new" mark checked
  // below.
  stage_->_stage_task_list = {92};
  result_->SetData(GameSettlementState::Victory, 1);
  ASSERT_TRUE(result_->publicSettlement_Plane->active_self());
  const Object& first = *result_->task_obj_list[0];
  const Object& second = *result_->task_obj_list[1];
  EXPECT_TRUE(first.active_self());
  EXPECT_TRUE(TextOf(first, "任务名遮罩/任务名").starts_with("<color=#76D94A>"));
  EXPECT_TRUE(first.Child("new").active_self());
  EXPECT_FALSE(second.Child("new").active_self());
  // Right after SetData the tick is still off even for the finished task. It appears during the
  // second stepped next, and the unfinished task never gets one.
  EXPECT_FALSE(first.Child("勾勾").active_self());
  StepSeconds(1);
  EXPECT_TRUE(first.Child("勾勾").active_self());
  EXPECT_FALSE(second.Child("勾勾").active_self());
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

TEST(ResultOffer, ItWaitsLongerForAPlayerWhoSpentLittle) {
  struct Case {
    int maxScore;
    float seconds;
  };
  // The cases sit on the edges of the bands: 80 still waits 6 seconds while 81 drops to 5, and 100
  // stays at 5, so the wait does not shrink further at the top.
  for (const Case& c : {Case{0, 10}, Case{80, 6}, Case{81, 5}, Case{100, 5}, Case{55, 7}}) {
    EXPECT_FLOAT_EQ(OfferSeconds(c.maxScore), c.seconds) << c.maxScore;
  }
}

TEST(ResultOffer, ADoubledRowCountsUpInEvenSteps) {
  // The gain grows with time: 10 after 0.03, 20 after 0.06 and the full 333 at 1, which ends
  // exactly on the double, 666.
  EXPECT_EQ(CountedUp(333, 0.03f), 343);
  EXPECT_EQ(CountedUp(333, 0.06f), 353);
  EXPECT_EQ(CountedUp(333, 1), 666);
}

TEST_F(PublicSettlementTest, TheOfferCountsDownThenShowsTheWayHome) {
  stage_->GetGoldCoins(333);
  result_->SetData(GameSettlementState::Victory, 1);
  // The state before the offer is set by hand, with the way home hidden, and SettlementEndAnimal
  // is called directly instead of waiting for the opening to reach it.
  result_->is_lookad = true;
  result_->backhome_button->SetActive(false);
  result_->SettlementEndAnimal();
  StepSeconds(0.6f);
  Object& more = *result_->more_reward_button;
  ASSERT_TRUE(more.active_self());
  // A player with no spending today gets the longest wait.
  EXPECT_EQ(TextOf(more, "剩余时间/Text"), "10");
  EXPECT_FALSE(result_->backhome_button->active_self());
  // This brings the clock to 9.1 s, still short of the ten-second wait, so the way home must not
  // be there yet.
  StepSeconds(8.5f);
  EXPECT_FALSE(result_->backhome_button->active_self());
  // Polling allows up to 11.6 s in total, which leaves room for the time the offer takes to appear
  // before its count starts.
  EXPECT_TRUE(StepUntil([&] { return result_->backhome_button->active_self(); }, 2.5f));
  EXPECT_FALSE(more.Child("剩余时间/Text").active_self());
}

TEST_F(PublicSettlementTest, AWatchedVideoPaysAgainAndCountsTheRowsToDouble) {
  stage_->GetGoldCoins(333);
  result_->SetData(GameSettlementState::Victory, 1);
  // Called directly in place of a finished video. The stage's total doubles at once, 333 to 666,
  // while the row's text needs up to a second to count there.
  result_->MoreMoreRewardBackTrue();
  EXPECT_TRUE(result_->backhome_button->active_self());
  EXPECT_FALSE(result_->more_reward_button->active_self());
  EXPECT_EQ(stage_->GetGoldNumber(), 666);
  StepSeconds(1);
  EXPECT_EQ(ShownAmounts().front(), "666");
  const Object& gold = *result_->rows().front().reward_obj;
  EXPECT_TRUE(gold.Child("奖励提示").active_self());
  EXPECT_EQ(TextOf(gold, "奖励提示"), "DOUBLE");
}

// A cavern run won past its fifth level pays a share more as the player collects: the rows count
// up to it, and their tips name the factor.
TEST_F(PublicSettlementTest, AWonCavernRunCountsItsRowsUpToTheBonusThatCollectingPays) {
  const Ref<CavernMonsterManage> spawner =
      Build(R"({"name": "MonsterPoint"})")->AddComponent<CavernMonsterManage>();
  // One level past the run's last marks the run as won; together with the CAVERN play type it
  // makes IsCavernShow true.
  spawner->_play_level = CavernMonsterManage::kRunLevels + 1;
  stage_->_now_play_type = PlayType::CAVERN;
  stage_->GetGoldCoins(200);
  result_->SetData(GameSettlementState::Victory, 1);
  ASSERT_TRUE(stage_->IsCavernShow());
  const float factor = stage_->GetCavernNumber();
  // A reference into rows(), so the raised reward_number can be read after the count without
  // fetching the row again.
  const RewardStruct& gold = result_->rows().front();
  EXPECT_TRUE(result_->backhome_button->Child("Text1").active_self());
  StepSeconds(1.9f);
  EXPECT_EQ(TextOf(*gold.reward_obj, "奖励1/数量"), "200") << "the count waits for the rows";
  StepSeconds(2);
  // The expected amount is computed with the stage's own factor and the shared rounding helper, so
  // the test holds when the bonus is retuned.
  EXPECT_EQ(gold.reward_number, Multiplied(200, factor));
  EXPECT_EQ(TextOf(*gold.reward_obj, "奖励1/数量"), std::to_string(Multiplied(200, factor)));
  EXPECT_EQ(TextOf(*gold.reward_obj, "奖励提示"), fmt::format("X{:.1f}", factor));
  EXPECT_EQ(stage_->GetGoldNumber(), 200) << "paid only on leaving";
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

// The guide's first stage, lost, offers only to try it again; any other ending offers the way
// home. The chapter's difficulty line names the stage's difficulty and its bonus.
class GuidedResultTest : public PublicSettlementTest {
 protected:
  // The managers get their first frames before any field is set, so their start cannot undo the
  // Gaming state. The ten gold keep the screen out of its nothing-won layout, which would show the
  // exit button.
  GuidedResultTest() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    ui_ = Object::Create("UI")->AddComponent<UIDatamManager>();
    ui_->object().AddComponent<AsynchronousLoad>();
    StepFrames();
    ui_->gameState = GameState::Gaming;
    stage_->GetGoldCoins(10);
  }

  Ref<PlayerDataManage> profile_;
  Ref<UIDatamManager> ui_;
};

TEST_F(GuidedResultTest, OnlyALostFirstGuidedStageOffersTheReplay) {
  struct Case {
    int guideStep;
    GameSettlementState ending;
    bool replay;
  };
  for (const Case& c :
       {Case{0, GameSettlementState::Defeated, true}, Case{0, GameSettlementState::Victory, false},
        Case{3, GameSettlementState::Defeated, false}}) {
    // Step 0 stands for the first guided stage. The replay needs both that step and a defeat, so
    // each of the other two cases changes one of them.
    profile_->_save_data._guideStep = c.guideStep;
    ui_->gameState = GameState::Gaming;
    result_->SetData(c.ending, 1);
    EXPECT_EQ(result_->replay_button->active_self(), c.replay) << c.guideStep;
    EXPECT_EQ(result_->backhome_button->active_self(), !c.replay) << c.guideStep;
    EXPECT_FALSE(result_->exit_button->active_self());
    // The offer could only appear once the opening is over, hence the wait before checking that it
    // stays away.
    StepSeconds(1);
    EXPECT_FALSE(result_->more_reward_button->active_self()) << c.guideStep;
    // Without this reset the next case's SetData would be ignored as a second ending.
    result_->gameState = GameSettlementState::None;
  }
}

TEST_F(GuidedResultTest, TheMapLearnsHowTheChosenPointWent) {
  profile_->_save_data._guideStep = 3;
  for (const auto& [ending, state] :
       {std::pair{GameSettlementState::Defeated, 2}, {GameSettlementState::Victory, 1}}) {
    ui_->gameState = GameState::Gaming;
    result_->gameState = GameSettlementState::None;
    // Cleared on each pass so that the value read below was written by this ending: 2 for a
    // defeat, 1 for a victory.
    ui_->Last_Select_Map.last_GameState = 0;
    result_->SetData(ending, 1);
    EXPECT_EQ(ui_->Last_Select_Map.last_GameState, state);
  }
}

TEST_F(GuidedResultTest, TheReplayFightsTheFirstStageAgain) {
  profile_->_save_data._guideStep = 0;
  // Starting from 0 shows that Restart itself chooses stage 1001 and does not just keep the stage
  // last played.
  profile_->_play_stage_id = 0;
  result_->SetData(GameSettlementState::Defeated, 1);
  // Not while the screen opens.
  result_->Restart();
  EXPECT_TRUE(result_->publicSettlement_Plane->active_self());
  StepSeconds(1);
  result_->Restart();
  EXPECT_FALSE(result_->publicSettlement_Plane->active_self());
  EXPECT_EQ(result_->gameState, GameSettlementState::None);
  EXPECT_EQ(profile_->_play_stage_id, 1001);
  EXPECT_EQ(profile_->_play_mode, PlayType::NORMAL);
  EXPECT_TRUE(ui_->is_restart);
  EXPECT_EQ(ui_->gameState, GameState::Waiting);
  EXPECT_TRUE(StepUntil([] { return AsynchronousLoad::Instance().is_loading(); }, 1))
      << "the stage's scene comes in behind the cover";
}

TEST_F(GuidedResultTest, AChapterStageNamesItsDifficultyAndBonus) {
  profile_->_save_data._guideStep = 3;
  // The line takes its difficulty from the map selection; 2 reads as Hard with 30 percent more
  // rewards.
  ui_->Now_Select_Map.difficulty = 2;
  result_->SetData(GameSettlementState::Victory, 1);
  const Object& line = *result_->difficultyTips_plane;
  EXPECT_TRUE(line.active_self());
  EXPECT_EQ(TextOf(line, "难度提示"), "Difficulty:Hard");
  EXPECT_EQ(TextOf(line, "奖励加成提示"), "Rewards+30%");

  // The same line object is checked again after a cavern ending, so it has to be switched off and
  // not merely left as it was.
  stage_->_now_play_type = PlayType::CAVERN;
  result_->gameState = GameSettlementState::None;
  ui_->gameState = GameState::Gaming;
  result_->SetData(GameSettlementState::Victory, 1);
  EXPECT_FALSE(line.active_self()) << "only chapter and escape stages have a difficulty";
}

}  // namespace
}  // namespace muster
