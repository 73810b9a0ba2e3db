/*
 * Records passed stages and works out which points of a chapter map are completed, open or newly
 * open. AddPastStage stores a first pass and adds the open points of that moment to
 * _old_unlock_list; the next UpdateStagePoint rebuilds the lists and puts open points missing from
 * the old list into _add_new_list, which GetNewPoint hands out. ClearNewPoint makes the current
 * open points the old ones. The tile looks and the selected roles are kept in the saved record
 * too, but their methods leave the saving to others.
 */
#include "profile/player_data_manage.h"

#include <algorithm>

#include "core/tables/stage_tables.h"
#include "engine/base/lists.h"
#include "menu/map/chapter_data_manager.h"
#include "profile/roles_data_manage.h"
#include "progress/achievement_manager.h"
#include "sdk/sdk_facade.h"

namespace muster {

void PlayerDataManage::AddPastStage(int _stage_id) {
  if (_play_mode != PlayType::NORMAL && _play_mode != PlayType::ESCAPE) return;
  _is_past_boss = 0;
  // A repeated pass adds nothing, saves nothing and reports nothing; it only ends the newly open
  // state.
  if (ListHas(_save_data._past_stage_list, _stage_id)) {
    ClearNewPoint();
    return;
  }
  _save_data._past_stage_list.push_back(_stage_id);
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  // The row stays null for an id the table lacks; the stage is still recorded, without a task
  // level or boss mark.
  const StageStaticStruct* row =
      stages.IsHaveByID(_stage_id) ? &stages.GetDataByID(_stage_id) : nullptr;
  // The task level never falls: at level 4, a stage of level 3 changes nothing and one of level 5
  // raises it to 5.
  if (row && row->Task_Level >= _save_data._task_level) _save_data._task_level = row->Task_Level;
  SaveData(false);
  // Must happen before UpdateStagePoint clears the open list, or the points open until now would
  // look new. Repeated points do no harm, as the old list is only searched.
  _old_unlock_list.insert(_old_unlock_list.end(), _unlock_stage_list.begin(),
                          _unlock_stage_list.end());
  if (row && row->BOSS_Point > 0) _is_past_boss = _stage_id;
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const Ref<AchievementManager> achievements = AchievementManager::Find();
  if (chapters && achievements) {
    achievements->CompleteAchievementByType(AchievementType::Complete_Chapter,
                                            chapters->GetPassChapterNumber(), 0, true);
  }
  // Sends how many stages have been passed, not the id of this one.
  SdkFuc::LogEvent(SdkEventName::Pass_Stage,
                   {{"Pass_Stage", std::to_string(_save_data._past_stage_list.size())}});
}

void PlayerDataManage::ClearNewPoint() {
  _is_past_boss = 0;
  _old_unlock_list = _unlock_stage_list;
}

void PlayerDataManage::UpdateStagePoint(int _chapter_id) {
  // Cleared before the chapter is looked up, so an unknown or empty chapter shows no points
  // instead of those of the previous one.
  _add_new_list.clear();
  _unlock_stage_list.clear();
  _complete_stage_list.clear();
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const ChapterData* chapter = chapters ? chapters->GetChapterDataByID(_chapter_id) : nullptr;
  if (!chapter || chapter->_stage_id_list.empty()) return;
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  const auto pointOf = [&](int stage) {
    // A missing coordinate counts as 0.
    const std::vector<int>& position = stages.GetDataByID(stage)._position;
    return StagePoint{position.empty() ? 0 : position[0], position.size() < 2 ? 0 : position[1]};
  };
  // The first stage's point is open even when nothing in the chapter has been passed.
  NoRepetitionADD(_unlock_stage_list, pointOf(chapter->_stage_id_list.front()));
  for (const int stage : chapter->_pass_id_list) {
    // A stage with a follow-up counts only through its last stage.
    if (stages.GetDataByID(stage).Next != 0) continue;
    const StagePoint point = pointOf(stage);
    NoRepetitionADD(_complete_stage_list, point);
    for (const StagePoint neighbour : Neighbours(point)) {
      // Neighbours are not matched against the chapter's stages, so the list can hold points
      // without one: (0, 0) also opens (0, -2).
      NoRepetitionADD(_unlock_stage_list, neighbour);
    }
  }
  for (const StagePoint point : _unlock_stage_list) {
    if (std::find(_old_unlock_list.begin(), _old_unlock_list.end(), point) ==
        _old_unlock_list.end()) {
      _add_new_list.push_back(point);
    }
  }
}

int PlayerDataManage::GetMapStar(int _stage_id) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  const auto power = static_cast<float>(roles ? roles->GetUnlockRoleNumber() : 0);
  const auto need =
      static_cast<float>(ReadStageStaticData::Instance().GetDataByID(_stage_id).Difficulty_Number);
  // The tables never ask for nothing; a stage that did would be easy.
  const float ratio = need > 0 ? power / need : 2;
  constexpr float kNormal = 1.0f;
  constexpr float kHard = 0.8f;
  constexpr float kGrandmaster = 0.6f;
  // The bounds are strict: for a need of 10, 11 roles give 0, 10 or 9 give 1, 7 give 2 and 5 give
  // 3. The grade is also kept in _stage_difficulty, so asking for another stage replaces it.
  _stage_difficulty = ratio > kNormal ? 0 : ratio > kHard ? 1 : ratio > kGrandmaster ? 2 : 3;
  return _stage_difficulty;
}

