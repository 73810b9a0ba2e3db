/*
 * Fills the marks and rows of the information page from saved data and tables, and passes their
 * taps back to that page. Each SetData keeps the key of its record, looks the record up, sorts it
 * into taken, waiting or not yet reached, and sets the widgets to match. Tasks and achievements
 * find their text, numbers and state in their own way, then share ProgressRow::Show. Nothing here
 * changes saved data: a tap goes to InformationControler with the row or mark itself, which still
 * holds its key.
 */
#include "progress/information_rows.h"

#include <algorithm>

#include "core/tables/progress_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/animation/tween/tweens.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/information_controler.h"
#include "progress/progress_rules.h"
#include "progress/reward_popups.h"
#include "progress/task_data_manage.h"

namespace muster {

REGISTER_COMPONENT(LevelReward);
REGISTER_COMPONENT(TastUnit);
REGISTER_COMPONENT(AchievementUnit);

namespace rules = progress_rules;
using information::ClearChildren;
using information::SetTextOf;

namespace {

constexpr float kShineSeconds = 0.9f;
constexpr float kShineScale = 1.06f;
constexpr int kRowTaken = 2;
constexpr int kRowWaiting = 1;
constexpr int kRowUnderWay = 0;

// The track numbers its kinds in its own way: 2 is diamonds here but gold in
// progress_rules::ProgressReward. A track reward given to ViewOfProgressReward would therefore
// show the wrong goods.
RewardItemView ViewOfTrackReward(const RewardData& reward) {
  switch (reward._type) {
    case information::kTrackGold:
      return ViewOfIcon(AllResouresIcon::Gold, 0, reward._number);
    case information::kTrackDiamonds:
      return ViewOfIcon(AllResouresIcon::Diamond, 0, reward._number);
    case information::kTrackShovels:
      return ViewOfIcon(AllResouresIcon::Mattock, 0, reward._number);
    case information::kTrackChest:
      // For a chest, a role or equipment `_number` is an id, not an amount, so the count passed is
      // 1.
      return ViewOfIcon(AllResouresIcon::Box, reward._number, 1);
    case information::kTrackRole: {
      RewardItemView view = ViewOfIcon(AllResouresIcon::Role, reward._number, 1);
      view.amount = UIDatamManager::GetRoleName(static_cast<RoleType>(reward._number));
      return view;
    }
    case information::kTrackEquipment:
      return ViewOfIcon(AllResouresIcon::RoleEq, reward._number, 1);
    case information::kTrackGuides:
      return ViewOfIcon(AllResouresIcon::TacGuide, 0, reward._number);
    default:
      return {};
  }
}
std::string AchievementText(const AchievementSave& line, int64_t needed) {
  // The key holds the enum's number, so renumbering AchievementType would pick other texts. A type
  // of value 3 reads 成就3描述.
  const std::string key = fmt::format("成就{}描述", static_cast<int>(line._type));
  std::string text = ReadTextConfig::Instance().GetText("成就描述", key);
  const auto replace = [&](std::string_view what, const std::string& with) {
    if (const size_t at = text.find(what); at != std::string::npos)
      text.replace(at, what.size(), with);
  };
  replace("{n}", std::to_string(needed));
  if (line._type == AchievementType::Role_level || line._type == AchievementType::Role_Kill_Monster)
    replace("{role}", UIDatamManager::GetRoleName(static_cast<RoleType>(line._target_id)));
  return text;
}
}  // namespace

namespace information {

std::vector<RewardData> MarkRewards(int level, int pro) {
  std::vector<RewardData> rewards;
  // Several entries may share one percentage, and all of them belong to the mark: with entries at
  // 50, 50 and 100, a `pro` of 50 gives two rewards. A percentage not in the table gives an empty
  // list.
  for (const UserRewardData& entry : ReadUserData::Instance().GetDataByLevel(level)._reward_list)
    if (entry._exp_pro == pro) rewards.push_back(entry._data);
  return rewards;
}

void SetTextOf(const Ref<Object>& holder, std::string_view child, std::string text) {
  if (!holder) return;
  if (const Ref<Object> found = holder->Find(child))
    found->Require<Text>().SetText(std::move(text));
}

void ClearChildren(Object& parent, const Ref<Object>& keep) {
  // Runs from the last child to the first, so that removing one does not shift those still to be
  // visited.
  for (int i = parent.child_count() - 1; i >= 0; --i) {
    const Ref<Object> child = parent.child(i);
    if (child && child != keep) Destroy(child);
  }
}
}  // namespace information

// A mark of the level track.

void LevelReward::Fields(FieldList& field) {
  field("icon", icon)("amount", amount)("mark_text", mark_text)("claimed", claimed);
  field("red_point", red_point)("ad_image", ad_image)("locked", locked);
}

void LevelReward::Actions(ActionList& action) { action("OnClaim", &LevelReward::OnClaim); }

void LevelReward::SetData(int level, int pro, const std::vector<RewardData>& rewards) {
  level_ = level;
  pro_ = pro;
  const RewardItemView view = rewards.empty() ? RewardItemView{} : ViewOfTrackReward(rewards[0]);
  if (icon) icon->SetSprite(view.sprite);
  if (amount) amount->SetText(view.amount);
  if (mark_text) mark_text->SetText(fmt::format("{}%", pro));
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  const PlayerSaveData& save = profile->_save_data;
  // Levels below `_reward_level` are wholly taken; on that level only the marks listed in
  // `_reward_pro` are. With `_reward_level` 5 and `_reward_pro` holding 30, every mark of level 4
  // is taken, but of level 5 only the one at 30.
  const bool taken =
      level < save._reward_level ||
      (level == save._reward_level &&
       std::find(save._reward_pro.begin(), save._reward_pro.end(), pro) != save._reward_pro.end());
  // IsMarkClaimable judges `pro` against `_reward_level` and knows nothing of `level`, so the
  // levels must be compared first. Otherwise a mark at 50 of level 7 would light up when the one
  // at 50 of level 5 can be claimed.
  const bool waiting = level == save._reward_level && rules::IsMarkClaimable(save, pro);
  if (claimed) claimed->SetActive(taken);
  if (red_point) red_point->SetActive(waiting);
  // `taken` and `waiting` cannot both be true, as IsMarkClaimable refuses marks in `_reward_pro`,
  // so exactly one of the three states holds.
  if (locked) locked->SetActive(!taken && !waiting);
}

void LevelReward::SetADImageFalse(bool shown) {
  if (ad_image) ad_image->SetActive(shown);
}

void LevelReward::OnClaim() {
  if (const Ref<InformationControler> page = InformationControler::Find()) page->ClaimMark(*this);
}

// Rows.

void ProgressRow::Fields(FieldList& field) {
  field("title", title)("describe", describe)("progress_fill", progress_fill);
  field("progress_text", progress_text)("rewards", rewards)("reward_template", reward_template);
  field("claim_button", claim_button)("done_mark", done_mark)("going_mark", going_mark);
}

void ProgressRow::Actions(ActionList& action) { action("OnClaim", &ProgressRow::OnClaim); }

void ProgressRow::Show(const std::string& text, int64_t reached, int64_t needed,
                       const std::vector<RewardData>& pays, int state) {
  if (describe) describe->SetText(text);
  // Progress beyond the target is cut: 130 of 100 shows as 100/100 with a full bar. A target of 0
  // skips the division and fills the bar.
  const int64_t shown = std::min(reached, needed);
  if (progress_fill)
    progress_fill->SetFill(needed > 0 ? static_cast<float>(shown) / static_cast<float>(needed) : 1);
  if (progress_text) progress_text->SetText(fmt::format("{}/{}", shown, needed));
  if (claim_button) {
    claim_button->SetActive(state == kRowWaiting);
    SetTextOf(claim_button, "Label", UiText("Claim"));
  }
  if (done_mark) {
    done_mark->SetActive(state == kRowTaken);
    SetTextOf(done_mark, "Label", UiText("Done"));
  }
  if (going_mark) {
    going_mark->SetActive(state == kRowUnderWay);
    going_mark->Require<Text>().SetText(UiText("InProgress"));
  }
  if (!rewards || !reward_template) return;
  // The template may sit in the very list it fills, so it is spared here. It is then hidden and
  // each copy switched on, or it would show as one more reward.
  ClearChildren(*rewards, reward_template);
  reward_template->SetActive(false);
  for (const RewardData& reward : pays) {
    const RewardItemView view = ViewOfProgressReward(reward);
    if (!view.sprite) continue;
    const Ref<Object> item = Instantiate(reward_template, rewards);
    item->SetActive(true);
    if (const Ref<Object> picture = item->Find("Icon"))
      picture->Require<Image>().SetSprite(view.sprite);
    SetTextOf(item, "Amount", view.amount);
  }
}

void TastUnit::SetData(size_t index) {
  // The index is a place in `_save_data`, not a task id, so the row must be filled again when
  // tasks are replaced or reordered.
  index_ = index;
  const Ref<TaskDataManage> tasks = TaskDataManage::Find();
  if (!tasks || index >= tasks->_save_data.size()) return;
  const TaskSaveData& task = tasks->_save_data[index];
  const TaskStaticStruct* row = ReadTaskData::Instance().TaskDataList.Find(task._task_id);
  const std::vector<RewardData> pays = row ? row->_reward_list : std::vector<RewardData>{};
  const std::string text =
      ReadTextConfig::Instance().GetText("任务描述", fmt::format("任务{}描述", task._task_id));
  // `_is_receive` is tested first because a claimed task stays complete: ClaimTask sets the one
  // flag and leaves the other.
  const int state = task._is_receive ? kRowTaken : (task._is_complete ? kRowWaiting : kRowUnderWay);
  // Time is counted in seconds but asked for in minutes: the bar shows whether it is done.
  const bool timed = task._type == TaskType::Online_Time || task._type == TaskType::Life_Time;
  // Only whole minutes are kept: 299 of 300 seconds shows as 4/5 with the bar at 0.8, while the
  // state still comes from `_is_complete`.
  if (timed)
    Show(text, task._number / 60, task._target_number / 60, pays, state);
  else
    Show(text, task._number, task._target_number, pays, state);
  if (state == kRowWaiting)
    StartLiuguang();
  else
    StopLiuguangIE();
}

void TastUnit::OnClaim() {
  if (const Ref<InformationControler> page = InformationControler::Find()) page->ClaimTask(*this);
}

void TastUnit::StartLiuguang() {
  // Filling a waiting row again must not start a second routine, whose tweens would pull at the
  // same scale.
  if (IsRunning(liuguang_)) return;
  liuguang_ = Run(&TastUnit::Liuguang);
}

void TastUnit::StopLiuguangIE() {
  Stop(liuguang_);
  // The routine can be stopped while the button is enlarged, so its scale is put back.
  if (claim_button) claim_button->SetLocalScale(Vec3(1));
}

Routine TastUnit::Liuguang() {
  while (claim_button) {
    TweenScale(claim_button, kShineScale, kShineSeconds / 2);
    co_await Seconds(kShineSeconds / 2);
    // The button can go away while the routine sleeps, so it is tested after each wait, here and
    // in the loop's condition. One pulse takes 0.45 s up to 1.06 and 0.45 s back.
    if (!claim_button) co_return;
    TweenScale(claim_button, 1.0f, kShineSeconds / 2);
    co_await Seconds(kShineSeconds / 2);
  }
}

void AchievementUnit::SetData(AchievementType type, int target_id) {
  type_ = type;
  target_ = target_id;
  const Ref<AchievementManager> achievements = AchievementManager::Find();
  if (!achievements) return;
  const AchievementSave* line = achievements->GetLine(type, target_id);
  if (!line) return;
  const AchievementStruct& row = rules::CurrentRow(*line);
  // ClaimAchievement raises `_level` past the last row, and CurrentRow then answers with ID -1. If
  // level 3 is the last, its claim leaves `_level` at 4, and the row shown is 4 - 1 = 3.
  const bool finished = row.ID == -1;
  // A finished line shows its last level, taken.
  const AchievementStruct& shown =
      finished ? ReadAchievementData::Instance().GetDataByLevel(type, line->_level - 1, target_id)
               : row;
  if (title) title->SetText(fmt::format("{} {}", UiText("AchievementLevel"), shown.Level));
  // `finished` comes first: the last claim leaves `_is_complete` false, which alone would read as
  // under way.
  const int state = finished ? kRowTaken : (line->_is_complete ? kRowWaiting : kRowUnderWay);
  Show(AchievementText(*line, shown.Number), line->_number, shown.Number, shown._reward_list,
       state);
}

void AchievementUnit::OnClaim() {
  if (const Ref<InformationControler> page = InformationControler::Find())
    page->ClaimAchievement(*this);
}

}  // namespace muster
