/*
 * Checks weighted draws from the item libraries and what a shovel can turn up: gold or diamonds,
 * the opening of the cavern, or a limited offer. Small tables, a fixed clock and a chosen list of
 * passed stages decide which of these is possible. Draws stay random, so the tests compare totals
 * or dig many times instead of expecting a given find. The flag _is_shovel_Gift is shared by
 * several tests: true means the gift is spent, false that it is armed.
 */
#include "menu/map/item_library_manage.h"

#include <gmock/gmock.h>

#include "engine/data/storage.h"
#include "engine/time/clock.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "offers/score_manager.h"
#include "offers/shovel_gift_manager.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_host.h"
#include "support/engine_test.h"

namespace muster {
namespace {

TEST(ItemLibraryPickTest, AWeightEqualToTheRollTakesIt) {
  const struct {
    std::vector<int> weights;
    std::vector<int> picks;  // by roll from 0 up to the sum, excluded
  } cases[] = {
      {{3, 5}, {0, 0, 0, 0, 1, 1, 1, 1}},
      {{0, 10}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {{1}, {0}},
  };
  for (const auto& [weights, picks] : cases) {
    for (size_t roll = 0; roll < picks.size(); ++roll) {
      EXPECT_EQ(ItemLibraryManage::PickAt(weights, static_cast<int>(roll)), picks[roll])
          << "roll " << roll;
    }
  }
  // With nothing to pick from the answer is -1, which must not be used as an index.
  EXPECT_EQ(ItemLibraryManage::PickAt({}, 0), -1);
}

class ItemLibraryManageTest : public EngineTest {
 protected:
  ItemLibraryManageTest() {
    // Two shovel libraries of equal weight hold 100 gold (type 1) and 3 diamonds (type 2), so the
    // kind found tells which library was drawn. The third belongs to a day gift.
    AddResource("Json/itemLibrary.json", R"({"itemLibrary":[
      {"ID":1,"Type":5,"Weight":10,"ADD":5,"Items":"1|100|1"},
      {"ID":2,"Type":5,"Weight":10,"ADD":5,"Items":"2|3|1"},
      {"ID":3,"Type":1,"Weight":1,"ADD":0,"Items":"3|2|1"}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    AddResource("Json/GiftData.json", R"({"GiftData":[
      {"ID":1001,"Reward":"0|3000|0","Type":2,"NeedScore":0,"GetScore":100}]})");
    // The clock stands one minute before midnight at the end of a year, so a small step crosses
    // into a new day.
    device_clock::Set(DateTime(2026, 12, 31, 23, 59, 0));
  }
  void Launch(bool withOffers = false) {
    Host::Install(std::make_unique<DesktopHost>(DesktopHost::Options{.channel = "wembo"}));
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    library_ = holder->AddComponent<ItemLibraryManage>();
    // The offer stores are optional because without them no limited offer can open, a case of its
    // own below.
    if (withOffers) {
      holder->AddComponent<ScoreManager>();
      offers_ = holder->AddComponent<ShovolGiftManager>();
    }
    StepFrames();
  }
  /// Digs until a shovel opens the gift or 40 digs have passed; answers the gift's result.
  std::optional<RewardData> DigForGift() {
    // At six chances in ten, 40 digs without a gift have odds of about 1 in 10^16, so an empty
    // answer means that the gift cannot come. Digs that miss it still grant their finds.
    for (int dig = 0; dig < 40; ++dig) {
      const RewardData found = library_->GetItemIDByType(ItemLibraryType::Shovel);
      if (found._type == ItemLibraryManage::kShovelGift) return found;
    }
    return std::nullopt;
  }
  Ref<PlayerDataManage> profile_;
  Ref<ItemLibraryManage> library_;
  Ref<ShovolGiftManager> offers_;
};

TEST_F(ItemLibraryManageTest, ShovelsGrantWhatTheyFindAndCountMisses) {
  Launch();
  int64_t gold = 0;
  int64_t diamonds = 0;
  for (int dig = 0; dig < 20; ++dig) {
    const RewardData found = library_->GetItemIDByType(ItemLibraryType::Shovel);
    (found._type == 1 ? gold : diamonds) += found._number;
    const auto& misses = library_->_save_data._shovel_library;
    ASSERT_EQ(misses.size(), 2u);
    // Counters are keyed by library ID, which here equals the reward type: gold comes from library
    // 1 and diamonds from library 2.
    EXPECT_EQ(misses.at(found._type == 1 ? 1 : 2), 0) << "the library drawn starts again";
  }
  // The profile starts with 1000 gold and no diamonds, so the exact sums show that each find was
  // granted once.
  EXPECT_EQ(profile_->GetGoldNumber(), 1000 + gold);
  EXPECT_EQ(profile_->GetDiamondNumber(), diamonds);
  EXPECT_GT(gold, 0);
  EXPECT_GT(diamonds, 0);
  // Other kinds are drawn, not granted.
  EXPECT_EQ(library_->GetItemIDByType(ItemLibraryType::DayGift_day_1), (RewardData{3, 2}));
  EXPECT_EQ(profile_->GetShovelNumber(), 0);
  // A copy, since the component that owns the map does not outlive Restart.
  const std::map<int, int> misses = library_->_save_data._shovel_library;
  Restart();
  Launch();
  EXPECT_EQ(library_->_save_data._shovel_library, misses);
}

TEST_F(ItemLibraryManageTest, FarEnoughOnTheMapAShovelOpensTheCavernInsteadOfItsFind) {
  Launch();
  const Ref<CavernStageDataManage> cavern =
      Object::Create("Cavern")->AddComponent<CavernStageDataManage>();
  StepFrames();
  // A gift would replace the find and hide whether the cavern opened, so it is marked as spent.
  library_->_save_data._is_shovel_Gift = true;  // no gift in the way
  for (int stage = 1001; stage < 1015; ++stage)
    profile_->_save_data._past_stage_list.push_back(stage);
  const RewardData early = library_->GetItemIDByType(ItemLibraryType::Shovel);
  EXPECT_NE(early._type, ItemLibraryManage::kCavernOpened) << "14 stages are not enough";
  EXPECT_FALSE(cavern->IsChallengeStage());

  // The fifteenth passed stage is the one that tips it.
  profile_->_save_data._past_stage_list.push_back(1015);
  const int64_t gold = profile_->GetGoldNumber();
  const int64_t diamonds = profile_->GetDiamondNumber();
  const RewardData found = library_->GetItemIDByType(ItemLibraryType::Shovel);
  EXPECT_EQ(found._type, ItemLibraryManage::kCavernOpened);
  // Only the type of the find is replaced; the amount is still that of the gold or diamonds that
  // were drawn.
  EXPECT_TRUE(found._number == 100 || found._number == 3) << "the number drawn stays";
  EXPECT_TRUE(cavern->IsChallengeStage());
  EXPECT_EQ(profile_->GetGoldNumber(), gold) << "nothing else is granted";
  EXPECT_EQ(profile_->GetDiamondNumber(), diamonds);
  const RewardData next = library_->GetItemIDByType(ItemLibraryType::Shovel);
  EXPECT_NE(next._type, ItemLibraryManage::kCavernOpened) << "once open, shovels dig as before";
  // The sum is compared because the dig may give either kind.
  EXPECT_GT(profile_->GetGoldNumber() + profile_->GetDiamondNumber(), gold + diamonds);
}

TEST_F(ItemLibraryManageTest, TheShovelGiftReArmsOnANewCalendarDay) {
  Launch();
  library_->_save_data._is_shovel_Gift = true;
  library_->UpdateByDay();
  EXPECT_TRUE(library_->_save_data._is_shovel_Gift) << "the same day";
  // Just two minutes have gone by, so it is the change of date that arms the gift again, not a
  // full day's wait.
  device_clock::Set(DateTime(2027, 1, 1, 0, 1, 0));
  library_->UpdateByDay();
  EXPECT_FALSE(library_->_save_data._is_shovel_Gift);
  EXPECT_EQ(library_->_save_data._shovel_Gift_time, "2027-01-01 00:01:00");
  library_->_save_data._is_shovel_Gift = true;
  // The text names the same moment as the clock, so a readable time would leave the gift spent. It
  // is armed again because a time that cannot be read counts as none.
  library_->_save_data._shovel_Gift_time = "1/1/2027 12:01:00 AM";  // unreadable: empty
  library_->UpdateByDay();
  EXPECT_FALSE(library_->_save_data._is_shovel_Gift);
}

TEST_F(ItemLibraryManageTest, FarOnTheMapAShovelOpensALimitedOfferOncePerDay) {
  Launch(true);
  // Five passed stages are enough for the gift but too few for the cavern, which would otherwise
  // take the shovel's find.
  profile_->_save_data._past_stage_list = {1001, 1002, 1003, 1004, 1005};
  const std::optional<RewardData> gift = DigForGift();
  ASSERT_TRUE(gift) << "the gift comes with six digs in ten";
  EXPECT_EQ(gift.value_or(RewardData{})._number, 1001);
  // The number in the find is the ID of the offer, and the offer store must hold that same one.
  EXPECT_EQ(offers_->GetShovolGift().value_or(ShovolGiftData{}).id, 1001);
  EXPECT_TRUE(library_->_save_data._is_shovel_Gift);
  EXPECT_EQ(DigForGift(), std::nullopt) << "once, until the gift is armed again";
}

TEST_F(ItemLibraryManageTest, AGiftThatOpensNoOfferLeavesTheShovelToDigAsAnyOther) {
  Launch();  // no offer store: no offer can open
  // The progress matches the test before, so the absent offer store is the only reason that no
  // gift comes.
  profile_->_save_data._past_stage_list = {1001, 1002, 1003, 1004, 1005};
  const int64_t gold = profile_->GetGoldNumber();
  const int64_t diamonds = profile_->GetDiamondNumber();
  EXPECT_EQ(DigForGift(), std::nullopt);
  // The gift is spent only when an offer really opens; a failed try must not use it up.
  EXPECT_FALSE(library_->_save_data._is_shovel_Gift) << "the gift stays armed";
  EXPECT_GT(profile_->GetGoldNumber() + profile_->GetDiamondNumber(), gold + diamonds)
      << "every shovel found something";
}

}  // namespace
}  // namespace muster
