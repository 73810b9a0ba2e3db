/*
 * Arithmetic without state that the escape rule and its timed sequences use to pick places, sounds
 * and the shown distance.
 */
#include "modes/escape/escape_rules.h"

#include <cmath>

namespace muster::escape_rules {
namespace {

constexpr float kWindowHeight = 2;

}  // namespace

int GroupPlace(int left, int placeCount) { return placeCount > 0 ? left % placeCount : -1; }

int PickUpPlace(int drop, int placeCount) {
  if (placeCount <= 0) return -1;
  if (placeCount == 1) return 0;
  // With four places, drops 0 to 4 land on 0, 1, 2, 0, 1.
  return drop % (placeCount - 1);
}

int LandingPlace(int leapsLeft, int placeCount) {
  return placeCount > 0 ? (leapsLeft - 1) % placeCount : -1;
}

// The cast cuts the fraction: 12.7 shows as 13.
int DistanceShown(float distance) { return static_cast<int>(distance) + 1; }

std::string_view BreakSound(float startHeight, float endHeight) {
  return std::abs(startHeight - endHeight) > kWindowHeight ? "破碎_玻璃" : "破碎_门板";
}

}  // namespace muster::escape_rules
