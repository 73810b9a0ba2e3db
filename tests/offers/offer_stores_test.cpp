#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/score_manager.h"
#include "profile/player_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class OfferStoresTest : public EngineTest {
 protected:
  OfferStoresTest() {
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    device_clock::Set(DateTime(2026, 3, 31, 22, 0, 0));
  }
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    score_ = holder->AddComponent<ScoreManager>();
    adGift_ = holder->AddComponent<AdGiftDataManager>();
    StepFrames();
  }
  Ref<PlayerDataManage> profile_;
  Ref<ScoreManager> score_;
  Ref<AdGiftDataManager> adGift_;
};

TEST_F(OfferStoresTest, TheScoreLimitSinksOnDaysWithoutARecharge) {
  Launch();
  EXPECT_EQ(score_->GetMaxScore(), 100);
  score_->UpdateByDay();
  EXPECT_EQ(score_->GetMaxScore(), 100);
  EXPECT_EQ(score_->_save_data._upper_limit, 100);
  score_->AddMaxScoreByDiamond(1000);
  EXPECT_EQ(score_->GetMaxScore(), 150);
  score_->_save_data._is_recharge = true;
  score_->UpdateByDay();
  EXPECT_EQ(score_->GetMaxScore(), 150);
  for (int day = 0; day < 10; ++day) score_->UpdateByDay();
  EXPECT_EQ(score_->GetScore(), 0) << "never below 0";
  Restart();
  Launch();
  EXPECT_EQ(score_->_save_data._upper_limit, 0);
  score_->SaveData(true);
  EXPECT_EQ(score_->_save_data._upper_limit, 120);
}

TEST_F(OfferStoresTest, TheNoAdsGiftWaitsOncePerDay) {
  Launch();
  EXPECT_FALSE(adGift_->IsShowDayGift()) << "not owned";
  adGift_->SetIsBuyAdGift(true);
  EXPECT_TRUE(adGift_->IsShowDayGift());
  adGift_->OpenLayerTime = DateTime::Now();
  adGift_->GetRewardDayGift(false);
  EXPECT_EQ(profile_->GetGoldNumber(), 9000);
  EXPECT_EQ(profile_->GetDiamondNumber(), 50);
  EXPECT_EQ(profile_->GetShovelNumber(), 2);
  EXPECT_FALSE(adGift_->IsShowDayGift());
  device_clock::Set(DateTime(2026, 4, 1, 0, 5, 0));
  EXPECT_TRUE(adGift_->IsShowDayGift());
  Restart();
  Launch();
  EXPECT_TRUE(adGift_->IsBuyAdGift());
  EXPECT_TRUE(adGift_->IsShowDayGift());
}

}  // namespace
}  // namespace muster
