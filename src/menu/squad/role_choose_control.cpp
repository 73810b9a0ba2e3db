/*
 * Runs the window where the player picks a squad before a stage. Opening it takes the saved squad,
 * drops the roles the stage or the player's progress does not allow, and writes those drops back
 * to the profile. SetData then draws the result as a row of chosen cells and a pool of role cards.
 * A pick or a removal changes the list and the profile first, then the cells and cards, and last
 * the rating on the fight button, which is worked out from the profile. Closing destroys the
 * chosen cells but keeps the cards for the next opening.
 */
#include "menu/squad/role_choose_control.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/tables/monster_tables.h"
#include "core/tables/role_tables.h"
#include "core/tables/stage_tables.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/map/map_control.h"
#include "menu/map/map_item.h"
#include "menu/map/new_fight_button.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {

REGISTER_COMPONENT(RoleChooseControl);

namespace {

constexpr int kGuideWindowOpened = 90;
constexpr int kFirstChapter = 1000;
constexpr float kHintUp = 30;
constexpr float kHintDown = -34;
constexpr float kHintMove = 0.2f;
constexpr float kHintStay = 0.5f;
constexpr Color kTitleGold{1, 235 / 255.0f, 97 / 255.0f, 1};
constexpr Color kTitleRed{1, 25 / 255.0f, 62 / 255.0f, 1};

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Takes out every occurrence; a value that is not in the list changes nothing.
void Remove(std::vector<int>& list, int value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

RoleType Type(int role) { return static_cast<RoleType>(role); }

// Resets a fresh copy under its parent, so the template's own rotation and offset do not carry
// over.
void Place(Object& cell, float scale) {
  cell.SetLocalEulerAngles({0, 0, 0});
  cell.SetLocalScale(scale);
  cell.SetLocalPosition({0, 0, 0});
}

}  // namespace

// The window.

void RoleChooseControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("rolechoose_plane", rolechoose_plane)("rolechoose_mask", rolechoose_mask);
  field("gemInadequate_plane", gemInadequate_plane)("alaibo_tip", alaibo_tip);
  field("top_tip_1", top_tip_1)("top_tip_2", top_tip_2)("top_tip_3", top_tip_3);
  field("fight_text", fight_text)("close_button", close_button)("begin_button", begin_button);
  field("model_root", model_root);
  field("bg_selected_obj", bg_selected_obj)("bg_selected_parent", bg_selected_parent);
  field("role_selected_obj", role_selected_obj)("role_selected_parent", role_selected_parent);
  field("role_unselect_obj", role_unselect_obj)("role_unselect_parent", role_unselect_parent);
  field("_alb_list", _alb_list)("_ban_role_list", _ban_role_list);
  field("_lock_role_list", _lock_role_list);
}

void RoleChooseControl::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("ChooseRoleEnd", &RoleChooseControl::ChooseRoleEnd);
  action("CloseRoleChoosePlane", &RoleChooseControl::CloseRoleChoosePlane);
  action("Notuch", &RoleChooseControl::Notuch);
}

// Hands the base class the panel and mask, then builds the slots and cards once, to be reused at
// each opening. Slots are switched on here, while cards wait for SetData, which knows how many are
// needed.
void RoleChooseControl::Awake() {
  layerType = LayerType::Scale;
  Layermask = rolechoose_mask;
  thisLayer = rolechoose_plane;
  if (bg_selected_obj && bg_selected_parent)
    for (int i = 0; i < selected_number; ++i) {
      const Ref<Object> slot = Instantiate(bg_selected_obj, bg_selected_parent);
      Place(*slot, 1);
      slot->SetActive(true);
      bg_selected_list.push_back(slot->GetComponent<RoleSelectedItem>());
    }
  if (role_unselect_obj && role_unselect_parent)
    for (int i = 0; i < unselect_number; ++i) {
      const Ref<Object> card = Instantiate(role_unselect_obj, role_unselect_parent);
      Place(*card, RoleUnSelectItem::kScale);
      // Names count from 1, and SetData carries on the same numbering when it adds cards.
      card->SetName(fmt::format("Card{}", i + 1));
      unselect_list.push_back(card->GetComponent<RoleUnSelectItem>());
    }
}

