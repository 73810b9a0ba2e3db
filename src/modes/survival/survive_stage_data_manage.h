#pragma once

#include <map>
#include <vector>

#include "core/tables/sub_records.h"
#include "profile/save_store_base.h"

namespace muster {

/// The progress in one survival chapter.
struct ChapterSave {
  /// The last block of ten levels completed: 0, 10, 20 or 30.
  int _save_level = 1;
  /// The highest level completed; 1 counts as none.
  int _max_level = 1;
  /// Survival battles started in this chapter today; they set the next one's price.
  int _diamond_time = 0;
  /// What the next quick clear pays, one item per won item.
  std::vector<RewardData> _level_reward;
  /// Quick clears left today.
  int _play_time = 1;

  void Fields(FieldList& field);
};

struct SurviveSave {
  std::map<int, ChapterSave> _data;
  /// Whole local days since 1970-01-01 at the last daily reset.
  int _update_day = 0;

  void Fields(FieldList& field);
};

/// The progress in the survival chapters: levels reached, the day's battles and quick clears,
/// and what the next quick clear pays.
class SurviveStageDataManage : public SaveStore<SurviveStageDataManage, SurviveSave> {
 public:
  static constexpr std::string_view kSaveFile = "SurviveStageDataManage.json";

  /// The chapter's entry, made (unsaved) when it is missing.
  ChapterSave& GetDataByChapter(int chapter);
  void StartPlay(int chapter);
  void AddDiamondNumber(int chapter);
  /// 0 for the day's first battle, then 10, 20, 40 ...
  float GetDiamondNumber(int chapter);
  void UpdateByDay() override;
  /// Records the end of a battle at that level (the one being played, or the next one).
  void SaveLevel(int chapter, int level);
  /// Rolls the chapter's next quick-clear rewards.
  void PassAward(int chapter, int level);
  void MonsterAward(const std::vector<int>& monsterIds, int chapter);
  /// The pending rewards merged by kind; chests count one each.
  std::vector<RewardData> GetLevelRewardData(int chapter);
  /// Pays a quick clear and rolls the next one's rewards.
  void GetLevelReward(int chapter);
  bool IsOpenQuick(int chapter) const;
  bool IsPass(int chapter) const;
  int GetPassLevel() const;
  int GetStartLevel(int chapter);

  /// Failed boss rolls and wave lines since the last elite; kept for the run only.
  float _no_create_wave_boss = 0;
  float _no_create_wave_elite = 0;
  /// The menu starts a battle from the chapter's saved level.
  bool is_loading_data = false;
};

}  // namespace muster
