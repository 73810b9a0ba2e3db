#pragma once

#include <string_view>

namespace muster::playtest {

class Playthrough;

/// Starts the battle of a stage from the menu, as the begin-game panel's fight button does for
/// the point a player chose on the map; throws a Failure when there is no profile or no stage.
void EnterStage(Playthrough& playthrough, int id);

/// Whether a battle is under way (its squad stands), the result screen included.
bool InBattle();
/// Whether the battle's result screen shows.
bool ShowsResult();
/// Whether the result screen shows the picture of a victory.
bool ShowsVictory();
/// Whether an active object stands at that path.
bool Shows(std::string_view path);

}  // namespace muster::playtest
