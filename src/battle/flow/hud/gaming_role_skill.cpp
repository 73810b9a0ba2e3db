/*
 * Shows a column of role skills with their charge, one item per role type, and lets the player
 * fold it in steps. While is_updata is set, each frame's Update fetches the squad's skills and
 * passes them to Refresh, which drops, adds and updates items, and redoes the layout only when the
 * set of items changed. The fold step _gear_count is kept in the preferences between battles.
 * Items play their own ready and used animations, and their two animation flags hold the per-frame
 * updates off meanwhile.
 */
#include "battle/flow/hud/gaming_role_skill.h"

#include <algorithm>

#include "battle/squad/squad_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/data/storage.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

namespace muster {

REGISTER_COMPONENT(GamingRoleSkillItem);
REGISTER_COMPONENT(GamingRoleSkill);

namespace {

constexpr Color kChargingFrame = Color::Bytes(83, 83, 84);
constexpr Color kLitFrame = Color::Bytes(255, 214, 25);
constexpr int kIconStyle = 3;
constexpr float kColumnWidth = 75;
constexpr float kColumnPadding = 8;
constexpr float kArrowLift = 1.5f;

}  // namespace

// --- One item ---------------------------------------------------------------------------------

void GamingRoleSkillItem::Fields(FieldList& field) {
  Component::Fields(field);
  field("root", root)("role_icon_mask", role_icon_mask)("role_icon", role_icon);
  field("role_icon_1", role_icon_1)("outframe_icon", outframe_icon);
  field("progress_icon", progress_icon)("Effect", Effect)("goMask0", goMask0)("goMask1", goMask1);
}

// Keeps the glow off items that the fold hides. Places count from 1, so step 1 allows no glow at
// all, and step 3 allows it for places 1 to 3.
void GamingRoleSkillItem::EffectControl() {
  const GamingRoleSkill& column = GamingRoleSkill::Instance();
  const int inView = column._gear_count == 1 ? 0 : column._gear_count;
  if (_index > inView) {
    SetShown(Effect, false);
  } else if (_cd_time >= kReady) {
    SetShown(Effect, true);
  }
}

void GamingRoleSkillItem::SetData(const Skill_Pro& entry, int index, bool refresh) {
  EffectControl();
  // Refresh comes here every frame and would overwrite the colours and the glow in the middle of
  // an animation.
  if (is_close_animal || is_open_animal) return;
  roleType = entry._type;
  _cd_time = entry._pro;
  const Asset<Sprite> icon = UIDatamManager::GetRoleIcon(roleType, kIconStyle);
  if (role_icon) role_icon->SetSprite(icon);
  if (role_icon_1) role_icon_1->SetSprite(icon);
  UpdataCDProgress(_cd_time, 1);
  if (_cd_time >= kReady) {
    // Run is called on every refresh of a ready skill, but OpenAnimtion leaves at once unless
    // is_cd is set. The flag is therefore cleared after the call, not before.
    Run(&GamingRoleSkillItem::OpenAnimtion);
    is_cd = false;
  } else {
    is_cd = true;
    SetShown(Effect, false);
    TurnBlack();
  }
  // Refreshes pass 0 as the index, so only the call that follows creation may set the place.
  if (!refresh) _index = index;
}

void GamingRoleSkillItem::UpdataCDProgress(float charge, float /*total*/) {
  if (!progress_icon) return;
  progress_icon->object().SetActive(charge < kReady);
  progress_icon->SetFill(charge);
}

void GamingRoleSkillItem::TurnBlack() {
  if (progress_icon) progress_icon->object().SetActive(true);
  SetShown(goMask0, true);
  SetShown(goMask1, false);
  if (outframe_icon) outframe_icon->SetColor(kChargingFrame);
}

void GamingRoleSkillItem::TurnWhite() {
  if (progress_icon) progress_icon->object().SetActive(false);
  SetShown(goMask0, false);
  SetShown(goMask1, true);
  if (outframe_icon) outframe_icon->SetColor(kLitFrame);
}

// Shrinks the item, lights it while it is small, then lets it spring back. The flag falls after
// 0.5 seconds, once the 0.4 seconds of scaling are over, and refreshes take effect again.
Routine GamingRoleSkillItem::OpenAnimtion() {
  // Only a skill that was charging greets its readiness.
  if (!is_cd) co_return;
  is_open_animal = true;
  TweenScale(root, 0.5f, 0.1f);
  co_await Seconds(0.1f);
  TurnWhite();
  Sequence(this).Append(TweenScale(root, 1.1f, 0.2f)).Append(TweenScale(root, 1, 0.1f));
  co_await Seconds(0.2f);
  SetShown(Effect, true);
  co_await Seconds(0.2f);
  is_open_animal = false;
}

Routine GamingRoleSkillItem::CloseAnimtion() {
  is_close_animal = true;
  SetShown(Effect, false);
  TurnWhite();
  // An opening animation may have been cut off at another size, so the shrinking starts from full
  // size.
  if (root) root->SetLocalScale(1);
  TweenScale(root, 0.5f, 0.2f);
  co_await Seconds(0.2f);
  TurnBlack();
  TweenScale(root, 1, 0.2f);
  co_await Seconds(0.1f);
  is_close_animal = false;
  if (const Ref<GamingRoleSkill> column = GamingRoleSkill::Find())
    column->CloseEndSkillAnimal(roleType);
}

// --- The column -------------------------------------------------------------------------------

void GamingRoleSkill::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("roleskill_plane", roleskill_plane)("openclose_button", openclose_button);
  field("mask_roleskill_plane", mask_roleskill_plane)("roleskill_root", roleskill_root);
  field("_roleskill_obj", _roleskill_obj)("_gear_count", _gear_count);
}