// Settles the squad before anything is drawn: it reads the profile, removes what may not be used,
// cuts the rest to the number of slots, and only then opens the layer and calls SetData.
void RoleChooseControl::OpenRoleChoosePlane(int _unlock_number) {
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
    guide->StartGuideStep(kGuideWindowOpened);
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!profile || !roles) return;
  // The rating counts the squad only while the profile plays the point's kind of stage.
  if (const Ref<UIDatamManager> ui = UIDatamManager::Find()) {
    const PlayType point = ui->Now_Select_Map.scence_pattern;
    if (point == PlayType::NORMAL || point == PlayType::ESCAPE) profile->_play_mode = point;
    if (ui->Now_Select_Map._id != 0) profile->_play_stage_id = ui->Now_Select_Map._id;
  }
  unlock_number = _unlock_number;
  _selected_role_list.clear();
  for (const RoleType role : profile->_save_data._select_role_list)
    _selected_role_list.push_back(static_cast<int>(role));
  // Locked roles go in first, so they are the last to lose their place when slots run short. With
  // locked {7}, saved {3, 5} and two slots, the candidates are 7, 3, 5; roles 7 and 3 stay and 5
  // is deleted from the profile's squad.
  std::vector<int> candidates = _lock_role_list;
  for (const int role : _selected_role_list)
    if (!Contains(candidates, role)) candidates.push_back(role);
  std::vector<int> kept;
  for (const int role : candidates) {
    // A ban or a role the player has not unlocked wins over the lock list, so even a locked role
    // is dropped here.
    if (ISBanRole(role) || !roles->IsRoleUnLock(Type(role)))
      profile->DeleteSelectRoleByType(Type(role));
    else
      kept.push_back(role);
  }
  // Refilled from the roles that passed, in the same order; the overflow is deleted from the
  // profile too, so it does not return at the next opening.
  _selected_role_list.clear();
  for (const int role : kept) {
    if (static_cast<int>(_selected_role_list.size()) < unlock_number)
      _selected_role_list.push_back(role);
    else
      profile->DeleteSelectRoleByType(Type(role));
  }
  OpenLayer();
  SetData();
}

// Needs unlock_number and _selected_role_list to be final, and selected_list to be empty, because
// new cells are appended to it. CloseRoleChoosePlane does that emptying.
void RoleChooseControl::SetData() {
  GetText();
  UpGuaiWuModel();
  UpRoleChooseTitle();
  for (size_t i = 0; i < bg_selected_list.size(); ++i) {
    if (!bg_selected_list[i]) continue;
    bg_selected_list[i]->object().SetActive(true);
    // The last argument tells whether the slot is open: with unlock_number 3, slots 0 to 2 pass
    // true and the rest false.
    bg_selected_list[i]->SetData(0, false, false, static_cast<int>(i) < unlock_number);
  }
  for (const int role : _selected_role_list) {
    if (const Ref<RoleSelectedItem> cell = NewChosenCell(role)) selected_list.push_back(cell);
  }
  GetAllRoleData();
  // The pool grows when the player has more roles than cards and does not shrink again;
  // unselect_number is only its starting size.
  while (unselect_list.size() < unselect_data_list.size() && role_unselect_obj &&
         role_unselect_parent) {
    const Ref<Object> card = Instantiate(role_unselect_obj, role_unselect_parent);
    Place(*card, RoleUnSelectItem::kScale);
    card->SetName(fmt::format("Card{}", unselect_list.size() + 1));
    unselect_list.push_back(card->GetComponent<RoleUnSelectItem>());
  }
  for (size_t i = 0; i < unselect_data_list.size() && i < unselect_list.size(); ++i) {
    const Ref<RoleUnSelectItem> card = unselect_list[i];
    if (!card) continue;
    // Cards and data are paired by index after sorting. The data keeps its card's object, which
    // GetUnSelected and Notuch use later to find the card by position.
    unselect_data_list[i]._obj = Ref<Object>(card->object());
    card->object().SetActive(true);
    card->SetData(unselect_data_list[i], static_cast<int>(i) + 1);
  }
  if (const std::optional<int> rating = Rating())
    if (const Ref<NewFightButton> button = NewFightButton::Find())
      button->SetButtonInChoose(*rating);
}

