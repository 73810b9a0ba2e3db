#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

// The parts of the table check, by subject. Each appends what it finds to one list of faults.
namespace muster::table_rules {

/// One line a fault, naming the table, the row and the rule.
class Faults {
 public:
  template <class... Args>
  void Add(std::string_view table, int id, fmt::format_string<Args...> format, Args&&... args) {
    lines_.push_back(fmt::format("Json/{} row {}: {}", table, id,
                                 fmt::format(format, std::forward<Args>(args)...)));
  }
  template <class... Args>
  void AddTable(std::string_view table, fmt::format_string<Args...> format, Args&&... args) {
    lines_.push_back(
        fmt::format("Json/{}: {}", table, fmt::format(format, std::forward<Args>(args)...)));
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

/// Monsters and their skills, stages, chapters and the map, survival and cavern rows.
void CheckMonsters(Faults& faults);
void CheckStages(Faults& faults);
void CheckChapters(Faults& faults);
void CheckSurvivalAndCavern(Faults& faults);

/// Roles, loot, progress and the guard mode.
void CheckRoles(Faults& faults);
void CheckLoot(Faults& faults);
void CheckProgress(Faults& faults);
void CheckGuard(Faults& faults);

}  // namespace muster::table_rules
