#include "playtest/screen_faults.h"

#include <algorithm>
#include <iterator>

#include "core/text/text_table.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/inspect.h"

namespace muster::playtest {
namespace {

/// A finger needs this much, across and up, to hit a control without fail.
constexpr float kSmallestTouchTarget = 72;

}  // namespace

std::vector<std::string> FindScreenFaults() {
  std::vector<std::string> faults = FindTextFaults();
  for (const Ref<Text>& text : VisibleTexts()) {
    if (text->text().find(ReadTextConfig::kMissingMark) != std::string::npos) {
      faults.push_back(
          fmt::format("{}: \"{}\" names a missing text", text->object().path(), text->text()));
    }
  }
  std::ranges::move(FindSmallTouchTargets(kSmallestTouchTarget), std::back_inserter(faults));
  return faults;
}

}  // namespace muster::playtest
