/*
 * Checks the shop's rules as plain functions, with no scene or profile: numbers go in, and product
 * ids, labels and cell looks come out. Rows of cases cover the diamond packs and the daily cells,
 * while single calls pin the edges, such as an amount off the table, a slot out of range or a
 * negative wait.
 */
#include "menu/shop/shop_rules.h"

#include <gtest/gtest.h>

namespace muster {
namespace {

using shop_rules::DailyLook;

TEST(ShopRulesTest, EachDiamondPackHasItsProductPriceAndEvents) {
  struct Row {
    int diamonds;
    const char* product;
    float dollars;
    const char* yuan;
  };
  for (const Row& row : {Row{100, "1", 1.99f, "12元"}, Row{300, "2", 4.99f, "30元"},
                         Row{700, "3", 9.99f, "68元"}, Row{2000, "4", 24.99f, "163元"},
                         Row{4500, "5", 49.99f, "328元"}, Row{10000, "6", 99.99f, "648元"}}) {
    // The assert ends the test on a missing pack before the lines below would dereference null;
    // the streamed amount names the failing row.
    const shop_rules::DiamondPack* pack = shop_rules::PackByDiamonds(row.diamonds);
    ASSERT_NE(pack, nullptr) << row.diamonds;
    EXPECT_EQ(pack->productId, row.product);
    EXPECT_FLOAT_EQ(pack->dollars, row.dollars);
    EXPECT_EQ(shop_rules::YuanLabel(row.dollars), row.yuan);
  }
  EXPECT_EQ(shop_rules::PackByDiamonds(4500)->completeEvent,
            SdkEventName::Buy_Diamond_4500_Complete);
  EXPECT_EQ(shop_rules::PackByDiamonds(150), nullptr) << "no product for an amount off the table";
  EXPECT_FALSE(shop_rules::YuanLabel(3.0f)) << "a price off the table keeps the card's label";
  EXPECT_EQ(shop_rules::DollarLabel(1.99f), "$1.99");
  EXPECT_EQ(shop_rules::DollarLabel(99.99f), "$99.99");
}

TEST(ShopRulesTest, TheFiveSlotsSellAsProductsNineToThirteen) {
  // Slot n sells as product n + 8, so 1 gives 9 and 5 gives 13; 0 and 6 lie just outside the
  // range.
  EXPECT_EQ(shop_rules::SlotProductId(1), "9");
  EXPECT_EQ(shop_rules::SlotProductId(5), "13");
  EXPECT_EQ(shop_rules::SlotProductId(0), "");
  EXPECT_EQ(shop_rules::SlotProductId(6), "");
  EXPECT_EQ(shop_rules::SlotPriceLabel(3, false), "$9.99");
  EXPECT_EQ(shop_rules::SlotPriceLabel(3, true), "68元");
}

TEST(ShopRulesTest, ACellsLookFollowsItsPlaceAndTheWait) {
  struct Row {
    int cell;
    int claimed;
    double left;
    DailyLook look;
  };
  for (const Row& row :
       {Row{0, 1, 0, DailyLook::GetRward}, Row{1, 1, 0, DailyLook::FinishNoGet},
        Row{1, 1, -5, DailyLook::FinishNoGet}, Row{1, 1, 0.5, DailyLook::FinishIng},
        Row{2, 1, 0, DailyLook::NoFinishWaite}, Row{3, 4, 0, DailyLook::GetRward}}) {
    // A cell below the claimed count is taken, the cell equal to it is next and depends on the
    // wait, and a cell above it waits its turn. With 1 claimed, cell 1 is ready at 0 or -5 seconds
    // left but still counting at 0.5.
    EXPECT_EQ(shop_rules::LookOf(row.cell, row.claimed, row.left), row.look)
        << row.cell << " " << row.claimed << " " << row.left;
  }
}

TEST(ShopRulesTest, WaitsShowMinutesAndSecondsAndTheDrawHoursAndMinutes) {
  // Parts of a second are dropped: 599.9 counts as 599, which is 9 * 60 + 59.
  EXPECT_EQ(shop_rules::MinutesAndSeconds(599.9), "09:59");
  EXPECT_EQ(shop_rules::MinutesAndSeconds(3600), "60:00") << "the full last wait, not a wrap";
  EXPECT_EQ(shop_rules::MinutesAndSeconds(2 * 3600 + 5), "120:05") << "a clock set back";
  EXPECT_EQ(shop_rules::MinutesAndSeconds(-3), "00:00");
  // The 59 seconds are cut, not rounded up to 8 minutes.
  EXPECT_EQ(shop_rules::HoursAndMinutes(13 * 3600 + 7 * 60 + 59), " 13h 7min");
  EXPECT_EQ(shop_rules::HoursAndMinutes(0), " 0h 0min");
}

TEST(ShopRulesTest, AnExchangeTakesABalanceThatEqualsThePrice) {
  EXPECT_TRUE(shop_rules::CanAfford(50, 50));
  EXPECT_FALSE(shop_rules::CanAfford(50, 49));
}

}  // namespace
}  // namespace muster
