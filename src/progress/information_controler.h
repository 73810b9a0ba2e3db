#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "core/tables/sub_records.h"
#include "engine/scene/singleton.h"
#include "progress/information_rows.h"

namespace muster {

/// The information tab: the player's level and experience, the level-reward track with its
/// detailed view, today's tasks with their refresh, and the achievements.
class InformationControler : public Singleton<InformationControler> {
 public:
  static constexpr float kTrackOutX = -700;
  static constexpr float kTrackOutSeconds = 0.45f;
  static constexpr float kTrackInSeconds = 0.5f;
  static constexpr int kDetailedLevels = 12;

  void Fields(FieldList& field) override;
  /// "OnTaskButton", "OnAchiveButton", "OnDetailedButton", "OnRefreshButton".
  void Actions(ActionList& action) override;

  /// Refills the page and shows its achievement tab.
  void ShowThisLayer();
  void StopRefresh();
  void OnDetailedButton();
  void OnAchiveButton(bool needAudio);
  void OnTaskButton(bool needAudio);
  void OnRefreshButton();

  void SetInformationData();
  void SetAchiveData(bool needComeAnim);
  void SetTaskData(bool is_refresh, bool is_getRewardRefresh);
  void UpdataTaskButton();
  /// Whether a mark, a task or an achievement waits to be claimed.
  bool RefreshRedPoint() const;

  /// The second track shows the new reward level; the first slides out and the second in.
  void SetAniInformationData();
  void RewardUpLevelAnim();

  // Claims from the rows.
  void ClaimMark(LevelReward& mark);
  void ClaimTask(TastUnit& row);
  void ClaimAchievement(AchievementUnit& row);

  void GetText();
  void TextFontSize();
  void GetTaskText();
  void GetDeLayerText();

  bool is_showDetailedLayer = false;
  /// The task rows' arrival: -1 when none runs.
  int taskAnimTime = -1;
  std::vector<Ref<LevelReward>> rewardIconList;
  std::vector<Ref<TastUnit>> taskunitList;
  std::vector<Ref<AchievementUnit>> achiveunitList;

  Ref<Text> title_text;
  Ref<Text> level_text;
  Ref<Image> exp_fill;
  Ref<Text> exp_text;
  Ref<Object> vip_node;
  Ref<Text> track_title;
  Ref<Object> track_one;
  Ref<Object> track_two;
  Ref<Object> level_reward_template;
  Ref<Object> detailed_button;
  Ref<Object> detailed_layer;
  Ref<Object> detailed_rows;
  Ref<Object> detailed_row_template;
  Ref<Object> task_tab;
  Ref<Object> achive_tab;
  Ref<Object> task_layer;
  Ref<Object> task_parent;
  Ref<Object> task_template;
  Ref<Object> achive_layer;
  Ref<Object> achive_parent;
  Ref<Object> achive_template;
  Ref<Object> refresh_button;
  Ref<Text> hint_text;

 private:
  void Start() override;
  Routine Refresh();
  Routine TaskArrival();
  void FillTrack(Object& track, int level, std::vector<Ref<LevelReward>>* icons);
  void FillDetailed();
  void ShowTab(bool tasks);
  void ShowHint(std::string_view key);
  /// Sends what a claim paid from where it was claimed; answers whether a popup took over the
  /// level track's hand-over.
  bool Present(const Object& from, const std::vector<RewardData>& rewards, bool trackRewards,
               bool levelUp);
  void RefreshTopLevel();

  TaskHandle refresh_;
  TaskHandle arrival_;
  bool tasksShown_ = false;
};

}  // namespace muster
