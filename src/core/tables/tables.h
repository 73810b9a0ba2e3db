#pragma once

#include "core/tables/gift_table.h"       // IWYU pragma: export
#include "core/tables/guard_tables.h"     // IWYU pragma: export
#include "core/tables/loot_tables.h"      // IWYU pragma: export
#include "core/tables/monster_tables.h"   // IWYU pragma: export
#include "core/tables/progress_tables.h"  // IWYU pragma: export
#include "core/tables/role_tables.h"      // IWYU pragma: export
#include "core/tables/stage_tables.h"     // IWYU pragma: export

namespace muster {

/// A reader loads at its first use. This uses them all, so that no battle has to wait for one.
void LoadAllTables();

}  // namespace muster
