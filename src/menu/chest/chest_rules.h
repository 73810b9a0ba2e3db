#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/enums.h"
#include "engine/math/color.h"

namespace muster {

/// The rules of the chest tab that need no screen: which card cells run, what their texts read,
/// how big a section grows, and what an opening shows.
namespace chest_rules {

/// Card cells that run their timers: the first four, the first eight for a VIP player.
inline constexpr int kRunningCards = 4;
inline constexpr int kRunningCardsVip = 8;
/// The fixed price of opening an equipment chest, and what it gives when no piece is left.
inline constexpr int kEquipmentChestPrice = 50;
inline constexpr int kEquipmentFallbackDiamonds = 70;
/// What a card chest pays in place of a fragment that no role can take.
inline constexpr int kCardFallbackGold = 1000;
/// The multi-open reports a card chest that fell back to gold by this entry.
inline constexpr int kFallbackMark = -1;
/// The card chest whose look a multi-open of card chests takes.
inline constexpr int kMultiOpenChest = 3031;
/// Minutes an ad takes off a card chest's timer.
inline constexpr double kAdSpeedUpMinutes = 30;

int RunningCardCount(bool vip);
/// The four card chests that the guide hands out, which open free.
bool IsGuideChest(int chestId);

/// A card cell's countdown: hours of the day without padding, then minutes and seconds with two
/// figures, so 1 h 5 min 7 s reads "1:05:07"; whole days are not shown.
std::string CellCountdown(double secondsLeft);
/// The section's height for `chests` cells, four to a row.
float SectionHeight(int chests);
/// Time left until the next local midnight, after one blank: " 13h30min".
std::string UntilMidnight(int hour, int minute);

/// The background of a card chest's reveal; none for an id outside the four tiers.
std::optional<Color> CardChestColour(int chestId);

/// What a multi-open of card chests shows.
struct MultiOpenShow {
  /// The fragments won, one role type an entry, when any were.
  std::vector<int> cards;
  /// The gold paid in place of fragments, when no fragments were won.
  int64_t gold = 0;
  bool empty() const { return cards.empty() && gold == 0; }
};
/// `rewards` are the drawn lists of the chests opened, joined, with `kFallbackMark` or 9999 for
/// a chest that paid gold. Shows the cards when any fragment was won, else 1000 gold per
/// fallback; nothing when nothing was drawn at all.
MultiOpenShow ShowOfMultiOpen(const std::vector<int>& rewards);

/// A skill stat's label key, unit and sign on the equipment pages.
struct SkillStatLabel {
  std::string key;
  std::string unit;
  std::string sign = "+";
};
SkillStatLabel LabelOfSkillStat(EqSkill_Type type, int roleType);

/// The equipment's description up to its first colon, of either width.
std::string DescriptionBeforeColon(std::string text);
/// The bonus bar of the level-up page for a percentage: full at 100 and above.
float BonusBarWidth(double percent);
inline constexpr float kBonusBarFull = 165.8f;
inline constexpr float kBonusBarHeight = 38;
/// A counted skill stat: its decimal text cut to at most four characters.
std::string CountedStat(float value);
/// A skill stat in full, without needless zeros: 0.5, 12.25.
std::string FullStat(float value);

}  // namespace chest_rules
}  // namespace muster
