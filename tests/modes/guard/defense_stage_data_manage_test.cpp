/*
 * Checks how the guard mode's record is created, saved, reloaded and moved to a new season. Each
 * test pins the device clock in the fixture's constructor and only then calls Launch, which builds
 * the components and steps the engine. A Restart followed by a second Launch has to find in
 * storage what the first run saved, and guard_ then points at the new component.
 */
#include "modes/guard/defense_stage_data_manage.h"

#include <gtest/gtest.h>

#include "core/tables/guard_tables.h"
#include "engine/data/storage.h"
#include "engine/time/clock.h"
#include "profile/save_cipher.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// On the game's own guard tables.
class DefenseStageDataManageTest : public EngineTest {
 protected:
  DefenseStageDataManageTest() { device_clock::Set(DateTime(2026, 8, 9, 15, 0, 0)); }
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    guard_ = holder->AddComponent<DefenseStageDataManage>();
    StepFrames();
  }
  Ref<DefenseStageDataManage> guard_;
};

TEST_F(DefenseStageDataManageTest, AFirstStartWritesTheDefaultsAndRunsFromLayerOne) {
  Launch();
  EXPECT_EQ(guard_->_save_data.currMilitaryId, 1001);
  EXPECT_EQ(guard_->_save_data.Season, 2);
  // The stored entry time is the midnight that opens the day, although the clock stands at 15:00.
  EXPECT_EQ(guard_->_save_data.lastEnterTime, "2026-08-09 00:00:00");
  EXPECT_NE(guard_->GetData(), "");
  EXPECT_EQ(DefenseStaticHelper::Instance().currLayer, 1);
  const int perBlock = ReadDefenseRelateData::Instance().defenseBaseProp.LayersSave;
  ASSERT_GT(perBlock, 0);
  // Only whole blocks are saved, so the 2 extra layers are lost on a restart. With 5 layers to a
  // block, layer 12 is saved as 2 and comes back as layer 10.
  DefenseStaticHelper::Instance().currLayer = perBlock * 2 + 2;
  DefenseStaticHelper::Instance().SetGuardModeFightTimes(0);
  EXPECT_EQ(guard_->_save_data.advanceLayer, 2);
  Restart();
  Launch();
  EXPECT_EQ(guard_->_save_data.timeFreeUsed, 1);
  EXPECT_EQ(DefenseStaticHelper::Instance().currLayer, perBlock * 2);
  EXPECT_EQ(DefenseStaticHelper::Instance().GetDefenResult(), 0);
}

TEST_F(DefenseStageDataManageTest, ANewSeasonStartsAgainAndPaysHalfTheOldRewardsOnce) {
  storage::Write("DefenseStageDataManage.json",
                 RSAEncryption::Encrypt(R"({"advanceLayer":6,"currMilitaryId":1005,"Season":1})"));
  Launch();
  EXPECT_EQ(guard_->lastLayer, 30);
  EXPECT_EQ(guard_->_save_data.advanceLayer, 0);
  EXPECT_EQ(guard_->_save_data.currMilitaryId, 1001);
  int64_t diamonds = 0;
  int64_t gold = 0;
  for (const MilitaryRankData& rank :
       ReadDefenseRelateData::Instance().militaryRankDataClass.MilitaryRankData) {
    if (rank.Layers >= 30) continue;
    // Rewards are summed first and halved afterwards, because halving each one would round more
    // often: 5 and 5 give 5, not 2 + 2.
    for (const ThreeIntValueClass& reward : rank.listRewardLayer) {
      (reward.oneValue == 2 ? diamonds : gold) += reward.threeValue;
    }
  }
  EXPECT_EQ(guard_->LayerReturnReward(),
            (std::vector<GeneralRewardStruct>{{AllResouresIcon::Diamond, 0, diamonds / 2, {}},
                                              {AllResouresIcon::Gold, 0, gold / 2, {}}}));
  EXPECT_EQ(guard_->LayerReturnReward(),
            (std::vector<GeneralRewardStruct>{{AllResouresIcon::Diamond, 0, 0, {}},
                                              {AllResouresIcon::Gold, 0, 0, {}}}))
      << "once";
}

TEST_F(DefenseStageDataManageTest, ACloudRecordIsKeptAsItComes) {
  Launch();
  EXPECT_TRUE(guard_->LoadingData(std::string_view(R"({"advanceLayer":3,"Season":1})")));
  EXPECT_EQ(guard_->_save_data.Season, 1);
  EXPECT_EQ(guard_->_save_data.advanceLayer, 3);
  EXPECT_EQ(guard_->GetData(), guard_->Text());
  // Loading left season 1 alone; it is this save that notices the old season and clears the
  // progress.
  guard_->SaveData(true);
  EXPECT_EQ(guard_->_save_data.Season, 2);
  EXPECT_EQ(guard_->_save_data.advanceLayer, 0);
}

}  // namespace
}  // namespace muster
