/*
 * Checks the guard lobby's static rules: the price of a paid entry, which kind of entry comes
 * next, the kind of a rank reward and whether a claim was made today. All but the last depend on
 * their arguments alone; the claim also reads the device clock and so needs the engine fixture.
 */
#include "menu/guard/guard_mode_control.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "support/engine_test.h"

namespace muster {
namespace {

TEST(GuardLobbyTest, PaidEntriesCostFortyThenSixtyMoreEach) {
  // The second number is the paid entries left of the first: 40 + 60 * (3 - left), so with one
  // left it is 40 + 120 = 160.
  EXPECT_EQ(GuardModeControl::PriceOfPaidEntry(3, 3), 40);
  EXPECT_EQ(GuardModeControl::PriceOfPaidEntry(3, 2), 100);
  EXPECT_EQ(GuardModeControl::PriceOfPaidEntry(3, 1), 160);
}

TEST(GuardLobbyTest, TheFreeEntryComesFirstThenTheVipOneThenThePaidOnes) {
  using C = GuardModeControl;
  struct Case {
    int freeLeft;
    bool vip;
    int vipLeft, paidLeft, state;
  };
  // A VIP entry counts only for a VIP player: the third case has one left without VIP and goes on
  // to the paid entries. The last still fights with no paid entry left.
  for (const Case& c : {Case{1, false, 0, 3, C::kFree}, Case{0, true, 1, 3, C::kVip},
                        Case{0, false, 1, 3, C::kPaid}, Case{0, true, 0, 2, C::kPaid},
                        Case{0, false, 0, 0, C::kNone}, Case{0, true, 1, 0, C::kVip}}) {
    EXPECT_EQ(C::FightStateOf(c.freeLeft, c.vip, c.vipLeft, c.paidLeft), c.state);
  }
}

TEST(GuardLobbyTest, RankRewardCodeTwoIsDiamondsAndAnyOtherTheKindItself) {
  EXPECT_EQ(GuardModeControl::KindOfRankReward(2), AllResouresIcon::Diamond);
  EXPECT_EQ(GuardModeControl::KindOfRankReward(1), AllResouresIcon::Gold);
  EXPECT_EQ(GuardModeControl::KindOfRankReward(4), AllResouresIcon::Box);
}

class GuardLobbyClockTest : public EngineTest {};

TEST_F(GuardLobbyClockTest, TheWeeklyClaimComparesWholeDates) {
  device_clock::Set(DateTime(2027, 1, 1, 9, 0, 0));
  EXPECT_TRUE(GuardModeControl::ClaimedToday("2027-01-01 00:00:00"));
  // The first of January 1970 is the same day of the year, but another day: a first claim on a
  // first of January is not refused.
  EXPECT_FALSE(GuardModeControl::ClaimedToday(""));
  // Same day and month a year earlier, then the day just before: neither is today.
  EXPECT_FALSE(GuardModeControl::ClaimedToday("2026-01-01 00:00:00"));
  EXPECT_FALSE(GuardModeControl::ClaimedToday("2026-12-31 00:00:00"));
}

}  // namespace
}  // namespace muster
