/*
 * Holds one progress line for each kind and target in the table's initial rows, and counts reports
 * towards the goal of the line's current level. Reaching the goal sets the completion flag and
 * shows the pop-up; the level itself is not raised here.
 */
#include "progress/achievement_manager.h"

#include <algorithm>

#include "core/tables/progress_tables.h"
#include "progress/achievement_pop_up.h"

namespace muster {

REGISTER_COMPONENT(AchievementManager);

void AchievementSave::Fields(FieldList& field) {
  field("_type", _type)("_target_id", _target_id)("_level", _level)("_number", _number)(
      "_is_complete", _is_complete);
}

AchievementSave* AchievementManager::GetLine(AchievementType type, int target_id) {
  const auto found = std::find_if(_save_data.begin(), _save_data.end(), [&](const auto& line) {
    return line._type == type && line._target_id == target_id;
  });
  // Points into the vector, so adding a line later can leave it dangling.
  return found == _save_data.end() ? nullptr : &*found;
}

void AchievementManager::InitAchievement() {
  for (const AchievementStruct& row : ReadAchievementData::Instance().GetInitAchievement()) {
    // Existing lines keep their progress, so this can run again on a loaded record.
    if (GetLine(row.Type, row.Target)) continue;
    AchievementSave line;
    line._type = row.Type;
    line._target_id = row.Target;
    line._level = row.Level;
    _save_data.push_back(line);
  }
}

bool AchievementManager::Repair() {
  const size_t before = _save_data.size();
  InitAchievement();
  // Lines are only added, so the size shows any repair; true makes the load write the file.
  return _save_data.size() != before;
}

void AchievementManager::CompleteAchievementByType(AchievementType type, int number, int target_id,
                                                   bool is_save) {
  AchievementSave* line = GetLine(type, target_id);
  if (!line) return;
  const bool best = type == AchievementType::Survive_level || type == AchievementType::Role_level ||
                    type == AchievementType::Complete_Chapter;
  // With 5 stored and 7 reported, a best becomes 7 and a count becomes 12.
  line->_number = best ? number : line->_number + number;
  const AchievementStruct& row =
      ReadAchievementData::Instance().GetDataByLevel(type, line->_level, target_id);
  // The flag stops further reports on a completed level from showing the pop-up again, though the
  // number still changes.
  if (!line->_is_complete && row.ID != -1 && line->_number >= row.Number) {
    line->_is_complete = true;
    if (const Ref<AchievementPopUp> popup = AchievementPopUp::Find())
      popup->ShowComplete(type, target_id, line->_level);
  }
  if (is_save) SaveData(false);
}

}  // namespace muster
