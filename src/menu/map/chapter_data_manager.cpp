/*
 * Works out how far each chapter has come from the tables and the profile's passed stages, and
 * stores the rewards taken and the map looks. Start builds one record for each table row in table
 * order, and that order decides which chapter unlocks which. The pass counts stay at zero until
 * UpdateChapterData runs, while IsPassChapter and the calls built on it ask the profile directly
 * and need no update. A claim goes through ReceiveChapterReward, which grants the experience,
 * notes the reward's number and saves.
 */
#include "menu/map/chapter_data_manager.h"

#include <algorithm>

#include "core/tables/stage_tables.h"
#include "modes/survival/survive_stage_data_manage.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ChapterDataManager);

namespace {

constexpr int kLastNormalChapter = 1014;
constexpr int kFirstHardChapter = 1015;
constexpr int kFirstSurvive = 101;
constexpr int kLastSurvive = 128;
constexpr int kSurviveBase = 100;
constexpr int kExperience = 1;

const std::vector<int>& PassedStages() {
  // The result is a reference, so the empty list must outlive the call for when there is no
  // profile.
  static const std::vector<int> kNone;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile ? profile->_save_data._past_stage_list : kNone;
}

}  // namespace

void ChapterSaveData::Fields(FieldList& field) {
  field("_chapter_data", _chapter_data)("_stage_mode_list", _stage_mode_list);
}

bool ChapterData::IsHaveStageId(int id) const {
  return std::find(_stage_id_list.begin(), _stage_id_list.end(), id) != _stage_id_list.end();
}

void ChapterDataManager::Start() {
  // Clearing first lets a repeated start rebuild the list instead of doubling it.
  _chapter_data_list.clear();
  for (const auto& row : ReadChapterData::Instance().ChapterDataList) {
    ChapterData chapter;
    chapter._id = row.ID;
    chapter._all_number = static_cast<int>(row._stage_list.size());
    chapter._stage_id_list = row._stage_list;
    chapter.type = row.type;
    _chapter_data_list.push_back(std::move(chapter));
  }
}

bool ChapterDataManager::Repair() {
  // Loading fills the chapters that the file lacks but does not save them.
  InitChapter();
  return false;
}

void ChapterDataManager::InitChapter() {
  for (const auto& row : ReadChapterData::Instance().ChapterDataList) {
    // try_emplace adds an empty list just where the id is missing, so rewards already taken and
    // looks already drawn survive.
    _save_data._chapter_data.try_emplace(row.ID);
    _save_data._stage_mode_list.try_emplace(row.ID);
  }
}

// A single stage decides this: the chapter's Pass_Stage must be in the profile's passed list,
// however many of its other stages are done.
bool ChapterDataManager::IsPassChapter(int _chapter_id) const {
  const int pass = ReadChapterData::Instance().GetDataByID(_chapter_id).Pass_Stage;
  const std::vector<int>& passed = PassedStages();
  return std::find(passed.begin(), passed.end(), pass) != passed.end();
}

// The chapter before is the neighbour in the list, not the id minus one. If 1014 stands just
// before 1015, then 1015 is 0 until 1014 is passed, 1 after that, and 2 once its own Pass_Stage is
// passed. An unknown id gives 0, and the first chapter waits for nothing.
int ChapterDataManager::GetChapterState(int _chapter_id) const {
  const auto found =
      std::find_if(_chapter_data_list.begin(), _chapter_data_list.end(),
                   [&](const ChapterData& chapter) { return chapter._id == _chapter_id; });
  if (found == _chapter_data_list.end()) return 0;
  if (found != _chapter_data_list.begin() && !IsPassChapter(std::prev(found)->_id)) return 0;
  return IsPassChapter(_chapter_id) ? 2 : 1;
}

int ChapterDataManager::GetLastPassChater() const {
  if (_chapter_data_list.empty()) return kFirstChapter;
  int shown = _chapter_data_list.front()._id;
  // Each passed chapter points to its successor, so the loop stops one short: passing the last
  // chapter keeps that chapter shown.
  for (size_t i = 0; i + 1 < _chapter_data_list.size(); ++i) {
    if (IsPassChapter(_chapter_data_list[i]._id)) shown = _chapter_data_list[i + 1]._id;
  }
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // With 1014 passed the loop may give 1015; with IsHard at 0, or with no profile, the map stays
  // on 1014.
  if (shown >= kFirstHardChapter && (!profile || profile->_save_data.IsHard == 0)) {
    shown = kLastNormalChapter;
  }
  return shown;
}

int ChapterDataManager::GetPassChapterNumber() const {
  return static_cast<int>(
      std::count_if(_chapter_data_list.begin(), _chapter_data_list.end(),
                    [&](const ChapterData& chapter) { return IsPassChapter(chapter._id); }));
}

