/*
 * Turns the server's activity list into packs that can be sold and works out their prices,
 * discounts, pending records and the rebate bonus. The functions keep no state: the time, the
 * edition and the test for bought packs come in as arguments, so equal input gives equal results.
 */
#include "offers/limited_packs.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/text.h"
#include "sdk/screens/notice_rules.h"
#include "sdk/sdk_id.h"

namespace muster::limited_packs {
namespace {

constexpr int kPercent = 100;
/// The first diamond pack: 100 diamonds for $1.99, or for 12 yuan in the China edition.
constexpr int64_t kFirstPackDiamonds = 100;
// Both prices are in hundredths of their currency, so the rebate is reckoned in whole numbers.
constexpr int64_t kFirstPackCents = 199;
constexpr int64_t kFirstPackFen = 1200;
constexpr int64_t kRebateFactor = 2;

// A text that does not parse counts as 0: as the current price it keeps the pack off sale, as the
// first price it switches the discount off.
float PriceOf(const std::string& text) { return ParseFloat(Trim(text)).value_or(0); }

}  // namespace

std::vector<LimitedPack> PacksOnSale(const KestrowActivitiesRes& activities, int64_t now,
                                     const std::function<bool(const std::string&)>& bought) {
  std::vector<LimitedPack> packs;
  for (const KestrowActivity& activity : activities.listKestrowActivity) {
    if (activity.activityid.empty() || activity.priceid.empty()) continue;
    // The start second belongs to the sale, the end second no longer does.
    if (now < activity.starttime || now >= activity.endtime || bought(activity.activityid))
      continue;
    LimitedPack pack{.activityId = activity.activityid,
                     .priceId = activity.priceid,
                     .title = activity.title,
                     .info = activity.activityinfo,
                     .initPrice = PriceOf(activity.originalprice),
                     .nowPrice = PriceOf(activity.price),
                     .endTime = activity.endtime};
    for (const GameItem& item : activity.gameitems)
      if (std::optional<UIRewardStruct> gift = notice_rules::ReadGift(item))
        pack.rewards.push_back(std::move(*gift));
    if (pack.rewards.empty() || pack.nowPrice <= 0) continue;
    packs.push_back(std::move(pack));
  }
  return packs;
}

std::string StoreId(const std::string& priceId, bool chinese) {
  // An empty id stays empty instead of turning into a bare package prefix.
  if (chinese || priceId.empty()) return priceId;
  return fmt::format("{}.{}", SdkId::kOverseasPackage, priceId);
}

LimitedGiftPackData_Back PendingOf(const LimitedPack& pack, const std::string& orderId, int64_t now,
                                   bool chinese) {
  // The time left is fixed at the moment of this call, and is 0 for a pack that has already ended.
  return LimitedGiftPackData_Back{._orderID = orderId,
                                  ._onceID = pack.activityId,
                                  ._surplus_timer = std::max<int64_t>(0, pack.endTime - now),
                                  ._init_price = pack.initPrice,
                                  ._now_price = pack.nowPrice,
                                  ._priceID = StoreId(pack.priceId, chinese),
                                  ._reward_list = pack.rewards};
}

std::string PriceLabel(float price, bool chinese) {
  if (chinese) {
    // A whole price drops its decimals: 12 gives "12元", 12.5 gives "12.50元".
    if (price == std::floor(price)) return fmt::format("{}元", static_cast<int64_t>(price));
    return fmt::format("{:.2f}元", price);
  }
  return fmt::format("${:.2f}", price);
}

int DiscountPercent(const LimitedPack& pack) {
  // Also keeps the division below from meeting a first price of 0.
  if (pack.initPrice <= 0 || pack.nowPrice >= pack.initPrice) return 0;
  // From 4.00 down to 1.99 is 0.5025 off, which rounds to 50.
  return static_cast<int>(std::lround((1 - pack.nowPrice / pack.initPrice) * kPercent));
}

int64_t RebateDiamonds(const std::map<std::string, std::string>& rebates, bool chinese) {
  int64_t paid = 0;
  for (const auto& [index, line] : rebates) {
    const size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    const std::optional<int64_t> price = ParseInt64(Trim(line.substr(bar + 1)));
    // A zero or negative sum is passed over, so it cannot lower the total.
    if (price && *price > 0) paid += *price;
  }
  const int64_t rate = chinese ? kFirstPackFen : kFirstPackCents;
  // Dividing once, after the sum, loses less than one diamond in all. Overseas lines of 199 and
  // 100 give 299 * 100 * 2 / 199, which is cut to 300.
  return paid * kFirstPackDiamonds * kRebateFactor / rate;
}

}  // namespace muster::limited_packs
