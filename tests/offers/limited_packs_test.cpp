#include "offers/limited_packs.h"

#include <gtest/gtest.h>

namespace muster::limited_packs {
namespace {

GameItem Item(std::string type, std::string id, int num) {
  return GameItem{.num = num,
                  .itemIdAndType = {.goodId = std::move(id), .goodType = std::move(type)}};
}

KestrowActivity Activity(std::string id, int start, int end, std::vector<GameItem> items) {
  return KestrowActivity{.activityid = std::move(id),
                         .starttime = start,
                         .endtime = end,
                         .priceid = "10001",
                         .price = "1.99",
                         .originalprice = "4.99",
                         .gameitems = std::move(items)};
}

// A pack is sold from its start to just before its end, once, and only with something to give
// and a price to ask.
TEST(LimitedPacksTest, OnlyRunningUnboughtPacksWithRewardsAreSold) {
  KestrowActivitiesRes activities;
  activities.listKestrowActivity = {
      Activity("running", 100, 200, {Item("0", "", 300), Item("42", "", 1)}),
      Activity("later", 150, 300, {Item("1", "", 20000)}),
      Activity("over", 0, 100, {Item("1", "", 20000)}),
      Activity("bought", 0, 300, {Item("1", "", 20000)}),
      Activity("nothing", 0, 300, {Item("-1", "", 1)}),
      Activity("", 0, 300, {Item("1", "", 1)}),
  };
  KestrowActivity free = Activity("free", 0, 300, {Item("1", "", 1)});
  free.price = "";
  activities.listKestrowActivity.push_back(free);
  const auto bought = [](const std::string& id) { return id == "bought"; };

  const std::vector<LimitedPack> packs = PacksOnSale(activities, 100, bought);
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_EQ(packs[0].activityId, "running");
  ASSERT_EQ(packs[0].rewards.size(), 1u) << "a reward of an unknown kind is left out";
  EXPECT_EQ(packs[0].rewards[0]._reward_number, 300);
  EXPECT_FLOAT_EQ(packs[0].nowPrice, 1.99f);
  EXPECT_EQ(DiscountPercent(packs[0]), 60);

  const std::vector<LimitedPack> later = PacksOnSale(activities, 199, bought);
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(later[1].activityId, "later");
  EXPECT_EQ(PacksOnSale(activities, 200, bought).front().activityId, "later")
      << "a pack is off sale at its end";
}

// The record keeps what the pack gives, the time it had left and the store's id of its price:
// outside the China edition that id lives under the app's package.
TEST(LimitedPacksTest, TheWaitingRecordNamesTheStoresPriceId) {
  const LimitedPack pack{.activityId = "limited-1",
                         .priceId = "10001",
                         .initPrice = 4.99f,
                         .nowPrice = 1.99f,
                         .endTime = 1000,
                         .rewards = {{._reward_type = AllResouresIcon::Gold, ._reward_number = 5}}};
  const LimitedGiftPackData_Back overseas = PendingOf(pack, "LM1", 400, false);
  EXPECT_EQ(overseas._orderID, "LM1");
  EXPECT_EQ(overseas._onceID, "limited-1");
  EXPECT_EQ(overseas._surplus_timer, 600);
  EXPECT_EQ(overseas._priceID, "com.zeva.brimfallowtide.10001");
  EXPECT_EQ(overseas._reward_list.size(), 1u);
  EXPECT_EQ(PendingOf(pack, "LM1", 400, true)._priceID, "10001");
  EXPECT_EQ(PendingOf(pack, "LM1", 2000, true)._surplus_timer, 0);
  EXPECT_EQ(StoreId("", false), "");
}

TEST(LimitedPacksTest, PricesAndTheRebateBonus) {
  EXPECT_EQ(PriceLabel(1.99f, false), "$1.99");
  EXPECT_EQ(PriceLabel(12, true), "12元");
  EXPECT_EQ(PriceLabel(6.5f, true), "6.50元");
  EXPECT_EQ(DiscountPercent({.initPrice = 0, .nowPrice = 1}), 0);
  EXPECT_EQ(DiscountPercent({.initPrice = 1, .nowPrice = 2}), 0);
  // Twice what the sums would buy at the first diamond pack's rate; unreadable lines are skipped.
  EXPECT_EQ(RebateDiamonds({{"0", "1700000000|199"}, {"1", "1700000001|398"}}, false), 600);
  EXPECT_EQ(RebateDiamonds({{"0", "1700000000|1200"}, {"1", "bad"}, {"2", "1|-5"}}, true), 200);
  EXPECT_EQ(RebateDiamonds({}, false), 0);
}

}  // namespace
}  // namespace muster::limited_packs
