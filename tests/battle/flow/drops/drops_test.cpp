/*
 * Follows a drop from its creation by the manager to the moment the stage is credited. The fixture
 * builds a stage, the drop manager and a bare object that plays the captain, and its helper places
 * that captain at a chosen distance before handing it to the drop. Tests then step the clock and
 * read the stage's totals and the manager's list of drops still lying.
 */
#include "battle/flow/drops/drop_item_data.h"
#include "battle/flow/drops/drop_item_manage.h"
#include "battle/flow/stage_data_manage.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class DropsTest : public EngineTest {
 protected:
  DropsTest() {
    stage_ = Build(R"({"name": "Stage", "StageDataManage": {}})")->GetComponent<StageDataManage>();
    drops_ = Instantiate("Prefab/Battle/DropItemManage")->GetComponent<DropItemManage>();
    target_ = Build(R"({"name": "Captain"})");
    StepFrames();
  }

  /// A drop sent to the stand-in captain, standing `away` from it. A taken drop may be gone.
  Ref<DropItemData> Drop(DropType type, int number, float away) {
    // The captain is moved before the drop learns of it, so the drop starts with the distance the
    // test asked for.
    target_->SetPosition({away, 0, 0});
    Ref<DropItemData> drop =
        drops_->DropItemByType(type, number, Vec3(0))->GetComponent<DropItemData>();
    drop->SetTargetAndGet(target_);
    return drop;
  }

  Ref<StageDataManage> stage_;
  Ref<DropItemManage> drops_;
  Ref<Object> target_;
};

TEST(DropAmounts, GuardAndCavernBattlesDropLessButChestsKeepTheirIds) {
  EXPECT_EQ(DropAmountInMode(DropType::GOLD, 1, PlayType::CAVERN), 0);
  EXPECT_EQ(DropAmountInMode(DropType::GOLD, 5, PlayType::CAVERN), 2);
  EXPECT_EQ(DropAmountInMode(DropType::GOLD, 5, PlayType::DEFENSE), 1);
  // A chest's number names which chest it is, so scaling it like an amount would turn it into
  // another chest.
  EXPECT_EQ(DropAmountInMode(DropType::CHEST, 1003, PlayType::DEFENSE), 1003);
  EXPECT_EQ(DropAmountInMode(DropType::DIAMOND, 5, PlayType::NORMAL), 5);
}

TEST(DropPath, TheHopFollowsItsCurveToTheLandingPoint) {
  const auto path = DropItemData::GetBeizerList(Vec3(0), Vec3(1, 5, 1), Vec3(2, 0, 2));
  EXPECT_EQ(path.back(), Vec3(2, 0, 2));
  // Halfway along, both ends have height 0, so only the middle control point lifts the curve: 2 *
  // 0.5 * 0.5 * 5 = 2.5, half of that point's height.
  EXPECT_NEAR(path[14].y, 2 * 0.5f * 0.5f * 5, 0.01f);
}

TEST_F(DropsTest, ACoinNearTheCaptainFliesToItAndPaysUnderTheBonus) {
  stage_->_addition_pro = 1.3f;
  const Ref<DropItemData> coin = Drop(DropType::GOLD, 7, 6);
  EXPECT_EQ(drops_->_drop_list.size(), 1u);
  StepSeconds(1.5f);
  EXPECT_TRUE(coin->is_move_over);
  // 7 * 1.3 = 9.1, and the fraction is dropped.
  EXPECT_EQ(stage_->_stage_gold, 9);
  EXPECT_TRUE(drops_->_drop_list.empty());
}

TEST_F(DropsTest, AnUnfetchedCoinPaysItselfAfterTwentySeconds) {
  // At 100 away the captain is out of reach, so payment can come only from the timeout.
  Drop(DropType::GOLD, 4, 100);
  StepSeconds(19);
  EXPECT_EQ(stage_->_stage_gold, 0);
  StepSeconds(2);
  EXPECT_EQ(stage_->_stage_gold, 4);
}

TEST_F(DropsTest, AChestWaitsBeforeItCanBeTaken) {
  // The captain stands well within reach, so only the chest's own wait can hold it back.
  const Ref<DropItemData> chest = Drop(DropType::CHEST, 1003, 0.5f);
  StepSeconds(1.2f);
  ASSERT_TRUE(chest);
  EXPECT_FALSE(chest->is_to_target);
  EXPECT_TRUE(stage_->_stage_chest_list.empty());
  StepSeconds(1.5f);
  // The chest may already be destroyed here, so the reference is tested before its flag is read.
  EXPECT_TRUE(!chest || chest->is_move_over);
  EXPECT_EQ(stage_->_stage_chest_list, std::vector<int>{1003});
}

TEST_F(DropsTest, TheEndPaysWhatStillLiesOnceAndLeavesItThere) {
  const Ref<DropItemData> fetched = Drop(DropType::GOLD, 5, 6);
  // The diamond needs its own distant target, because moving the shared captain away would also
  // take it from the coin.
  const Ref<Object> farAway = Build(R"({"name": "FarAway", "position": [100, 0, 0]})");
  drops_->DropItemByType(DropType::DIAMOND, 3, Vec3(0))
      ->Require<DropItemData>()
      .SetTargetAndGet(farAway);
  StepSeconds(1.5f);
  ASSERT_TRUE(fetched->is_move_over);
  stage_->GameOver(true);
  EXPECT_EQ(stage_->_stage_diamond, 3);
  // Still 5 and not 10: the coin was paid when fetched, and the end pays only what remains in the
  // list.
  EXPECT_EQ(stage_->_stage_gold, 5);
  EXPECT_EQ(drops_->_drop_list.size(), 1u);
}

}  // namespace
}  // namespace muster