// Also stores the new difficulty in the selected map point, so calling it is more than a read. It
// gives nothing when the stage is not in the table, and callers then leave the fight button as it
// is.
std::optional<int> RoleChooseControl::Rating() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!ui || !profile || !ReadStageStaticData::Instance().IsHaveByID(ui->Now_Select_Map._id))
    return std::nullopt;
  ui->Now_Select_Map.difficulty = profile->GetMapStar(ui->Now_Select_Map._id);
  return ui->Now_Select_Map.difficulty;
}

// Makes and fills the cell but does not add it to selected_list; the caller does that. The result
// is empty when the template or its parent is not set, so it must be tested.
Ref<RoleSelectedItem> RoleChooseControl::NewChosenCell(int role) {
  if (!role_selected_obj || !role_selected_parent) return {};
  const Ref<Object> made = Instantiate(role_selected_obj, role_selected_parent);
  Place(*made, 1);
  made->SetActive(true);
  const Ref<RoleSelectedItem> cell = made->GetComponent<RoleSelectedItem>();
  if (cell) cell->SetData(role, true, ISLockRole(role), true);
  return cell;
}

void RoleChooseControl::CloseRoleChoosePlane() {
  PlaySound(EffectSoundType::按钮_小);
  for (const Ref<RoleSelectedItem>& cell : selected_list)
    if (cell) Destroy(Ref<Object>(cell->object()));
  // The list must be emptied along with the cells, or the next opening would append to references
  // of destroyed objects.
  selected_list.clear();
  for (const Ref<RoleUnSelectItem>& card : unselect_list)
    if (card) card->object().SetActive(false);
  CloseLayer();
}

// Nothing is saved here, as each pick already went to the profile. An empty squad is refused with
// a hint and the window stays open.
void RoleChooseControl::ChooseRoleEnd() {
  if (_selected_role_list.empty()) {
    InadequateAnimal(1);
    return;
  }
  is_choose_finish = true;
  if (const Ref<MapControl> map = MapControl::Find()) map->BeginGame();
  CloseRoleChoosePlane();
  LogError("开始游戏");
}

// The limit is checked first: with three slots and three roles chosen, the pick ends in a hint and
// nothing changes. The data is updated before ReRate, since the rating is read from the profile.
void RoleChooseControl::Selected(int role_type) {
  if (static_cast<int>(_selected_role_list.size()) >= unlock_number) {
    InadequateAnimal(2);
    return;
  }
  AddSelectedData(role_type);
  if (const Ref<RoleSelectedItem> cell = NewChosenCell(role_type)) {
    if (const Ref<Animator> animator = cell->GetComponent<Animator>()) {
      // The animator is switched on only for a fresh pick; cells that SetData makes at opening
      // appear without this animation.
      animator->SetEnabled(true);
      animator->Play("OpenSelected", 1, 0.0f);
    }
    selected_list.push_back(cell);
  }
  // Hidden cards of the pool may still carry the role of an earlier opening, so only active ones
  // are matched.
  for (const Ref<RoleUnSelectItem>& card : unselect_list)
    if (card && card->object().active_self() && card->_roletype == role_type) card->SetSelected();
  ReRate();
}

void RoleChooseControl::CancelSelected(int role_type) {
  DestroySelectedData(role_type);
  for (auto cell = selected_list.begin(); cell != selected_list.end();) {
    if (*cell && (*cell)->_roletype == role_type) {
      // A copy of the reference is taken because erasing invalidates the iterator's element, and
      // the cell must still be told to leave after it is off the list.
      const Ref<RoleSelectedItem> leaving = *cell;
      cell = selected_list.erase(cell);
      leaving->CancelSelected();
    } else {
      ++cell;
    }
  }
  for (const Ref<RoleUnSelectItem>& card : unselect_list)
    if (card && card->object().active_self() && card->_roletype == role_type)
      card->CancelSelected();
  ReRate();
}

void RoleChooseControl::ReRate() {
  if (const std::optional<int> rating = Rating())
    if (const Ref<NewFightButton> button = NewFightButton::Find()) button->ChangeInSelect(*rating);
}

bool RoleChooseControl::GetRoleSelectState(int role_type) const {
  return Contains(_selected_role_list, role_type);
}

