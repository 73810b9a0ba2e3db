/*
 * Redraws the information page from the saved profile, tasks and achievements. The list fills
 * share one pattern: clear the parent, copy a hidden template for an entry, activate the copy and
 * give its row component the data. ShowThisLayer runs the fills and starts a routine that updates
 * the task rows once a second until StopRefresh. The lists of row references are rebuilt along
 * with the rows, because text updates, the routine and the arrival animation walk them. A reward
 * level-up uses two tracks: the second slides in with the new level, then SetInformationData puts
 * the first back in its place.
 */
#include "progress/information_controler.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/tables/progress_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/layer_controler.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/fly_ins.h"
#include "progress/new_role_popups.h"
#include "progress/progress_rules.h"
#include "progress/reward_popups.h"
#include "progress/task_data_manage.h"

namespace muster {

REGISTER_COMPONENT(InformationControler);

namespace rules = progress_rules;
using information::ClearChildren;
using information::MarkRewards;
using information::SetTextOf;

namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kRowArrivalSeconds = 0.25f;
constexpr float kRowArrivalStagger = 0.06f;
constexpr float kRowArrivalOffset = 720;
constexpr float kHintSeconds = 1.6f;
constexpr int64_t kPercent = 100;

}  // namespace

// The page.

void InformationControler::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("title_text", title_text)("level_text", level_text)("exp_fill", exp_fill);
  field("exp_text", exp_text)("vip_node", vip_node)("track_title", track_title);
  field("track_one", track_one)("track_two", track_two);
  field("level_reward_template", level_reward_template)("detailed_button", detailed_button);
  field("detailed_layer", detailed_layer)("detailed_rows", detailed_rows);
  field("detailed_row_template", detailed_row_template)("task_tab", task_tab);
  field("achive_tab", achive_tab)("task_layer", task_layer)("task_parent", task_parent);
  field("task_template", task_template)("achive_layer", achive_layer);
  field("achive_parent", achive_parent)("achive_template", achive_template);
  field("refresh_button", refresh_button)("hint_text", hint_text);
}

void InformationControler::Actions(ActionList& action) {
  // A press on the tab passes true for the click sound; OnRefreshButton calls the same method with
  // false, having played its own.
  action("OnTaskButton", [this] { OnTaskButton(true); });
  action("OnAchiveButton", [this] { OnAchiveButton(true); });
  action("OnDetailedButton", &InformationControler::OnDetailedButton);
  action("OnRefreshButton", &InformationControler::OnRefreshButton);
}

void InformationControler::Start() {
  // Templates stay inactive so that they never show as rows themselves; this is why the fill
  // methods activate their copies.
  for (const Ref<Object>& hidden :
       {level_reward_template, task_template, achive_template, detailed_row_template})
    if (hidden) hidden->SetActive(false);
  if (detailed_layer) detailed_layer->SetActive(false);
  if (hint_text) hint_text->object().SetActive(false);
  GetText();
  ShowThisLayer();
  // ShowThisLayer has just started the refresh routine. Stopping it leaves the page filled but
  // idle until it is shown again.
  StopRefresh();
}

void InformationControler::ShowThisLayer() {
  SetInformationData();
  SetTaskData(false, false);
  SetAchiveData(true);
  UpdataTaskButton();
  ShowTab(false);
  // The running routine is stopped before a new one starts, or showing the page twice would leave
  // two of them updating the rows.
  StopRefresh();
  refresh_ = Run(&InformationControler::Refresh);
}

void InformationControler::StopRefresh() { Stop(refresh_); }

Routine InformationControler::Refresh() {
  while (true) {
    // The wait comes first because the rows were filled just before the routine started. The rows
    // are updated in place and not sorted again, so a task completed meanwhile keeps its position
    // until the next SetTaskData.
    co_await Seconds(kRefreshSeconds);
    // Online time and other counters move on while the page is open.
    for (const Ref<TastUnit>& row : taskunitList)
      if (row) row->SetData(row->index());
  }
}

