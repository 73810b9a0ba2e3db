/*
 * Builds the rank help's list from the military rank table and opens and closes its window. On
 * Start, Updata groups the table's rows into tempAllList and SetData turns each group into a clone
 * of one of two templates, so the grouping must come before the building. A group of several rows
 * goes to GuardModePopUpItem, which clones a further line for each row, while a group of one goes
 * to GuardModePopUpItemSingle. Both fill their reward cells through the same local helpers, which
 * take the kind of reward and the icon's layout from the guard lobby's code.
 */
#include "menu/guard/guard_mode_pop_up.h"

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/data/fields.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/guard/guard_mode_control.h"
#include "progress/reward_popups.h"

namespace muster {

REGISTER_COMPONENT(GuardModePopUp);
REGISTER_COMPONENT(GuardModePopUpItem);
REGISTER_COMPONENT(GuardModePopUpItemSingle);

namespace {

// Clones a template under a parent with a neutral position, scale and rotation. The copy is
// switched on here, so the template itself can stay inactive.
Ref<Object> Placed(const Ref<Object>& original, const Ref<Object>& parent) {
  const Ref<Object> copy = Instantiate(original, parent);
  copy->SetLocalPosition(Vec3(0));
  copy->SetLocalScale(1);
  copy->SetLocalRotation(kNoRotation);
  copy->SetActive(true);
  return copy;
}

// A missing child is passed over, but one that is found is expected to carry a Text.
void SetChildText(Object& parent, std::string_view name, const std::string& text) {
  if (const Ref<Object> child = parent.Find(name)) child->Require<Text>().SetText(text);
}

/// Fills a reward cell: its icon by the reward's kind, and the amount.
void FillCell(Object& cell, const ThreeIntValueClass& reward) {
  // oneValue is the reward's code and threeValue its amount; twoValue only goes into the choice of
  // the picture.
  const AllResouresIcon kind = GuardModeControl::KindOfRankReward(reward.oneValue);
  if (const Ref<Object> icon = cell.Find("图标")) {
    icon->SetActive(true);
    Image& image = icon->Require<Image>();
    image.SetSprite(ViewOfIcon(kind, reward.twoValue, reward.threeValue).sprite);
    SetUIW(image, kind);
  }
  SetChildText(cell, "文本", ToolControler::UnitConversion(static_cast<float>(reward.threeValue)));
}

/// Shows one cell a step reward under `root`, and hides the cells beyond the list.
void FillCells(Object& root, const std::vector<ThreeIntValueClass>& rewards) {
  // The cells are the children that the template already has, and none is created here: with 3
  // cells and 2 rewards the third cell is hidden, while a fourth reward would have no cell to show
  // in.
  const std::vector<Ref<Object>> cells = root.children();
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetActive(i < rewards.size());
    if (i < rewards.size()) FillCell(*cells[i], rewards[i]);
  }
}

}  // namespace

std::string RankName(const MilitaryRankData& row, bool withLevel) {
  std::string name = UiText(row.NameMilitaryRand);
  // A level of 0 counts as none. For level 3 the level label and "3" are appended to the name.
  if (withLevel && row.level > 0)
    name += UiText("Text_DefendTitleLv") + fmt::format("{}", row.level);
  return name;
}

std::string RankStepTip(const MilitaryRankData& row) {
  // Two coloured spans: the label in the first, and in the second the row's Layers set between two
  // halves of a sentence.
  return "<color=#F5C443>" + UiText("Text_DefendTitleDes1") + "</color><color=#17D5F7>" +
         UiText("Text_DefendTitleDes2") + fmt::format("{}", row.Layers) +
         UiText("Text_DefendTitleDes3") + "</color>";
}

void GuardModePopUp::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("anim_root", anim_root)("_mask", _mask)("title_text", title_text);
  field("clone_parent", clone_parent)("clone_obj_single", clone_obj_single);
  field("clone_obj_repeated", clone_obj_repeated)("close_button", close_button);
  field("is_open", is_open);
}

void GuardModePopUp::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("ClosePlane", &GuardModePopUp::ClosePlane);
}

void GuardModePopUp::Awake() {
  layerType = LayerType::Scale;
  Layermask = _mask;
  thisLayer = anim_root;
  if (close_button) ToolControler::AddTriggersListener(*close_button, true, true);
}

void GuardModePopUp::Start() {
  Updata();
  SetData();
}

void GuardModePopUp::OpenPlane() {
  if (is_open) return;
  is_open = true;
  OpenLayer();
}

void GuardModePopUp::ClosePlane() {
  if (!is_open) return;
  // Stands after the guard, so closing a window that is already closed makes no sound.
  PlaySound(EffectSoundType::按钮_大);
  is_open = false;
  CloseLayer();
}

void GuardModePopUp::Updata() {
  tempAllList.clear();
  for (const MilitaryRankData& row :
       ReadDefenseRelateData::Instance().militaryRankDataClass.MilitaryRankData) {
    // Rows of tiers 2, 1, 2 give tier 1 one row and tier 2 two rows; the map's key order is what
    // sorts the tiers.
    tempAllList[row.TypeGradation].push_back(row);
  }
}

