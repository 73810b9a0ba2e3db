#include "menu/shop/shop_rules.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster::shop_rules {
namespace {

constexpr std::array<DiamondPack, 6> kPacks{{
    {100, "1", 1.99f, "12元", SdkEventName::Buy_Diamond_100_Touch,
     SdkEventName::Buy_Diamond_100_Complete},
    {300, "2", 4.99f, "30元", SdkEventName::Buy_Diamond_300_Touch,
     SdkEventName::Buy_Diamond_300_Complete},
    {700, "3", 9.99f, "68元", SdkEventName::Buy_Diamond_700_Touch,
     SdkEventName::Buy_Diamond_700_Complete},
    {2000, "4", 24.99f, "163元", SdkEventName::Buy_Diamond_2000_Touch,
     SdkEventName::Buy_Diamond_2000_Complete},
    {4500, "5", 49.99f, "328元", SdkEventName::Buy_Diamond_4500_Touch,
     SdkEventName::Buy_Diamond_4500_Complete},
    {10000, "6", 99.99f, "648元", SdkEventName::Buy_Diamond_10000_Touch,
     SdkEventName::Buy_Diamond_10000_Complete},
}};

/// The shop's first gift-pack slot sells as this product; the others follow it.
constexpr int kFirstSlotProduct = 9;
constexpr int kSlots = 5;
/// The packs' prices by slot, in dollars and in yuan; the server's catalogue charges the same.
constexpr std::array<float, kSlots> kSlotDollars{1.99f, 4.99f, 9.99f, 4.99f, 9.99f};

int64_t WholeSeconds(double seconds) {
  return seconds <= 0 ? 0 : static_cast<int64_t>(std::floor(seconds));
}

}  // namespace

const DiamondPack* PackByDiamonds(int diamonds) {
  for (const DiamondPack& pack : kPacks)
    if (pack.diamonds == diamonds) return &pack;
  return nullptr;
}

std::optional<std::string_view> YuanLabel(float dollars) {
  for (const DiamondPack& pack : kPacks)
    if (pack.dollars == dollars) return pack.yuanLabel;
  return std::nullopt;
}

std::string DollarLabel(float dollars) { return fmt::format("${}", dollars); }

DailyLook LookOf(int cell, int claimed, double secondsLeft) {
  if (cell < claimed) return DailyLook::GetRward;
  if (cell > claimed) return DailyLook::NoFinishWaite;
  return secondsLeft <= 0 ? DailyLook::FinishNoGet : DailyLook::FinishIng;
}

std::string MinutesAndSeconds(double seconds) {
  const int64_t total = WholeSeconds(seconds);
  // A wait of an hour or more (the full last wait at a whole second, or a clock set back) counts
  // on in minutes rather than wrapping round to a wait that looks nearly over.
  return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

std::string HoursAndMinutes(double seconds) {
  const int64_t total = WholeSeconds(seconds);
  return fmt::format(" {}h {}min", total / 3600 % 24, total / 60 % 60);
}

std::string SlotProductId(int slot) {
  if (slot < 1 || slot > kSlots) return "";
  return std::to_string(kFirstSlotProduct + slot - 1);
}

std::string SlotPriceLabel(int slot, bool chinese) {
  if (slot < 1 || slot > kSlots) return "";
  const float dollars = kSlotDollars[slot - 1];
  if (chinese)
    if (const std::optional<std::string_view> yuan = YuanLabel(dollars)) return std::string(*yuan);
  return DollarLabel(dollars);
}

void SaveToCloudAfterPurchase() {
  if (PlayerDataManage::MayUpload()) SdkFuc::SaveToCloud({});
}

}  // namespace muster::shop_rules