// Also works before the first fill: the row lists are then empty, and the fixed labels and the
// refresh button are what gets set.
void InformationControler::GetText() {
  if (title_text) title_text->SetText(UiText("CommanderLevel"));
  if (track_title) track_title->SetText(UiText("LevelRewards"));
  SetTextOf(task_tab, "Label", UiText("DailyTasks"));
  SetTextOf(achive_tab, "Label", UiText("Achievements"));
  SetTextOf(detailed_button, "Label", UiText("AllRewards"));
  GetTaskText();
  GetDeLayerText();
}

void InformationControler::TextFontSize() {
  // Every label shrinks to its box by itself, in every language.
}

void InformationControler::GetTaskText() {
  // Rows are given their own keys again, which rewrites their contents without rebuilding the
  // list.
  for (const Ref<TastUnit>& row : taskunitList)
    if (row) row->SetData(row->index());
  for (const Ref<AchievementUnit>& row : achiveunitList)
    if (row) row->SetData(row->type(), row->target());
  UpdataTaskButton();
}

void InformationControler::GetDeLayerText() {
  if (detailed_layer) SetTextOf(detailed_layer, "Window/Ribbon/Title", UiText("LevelRewards"));
  // A closed view can be skipped, since OnDetailedButton fills it on opening.
  if (is_showDetailedLayer) FillDetailed();
}

void InformationControler::SetInformationData() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  const PlayerSaveData& save = profile->_save_data;
  const UserStruct& row = ReadUserData::Instance().GetDataByLevel(save._user_level);
  const bool atMax = save._user_level >= row.MaxLevel;
  if (level_text) level_text->SetText(std::to_string(save._user_level));
  // The bar is full at the top level, and also when the table asks for no experience, which keeps
  // the division from a zero divisor. With 30 of 120 experience it stands at 0.25.
  if (exp_fill)
    exp_fill->SetFill(atMax || row.Exp <= 0
                          ? 1
                          : static_cast<float>(save._user_exp) / static_cast<float>(row.Exp));
  if (exp_text)
    exp_text->SetText(atMax ? std::string("MAX") : fmt::format("{}/{}", save._user_exp, row.Exp));
  if (track_one) {
    // A level-up slide leaves this track at kTrackOutX, so its x goes back to 0 while its height
    // is kept. Hiding the second track afterwards completes the swap.
    track_one->SetLocalPosition({0, track_one->local_position().y, 0});
    FillTrack(*track_one, save._reward_level, &rewardIconList);
  }
  if (track_two) track_two->SetActive(false);
  if (is_showDetailedLayer) FillDetailed();
}

// Passing null for `icons` draws a track without touching rewardIconList, which then goes on
// listing the first track's marks.
void InformationControler::FillTrack(Object& track, int level,
                                     std::vector<Ref<LevelReward>>* icons) {
  track.SetActive(true);
  SetTextOf(Ref<Object>(&track), "Level", fmt::format("{} {}", UiText("LevelShort"), level));
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  float fill = 0;
  if (profile) {
    const PlayerSaveData& save = profile->_save_data;
    const int need = ReadUserData::Instance().GetDataByLevel(level).Exp;
    // The reward level can trail the player's level, and such a track is full. With the player at
    // level 6 holding 50 of 200 experience, track 4 shows 1, track 6 shows 0.25 and track 7 shows
    // 0.
    if (level < save._user_level)
      fill = 1;
    else if (level == save._user_level && need > 0)
      fill = static_cast<float>(save._user_exp) / static_cast<float>(need);
  }
  if (const Ref<Object> bar = track.Find("Bar/Fill")) bar->Require<Image>().SetFill(fill);
  const Ref<Object> marks = track.Find("Bar/Marks");
  if (!marks || !level_reward_template) return;
  ClearChildren(*marks, {});
  // The list is emptied together with the marks so that it holds no references to those just
  // cleared.
  if (icons) icons->clear();
  // Marks are placed by their share of this width: on a bar 600 wide, a mark at 25 sits at 150.
  const float width = marks->Require<RectTransform>().width();
  for (const int pro : rules::TrackMarks(level)) {
    const Ref<Object> copy = Instantiate(level_reward_template, marks);
    copy->SetName(fmt::format("Mark_{}_{}", level, pro));
    copy->SetActive(true);
    // A mark at 0 % stands at the bar's start, one at 100 % at its end.
    copy->Require<RectTransform>().SetAnchoredPosition(
        {width * static_cast<float>(pro) / kPercent, 0});
    LevelReward& mark = copy->Require<LevelReward>();
    mark.SetData(level, pro, MarkRewards(level, pro));
    if (icons) icons->push_back(Ref<LevelReward>(&mark));
  }
}