bool RoleChooseControl::ISBanRole(int _role_type) const {
  return Contains(_ban_role_list, _role_type);
}

bool RoleChooseControl::ISLockRole(int _role_type) const {
  return Contains(_lock_role_list, _role_type);
}

// A role already chosen is left alone, so neither the list nor the profile is asked to add it
// twice.
void RoleChooseControl::AddSelectedData(int role_type) {
  if (Contains(_selected_role_list, role_type)) return;
  _selected_role_list.push_back(role_type);
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->AddSelectRoleByType(Type(role_type));
}

void RoleChooseControl::DestroySelectedData(int role_type) {
  Remove(_selected_role_list, role_type);
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->DeleteSelectRoleByType(Type(role_type));
}

void RoleChooseControl::GetAllRoleData() {
  unselect_data_list.clear();
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (!roles) return;
  for (const RolesDataSave& save : roles->_save_data) {
    // A hidden role is listed only once it has a level above 0; roles that are not hidden are
    // listed at any level.
    if (roles->IsRoleHide(save._role_type) && save._role_level <= 0) continue;
    RoleChooseStruct entry;
    entry._type = static_cast<int>(save._role_type);
    entry._rank = save._role_rank;
    entry._level = save._role_level;
    entry._role_quality = roles->GetRoleStaticData(save._role_type).Rarity;
    entry.is_bannedrole = ISBanRole(entry._type);
    entry.is_lockrole = ISLockRole(entry._type);
    unselect_data_list.push_back(entry);
  }
  // Two stable sorts give rank first and level second, both descending, with ties in save order.
  // Rank 2 level 5, rank 3 level 1 and rank 2 level 9 end as rank 3 level 1, rank 2 level 9, rank
  // 2 level 5. Swapping the sorts would make level the main key.
  std::stable_sort(
      unselect_data_list.begin(), unselect_data_list.end(),
      [](const RoleChooseStruct& a, const RoleChooseStruct& b) { return a._level > b._level; });
  std::stable_sort(
      unselect_data_list.begin(), unselect_data_list.end(),
      [](const RoleChooseStruct& a, const RoleChooseStruct& b) { return a._rank > b._rank; });
}

void RoleChooseControl::InadequateAnimal(int type) {
  if (!gemInadequate_plane) return;
  // The icon and its label are found by child name, so renaming the icon in the scene stops the
  // hint without any message.
  const Ref<Object> icon = gemInadequate_plane->Find("图标");
  if (!icon) return;
  if (const Ref<Object> label = icon->Find("文本"))
    if (const Ref<Text> text = label->GetComponent<Text>()) {
      text->SetText(UiText(type == 1 ? "LeastOneRole" : "RoleUpperLimit"));
      const SystemLanguage language = ReadTextConfig::Instance().language();
      text->SetFontSize(language == SystemLanguage::English    ? 30
                        : language == SystemLanguage::Japanese ? (type == 1 ? 18 : 24)
                                                               : 35);
    }
  // The hint moves to y 30 in 0.2 s, stays for 0.5 s and goes back to -34 in 0.2 s.
  Sequence(icon)
      .Append(TweenLocalY(icon, kHintUp, kHintMove))
      .AppendInterval(kHintStay)
      .Append(TweenLocalY(icon, kHintDown, kHintMove));
}

void RoleChooseControl::GetText() {
  if (top_tip_2) top_tip_2->SetText(UiText("CHOOSESOLDIERSTIP"));
  if (top_tip_3) {
    top_tip_3->SetText(UiText("SELECTEDSOLDIER"));
    top_tip_3->SetFontSize(ReadTextConfig::Instance().language() == SystemLanguage::Japanese ? 30
                                                                                             : 45);
  }
  if (fight_text) fight_text->SetText(UiText("Fight"));
}

