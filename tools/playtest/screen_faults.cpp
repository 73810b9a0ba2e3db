#include "playtest/screen_faults.h"

#include <algorithm>
#include <iterator>

#include "engine/ui/inspect.h"

namespace muster::playtest {
namespace {

/// A finger needs this much, across and up, to hit a control without fail.
constexpr float kSmallestTouchTarget = 72;

}  // namespace

std::vector<std::string> FindScreenFaults() {
  std::vector<std::string> faults = FindTextFaults();
  std::ranges::move(FindSmallTouchTargets(kSmallestTouchTarget), std::back_inserter(faults));
  return faults;
}

}  // namespace muster::playtest
