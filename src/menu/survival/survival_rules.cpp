/*
 * Pure calculations behind the survival window's texts and locks, with no state of their own.
 * Levels run on through the chapters, kLevelsPerChapter to each.
 */
#include "menu/survival/survival_rules.h"

#include <array>

#include <fmt/format.h>

namespace muster::survival_rules {

namespace {

constexpr int kBlock = 10;
constexpr int kFirstSurvival = 101;
constexpr int kScenesPerRound = 14;
constexpr std::array<std::string_view, kScenesPerRound> kSceneKeys = {
    "CitySurvival",      "ForestSurvival", "DesertSurvival",   "JungleSurvival", "CorpseSurvival",
    "DesperateSurvival", "CrisisSurvival", "DarkSurvival",     "DawnSurvival",   "EndSurvival",
    "Nightsurvival",     "Newsurvival",    "Pathogensurvival", "Maximumsurvival"};

}  // namespace

// Each quoted stretch, quotes included, gives way to the next value: Level "N" with {80} becomes
// Level 80. A stretch without a value vanishes.
std::string FillQuoted(std::string_view pattern, const std::vector<int>& values) {
  std::string result;
  size_t slot = 0;
  bool inside = false;
  for (const char c : pattern) {
    if (c == '"') {
      if (!inside && slot < values.size()) result += fmt::format("{}", values[slot]);
      if (!inside) ++slot;
      inside = !inside;
      continue;
    }
    if (!inside) result += c;
  }
  return result;
}

SweepRange SweepRangeOf(int mapChapter, int progress) {
  const int chapterStart = kLevelsPerChapter * (mapChapter - kMapChapterBase - 1);
  const int chapterEnd = kLevelsPerChapter * (mapChapter - kMapChapterBase);
  SweepRange range;
  // The first chapter starts at 0, so it keeps the defaults of SweepRange.
  if (chapterStart >= kLevelsPerChapter) {
    range.begin = chapterStart;
    range.single = false;
  }
  // An unfinished chapter ends at the last full ten: 47 gives 40.
  range.end = progress >= chapterEnd ? chapterEnd : progress / kBlock * kBlock;
  return range;
}

bool IsFightOpen(int chapter, int progress) {
  // Chapter 1 needs 0, so it is open from the start.
  return progress >= kLevelsPerChapter * chapter - kLevelsPerChapter;
}

std::string_view SceneNameKey(int playType) {
  const int index = playType - kFirstSurvival;
  if (index < 0 || index >= 2 * kScenesPerRound) return "";
  // Two rounds share the names: 101 and 115 both give index 0, and 129 is out of range.
  return kSceneKeys[index % kScenesPerRound];
}

std::string FreeCountText(int playsLeft) { return fmt::format("[{}/1]", playsLeft); }

}  // namespace muster::survival_rules
