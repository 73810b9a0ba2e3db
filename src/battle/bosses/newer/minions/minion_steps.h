#pragma once

namespace muster::Elite {
class EliteMonsterBase;
}

namespace muster::BossNew {

/// Reads a summoned minion's monster row as it stands, unscaled: HP, speeds and the full 64-bit
/// attack, so that a strong row never wraps into a negative blow.
void ReadMinionRow(Elite::EliteMonsterBase& minion, int monsterId);

/// The first steps of a summoned minion's frame: the target scan, the captain as a fallback,
/// the gates, then the distance to the target. False when the frame ends there.
bool FindMinionTarget(Elite::EliteMonsterBase& minion);

/// Runs or walks towards the minion's target on the nav mesh.
void ChaseMinionTarget(Elite::EliteMonsterBase& minion, bool walk);

}  // namespace muster::BossNew
