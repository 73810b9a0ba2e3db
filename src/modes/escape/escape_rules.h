#pragma once

#include <string_view>

namespace muster::escape_rules {

/// The place of a group that the next monster stands at, with `left` monsters still to make
/// (ordinary and elite together); -1 when the group has no places.
int GroupPlace(int left, int placeCount);
/// The place of the `drop`-th drop of a pick-up group: the places but the last in turn, or the
/// only one of a group of one; -1 when the group has no places.
int PickUpPlace(int drop, int placeCount);
/// The landing place of the leap made while `leapsLeft` leaps remain: the places in descending
/// order, round and round; -1 without places.
int LandingPlace(int leapsLeft, int placeCount);
/// The distance the counter shows: whole units still to run, at least 1.
int DistanceShown(float distance);
/// The break that a leap makes: glass from a window high above the landing, else door boards.
std::string_view BreakSound(float startHeight, float endHeight);

}  // namespace muster::escape_rules