void GuardModePopUp::SetData() {
  // The old entries go first, so calling this again replaces the list instead of doubling it.
  DestroyAllStep();
  for (const auto& [tier, rows] : tempAllList) {
    // A tier exists only because Updata pushed a row into it, so rows has at least one element and
    // front() below always finds one.
    const bool complex = rows.size() > 1;
    const Ref<Object> entry = CloneItem(complex);
    if (!entry) continue;
    if (complex) {
      entry->Require<GuardModePopUpItem>().SetData(rows);
    } else {
      entry->Require<GuardModePopUpItemSingle>().SetData(rows.front());
    }
    all_step_list.push_back(entry);
  }
  if (title_text) title_text->SetText(UiText("Text_DefendTitleDes"));
}

Ref<Object> GuardModePopUp::CloneItem(bool is_complex) {
  const Ref<Object>& original = is_complex ? clone_obj_repeated : clone_obj_single;
  return original ? Placed(original, clone_parent) : Ref<Object>();
}

void GuardModePopUp::DestroyAllStep() {
  for (const Ref<Object>& entry : all_step_list) {
    if (!entry) continue;
    // A group's lines are its children and are also held in its own list, so that list is emptied
    // before the entry goes. Entries of a single rank have no such list.
    if (const Ref<GuardModePopUpItem> group = entry->GetComponent<GuardModePopUpItem>()) {
      group->DestroyList();
    }
    // Gone at once, so that the list lays out only the new entries this frame.
    DestroyImmediate(entry);
  }
  all_step_list.clear();
}

// --- A tier of several ranks --------------------------------------------------------------------

void GuardModePopUpItem::Fields(FieldList& field) {
  Component::Fields(field);
  field("title_text", title_text)("weekly_reward_text", weekly_reward_text);
  field("weekly_reward_item", weekly_reward_item)("min_step_item", min_step_item);
}

void GuardModePopUpItem::SetData(const std::vector<MilitaryRankData>& rows) {
  _data = rows;
  if (rows.empty()) return;
  if (title_text) {
    // The tier's number, written as text, is the key of its title.
    title_text->SetText(
        UIDatamManager::TextTest("UI", fmt::format("{}", rows.front().TypeGradation)));
  }
  if (weekly_reward_text) weekly_reward_text->SetText(UiText("Text_DefendTitleDes4"));
  // The whole tier shows one weekly reward, the first one of its first row; the weekly rewards of
  // the other rows are not read.
  if (weekly_reward_item && !rows.front().listRewardWeek.empty()) {
    UpRewardItem(*weekly_reward_item, rows.front().listRewardWeek.front());
  }
  for (const MilitaryRankData& row : rows) {
    const Ref<Object> line = CloneMinStep();
    // The template is the same for each row, so if it is missing no later row could get a line
    // either.
    if (!line) break;
    min_step_list.push_back(line);
    UpMinStepItem(*line, row);
  }
}

Ref<Object> GuardModePopUpItem::CloneMinStep() {
  return min_step_item ? Placed(min_step_item, Ref<Object>(&object())) : Ref<Object>();
}

void GuardModePopUpItem::UpMinStepItem(Object& row, const MilitaryRankData& data) {
  SetChildText(row, "阶级", RankName(data, true));
  if (const Ref<Object> icon = row.Find("阶级Icon")) {
    icon->Require<Image>().LoadSprite(fmt::format("UI/MilitaryRank/{}", data.ID));
  }
  SetChildText(row, "说明", RankStepTip(data));
  if (const Ref<Object> cells = row.Find("奖励单元父级")) FillCells(*cells, data.listRewardLayer);
}

void GuardModePopUpItem::UpRewardItem(Object& cell, const ThreeIntValueClass& reward) {
  FillCell(cell, reward);
}

// SetData only appends lines, so this has to run before the same item is filled a second time.
void GuardModePopUpItem::DestroyList() {
  for (const Ref<Object>& line : min_step_list) DestroyImmediate(line);
  min_step_list.clear();
}

// --- A tier of one rank -------------------------------------------------------------------------

void GuardModePopUpItemSingle::Fields(FieldList& field) {
  Component::Fields(field);
  field("title_text", title_text)("weekly_reward_text", weekly_reward_text);
  field("min_step_text", min_step_text)("min_step_icon", min_step_icon);
  field("min_step_tip", min_step_tip)("weekly_reward_item", weekly_reward_item);
  field("reward_root", reward_root);
}

void GuardModePopUpItemSingle::SetData(const MilitaryRankData& row) {
  _data = row;
  if (title_text) {
    title_text->SetText(UIDatamManager::TextTest("UI", fmt::format("{}", row.TypeGradation)));
  }
  if (weekly_reward_text) weekly_reward_text->SetText(UiText("Text_DefendTitleDes4"));
  // The level is left out here, even when the row has one.
  if (min_step_text) min_step_text->SetText(RankName(row, false));
  if (min_step_icon) min_step_icon->LoadSprite(fmt::format("UI/MilitaryRank/{}", row.ID));
  if (min_step_tip) min_step_tip->SetText(RankStepTip(row));
  if (weekly_reward_item && !row.listRewardWeek.empty()) {
    UpRewardItem(*weekly_reward_item, row.listRewardWeek.front());
  }
  // An empty layer list hides all the cells.
  if (reward_root) FillCells(*reward_root, row.listRewardLayer);
}

void GuardModePopUpItemSingle::UpRewardItem(Object& cell, const ThreeIntValueClass& reward) {
  FillCell(cell, reward);
}

}  // namespace muster
