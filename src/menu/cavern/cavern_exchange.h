#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace muster {

/// What one exchange offer of the cavern gives and costs in medals.
struct ExchangeOffer {
  int64_t amount = 0;
  int64_t price = 0;
};

/// The kinds of exchange cell.
enum class ExchangeKind { Diamonds = 0, Fragments = 1, Guide = 2 };

/// A diamond offer by its key, 1 to 4; none for any other key.
std::optional<ExchangeOffer> DiamondOffer(int key);
/// The tactical-guide offer by its key, 1; none for any other key.
std::optional<ExchangeOffer> GuideOffer(int key);
/// A role-fragment offer in an exchange cell.
ExchangeOffer FragmentOffer(int fragments);
/// The same offer in the exchange popup's own role cell, which asks more.
ExchangeOffer PopupFragmentOffer(int fragments);
/// Why an exchange is refused, as a text key of sheet "UI"; none when it may go ahead. A role at
/// its last level takes no more fragments, whatever the balance.
std::optional<std::string_view> ExchangeRefusal(ExchangeKind kind, bool roleAtMaxLevel,
                                                int64_t medals, int64_t price);

}  // namespace muster