void InformationControler::FillDetailed() {
  if (!detailed_rows || !detailed_row_template) return;
  // The template is passed along because it has to survive the clearing; the rows are copied from
  // it next.
  ClearChildren(*detailed_rows, detailed_row_template);
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  const int first = profile->_save_data._reward_level;
  const int maxLevel = ReadUserData::Instance().GetDataByLevel(first).MaxLevel;
  // Lists up to twelve levels from the current reward level, cut off at the table's maximum. From
  // level 5 with a maximum of 10 that gives six rows, 5 to 10.
  for (int level = first; level < first + kDetailedLevels && level <= maxLevel; ++level) {
    const Ref<Object> row = Instantiate(detailed_row_template, detailed_rows);
    row->SetName(fmt::format("Level_{}", level));
    row->SetActive(true);
    SetTextOf(row, "Level", fmt::format("{} {}", UiText("LevelShort"), level));
    const Ref<Object> marks = row->Find("Marks");
    if (!marks) continue;
    for (const int pro : rules::TrackMarks(level)) {
      // Unlike on the track, these copies are given no position from their percentage.
      const Ref<Object> copy = Instantiate(level_reward_template, marks);
      copy->SetName(fmt::format("Mark_{}", pro));
      copy->SetActive(true);
      copy->Require<LevelReward>().SetData(level, pro, MarkRewards(level, pro));
    }
  }
}

void InformationControler::OnDetailedButton() {
  PlaySound(EffectSoundType::按钮_小);
  // The flag is flipped first because GetDeLayerText fills the rows just when it is set.
  is_showDetailedLayer = !is_showDetailedLayer;
  if (detailed_layer) detailed_layer->SetActive(is_showDetailedLayer);
  if (is_showDetailedLayer) {
    GetDeLayerText();
  }
}

void InformationControler::ShowTab(bool tasks) {
  tasksShown_ = tasks;
  if (task_layer) task_layer->SetActive(tasks);
  if (achive_layer) achive_layer->SetActive(!tasks);
  // A tab without an "On" or "Off" child is tolerated; whichever part exists is switched.
  const auto light = [](const Ref<Object>& tab, bool on) {
    if (!tab) return;
    if (const Ref<Object> lit = tab->Find("On")) lit->SetActive(on);
    if (const Ref<Object> dim = tab->Find("Off")) dim->SetActive(!on);
  };
  light(task_tab, tasks);
  light(achive_tab, !tasks);
}

void InformationControler::OnAchiveButton(bool needAudio) {
  if (needAudio) PlaySound(EffectSoundType::按钮_标签);
  ShowTab(false);
}

void InformationControler::OnTaskButton(bool needAudio) {
  if (needAudio) PlaySound(EffectSoundType::按钮_标签);
  // The layer is made visible before the arrival starts, so the cards are seen sliding in.
  ShowTab(true);
  arrival_ = Run(&InformationControler::TaskArrival);
}

Routine InformationControler::TaskArrival() {
  taskAnimTime = 0;
  int i = 0;
  for (const Ref<TastUnit>& row : taskunitList) {
    if (!row) continue;
    // The row's first child is what slides; the row itself keeps its place in the list.
    const Ref<Object> card = row->object().child(0);
    if (!card) continue;
    // Cards jump to the side at once and then wait their turn. The counter grows just for cards
    // that move, so a missing row leaves no gap in the rhythm.
    card->SetLocalPosition({kRowArrivalOffset, card->local_position().y, 0});
    TweenLocalX(card, 0, kRowArrivalSeconds)
        .SetDelay(kRowArrivalStagger * static_cast<float>(i++))
        .SetEase(Ease::OutBack);
  }
  // Waits out the whole arrival. With five cards the last one starts at 0.24 and lands at 0.49
  // seconds, and the wait is 0.55.
  co_await Seconds(kRowArrivalSeconds + kRowArrivalStagger * static_cast<float>(i));
  taskAnimTime = -1;
}

