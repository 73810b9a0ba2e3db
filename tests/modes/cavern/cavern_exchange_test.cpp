/*
 * Checks the cavern's exchange price lists and its refusal rule as plain calls, with no scene,
 * store or fixture behind them.
 */
#include "menu/cavern/cavern_exchange.h"

#include <gtest/gtest.h>

namespace muster {
namespace {

TEST(CavernExchangeTest, EachOfferHasItsGoodsAndPrice) {
  struct Case {
    int key;
    int64_t amount, price;
  };
  for (const Case& c : {Case{1, 10, 100}, Case{2, 25, 350}, Case{3, 60, 900}, Case{4, 100, 2000}}) {
    const std::optional<ExchangeOffer> offer = DiamondOffer(c.key);
    ASSERT_TRUE(offer) << "key " << c.key;
    EXPECT_EQ(offer->amount, c.amount);
    EXPECT_EQ(offer->price, c.price);
  }
  // Keys 1 to 4 are the whole list, so both neighbours must come back empty.
  EXPECT_FALSE(DiamondOffer(0));
  EXPECT_FALSE(DiamondOffer(5));
  ASSERT_TRUE(GuideOffer(1));
  EXPECT_EQ(GuideOffer(1)->price, 200);
  EXPECT_FALSE(GuideOffer(2));
  // These prices are 30 times the argument (7 × 30 = 210, 6 × 30 = 180), while the popup's 600 for
  // 6 comes to 100 each.
  EXPECT_EQ(FragmentOffer(7).price, 210);
  EXPECT_EQ(FragmentOffer(6).price, 180);
  EXPECT_EQ(PopupFragmentOffer(6).price, 600) << "the popup's own cell asks more";
}

TEST(CavernExchangeTest, AnExchangeIsRefusedForWantOfMedalsOrForAHeroAtTheTop) {
  EXPECT_EQ(ExchangeRefusal(ExchangeKind::Diamonds, false, 99, 100), "MedalInadequate");
  // A balance equal to the price is enough; 99 against 100 is not.
  EXPECT_EQ(ExchangeRefusal(ExchangeKind::Diamonds, false, 100, 100), std::nullopt);
  EXPECT_EQ(ExchangeRefusal(ExchangeKind::Fragments, true, 5000, 210), "FullFragments");
  EXPECT_EQ(ExchangeRefusal(ExchangeKind::Fragments, true, 0, 210), "FullFragments")
      << "the hero's level is looked at first";
  EXPECT_EQ(ExchangeRefusal(ExchangeKind::Diamonds, true, 5000, 210), std::nullopt)
      << "only fragments care for the hero";
}

}  // namespace
}  // namespace muster