void GamingRoleSkill::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("InOutClick", &GamingRoleSkill::InOutClick);
}

void GamingRoleSkill::Start() {
  if (openclose_button) ToolControler::AddTriggersListener(*openclose_button, false, true);
  if (ToolControler::IsFullScreen()) FullScence();
}

// The shift is relative to the present position, so a second call would lower both objects again.
void GamingRoleSkill::FullScence() {
  for (const Ref<Object>& moved : {openclose_button, mask_roleskill_plane}) {
    if (moved) moved->SetLocalPosition(moved->local_position() - Vec3(0, kTallScreenDrop, 0));
  }
}

void GamingRoleSkill::ClearItems() {
  for (auto* list : {&_roleskill_list, &_roleskill_list_anim}) {
    for (const Ref<GamingRoleSkillItem>& item : *list) {
      if (item) Destroy(item->object());
    }
    list->clear();
  }
}

// Starts from an empty column each time; when shown, the next Update builds the items anew, and
// that counts as a change and sets the layout. When hidden, clearing is_updata also stops the
// refreshes, which would otherwise show the panel again.
void GamingRoleSkill::RoleSkillPlaneIsDisplay(bool show) {
  ClearItems();
  _gear_count = preferences::GetInt(kGearKey);
  // A stored 0 means that no step was saved yet, so the column starts at its widest.
  if (_gear_count == 0) {
    _gear_count = kMaxItems;
    preferences::SetInt(kGearKey, _gear_count);
  }
  is_updata = show;
  SetShown(roleskill_plane, show);
}

void GamingRoleSkill::Update() {
  if (is_updata) SetData(true);
}

void GamingRoleSkill::SetData(bool /*unused*/) {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  // Without a squad the list is empty, and Refresh hides the panel.
  Refresh(squad ? squad->GetSkillPro() : std::vector<Skill_Pro>{});
}

void GamingRoleSkill::Refresh(const std::vector<Skill_Pro>& skills) {
  // Only the panel is hidden here; the items stay and are sorted out at the next call that brings
  // skills.
  if (skills.empty()) {
    SetShown(roleskill_plane, false);
    return;
  }
  SetShown(roleskill_plane, true);
  bool changed = false;
  // Runs backward because DestroySkillData erases an entry, and the lower indices stay within the
  // list.
  for (size_t i = _roleskill_list.size(); i-- > 0;) {
    const RoleType type = _roleskill_list[i] ? _roleskill_list[i]->roleType : RoleType{};
    if (std::ranges::none_of(skills, [&](const Skill_Pro& s) { return s._type == type; })) {
      DestroySkillData(type);
      changed = true;
    }
  }
  for (const Skill_Pro& entry : skills) {
    if (ItemOf(entry._type)) continue;
    // A full column leaves the kind waiting until a place comes free.
    if (static_cast<int>(_roleskill_list.size()) < kMaxItems) {
      AddSkillData(entry);
      changed = true;
    }
  }
  // New items are refreshed as well. If two entries share a role type they share one item, and the
  // later entry is applied last.
  for (const Skill_Pro& entry : skills) {
    if (const Ref<GamingRoleSkillItem> item = ItemOf(entry._type)) item->SetData(entry, 0, true);
  }
  _have_skill = static_cast<int>(_roleskill_list.size());
  // The layout starts tweens, so it is left alone in frames where no item came or went.
  if (!changed) return;
  _gear_max = _have_skill > 3 ? kMaxItems : 3;
  // is_open means that the next press unfolds further. Two skills with a saved step of 5 give a
  // limit of 3, so the step drops to 3 and the next press folds to 1. The lowered step is not
  // saved here, only by a press.
  is_open = true;
  if (_gear_count >= _gear_max) {
    _gear_count = _gear_max;
    is_open = false;
  }
  MoveRoot();
  UpdataArrow(is_open);
  UpdataListHeight(_have_skill);
}

