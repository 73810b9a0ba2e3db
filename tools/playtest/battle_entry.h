#pragma once

#include <string_view>

namespace muster::playtest {

class Playthrough;

/// Starts the battle of a stage from the menu, as the begin-game panel's fight button (or, for a
/// survival camp, its window's) does for the point a player chose on the map; throws a Failure when
/// there is no profile or no stage.
void EnterStage(Playthrough& playthrough, int id);

/// Whether a battle is under way (its squad stands), the result screen included.
bool InBattle();
/// Whether the battle's result screen shows.
bool ShowsResult();
/// Whether the battle was won: its result screen shows a victory, or, in survival, whose result
/// screen looks alike either way, the block's last level was emptied.
bool ShowsVictory();
/// Whether an active object stands at that path.
bool Shows(std::string_view path);

}  // namespace muster::playtest