void InformationControler::SetTaskData(bool /*is_refresh*/, bool /*is_getRewardRefresh*/) {
  if (!task_parent || !task_template) return;
  ClearChildren(*task_parent, task_template);
  taskunitList.clear();
  const Ref<TaskDataManage> tasks = TaskDataManage::Find();
  if (!tasks) return;
  // Those that wait to be claimed first, then those under way, then those taken.
  std::vector<size_t> order(tasks->_save_data.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto rank = [&](size_t i) {
    const TaskSaveData& task = tasks->_save_data[i];
    // Taken is tested before complete, so a taken task sinks to the end even with its complete
    // flag set.
    return task._is_receive ? 2 : (task._is_complete ? 0 : 1);
  };
  // The stable sort keeps the saved order within a rank. Saved tasks that are taken, under way,
  // claimable, claimable rank 2, 1, 0, 0 and are shown in the order 2, 3, 1, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return rank(a) < rank(b); });
  for (const size_t index : order) {
    const Ref<Object> copy = Instantiate(task_template, task_parent);
    copy->SetName(fmt::format("Task_{}", tasks->_save_data[index]._task_id));
    copy->SetActive(true);
    TastUnit& row = copy->Require<TastUnit>();
    row.SetData(index);
    taskunitList.push_back(Ref<TastUnit>(&row));
  }
  UpdataTaskButton();
}

void InformationControler::SetAchiveData(bool needComeAnim) {
  if (!achive_parent || !achive_template) return;
  ClearChildren(*achive_parent, achive_template);
  achiveunitList.clear();
  const Ref<AchievementManager> achievements = AchievementManager::Find();
  if (!achievements) return;
  // These point into the manager's own list, so that list must not grow or shrink until the loop
  // below is done.
  std::vector<const AchievementSave*> lines;
  const ReadAchievementData& table = ReadAchievementData::Instance();
  for (const AchievementSave& line : achievements->_save_data) {
    // A line that the tables no longer list has nothing to show.
    if (table.GetDataByLevel(line._type, 1, line._target_id).ID == -1) continue;
    lines.push_back(&line);
  }
  // Claimable lines lead, lines with a current row follow, and those for which CurrentRow finds
  // none (ID -1) come last.
  const auto rank = [](const AchievementSave* line) {
    if (rules::IsAchievementClaimable(*line)) return 0;
    return rules::CurrentRow(*line).ID == -1 ? 2 : 1;
  };
  std::stable_sort(
      lines.begin(), lines.end(),
      [&](const AchievementSave* a, const AchievementSave* b) { return rank(a) < rank(b); });
  int i = 0;
  for (const AchievementSave* line : lines) {
    const Ref<Object> copy = Instantiate(achive_template, achive_parent);
    copy->SetName(
        fmt::format("Achievement_{}_{}", static_cast<int>(line->_type), line->_target_id));
    copy->SetActive(true);
    AchievementUnit& row = copy->Require<AchievementUnit>();
    row.SetData(line->_type, line->_target_id);
    achiveunitList.push_back(Ref<AchievementUnit>(&row));
    // The counter advances for animated rows alone, so it stops at 13: rows 0 to 12 pop in, the
    // last after 0.72 seconds, and the rest appear at full size immediately.
    if (!needComeAnim || i > kDetailedLevels) continue;
    copy->SetLocalScale(Vec3(0.9f));
    TweenScale(copy, 1.0f, kRowArrivalSeconds)
        .SetDelay(kRowArrivalStagger * static_cast<float>(i++))
        .SetEase(Ease::OutBack);
  }
}

void InformationControler::UpdataTaskButton() {
  if (!refresh_button) return;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<TaskDataManage> tasks = TaskDataManage::Find();
  if (!profile || !tasks) return;
  const int price = rules::RefreshPrice(profile->_save_data);
  // The clamp shows 0 instead of a negative count once the day's refreshes exceed the free ones.
  const int freeLeft =
      std::max(0, rules::kFreeRefreshesADay - profile->_save_data._task_update_number);
  if (const Ref<Object> free = refresh_button->Find("Free")) {
    // The two faces exclude each other: a price of 0 shows the free count, a positive one shows
    // the cost.
    free->SetActive(price == 0);
    SetTextOf(free, "Value",
              fmt::format("{} {}/{}", UiText("Free"), freeLeft, rules::kFreeRefreshesADay));
  }
  if (const Ref<Object> paid = refresh_button->Find("Price")) {
    paid->SetActive(price > 0);
    SetTextOf(paid, "Value", std::to_string(price));
  }
  SetTextOf(refresh_button, "Label", UiText("RefreshTasks"));
  // Whether the button can be pressed depends on the tasks and not on the diamonds; a player short
  // of them can still press it and gets the hint.
  if (const Ref<Button> button = refresh_button->GetComponent<Button>())
    button->SetInteractable(rules::CanRefresh(*tasks));
}

void InformationControler::OnRefreshButton() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<TaskDataManage> tasks = TaskDataManage::Find();
  if (!profile || !tasks) return;
  PlaySound(EffectSoundType::按钮_大);
  switch (rules::RefreshTasks(*profile, *tasks)) {
    case rules::RefreshResult::kDone:
      // The rows must be rebuilt before OnTaskButton, whose arrival animation walks the new
      // taskunitList. The currency text follows because the refresh may have cost diamonds.
      SetTaskData(true, false);
      OnTaskButton(false);
      if (const Ref<LayerControler> menu = LayerControler::Find()) menu->SetCurrencyText();
      break;
    case rules::RefreshResult::kTooFewDiamonds:
      ShowHint("GemInadequate");
      break;
    case rules::RefreshResult::kNothingToRefresh:
      break;
  }
  // Runs after all three outcomes, as the price, the free count and the button's state may have
  // changed.
  UpdataTaskButton();
}

