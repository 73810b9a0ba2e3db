#pragma once

#include <string>
#include <vector>

namespace muster {

/// A ring of distances, both ends open, in which some spawn point must lie from every spot.
struct SpawnRing {
  float inner;
  float outer;
  /// Who needs it, for the fault's text.
  const char* user;
};

/// The rings that the spawners, the summons and the elites' far spawn draw from.
const std::vector<SpawnRing>& SpawnRings();

/// What is wrong with the battle arena that is loaded: spawn points off the nav mesh or out of
/// reach of the squad's landing, walkable spots from which some ring holds no spawn point, ways
/// by which the captain can walk off the ground, and nav mesh where the squad cannot follow.
/// Empty for a scene that is no arena (without "MonsterPoint" or a spawner of its own).
std::vector<std::string> FindArenaFaults();

}  // namespace muster
