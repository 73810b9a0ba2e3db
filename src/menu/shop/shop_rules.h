#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/sdk_enums.h"

namespace muster {

/// The rules of the shop page that need no screen: what a diamond pack is, how a daily gift cell
/// looks, and whether an exchange goes through.
namespace shop_rules {

/// One of the six diamond packs.
struct DiamondPack {
  int diamonds = 0;
  std::string_view productId;
  /// Its price in dollars, as the cards carry it.
  float dollars = 0;
  std::string_view yuanLabel;
  SdkEventName touchEvent;
  SdkEventName completeEvent;
};

/// The pack of exactly this many diamonds, or none.
const DiamondPack* PackByDiamonds(int diamonds);
/// The China edition's label of a card's price: "12元" for 1.99 and so on; none for a price that
/// is not one of the six.
std::optional<std::string_view> YuanLabel(float dollars);
/// The price as a card outside the China edition shows it: "$1.99".
std::string DollarLabel(float dollars);

/// The four looks of a daily gift cell.
enum class DailyLook {
  /// Taken: green, with the tick.
  GetRward,
  /// May be taken now.
  FinishNoGet,
  /// The current cell, counting down to when it may be taken.
  FinishIng,
  /// A later cell, waiting for those before it.
  NoFinishWaite,
};
/// The look of cell `cell` when `claimed` gifts are taken and the current one may be taken in
/// `secondsLeft`.
DailyLook LookOf(int cell, int claimed, double secondsLeft);
/// "mm:ss" of a wait; hours are not shown, a wait of an hour or more counts its minutes on.
std::string MinutesAndSeconds(double seconds);
/// " 5h 07min" style text of the time to the next draw.
std::string HoursAndMinutes(double seconds);

/// An exchange for diamonds goes through when the price is no more than the balance.
constexpr bool CanAfford(int64_t price, int64_t balance) { return price <= balance; }

/// The product of a shop gift-pack slot (1 to 5 are the products "9" to "13").
std::string SlotProductId(int slot);
/// The price label of a slot's pack: dollars, or yuan in the China edition; empty for no slot.
std::string SlotPriceLabel(int slot, bool chinese);

/// Outside the China edition a cloud upload waits for the first download of the run, which could
/// otherwise be overwritten; the China edition uploads at once.
void SaveToCloudAfterPurchase();

}  // namespace shop_rules
}  // namespace muster
