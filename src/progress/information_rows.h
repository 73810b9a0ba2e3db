#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/enums.h"
#include "core/tables/sub_records.h"
#include "engine/scene/component.h"

namespace muster {

class Image;
class Text;

namespace information {

/// Kinds of the level track's rewards.
enum TrackKind : int {
  kTrackGold = 1,
  kTrackDiamonds,
  kTrackShovels,
  kTrackChest,
  kTrackRole,
  kTrackEquipment,
  kTrackGuides
};

/// What the mark at `pro` percent of `level` gives.
std::vector<RewardData> MarkRewards(int level, int pro);
/// Sets the text of the named child, when there is a holder and such a child.
void SetTextOf(const Ref<Object>& holder, std::string_view child, std::string text);
/// Removes every child of `parent` but `keep`.
void ClearChildren(Object& parent, const Ref<Object>& keep);

}  // namespace information

/// One mark of the level-reward track: what it gives, at which share of the level, and whether
/// it is taken, waits to be taken or is still out of reach.
class LevelReward : public Component {
 public:
  void Fields(FieldList& field) override;
  /// "OnClaim", for its button.
  void Actions(ActionList& action) override;

  void SetData(int level, int pro, const std::vector<RewardData>& rewards);
  /// Shows or hides the mark of a reward that a video would double.
  void SetADImageFalse(bool shown);
  void OnClaim();

  int level() const { return level_; }
  int pro() const { return pro_; }

  Ref<Image> icon;
  Ref<Text> amount;
  Ref<Text> mark_text;
  Ref<Object> claimed;
  Ref<Object> red_point;
  Ref<Object> ad_image;
  Ref<Object> locked;

 private:
  int level_ = 0;
  int pro_ = 0;
};

/// A row of the page's lists: what is asked, how far it has come, what it pays and its button.
class ProgressRow : public Component {
 public:
  void Fields(FieldList& field) override;
  /// "OnClaim", for its button.
  void Actions(ActionList& action) override;

  virtual void OnClaim() = 0;

  Ref<Text> title;
  Ref<Text> describe;
  Ref<Image> progress_fill;
  Ref<Text> progress_text;
  Ref<Object> rewards;
  Ref<Object> reward_template;
  Ref<Object> claim_button;
  Ref<Object> done_mark;
  Ref<Object> going_mark;

 protected:
  /// `state`: 0 under way, 1 waits to be claimed, 2 taken.
  void Show(const std::string& text, int64_t reached, int64_t needed,
            const std::vector<RewardData>& pays, int state);
};

/// A row of today's tasks.
class TastUnit : public ProgressRow {
 public:
  void SetData(size_t index);
  void OnClaim() override;
  /// Stops the shine of a row that waits to be claimed.
  void StopLiuguangIE();
  void StartLiuguang();

  size_t index() const { return index_; }

 private:
  Routine Liuguang();

  size_t index_ = 0;
  TaskHandle liuguang_;
};

/// A row of the achievements: one line, at the level it has reached.
class AchievementUnit : public ProgressRow {
 public:
  void SetData(AchievementType type, int target_id);
  void OnClaim() override;

  AchievementType type() const { return type_; }
  int target() const { return target_; }

 private:
  AchievementType type_{};
  int target_ = 0;
};

}  // namespace muster
