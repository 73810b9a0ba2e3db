#pragma once

#include <string>
#include <vector>

namespace muster {

/// What is wrong with the escape scene that is loaded (a scene with "PlayerSpawn"): a start,
/// group place, loot heap or waiting role off the nav mesh or out of the squad's reach; a group
/// whose spawn zone does not hold its attack zone; an exit without its zone, walk, building or
/// soldiers; and, for every escape stage played here, a name or number the scene lacks or an
/// exit that its start cannot reach once its roadblocks and exit building stand. Empty for any
/// other scene.
std::vector<std::string> FindEscapeRouteFaults();

}  // namespace muster
