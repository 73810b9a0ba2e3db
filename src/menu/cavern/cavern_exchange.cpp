/*
 * Holds the fixed exchange rates, turns keys or fragment counts into offers, and judges whether an
 * exchange may go ahead without carrying it out.
 */
#include "menu/cavern/cavern_exchange.h"

#include <array>

namespace muster {
namespace {

// Amount, then price: key 2 gives 25 for 350.
constexpr std::array<ExchangeOffer, 4> kDiamondOffers{
    {{10, 100}, {25, 350}, {60, 900}, {100, 2000}}};
constexpr ExchangeOffer kGuideOffer{1, 200};
constexpr int64_t kMedalsPerFragment = 30;
constexpr int64_t kPopupMedalsPerFragment = 100;

}  // namespace

std::optional<ExchangeOffer> DiamondOffer(int key) {
  if (key < 1 || key > static_cast<int>(kDiamondOffers.size())) return std::nullopt;
  return kDiamondOffers[static_cast<size_t>(key - 1)];
}

std::optional<ExchangeOffer> GuideOffer(int key) {
  if (key != 1) return std::nullopt;
  return kGuideOffer;
}

// Five fragments cost 150 here and 500 in the popup.
ExchangeOffer FragmentOffer(int fragments) { return {fragments, kMedalsPerFragment * fragments}; }

ExchangeOffer PopupFragmentOffer(int fragments) {
  return {fragments, kPopupMedalsPerFragment * fragments};
}

std::optional<std::string_view> ExchangeRefusal(ExchangeKind kind, bool roleAtMaxLevel,
                                                int64_t medals, int64_t price) {
  // Tested first, so this reason wins when medals are short too. A balance equal to the price is
  // enough.
  if (kind == ExchangeKind::Fragments && roleAtMaxLevel) return "FullFragments";
  if (price > medals) return "MedalInadequate";
  return std::nullopt;
}

}  // namespace muster