// Covers 10 to 20 only: 10 gives "X" and 20 gives "XX", while any other number gives an empty
// string.
std::string RoleChooseControl::GetLuoMaStr(int _index) {
  static constexpr std::array<std::string_view, 11> kNumerals{
      "X", "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};
  if (_index < 10 || _index > 20) return "";
  return std::string(kNumerals[static_cast<size_t>(_index - 10)]);
}

// A chapter with a picture needs only the road, as the picture stands for the chapter: road 3
// gives "-3". With 9 pictures, chapter 10 has none and gives "X-3".
std::string RoleChooseControl::RoadTitle(int chapter, int road, int pictures) {
  if (chapter <= pictures) return fmt::format("-{}", road);
  return fmt::format("{}-{}", GetLuoMaStr(chapter), road);
}

// Sets one of three titles: chapter and road for an ordinary point, a general boss line in red
// when the point's tile has fewer than two line ids, or the boss's own line in gold.
void RoleChooseControl::UpRoleChooseTitle() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui || !top_tip_1) return;
  const SelectMapData& point = ui->Now_Select_Map;
  Object& title = top_tip_1->object();
  if (point._boss_point < 1) {
    // Chapter ids start above 1000, so id 1003 is chapter 3 and takes the picture at index 2.
    const int chapter = point._chapter_id - kFirstChapter;
    const int pictures = static_cast<int>(_alb_list.size());
    const bool pictured = chapter >= 1 && chapter <= pictures;
    if (alaibo_tip) {
      alaibo_tip->SetActive(pictured);
      if (pictured)
        if (const Ref<Image> image = alaibo_tip->GetComponent<Image>())
          image->SetSprite(_alb_list[static_cast<size_t>(chapter - 1)]);
      const Vec3 at = alaibo_tip->local_position();
      alaibo_tip->SetLocalPosition({-25, at.y, 0});
    }
    top_tip_1->SetText(RoadTitle(chapter, point._road_index, pictures));
    // The text moves 20 to the right when a picture stands beside it and is centred otherwise.
    title.SetLocalPosition({pictured ? 20.0f : 0.0f, 258, 0});
    top_tip_1->SetFontSize(50);
    top_tip_1->SetColor(kTitleGold);
    return;
  }
  if (alaibo_tip) alaibo_tip->SetActive(false);
  const Ref<MapItem> tile =
      point._select_obj ? point._select_obj->GetComponent<MapItem>() : Ref<MapItem>{};
  if (!tile || tile->_line_id.size() < 2) {
    top_tip_1->SetText(ReadTextConfig::Instance().GetText("BossDescription", "BossDescription"));
    top_tip_1->SetFontSize(50);
    top_tip_1->SetColor(kTitleRed);
    title.SetLocalPosition({0, 265, 0});
    return;
  }
  // The text key is built from the monster's Key, not its id: a Key of 12 looks up
  // "BossDescription12".
  const int key = ReadMonsterTable::Instance().GetDataByID(point._boss_id).Key;
  top_tip_1->SetText(
      ReadTextConfig::Instance().GetText("BossDescription", fmt::format("BossDescription{}", key)));
  top_tip_1->SetFontSize(45);
  top_tip_1->SetColor(kTitleGold);
  title.SetLocalPosition({0, 258, 0});
}

// The index counts from 0 in the sorted order, unlike the card numbers of Notuch. Out of range
// gives an empty reference.
Ref<Object> RoleChooseControl::GetUnSelected(int _index) const {
  if (_index < 0 || _index >= static_cast<int>(unselect_data_list.size())) return {};
  return unselect_data_list[static_cast<size_t>(_index)]._obj;
}

// Limits touches to one target. A positive _type is a card number counted from 1, so 1 leaves only
// the first card; -1 leaves only the begin button. Any value that matches neither, such as 0,
// blocks all of them. The close button, the mask and the chosen cells are turned off in each case.
void RoleChooseControl::Notuch(int _type) {
  const auto catches = [](const Ref<Object>& object, bool yes) {
    if (!object) return;
    if (const Ref<Image> image = object->GetComponent<Image>()) image->SetCatchesTouches(yes);
  };
  if (close_button) catches(Ref<Object>(close_button->object()), false);
  if (rolechoose_mask) rolechoose_mask->SetCatchesTouches(false);
  for (const Ref<RoleSelectedItem>& cell : selected_list)
    if (cell) catches(Ref<Object>(cell->object()), false);
  for (size_t i = 0; i < unselect_data_list.size(); ++i)
    catches(unselect_data_list[i]._obj, static_cast<int>(i) + 1 == _type);
  if (begin_button) catches(Ref<Object>(begin_button->object()), _type == -1);
}

}  // namespace muster
