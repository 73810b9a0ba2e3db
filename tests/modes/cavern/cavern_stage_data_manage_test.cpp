/*
 * Checks the cavern's saved state against a clock the tests set by hand: offer sets, play refills,
 * the daily fall of the level and the way into the endless variant. Launch builds the stores and
 * steps so that they load; tests then edit the save's stamps and counters directly, and step or
 * call the store to make it catch up.
 */
#include "modes/cavern/cavern_stage_data_manage.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class CavernStageDataManageTest : public EngineTest {
 protected:
  CavernStageDataManageTest() {
    AddResource("Json/role.json", R"({"role":[
      {"ID":1,"Type":1,"Rank":0,"Level":1,"Common_Eq":"1","Rarity":5,"LevelState":1}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    device_clock::Set(DateTime(2026, 2, 28, 10, 0, 0));
  }
  // Being apart from the constructor, this lets a test restart and launch again over the same
  // save, or build the stores itself.
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<RolesDataManage>();
    cavern_ = holder->AddComponent<CavernStageDataManage>();
    StepFrames();
  }
  Ref<CavernStageDataManage> cavern_;
};

TEST_F(CavernStageDataManageTest, ANewPlayerGetsAnOfferSetOfEight) {
  Launch();
  for (int roll = 0; roll < 50; ++roll) {
    cavern_->UpdateDateByNew();
    const CavernSave& s = cavern_->_save_data;
    EXPECT_EQ(s._reward_state.size() + s._reward_role_state.size() + s._tacticalGuide_state.size(),
              8u);
    for (const CavernRewardRole& offer : s._reward_role_state) {
      EXPECT_GE(offer._number, 12) << "rarity 5";
      EXPECT_LE(offer._number, 19);
    }
  }
  // The stamp says when the set runs out, not when it was made, and fifty rolls have not moved it
  // past noon.
  EXPECT_EQ(cavern_->_save_data._update_time, "2026-02-28 12:00:00");
  EXPECT_NE(cavern_->GetData(), "");
}

TEST_F(CavernStageDataManageTest, WithoutARoleToOfferTheSetHoldsTheDiamondOffers) {
  const Ref<Object> holder = Object::Create("LoadJsonData");
  holder->AddComponent<WriteReadDJsonData>();
  holder->AddComponent<PlayerDataManage>();
  cavern_ = holder->AddComponent<CavernStageDataManage>();  // no role store: no eligible role
  StepFrames();
  const CavernSave& s = cavern_->_save_data;
  // The four diamond offers and at most one guide offer are all there is; the set is not padded to
  // eight.
  EXPECT_EQ(s._reward_state.size(), 4u);
  EXPECT_TRUE(s._reward_role_state.empty());
  EXPECT_LE(s._tacticalGuide_state.size(), 1u);
  EXPECT_EQ(s._update_time, "2026-02-28 12:00:00");
}

TEST_F(CavernStageDataManageTest, TheLevelFallsBackADayLaterAndPlaysRefillEveryEightHours) {
  Launch();
  cavern_->OpenCavernStage();
  cavern_->CavernLevelUp();
  cavern_->CavernLevelUp();
  cavern_->_save_data._play_number = 0;
  cavern_->_save_data._update_play_time = "2026-02-28 00:00:00";
  device_clock::Set(DateTime(2026, 2, 28, 17, 30, 0));
  StepFrames();
  // 17.5 hours hold two whole steps of eight: two plays are added and the stamp moves by 16 hours,
  // keeping the odd 1.5 hours for the next.
  EXPECT_EQ(cavern_->_save_data._play_number, 2);
  EXPECT_EQ(cavern_->_save_data._update_play_time, "2026-02-28 16:00:00");
  EXPECT_EQ(cavern_->_save_data._level, 3);
  device_clock::Set(DateTime(2026, 3, 1, 0, 0, 30));
  StepFrames();
  EXPECT_EQ(cavern_->_save_data._level, 1) << "the first frame of the next day";
  EXPECT_EQ(cavern_->_save_data._play_time, "2026-03-01 00:00:00");
  // Midnight is eight hours after 16:00, so the third play arrives and meets the limit of 3.
  EXPECT_EQ(cavern_->_save_data._play_number, 3) << "capped";
  Restart();
  Launch();
  EXPECT_EQ(cavern_->_save_data._play_number, 3);
  EXPECT_TRUE(cavern_->IsChallengeStage());
}

TEST_F(CavernStageDataManageTest, AnUnreadableStampCountsAsEmpty) {
  Launch();
  cavern_->OpenCavernStage();
  cavern_->_save_data._play_number = 0;
  cavern_->_save_data._update_play_time = "28.02.2026 10:00";
  cavern_->CheckTimes();
  EXPECT_EQ(cavern_->_save_data._play_number, 3) << "as from 1970";
  cavern_->_save_data._update_time = "";
  // The first call reports the time already overrun and rolls a new set as it does so; the second
  // reads the new stamp. Their order matters.
  EXPECT_LT(cavern_->GetUpdateTime(), 0);
  EXPECT_GT(cavern_->GetUpdateTime(), 0) << "rolled again";
}

TEST_F(CavernStageDataManageTest, WinningRunsClimbToTheEndlessVariant) {
  Launch();
  cavern_->_save_data._difficulty = 59;
  cavern_->CavernDifficultyUp();
  EXPECT_EQ(cavern_->_save_data._difficulty, 60);
  EXPECT_TRUE(cavern_->is_difficultUp);
  // At 60 a further win opens the endless variant instead of raising the difficulty.
  cavern_->CavernDifficultyUp();
  EXPECT_EQ(cavern_->_save_data._difficulty, 60);
  EXPECT_TRUE(cavern_->_save_data._is_open_endless);
  cavern_->SaveData(90, false);
  EXPECT_EQ(cavern_->_save_data._endless_level_new, 90);
  cavern_->SaveData(0, true);
  EXPECT_EQ(cavern_->_save_data._difficulty, 1);
  EXPECT_FALSE(cavern_->_save_data._is_open_endless);
  EXPECT_EQ(cavern_->_save_data._play_number, 3);
}

}  // namespace
}  // namespace muster
