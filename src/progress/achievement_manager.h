#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "profile/save_store_base.h"

namespace muster {

/// The progress of one achievement line: one kind with one target, level after level.
struct AchievementSave {
  AchievementType _type{};
  int _target_id = 0;
  int _level = 1;
  int64_t _number = 0;
  /// The current level is reached and waits for its reward to be taken.
  bool _is_complete = false;

  void Fields(FieldList& field);
};

/// Every achievement line of the table and how far it has come.
class AchievementManager : public SaveStore<AchievementManager, std::vector<AchievementSave>> {
 public:
  static constexpr std::string_view kSaveFile = "AchievementManager.json";

  /// Adds to the line of that kind and target; the kinds that measure a best (survival level,
  /// role level, chapters passed) take the amount as it is.
  void CompleteAchievementByType(AchievementType type, int number, int target_id, bool is_save);
  AchievementSave* GetLine(AchievementType type, int target_id);
  /// The first level of every line that the record lacks.
  void InitAchievement();

 protected:
  void OnNewPlayer() override { InitAchievement(); }
  bool Repair() override;
};

}  // namespace muster
