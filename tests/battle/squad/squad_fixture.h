#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/tables/enums.h"
#include "support/engine_test.h"

namespace muster {

/// A battle ground with small role tables, a member template and role models for the gunner,
/// the medic, and the rocketeer, scout, drone operator and freezer with a bare skill charge, on
/// which a squad of the given kinds is set up.
class SquadTest : public EngineTest {
 protected:
  SquadTest();

  /// Unlocks the kinds, in order, and wakes the squad manager; the squad exists after a frame.
  SoldierMgr& MakeSquad(const std::vector<RoleType>& kinds);
  /// A monster that scans find, standing still.
  Ref<Object> MakeMonster(Vec3 at);

  static RoleController& Role(const Ref<Soldier>& member);
  RoleController& Captain() const;
  /// Kills a member at once.
  static void Kill(RoleController& role);
  /// Bullets and arcs in flight.
  static int Shots();

  /// The resources that the build baked, for a test that borrows the game's own tables.
  const std::filesystem::path baked_ = options_.resourceFolder;
  SoldierMgr* squad_ = nullptr;
};

}  // namespace muster