// The pointer leads into _chapter_data_list, so do not keep it across a refill by Start. An
// unknown id gives null.
ChapterData* ChapterDataManager::GetChapterDataByID(int _chapter_id) {
  const auto found =
      std::find_if(_chapter_data_list.begin(), _chapter_data_list.end(),
                   [&](const ChapterData& chapter) { return chapter._id == _chapter_id; });
  return found == _chapter_data_list.end() ? nullptr : &*found;
}

void ChapterDataManager::UpdateChapterData() {
  // Counting starts again from zero, so repeated calls do not add up.
  for (ChapterData& chapter : _chapter_data_list) {
    chapter._pass_number = 0;
    chapter._pass_id_list.clear();
  }
  for (const int stage : PassedStages()) {
    for (ChapterData& chapter : _chapter_data_list) {
      if (!chapter.IsHaveStageId(stage)) continue;
      ++chapter._pass_number;
      chapter._pass_id_list.push_back(stage);
      // A passed stage that several chapters list counts for the first of them alone.
      break;
    }
  }
  const Ref<SurviveStageDataManage> survive = SurviveStageDataManage::Find();
  if (!survive) return;
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  for (ChapterData& chapter : _chapter_data_list) {
    for (const int stage : chapter._stage_id_list) {
      if (!stages.IsHaveByID(stage)) continue;
      const int play = static_cast<int>(stages.GetDataByID(stage).Play_Type);
      // Play_Type 101 to 128 maps to survive numbers 1 to 28, so 105 asks IsPass(5). These passes
      // raise the count but put no id in _pass_id_list.
      if (play >= kFirstSurvive && play <= kLastSurvive && survive->IsPass(play - kSurviveBase)) {
        ++chapter._pass_number;
      }
    }
  }
}

std::vector<int> ChapterDataManager::GetChapterRewardByID(int _chapter_id) const {
  const auto found = _save_data._chapter_data.find(_chapter_id);
  return found == _save_data._chapter_data.end() ? std::vector<int>() : found->second;
}

bool ChapterDataManager::IsReceiveAll(int _chapter_id) const {
  return GetChapterRewardByID(_chapter_id).size() ==
         ReadChapterData::Instance().GetDataByID(_chapter_id)._reward_list.size();
}

bool ChapterDataManager::IsRewardReached(int _chapter_id, int index) const {
  const ChapterData* chapter =
      const_cast<ChapterDataManager*>(this)->GetChapterDataByID(_chapter_id);
  const size_t rewards = ReadChapterData::Instance().GetDataByID(_chapter_id)._reward_list.size();
  // Without this a chapter with no stages would compare 0 >= 0 and count as reached. With 10
  // stages and 3 rewards, reward 2 needs 7 passes: 6 * 3 = 18 is below 2 * 10 = 20, and 7 * 3 = 21
  // is not.
  if (!chapter || chapter->_all_number == 0 || rewards == 0) return false;
  // Whole numbers: the share of stages passed reaches index / rewards.
  return int64_t{chapter->_pass_number} * static_cast<int64_t>(rewards) >=
         int64_t{index} * chapter->_all_number;
}

void ChapterDataManager::ReceiveChapterReward(int _chapter_id, int _index) {
  const auto taken = _save_data._chapter_data.find(_chapter_id);
  if (taken == _save_data._chapter_data.end()) return;
  const auto& rewards = ReadChapterData::Instance().GetDataByID(_chapter_id)._reward_list;
  if (_index < 1 || _index > static_cast<int>(rewards.size())) return;
  const RewardData& reward = rewards[static_cast<size_t>(_index - 1)];
  if (reward._type == kExperience) {
    if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
      profile->ChangeUserExp(reward._number, false);
    }
  }
  taken->second.push_back(_index);
  SaveData(false);
}

void ChapterDataManager::SetStagePointMode(int _chapter, StagePoint _point,
                                           const StageMode& _mode) {
  // Creates the chapter's list if it is missing. The first look set for a point stays; replacing
  // it takes ChangeStagePointMode.
  std::vector<StagePointData>& looks = _save_data._stage_mode_list[_chapter];
  for (const StagePointData& look : looks) {
    if (look._point == _point) return;
  }
  looks.push_back({_mode, _point});
}

void ChapterDataManager::ChangeStagePointMode(int _chapter, StagePoint _point,
                                              const StageMode& _mode) {
  const auto looks = _save_data._stage_mode_list.find(_chapter);
  // Unlike SetStagePointMode this adds nothing: an unknown chapter or point is left as it is.
  if (looks == _save_data._stage_mode_list.end()) return;
  for (StagePointData& look : looks->second) {
    if (look._point == _point) look._mode = _mode;
  }
}

std::optional<StageMode> ChapterDataManager::GetStagePointMode(int _chapter,
                                                               StagePoint _point) const {
  const auto looks = _save_data._stage_mode_list.find(_chapter);
  if (looks == _save_data._stage_mode_list.end()) return std::nullopt;
  for (const StagePointData& look : looks->second) {
    if (look._point == _point) return look._mode;
  }
  return std::nullopt;
}

}  // namespace muster
