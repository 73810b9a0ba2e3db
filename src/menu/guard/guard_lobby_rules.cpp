// The lobby's rules that need no screen.

#include "menu/guard/guard_mode_control.h"
#include "profile/save_time.h"

namespace muster {

int GuardModeControl::PriceOfPaidEntry(int paidPerDay, int paidLeft) {
  constexpr int kFirst = 40;
  constexpr int kStep = 60;
  return (paidPerDay - paidLeft) * kStep + kFirst;
}

int GuardModeControl::FightStateOf(int freeLeft, bool vip, int vipLeft, int paidLeft) {
  if (freeLeft > 0) return kFree;
  if (vip && vipLeft > 0) return kVip;
  if (paidLeft <= 0) return kNone;
  return kPaid;
}

AllResouresIcon GuardModeControl::KindOfRankReward(int code) {
  constexpr int kDiamondCode = 2;
  return code == kDiamondCode ? AllResouresIcon::Diamond : static_cast<AllResouresIcon>(code);
}

bool GuardModeControl::ClaimedToday(const std::string& lastRewardedTime) {
  // The whole date counts: the same day of another year is another day.
  const std::optional<DateTime> last = DateTime::Parse(
      lastRewardedTime.empty() ? SaveTimeText(DateTime(1970, 1, 1)) : lastRewardedTime);
  return last && last->date() == DateTime::Now().date();
}

}  // namespace muster
