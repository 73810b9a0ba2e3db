/*
 * Ends cavern battles through the stage's GameOver and checks what reaches the save: the
 * difficulty, the bonus offer and the medals. The tests write the level or difficulty reached
 * straight into the spawner, and GameOver settles the battle by it. The play type is set to cavern
 * on both the profile and the stage before a battle ends.
 */
#include <gtest/gtest.h>

#include "battle/flow/stage_data_manage.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "modes/cavern/cavern_monster_manage.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_store.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The end of a cavern battle, on the game's tables: the battle controller, the stores it pays
/// into and a cavern spawner that has reached some level.
class CavernSettlementTest : public EngineTest {
 protected:
  CavernSettlementTest() {
    device_clock::Set(DateTime(2026, 9, 1, 10, 0, 0));
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<PlayerConfig>();
    holder->AddComponent<RolesDataManage>();
    store_ = holder->AddComponent<CavernStageDataManage>();
    StepFrames();
    store_->OpenCavernStage();
    profile_->_play_mode = PlayType::CAVERN;
    stage_ = Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
    stage_->_now_play_type = PlayType::CAVERN;
    const Ref<Object> host = Object::Create("MonsterPoint");
    spawner_ = host->AddComponent<CavernMonsterManage>();
    StepFrames();
  }

  Ref<PlayerDataManage> profile_;
  Ref<CavernStageDataManage> store_;
  Ref<StageDataManage> stage_;
  Ref<CavernMonsterManage> spawner_;
};

TEST_F(CavernSettlementTest, OnlyARunPastTheFifthLevelRaisesTheDifficultyAndOffersTheBonus) {
  store_->_save_data._difficulty = 7;
  // Level 5 is the one being played, so four are finished; 6 is the least that counts.
  spawner_->_play_level = 5;
  stage_->GameOver(true);
  EXPECT_FALSE(stage_->IsCavernShow()) << "a run given up after its fourth level";
  EXPECT_EQ(store_->_save_data._difficulty, 7);
}

TEST_F(CavernSettlementTest, AWonRunClimbsOneDifficultyWithABonusOfAFifthToFourFifths) {
  store_->_save_data._difficulty = 7;
  spawner_->_play_level = 6;
  stage_->GameOver(true);
  EXPECT_TRUE(stage_->IsCavernShow());
  // The bonus is drawn, so only its range is checked: the number is the whole factor, 1.2 to 1.8.
  EXPECT_GE(stage_->GetCavernNumber(), 1.2f);
  EXPECT_LE(stage_->GetCavernNumber(), 1.8f);
  EXPECT_EQ(store_->_save_data._difficulty, 8);
  EXPECT_TRUE(store_->is_difficultUp);
  EXPECT_EQ(store_->_save_data._level, 1);
}

TEST_F(CavernSettlementTest, AnEndlessBattleLostStillPaysItsMedalsByTheLevelReached) {
  // Full thirties above 60 count: 89 has none and pays 220, 91 has one and pays 220 + 340 = 560,
  // 150 has three and pays 220 + 3 × 340 = 1240.
  struct Case {
    int spawnerDifficulty;
    int64_t medals;
  };
  // 220, and 340 more for every thirty from ninety on.
  for (const Case& c : {Case{89, 220}, Case{91, 560}, Case{150, 1240}}) {
    // Restart ends the fixture's scene, so the stores, stage and spawner are built anew and the
    // fixture's own members are not used from here on.
    Restart();
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    const Ref<PlayerDataManage> profile = holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<PlayerConfig>();
    const Ref<CavernStageDataManage> store = holder->AddComponent<CavernStageDataManage>();
    StepFrames();
    // The flag alone selects the endless variant; no climb to the top difficulty is needed.
    store->_save_data._is_open_endless = true;
    profile->_play_mode = PlayType::CAVERN;
    // A restart keeps what was saved, so medals of earlier cases may still be on the account; only
    // the difference is compared.
    const int64_t before = profile->GetMilitaryExploitsNumber();
    const Ref<StageDataManage> stage =
        Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
    stage->_now_play_type = PlayType::CAVERN;
    const Ref<CavernMonsterManage> spawner =
        Object::Create("MonsterPoint")->AddComponent<CavernMonsterManage>();
    StepFrames();
    spawner->_play_difficulty = c.spawnerDifficulty;
    stage->GameOver(false);
    EXPECT_EQ(profile->GetMilitaryExploitsNumber() - before, c.medals)
        << "at " << c.spawnerDifficulty;
  }
}

}  // namespace
}  // namespace muster
