/*
 * Collects the faults of all subjects in one list, in the order of the calls below. The tables
 * load first, so their load errors are logged before any check runs.
 */
#include "core/tables/table_rules.h"

#include "core/tables/table_rule_checks.h"
#include "core/tables/tables.h"

namespace muster {

std::vector<std::string> FindTableFaults() {
  table_rules::Faults faults;
  LoadAllTables();
  table_rules::CheckMonsters(faults);
  table_rules::CheckStages(faults);
  table_rules::CheckChapters(faults);
  table_rules::CheckSurvivalAndCavern(faults);
  table_rules::CheckRoles(faults);
  table_rules::CheckLoot(faults);
  table_rules::CheckProgress(faults);
  table_rules::CheckGuard(faults);
  return faults.Take();
}

}  // namespace muster