void InformationControler::ShowHint(std::string_view key) {
  if (!hint_text) return;
  hint_text->SetText(UiText(key));
  Object& hint = hint_text->object();
  hint.SetActive(true);
  // Tweens of an earlier hint are ended first, or its pending fade would hide the new text too
  // soon. The zero-length tween then restores the opacity that a finished fade left at 0.
  KillTweens(Ref<Object>(&hint));
  TweenAlpha(Ref<Object>(&hint), 1, 0);
  Sequence(Ref<Object>(&hint))
      .AppendInterval(kHintSeconds)
      .Append(TweenAlpha(Ref<Object>(&hint), 0, kRowArrivalSeconds))
      .AppendCallback([hint = Ref<Object>(&hint)] { hint->SetActive(false); });
}

// Changes nothing on screen; the answer is worked out afresh from the rules on each call.
bool InformationControler::RefreshRedPoint() const { return rules::AnythingToClaim(); }

// Expects the reward level to have advanced already. The negated kTrackOutX parks the second track
// at +700, opposite the side where the first one leaves.
void InformationControler::SetAniInformationData() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile || !track_two) return;
  FillTrack(*track_two, profile->_save_data._reward_level, nullptr);
  track_two->SetLocalPosition({-kTrackOutX, track_two->local_position().y, 0});
}

void InformationControler::RewardUpLevelAnim() {
  // With either track missing there is nothing to slide, so the page is redrawn directly.
  if (!track_one || !track_two) {
    SetInformationData();
    return;
  }
  PlaySound(EffectSoundType::士兵升级);
  TweenLocalX(track_one, kTrackOutX, kTrackOutSeconds).SetEase(Ease::InQuad);
  // Both slides start together, and this one ends last, at 0.5 against 0.45 seconds. The redraw
  // then puts the first track, now with the same new level, where the second has landed, so the
  // exchange does not show.
  TweenLocalX(track_two, 0, kTrackInSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
    SetInformationData();
  });
}

}  // namespace muster
