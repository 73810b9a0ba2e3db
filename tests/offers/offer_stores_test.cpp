/*
 * Checks the stores behind the timed offers: the score limit, the daily no-ads gift, the rotating
 * shop packs, the one-hour dig offers and the loop roll. They share one object and one settable
 * clock, and most tests move that clock over a boundary, then use Restart and Launch to see what
 * was kept. The dig offers depend on the score store, whose limit decides which of them can open.
 * For these stores SaveData(true) is a reset, while SaveData(false) keeps the current state.
 */
#include <gtest/gtest.h>

#include "engine/data/files.h"
#include "engine/data/storage.h"
#include "engine/time/clock.h"
#include "offers/ad_gift_data_manager.h"
#include "offers/gift_package_data_manager.h"
#include "offers/loop_roll_gift_manager.h"
#include "offers/score_manager.h"
#include "offers/shovel_gift_manager.h"
#include "profile/player_data_manage.h"
#include "profile/save_cipher.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The clock starts at 22:00 on the last day of March: two hours before midnight, and with the next
// day in another month.
class OfferStoresTest : public EngineTest {
 protected:
  OfferStoresTest() {
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    // Only the NeedScore values matter for the dig offers: with the starting limit of 100, 1001
    // and 1002 are within reach and 2001, which needs 300, is not.
    AddResource("Json/GiftData.json", R"({"GiftData":[
      {"ID":1,"Reward":"0|5000|0","Type":1,"NeedScore":0,"GetScore":100},
      {"ID":1001,"Reward":"0|3000|0","Type":2,"NeedScore":0,"GetScore":100},
      {"ID":1002,"Reward":"0|8000|0","Type":2,"NeedScore":100,"GetScore":200},
      {"ID":2001,"Reward":"1|200|0","Type":2,"NeedScore":300,"GetScore":300}]})");
    device_clock::Set(DateTime(2026, 3, 31, 22, 0, 0));
  }
  // Run again after Restart, this replaces all the store references, so tests must not keep values
  // taken from the earlier stores.
  void Launch() {
    Host::Install(std::make_unique<DesktopHost>(
        DesktopHost::Options{.packageId = "com.zeva.brimfallowtide",
                             .channel = "wembo",
                             .analyticsLog = storage::FileOf("analytics.log").string()}));
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    score_ = holder->AddComponent<ScoreManager>();
    adGift_ = holder->AddComponent<AdGiftDataManager>();
    packs_ = holder->AddComponent<GiftPackageDataManager>();
    offers_ = holder->AddComponent<ShovolGiftManager>();
    loop_ = holder->AddComponent<LoopRoolGiftManager>();
    StepFrames();
  }
  /// The id of the offer that the menu would show, or 0.
  int ShownOffer() {
    const std::optional<ShovolGiftData> offer = offers_->GetShovolGift();
    return offer ? offer->id : 0;
  }
  Ref<PlayerDataManage> profile_;
  Ref<ScoreManager> score_;
  Ref<AdGiftDataManager> adGift_;
  Ref<GiftPackageDataManager> packs_;
  Ref<ShovolGiftManager> offers_;
  Ref<LoopRoolGiftManager> loop_;
};

TEST_F(OfferStoresTest, TheScoreLimitSinksOnDaysWithoutARecharge) {
  Launch();
  EXPECT_EQ(score_->GetMaxScore(), 100);
  score_->UpdateByDay();
  EXPECT_EQ(score_->GetMaxScore(), 100);
  EXPECT_EQ(score_->_save_data._upper_limit, 100);
  score_->AddMaxScoreByDiamond(1000);
  EXPECT_EQ(score_->GetMaxScore(), 150);
  // The flag spares a single day: the limit holds at 150 for the next update. The update also
  // clears it, otherwise the ten days that follow could not bring the score down to 0.
  score_->_save_data._is_recharge = true;
  score_->UpdateByDay();
  EXPECT_EQ(score_->GetMaxScore(), 150);
  for (int day = 0; day < 10; ++day) score_->UpdateByDay();
  EXPECT_EQ(score_->GetScore(), 0) << "never below 0";
  Restart();
  Launch();
  EXPECT_EQ(score_->_save_data._upper_limit, 0);
  // Unlike a plain save, this replaces the sunken limit of 0 with a fresh 120.
  score_->SaveData(true);
  EXPECT_EQ(score_->_save_data._upper_limit, 120);
}

