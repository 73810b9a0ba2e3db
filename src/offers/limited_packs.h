#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "profile/player_save_data.h"
#include "sdk/api/notices.h"

// The rules of the server's limited-time packs, apart from the carousel that sells them.
namespace muster::limited_packs {

/// A limited-time pack as the carousel offers it.
struct LimitedPack {
  std::string activityId;
  /// The product that the purchase orders.
  std::string priceId;
  std::string title;
  std::string info;
  float initPrice = 0;
  float nowPrice = 0;
  /// Unix seconds.
  int64_t endTime = 0;
  std::vector<UIRewardStruct> rewards;
};

/// The packs that run at `now` and are not yet bought, in the server's order. A pack without a
/// reward that names something, or without a price, is not sold.
std::vector<LimitedPack> PacksOnSale(const KestrowActivitiesRes& activities, int64_t now,
                                     const std::function<bool(const std::string&)>& bought);

/// The store's id of a price id: outside the China edition the store keeps it under the app's
/// package.
std::string StoreId(const std::string& priceId, bool chinese);

/// The record that waits in the profile from the order on, until the pack is handed over.
LimitedGiftPackData_Back PendingOf(const LimitedPack& pack, const std::string& orderId, int64_t now,
                                   bool chinese);

/// "$1.99" or, in the China edition, "12元".
std::string PriceLabel(float price, bool chinese);
/// How much below its first price the pack sells, in whole percent; 0 when it is not.
int DiscountPercent(const LimitedPack& pack);

/// The purchase-return bonus for the channel's rebate lines ("created|price in cents"): twice
/// what the sums paid would buy at the first diamond pack's rate. Unreadable lines count nothing.
int64_t RebateDiamonds(const std::map<std::string, std::string>& rebates, bool chinese);

}  // namespace muster::limited_packs
