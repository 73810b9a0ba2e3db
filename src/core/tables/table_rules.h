#pragma once

#include <string>
#include <vector>

// What the game relies on in its tables and texts beyond what the readers check as they load:
// ids that rows point at, counts the code expects, and values that would hang or break a battle.
// `playtest check` reports every fault; each is one line that names the table, the row and the
// rule.
namespace muster {

/// Uses the readers, which load the tables at their first use; load errors are logged there.
std::vector<std::string> FindTableFaults();

/// Every row of the text table needs all its language columns, and every key that the code or
/// the tables name must exist.
std::vector<std::string> FindTextTableFaults();

/// The keys of the sheet "UI" that the code names. A feature that shows a text of its own adds
/// its keys here, so that a missing translation fails the check rather than a player's screen.
const std::vector<std::string>& UiTextKeys();

}  // namespace muster
