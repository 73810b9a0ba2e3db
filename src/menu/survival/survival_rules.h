#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace muster::survival_rules {

/// A survival point of chapter n belongs to the map chapter 1000 + n.
inline constexpr int kMapChapterBase = 1000;
inline constexpr int kLevelsPerChapter = 30;

/// Puts `values` into the slots of `pattern`, each slot a placeholder between double quotes:
/// `Reach "x" levels` with 30 gives `Reach 30 levels`. Slots beyond the values are left out, and
/// so are values beyond the slots.
std::string FillQuoted(std::string_view pattern, const std::vector<int>& values);

/// The levels a quick clear covers, as the window tells them.
struct SweepRange {
  int begin = 1;
  int end = 0;
  /// The text with one slot (up to `end`) or with two (`begin` to `end`).
  bool single = true;
};
/// For the map chapter `mapChapter` and the whole survival progress `progress`.
SweepRange SweepRangeOf(int mapChapter, int progress);

/// Chapter n may be played once the whole progress reaches 30 (n - 1).
bool IsFightOpen(int chapter, int progress);

/// The key of the scene's name of a survival play type, or "" for another value.
std::string_view SceneNameKey(int playType);

/// The text of a price: 0 is the free play of the day.
std::string FreeCountText(int playsLeft);

}  // namespace muster::survival_rules