Ref<GamingRoleSkillItem> GamingRoleSkill::ItemOf(RoleType type) const {
  for (const Ref<GamingRoleSkillItem>& item : _roleskill_list) {
    if (item && item->roleType == type) return item;
  }
  return {};
}

void GamingRoleSkill::AddSkillData(const Skill_Pro& entry) {
  const Ref<Object> made = Instantiate(_roleskill_obj, roleskill_root);
  made->SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
  made->SetActive(true);
  made->SetName(NameOf(entry._type));
  const Ref<GamingRoleSkillItem> item = made->GetComponent<GamingRoleSkillItem>();
  // The item joins the list before its size is read, so places start at 1 and the third item gets
  // 3. The template has to carry a GamingRoleSkillItem, which is used unchecked.
  _roleskill_list.push_back(item);
  item->SetData(entry, static_cast<int>(_roleskill_list.size()), false);
  // The newest stands first in the column.
  made->SetAsFirstSibling();
}

// Empty entries match too, so that items destroyed elsewhere do not hold a place in the column.
void GamingRoleSkill::DestroySkillData(RoleType type) {
  const auto found = std::ranges::find_if(
      _roleskill_list, [&](const auto& item) { return !item || item->roleType == type; });
  if (found == _roleskill_list.end()) return;
  if (*found) Destroy((*found)->object());
  _roleskill_list.erase(found);
}

// How far up the root goes for a number of items and a fold step. Four items at step 3 give 67,
// five give 142, and either gives 343 at step 1. More than five use the row for five, and an
// unknown step leaves the column unfolded.
float GamingRoleSkill::FoldHeight(int items, int step) {
  struct Row {
    float step1, step3, step5;
  };
  // The column's root moves up to hide what the fold leaves out.
  static constexpr Row kFewItems{209, 0, 0};
  static constexpr Row kFourItems{343, 67, 0};
  static constexpr Row kFiveItems{343, 142, 0};
  const Row& row = items <= 3 ? kFewItems : items == 4 ? kFourItems : kFiveItems;
  switch (step) {
    case 1:
      return row.step1;
    case 3:
      return row.step3;
    case 5:
      return items <= 3 ? 0 : row.step5;
    default:
      return 0;
  }
}

void GamingRoleSkill::MoveRoot() {
  if (roleskill_root)
    TweenLocalY(roleskill_root, FoldHeight(_have_skill, _gear_count), kFoldSeconds);
}

void GamingRoleSkill::UpdataListHeight(int count) {
  if (!roleskill_root) return;
  if (const Ref<RectTransform> rect = roleskill_root->GetComponent<RectTransform>()) {
    rect->SetSize({kColumnWidth,
                   static_cast<float>(std::min(count, kMaxItems)) * kItemHeight + kColumnPadding});
  }
}

// The arrow tilts to and fro between two poses: lifted and upright while the next press unfolds,
// lowered and turned half round while it folds.
void GamingRoleSkill::UpdataArrow(bool up) {
  if (!openclose_button) return;
  const Ref<Object> arrow = openclose_button->Find("箭头");
  if (!arrow) return;
  TweenLocalPosition(arrow, {0, up ? kArrowLift : -kArrowLift, 0}, kFoldSeconds);
  TweenLocalRotation(arrow, {0, 0, up ? 0.0f : 180.0f}, kFoldSeconds);
}

// With more than three items the presses go 1, 3, 5, 3, 1, turning round at either end, and
// is_open carries the direction through the middle step.
void GamingRoleSkill::InOutClick() {
  PlaySound(EffectSoundType::按钮_小);
  if (is_open) {
    _gear_count = _gear_count == 1 ? 3 : _gear_count == 3 ? 5 : 0;
    is_open = _gear_count != 5;
  } else {
    _gear_count = _gear_count == 5 ? 3 : _gear_count == 3 ? 1 : 0;
    is_open = _gear_count == 1;
  }
  // With three items or fewer there is no step 5, so the turn comes at 3 and the presses go 1, 3,
  // 1.
  if (_gear_max == 3) {
    is_open = _gear_count < 3;
    if (_gear_count >= 3) _gear_count = 3;
  }
  UpdataArrow(is_open);
  MoveRoot();
  preferences::SetInt(kGearKey, _gear_count);
}

void GamingRoleSkill::UseSkill(RoleType roletype) {
  const Ref<GamingRoleSkillItem> item = ItemOf(roletype);
  if (!item) return;
  // Raised before the routine is started, so refreshes leave the item alone from this call on.
  item->is_close_animal = true;
  item->Run(&GamingRoleSkillItem::CloseAnimtion);
}

// The item's own CloseAnimtion calls this as its last step; a role type without an item is
// ignored.
void GamingRoleSkill::CloseEndSkillAnimal(RoleType roletype) {
  if (const Ref<GamingRoleSkillItem> item = ItemOf(roletype)) item->is_close_animal = false;
}

}  // namespace muster