std::vector<StagePoint>& PlayerDataManage::NoRepetitionADD(std::vector<StagePoint>& list,
                                                           StagePoint point) {
  if (!ListHas(list, point)) list.push_back(point);
  return list;
}

// The relation works both ways: even row point (2, 2) lists (3, 3), and odd row point (3, 3) lists
// (2, 2). The parity test also holds for negative rows.
std::array<StagePoint, 6> PlayerDataManage::Neighbours(StagePoint p) {
  const int x = p._stage_x;
  const int y = p._stage_y;
  // Odd rows sit half a column to the right of even ones.
  if (y & 1)
    return {{{x, y + 1}, {x, y - 1}, {x, y - 2}, {x, y + 2}, {x - 1, y - 1}, {x - 1, y + 1}}};
  return {{{x + 1, y + 1}, {x, y + 2}, {x, y + 1}, {x + 1, y - 1}, {x, y - 2}, {x, y - 1}}};
}

std::vector<StagePoint> PlayerDataManage::GetNewPoint() const {
  const int mode = static_cast<int>(_play_mode);
  constexpr int kFirstSurvive = 101;
  constexpr int kLastSurvive = 114;
  // These modes get an empty list, but _add_new_list itself is untouched and shows again in other
  // modes.
  if (_play_mode == PlayType::CAVERN || _play_mode == PlayType::DEFENSE ||
      (mode >= kFirstSurvive && mode <= kLastSurvive)) {
    return {};
  }
  return _add_new_list;
}

void PlayerDataManage::SetStagePointMode(StagePoint _point, const StageMode& _mode) {
  for (const StagePointData& kept : _save_data._stage_mode_list) {
    // The first look stored for a point wins; ChangeStagePointMode is the way to replace it.
    if (kept._point == _point) return;
  }
  _save_data._stage_mode_list.push_back({_mode, _point});
}

void PlayerDataManage::ChangeStagePointMode(StagePoint _point, const StageMode& _mode) {
  for (StagePointData& kept : _save_data._stage_mode_list) {
    // A point without a stored look is left without one.
    if (kept._point == _point) kept._mode = _mode;
  }
}

std::optional<StageMode> PlayerDataManage::GetStagePointMode(StagePoint _point) const {
  for (const StagePointData& kept : _save_data._stage_mode_list) {
    if (kept._point == _point) return kept._mode;
  }
  return std::nullopt;
}

void PlayerDataManage::AddSelectRoleByType(RoleType _type) {
  if (!ListHas(_save_data._select_role_list, _type)) _save_data._select_role_list.push_back(_type);
}

void PlayerDataManage::DeleteSelectRoleByType(RoleType _type) {
  const auto found =
      std::find(_save_data._select_role_list.begin(), _save_data._select_role_list.end(), _type);
  // Erasing one entry is enough, since AddSelectRoleByType adds a type only once.
  if (found != _save_data._select_role_list.end()) _save_data._select_role_list.erase(found);
}

}  // namespace muster
