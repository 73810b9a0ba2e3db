#pragma once

#include <map>
#include <optional>
#include <vector>

#include "profile/player_save_data.h"
#include "profile/save_store_base.h"

namespace muster {

/// What the chapter store saves: the chapter rewards taken, and the look drawn for each map point.
struct ChapterSaveData {
  /// Chapter id to the numbers (from 1) of the rewards taken.
  std::map<int, std::vector<int>> _chapter_data;
  std::map<int, std::vector<StagePointData>> _stage_mode_list;

  void Fields(FieldList& field);
};

/// A chapter's progress, worked out from the tables and the passed stages; never saved.
struct ChapterData {
  int _id = 0;
  int _all_number = 0;
  int _pass_number = 0;
  std::vector<int> _stage_id_list;
  std::vector<int> _pass_id_list;
  int type = 0;

  bool IsHaveStageId(int _id) const;
};

/// The chapters: locked, open or passed, how far each has come, its rewards and its map looks.
class ChapterDataManager : public SaveStore<ChapterDataManager, ChapterSaveData> {
 public:
  static constexpr std::string_view kSaveFile = "ChapterDataManager.json";
  static constexpr int kFirstChapter = 1001;

  /// 0 locked, 1 open, 2 passed.
  int GetChapterState(int _chapter_id) const;
  bool IsPassChapter(int _chapter_id) const;
  /// The chapter the map shows by default.
  int GetLastPassChater() const;
  int GetPassChapterNumber() const;
  ChapterData* GetChapterDataByID(int _chapter_id);
  void UpdateChapterData();
  std::vector<int> GetChapterRewardByID(int _chapter_id) const;
  bool IsReceiveAll(int _chapter_id) const;
  /// Whether reward `index` (from 1) of the chapter is reached by its passed stages.
  bool IsRewardReached(int _chapter_id, int index) const;
  void ReceiveChapterReward(int _chapter_id, int _index);
  void SetStagePointMode(int _chapter, StagePoint _point, const StageMode& _mode);
  void ChangeStagePointMode(int _chapter, StagePoint _point, const StageMode& _mode);
  std::optional<StageMode> GetStagePointMode(int _chapter, StagePoint _point) const;
  /// Gives every chapter of the table its two lists, keeping those it has.
  void InitChapter();

  std::vector<ChapterData> _chapter_data_list;

 protected:
  void Start() override;
  void OnNewPlayer() override { InitChapter(); }
  bool Repair() override;
  void AfterRestore() override { InitChapter(); }
};

}  // namespace muster