TEST_F(OfferStoresTest, TheNoAdsGiftWaitsOncePerDay) {
  Launch();
  EXPECT_FALSE(adGift_->IsShowDayGift()) << "not owned";
  adGift_->SetIsBuyAdGift(true);
  EXPECT_TRUE(adGift_->IsShowDayGift());
  // The claim is dated by the time the window was opened, so this has to be set before the reward
  // is taken.
  adGift_->OpenLayerTime = DateTime::Now();
  adGift_->GetRewardDayGift(false);
  // 1000 gold to start with and 8000 from the gift.
  EXPECT_EQ(profile_->GetGoldNumber(), 9000);
  EXPECT_EQ(profile_->GetDiamondNumber(), 50);
  EXPECT_EQ(profile_->GetShovelNumber(), 2);
  EXPECT_FALSE(adGift_->IsShowDayGift());
  // Only two hours and five minutes later, but on a new date: the gift follows the calendar, not a
  // span of 24 hours.
  device_clock::Set(DateTime(2026, 4, 1, 0, 5, 0));
  EXPECT_TRUE(adGift_->IsShowDayGift());
  Restart();
  Launch();
  EXPECT_TRUE(adGift_->IsBuyAdGift());
  EXPECT_TRUE(adGift_->IsShowDayGift());
}

// A claim on the 5th leaves the gift due on the 5th of the next month, and of the next year.
TEST_F(OfferStoresTest, TheNoAdsGiftComparesWholeDates) {
  Launch();
  adGift_->SetIsBuyAdGift(true);
  device_clock::Set(DateTime(2027, 3, 5, 20, 0, 0));
  adGift_->OpenLayerTime = DateTime::Now();
  adGift_->GetRewardDayGift(false);
  EXPECT_TRUE(adGift_->TakenToday());
  EXPECT_FALSE(adGift_->IsShowDayGift());
  // Each date differs from the claim in one way: the next day, the same day number a month later,
  // and the same day and month a year later. Comparing only part of the date would miss one of
  // them.
  for (const DateTime later : {DateTime(2027, 3, 6, 0, 0, 1), DateTime(2027, 4, 5, 20, 0, 0),
                               DateTime(2028, 3, 5, 20, 0, 0)}) {
    device_clock::Set(later);
    EXPECT_FALSE(adGift_->TakenToday()) << later.ToText();
    EXPECT_TRUE(adGift_->IsShowDayGift()) << later.ToText();
  }
  // A claim begun just before midnight and paid after it is not today's.
  device_clock::Set(DateTime(2027, 4, 5, 23, 59, 59));
  // Opened on the 5th and paid two seconds later on the 6th. The claim belongs to the 5th, so the
  // gift of the 6th is still to be had.
  adGift_->OpenLayerTime = DateTime::Now();
  device_clock::Set(DateTime(2027, 4, 6, 0, 0, 1));
  adGift_->GetRewardDayGift(false);
  EXPECT_FALSE(adGift_->_save_data.isRecive);
  EXPECT_TRUE(adGift_->IsShowDayGift());
}

