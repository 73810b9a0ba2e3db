/*
 * Turns chest ids, counts, times and drawn rewards into the texts, sizes, colours and summaries
 * that the chest pages show. Each function works from its arguments and constants alone, keeps no
 * state and can be called in any order. CountedStat builds on FullStat, so a running figure and
 * its final value share one rounding.
 */
#include "menu/chest/chest_rules.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/tables/loot_tables.h"
#include "engine/time/clock.h"

namespace muster::chest_rules {

namespace {

constexpr std::array<int, 4> kGuideChests{3002, 3012, 3022, 3032};
constexpr int kCellsPerRow = 4;
constexpr float kSectionHeight = 286;
constexpr float kRowHeight = 209;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr size_t kCountedStatLength = 4;
constexpr int kMineLayer = 6;
constexpr int kDroneOperator = 12;

struct CardTier {
  int first;
  int second;
  Color colour;
};
// The second id of each tier is also the one in `kGuideChests`; a change to either table has to
// keep the other in step.
constexpr std::array<CardTier, 4> kCardTiers{{
    {3001, 3002, Color::Bytes(27, 57, 116)},
    {3011, 3012, Color::Bytes(170, 125, 13)},
    {3021, 3022, Color::Bytes(109, 18, 96)},
    {3031, 3032, Color::Bytes(135, 45, 11)},
}};

}  // namespace

int RunningCardCount(bool vip) { return vip ? kRunningCardsVip : kRunningCards; }

bool IsGuideChest(int chestId) {
  return std::find(kGuideChests.begin(), kGuideChests.end(), chestId) != kGuideChests.end();
}

std::string CellCountdown(double secondsLeft) {
  // A time already past is held at 0 and reads "0:00:00".
  const auto total = static_cast<int64_t>(std::max(0.0, secondsLeft));
  // The remainder drops whole days: 90000 seconds are 25 hours and read "1:00:00".
  const int64_t hours = total / kSecondsPerHour % kHoursPerDay;
  const int64_t minutes = total / kSecondsPerMinute % kMinutesPerHour;
  const int64_t seconds = total % kSecondsPerMinute;
  return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
}

float SectionHeight(int chests) {
  // Rounds up to whole rows: five chests take two, 286 + 209 = 495. No chests still count as one
  // row, 286.
  const int rows = std::max(1, (chests + kCellsPerRow - 1) / kCellsPerRow);
  return kSectionHeight + kRowHeight * static_cast<float>(rows - 1);
}

std::string UntilMidnight(int hour, int minute) {
  // A started hour is already partly used, hence 23: 10:30 gives " 13h30min", while 10:00 gives "
  // 14h0min" below.
  if (minute != 0) return fmt::format(" {}h{}min", 23 - hour, kMinutesPerHour - minute);
  return fmt::format(" {}h0min", kHoursPerDay - hour);
}

std::optional<Color> CardChestColour(int chestId) {
  for (const CardTier& tier : kCardTiers)
    if (chestId == tier.first || chestId == tier.second) return tier.colour;
  return std::nullopt;
}

MultiOpenShow ShowOfMultiOpen(const std::vector<int>& rewards) {
  MultiOpenShow show;
  int fallbacks = 0;
  for (const int entry : rewards) {
    if (entry == kFallbackMark || entry == ChestStruct::kNothing) {
      ++fallbacks;
    } else {
      show.cards.push_back(entry);
    }
  }
  // A single fragment hides the gold: {7, -1, -1} shows card 7 alone, while {-1, -1} shows 2000
  // gold.
  if (show.cards.empty()) show.gold = static_cast<int64_t>(kCardFallbackGold) * fallbacks;
  return show;
}

SkillStatLabel LabelOfSkillStat(EqSkill_Type type, int roleType) {
  switch (type) {
    case EqSkill_Type::Attack:
      return {"Attack", "%"};
    case EqSkill_Type::Defense:
      return {"Defense", "%"};
    case EqSkill_Type::Time:
      return {"SkillTime", "s"};
    case EqSkill_Type::Rate:
      return {"Rate", "%"};
    case EqSkill_Type::Range:
      return {"Range", ""};
    case EqSkill_Type::Speed:
      return {"Speed", "%"};
    case EqSkill_Type::CD:
      return {"CD", "s", "-"};
    case EqSkill_Type::Shield:
      return {"Shield", "%"};
    case EqSkill_Type::Number:
      if (roleType == kMineLayer) return {"Number6", ""};
      if (roleType == kDroneOperator) return {"Number12", ""};
      return {"Number10", ""};
  }
  return {"", ""};
}

std::string DescriptionBeforeColon(std::string text) {
  if (const size_t colon = text.find(':'); colon != std::string::npos) text.resize(colon);
  // Searches the text already cut above, so whichever colon comes first decides.
  if (const size_t wide = text.find("\xEF\xBC\x9A"); wide != std::string::npos) text.resize(wide);
  return text;
}

float BonusBarWidth(double percent) {
  // 50 percent gives 82.9; values outside 0 to 100 stop at the ends.
  return std::clamp(static_cast<float>(percent) * kBonusBarFull / 100.0f, 0.0f, kBonusBarFull);
}

std::string CountedStat(float value) {
  std::string text = FullStat(value);
  // 12.25 becomes "12.2"; 123.5 becomes "123." and then loses its bare point.
  if (text.size() > kCountedStatLength) text.resize(kCountedStatLength);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string FullStat(float value) { return fmt::format("{}", std::round(value * 100) / 100); }

}  // namespace muster::chest_rules
