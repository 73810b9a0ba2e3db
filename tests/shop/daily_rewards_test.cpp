/*
 * Checks the two rewards tied to the calendar: four daily gifts handed out one after another, and
 * a sign-in that pays once a day over seven days. Both pay into the player's profile, and some
 * sign-in days add chests. The fixture builds all managers on one object, and the tests move the
 * device clock by hand to change the day.
 */
#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "menu/map/item_library_manage.h"
#include "profile/player_data_manage.h"
#include "shop/chest_data_manage.h"
#include "shop/seven_day_sign_manager.h"
#include "shop/shop_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class DailyRewardsTest : public EngineTest {
 protected:
  DailyRewardsTest() {
    // One entry per Type, so the draw has a single outcome; "1|100|1" becomes the reward {1, 100}.
    AddResource("Json/itemLibrary.json", R"({"itemLibrary":[
      {"ID":1,"Type":1,"Weight":1,"Items":"1|100|1"},
      {"ID":2,"Type":2,"Weight":1,"Items":"2|5|1"},
      {"ID":3,"Type":3,"Weight":1,"Items":"3|2|1"},
      {"ID":4,"Type":4,"Weight":1,"Items":"5|7|1"}]})");
    AddResource("Json/chestData.json", R"({"chestData":[
      {"ID":3031,"Type":3,"Number":"1|2","Content":""},
      {"ID":4003,"Type":4,"Number":"1","Content":""}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    AddResource("Json/userData.json", R"({"userData":[]})");
    device_clock::Set(DateTime(2026, 12, 31, 12, 0, 0));
  }
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<ItemLibraryManage>();
    chests_ = holder->AddComponent<ChestDataManage>();
    shop_ = holder->AddComponent<ShopDataManage>();
    sign_ = holder->AddComponent<SevenDaySignManager>();
    StepFrames();
    // The frames above moved the clock on; it is set back so that the countdowns come out exact.
    device_clock::Set(DateTime(2026, 12, 31, 12, 0, 0));
  }
  Ref<PlayerDataManage> profile_;
  Ref<ChestDataManage> chests_;
  Ref<ShopDataManage> shop_;
  Ref<SevenDaySignManager> sign_;
};

TEST_F(DailyRewardsTest, TheFourGiftsComeOneAfterAnother) {
  Launch();
  EXPECT_EQ(shop_->_day_gift._reward_list,
            (std::vector<RewardData>{{1, 100}, {2, 5}, {3, 2}, {5, 7}}));
  // The gifts last until the next midnight, here across the end of the year.
  EXPECT_EQ(shop_->_day_gift._day_time, "2027-01-01 00:00:00");
  EXPECT_EQ(shop_->GetReceiveBySurplus(), 0);
  shop_->ReceiveReward();
  // The player starts with 1000 gold, and the first gift adds 100.
  EXPECT_EQ(profile_->GetGoldNumber(), 1100);
  EXPECT_EQ(shop_->GetReceiveBySurplus(), 600);
  // Eight minutes off: 600 - 480 = 120 s.
  shop_->ExpediteAD(8);
  EXPECT_EQ(shop_->GetReceiveBySurplus(), 120);
  // The clock stands still, so this gift is handed out while its countdown still shows 120 s. The
  // waits after the first three gifts are 600, 1800 and 3600 s.
  shop_->ReceiveReward();
  EXPECT_EQ(shop_->GetReceiveBySurplus(), 1800);
  shop_->ReceiveReward();
  EXPECT_EQ(shop_->GetReceiveBySurplus(), 3600);
  shop_->ReceiveReward();
  EXPECT_EQ(profile_->GetMilitaryExploitsNumber(), 7);
  EXPECT_EQ(shop_->_day_gift._receive_number, 4);
  Restart();
  Launch();
  EXPECT_EQ(shop_->_day_gift._receive_number, 4) << "no new draw without a new day";
  // Saving with true begins a new day: the count returns to 0 and four gifts are drawn again.
  shop_->SaveData(true);
  EXPECT_EQ(shop_->_day_gift._receive_number, 0);
  EXPECT_EQ(shop_->_day_gift._reward_list.size(), 4u);
}

TEST_F(DailyRewardsTest, TheSignInPaysSevenDaysOnePerDay) {
  Launch();
  EXPECT_EQ(sign_->_save_data.signDic.size(), 7u);
  EXPECT_NE(sign_->GetData(), "") << "a fresh cycle is saved at once";
  // The first to the seventh of January, one claim each; DayIsSign turns true only through Sign.
  for (int day = 0; day < 7; ++day) {
    device_clock::Set(DateTime(2027, 1, 1 + day, 9, 0, 0));
    EXPECT_FALSE(sign_->DayIsSign()) << day;
    sign_->Sign();
    EXPECT_TRUE(sign_->DayIsSign()) << day;
  }
  // The whole cycle pays 10000 gold on top of the starting 1000.
  EXPECT_EQ(profile_->GetGoldNumber(), 11000);
  EXPECT_EQ(profile_->GetDiamondNumber(), 50);
  EXPECT_EQ(profile_->GetShovelNumber(), 5);
  EXPECT_EQ(profile_->GetTacticalGuideNumber(), 5);
  EXPECT_EQ(chests_->_save_data.size(), 2u);
  EXPECT_TRUE(sign_->_save_data.signDic.at(7));
  // The day after the seventh claim: once DayIsSign has run, the count stands at 0 for a new
  // cycle.
  device_clock::Set(DateTime(2027, 1, 8, 9, 0, 0));
  EXPECT_FALSE(sign_->DayIsSign());
  EXPECT_EQ(sign_->_save_data.signTime, 0) << "a finished cycle starts again";
  // The same day and month of another year is another day.
  sign_->Sign();
  // The last claim was on 8 January 2027. One date differs only in the year, the other only in the
  // month, so comparing less than the full date would take them for today.
  for (const DateTime later : {DateTime(2028, 1, 8, 9, 0, 0), DateTime(2027, 2, 8, 9, 0, 0)}) {
    device_clock::Set(later);
    EXPECT_FALSE(sign_->DayIsSign()) << later.ToText();
  }
  EXPECT_EQ(sign_->_save_data.signTime, 1) << "an unfinished cycle goes on";
  // Not in the stored form, year first with seconds, so it cannot be read as a time.
  sign_->_save_data.lastSignTime = "08/01/2027 09:00";
  EXPECT_FALSE(sign_->DayIsSign()) << "an unreadable time is no claim today";
}

}  // namespace
}  // namespace muster