TEST_F(OfferStoresTest, TheShopPacksAppearAfterTwoStagesAndTakeADayEach) {
  Launch();
  profile_->_save_data._past_stage_list = {1001, 1002};
  EXPECT_EQ(packs_->GetShowGift(), std::nullopt) << "two cleared stages are not enough";
  EXPECT_TRUE(packs_->save_data().empty());
  profile_->_save_data._past_stage_list.push_back(1003);
  // The save_data() accessor creates the five slots once a third stage is cleared, so they appear
  // without a new launch.
  ASSERT_EQ(packs_->save_data().size(), 5u);
  std::optional<GiftSaveData> shown = packs_->GetShowGift();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->id, 1);
  EXPECT_TRUE(shown->is_showRedPoint);
  EXPECT_NEAR(shown->GetTime(), 2 * 3600, 1) << "until midnight";
  // Despite its name, this leaves is_showRedPoint false. It also writes to the store, since shown
  // is a copy and the change still survives the restart.
  shown->SetRedPointTrue();
  Restart();
  Launch();
  shown = packs_->GetShowGift();
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->is_showRedPoint) << "seen, and kept across a restart";
  // Slot 1 is on sale on 31 March, and each date moves on by one: 1 April gives slot 2, the last
  // second of 4 April still slot 5, and 5 April slot 1 again. 20 May is 50 days after the start,
  // ten full turns of five, so it is slot 1 as well.
  const struct {
    DateTime when;
    int slot;
  } turns[] = {{DateTime(2026, 4, 1, 0, 0, 0), 2},
               {DateTime(2026, 4, 4, 23, 59, 59), 5},
               {DateTime(2026, 4, 5, 9, 0, 0), 1},
               {DateTime(2026, 5, 20, 12, 0, 0), 1}};
  for (const auto& [when, slot] : turns) {
    device_clock::Set(when);
    shown = packs_->GetShowGift();
    ASSERT_TRUE(shown) << when.ToText();
    EXPECT_EQ(shown->id, slot) << when.ToText();
  }
  device_clock::Set(DateTime(2026, 5, 21, 8, 0, 0));
  EXPECT_TRUE(packs_->GetShowGift()->is_showRedPoint) << "a pack back on sale is new again";
  packs_->SaveData(true);
  // The field is read directly here: three stages are still cleared, so the save_data() accessor
  // would fill the slots again.
  EXPECT_TRUE(packs_->_save_data.empty()) << "a reset forgets the slots until they are earned";
}

TEST_F(OfferStoresTest, ADigOpensTheBestOfferTheDaysScoreReachesForAnHour) {
  Launch();
  EXPECT_EQ(offers_->_save_data.size(), 7u);
  EXPECT_EQ(offers_->GetShovolGift(), std::nullopt);
  // The ids below hold only for a score of 100. Offer 1002 needs exactly that much, so reaching
  // the limit is enough.
  ASSERT_EQ(score_->GetMaxScore(), 100);
  EXPECT_EQ(offers_->AddShovolGift(), 1002);
  EXPECT_EQ(offers_->AddShovolGift(), 1001) << "an offer already open is not opened again";
  EXPECT_EQ(offers_->AddShovolGift(), 0) << "the score reaches no other";
  EXPECT_EQ(ShownOffer(), 1002);
  const std::string events = ReadFile(storage::FileOf("analytics.log")).value_or("");
  size_t shown = 0;
  // The search goes on one character past each hit, so each event is counted once. The third call
  // opened nothing and must not have logged one.
  for (size_t at = events.find("ShovolGiftShow"); at != std::string::npos;
       at = events.find("ShovolGiftShow", at + 1)) {
    ++shown;
  }
  EXPECT_EQ(shown, 2u) << "one event for each offer that opened";
  Restart();
  Launch();
  EXPECT_EQ(ShownOffer(), 1002);
  // Exactly one hour after the opening the offer is already gone, and since it is closed it can be
  // opened anew.
  device_clock::Set(DateTime(2026, 3, 31, 23, 0, 0));
  EXPECT_EQ(offers_->GetShovolGift(), std::nullopt) << "the hour is over";
  EXPECT_EQ(offers_->AddShovolGift(), 1002);
}

TEST_F(OfferStoresTest, TheOfferStoresResetAndMendOddFiles) {
  // Written before Launch and encrypted like a real save, so the store meets it on loading. The
  // end time is half an hour after the fixture's clock, so the offer must still be open.
  storage::Write("ShovolGiftDataManager.json",
                 RSAEncryption::Encrypt(R"([{"id":1001,"endTime":"2026-03-31 22:30:00",)"
                                        R"("isShow":true}])"));
  Launch();
  // Filling up the list must keep the entry that was there, which is why 1001 is still shown.
  ASSERT_EQ(offers_->_save_data.size(), 7u) << "a short list gets all seven slots";
  EXPECT_EQ(ShownOffer(), 1001);
  offers_->SaveData(true);
  EXPECT_EQ(offers_->GetShovolGift(), std::nullopt);
  loop_->_save_data.index = 3;
  // A plain save keeps index 3 across the restart, which shows that the 0 further down comes from
  // the reset and not from a failed load.
  loop_->SaveData(false);
  Restart();
  Launch();
  EXPECT_EQ(loop_->_save_data.index, 3);
  loop_->SaveData(true);
  EXPECT_EQ(loop_->_save_data.index, 0);
}

}  // namespace
}  // namespace muster
