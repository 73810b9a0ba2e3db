// The squad window's cells: the slots with the heroes chosen, and the roster's cards.
#include "menu/squad/role_choose_control.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/tables/monster_tables.h"
#include "core/tables/role_tables.h"
#include "core/tables/stage_tables.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/screen_parts.h"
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

REGISTER_COMPONENT(RoleSelectedItem);
REGISTER_COMPONENT(RoleUnSelectItem);

namespace {

constexpr int kGuideFirstCard = 91;
// Larger than the resting 0.78, so a pressed card swells by about 9 percent before it springs back
// to kScale.
constexpr float kCardPressedScale = 0.85f;
constexpr Color kOwnedBg{0.04f, 0.44f, 0.63f, 1};
constexpr Color kAdvancedBg{0.41f, 0.07f, 0.45f, 1};
constexpr Color kNotOwnedBg{0.32f, 0.32f, 0.32f, 1};
constexpr Color kBannedShade{0, 0, 0, 0.5f};
constexpr Color kChosenShade{0, 0, 0, 0.7f};

// Plays a clip state of the cell when it has an animator; answers false when it has none.
bool PlayState(Component& cell, std::string_view state, int layer) {
  const Ref<Animator> animator = cell.GetComponent<Animator>();
  if (!animator) return false;
  // OpenSelectedEnd and the roster card's SetData can leave the animator switched off, so it is
  // enabled before a state is played.
  animator->SetEnabled(true);
  animator->Play(state, layer, 0.0f);
  return true;
}

// A missing badge is logged and comes back empty; both callers then leave the image's present
// sprite alone.
Asset<Sprite> QualitySprite(int quality) {
  Asset<Sprite> badge = TryLoad<Sprite>(fmt::format("UI/公用/士兵品质{}", quality));
  if (!badge) LogError("角色品质图标读取错误");
  return badge;
}

// Callers pass 0 for a hero the player owns and 1 for one not owned; the other two properties get
// the same values either way.
void SetIconLook(Image& image, float blackOrWhite) {
  Material& material = image.OwnMaterial();
  material.SetFloat("_BlackOrWhite", blackOrWhite);
  material.SetFloat("_White", 0);
  material.SetFloat("_Translucent", 1);
}

Ref<RoleChooseControl> Window() { return RoleChooseControl::Find(); }

RoleType Type(int role) { return static_cast<RoleType>(role); }

// Falls back to 0 when the manager or the hero's save entry is absent, so the cell then reads
// "LV0".
int RoleLevel(int role) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  const RolesDataSave* save = roles ? roles->GetRoleDataByType(Type(role)) : nullptr;
  return save ? save->_role_level : 0;
}

}  // namespace

// A slot or a chosen hero.

void RoleSelectedItem::Fields(FieldList& field) {
  Component::Fields(field);
  field("_havedata_role_plane", _havedata_role_plane)("_havedata_role_icon", _havedata_role_icon);
  field("_havedata_role_level", _havedata_role_level);
  field("_havedata_locking_plane", _havedata_locking_plane);
  field("_rolelevelicon_locking_plane", _rolelevelicon_locking_plane);
  field("_nodata_role_plane", _nodata_role_plane)("_nodata_locking_plane", _nodata_locking_plane);
}

void RoleSelectedItem::Actions(ActionList& action) {
  action("Click", &RoleSelectedItem::Click);
  action("OpenSelectedEnd", &RoleSelectedItem::OpenSelectedEnd);
  action("DestroyThis", &RoleSelectedItem::DestroyThis);
}

void RoleSelectedItem::SetData(int _role_type, bool _is_roldata, bool _is_lockrole,
                               bool _is_unlock) {
  _roletype = _role_type;
  is_roldata = _is_roldata;
  is_lockrole = _is_lockrole;
  is_unlock = _is_unlock;
  // Type 0 stands for a slot without a hero: its quality is not looked up, and the badge step at
  // the end is skipped by the same test.
  if (_roletype > 0) _role_quality = SetRoleQuality(_roletype);
  SetSelectState(is_unlock, is_roldata, is_lockrole);
  if (is_unlock && is_roldata) {
    if (_havedata_role_icon)
      if (const Asset<Sprite> portrait = UIDatamManager::GetRoleIcon(Type(_roletype), 3))
        _havedata_role_icon->SetSprite(portrait);
    if (_havedata_role_level)
      _havedata_role_level->SetText(fmt::format("LV{}", RoleLevel(_roletype)));
  }
  SetShown(_nodata_locking_plane, !is_unlock);
  // SetData may run again on the same cell, so the listeners are added on the first call only.
  if (is_frist) {
    is_frist = false;
    ToolControler::AddTriggersListener(object(), false, true);
  }
  if (_roletype > 0) SetRoleLevelIcon(_role_quality);
}

// Works one way: it switches a cell to its filled look and returns early for a locked or empty
// slot, leaving the planes as they were. Nothing here brings the empty look back; a chosen hero
// leaves by having its cell destroyed.
void RoleSelectedItem::SetSelectState(bool _is_unlock, bool _is_roldata, bool _is_lockrole) {
  if (!_is_unlock || !_is_roldata) return;
  SetShown(_havedata_role_plane, true);
  SetShown(_nodata_role_plane, false);
  SetShown(_havedata_locking_plane, _is_lockrole);
}

// Rarity comes from the hero's static data, not from the save, so no level or save entry is
// needed. Without the manager the result is 0.
int RoleSelectedItem::SetRoleQuality(int _role_type) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  return roles ? roles->GetRoleStaticData(Type(_role_type)).Rarity : 0;
}

void RoleSelectedItem::SetRoleLevelIcon(int role_quality) {
  if (!_rolelevelicon_locking_plane) return;
  _rolelevelicon_locking_plane->SetActive(true);
  if (const Asset<Sprite> badge = QualitySprite(role_quality))
    if (const Ref<Image> image = _rolelevelicon_locking_plane->GetComponent<Image>())
      image->SetSprite(badge);
}

void RoleSelectedItem::Click() {
  // The is_destory test matters while the exit clip plays: a second press would otherwise ask the
  // window to remove the same hero twice.
  if (is_lockrole || !is_unlock || !is_roldata || is_destory) return;
  PlaySound(EffectSoundType::按钮_小);
  if (const Ref<RoleChooseControl> window = Window()) window->CancelSelected(_roletype);
}

void RoleSelectedItem::CancelSelected() {
  // Set first, because DestroyThis may run within this very call when there is no animator. Until
  // the object is gone, removing() lets others tell a leaving cell from one still in the squad.
  is_destory = true;
  // On its way out the cell no longer takes a finger.
  if (const Ref<Image> image = GetComponent<Image>()) image->SetCatchesTouches(false);
  // Without its clip the cell has no end event to wait for.
  if (!PlayState(*this, "CancelSelected", 1)) DestroyThis();
}

// Runs from the opening clip's event. Layer 1 is put back to "None" before the animator is
// switched off; CancelSelected later turns it on again through PlayState.
void RoleSelectedItem::OpenSelectedEnd() {
  if (const Ref<Animator> animator = GetComponent<Animator>()) {
    animator->Play("None", 1, 0.0f);
    animator->SetEnabled(false);
  }
}

// Destroys the whole object the cell sits on, not just this component.
void RoleSelectedItem::DestroyThis() { Destroy(Ref<Object>(object())); }

// A roster card.

void RoleUnSelectItem::Fields(FieldList& field) {
  Component::Fields(field);
  field("role_bg", role_bg)("role_icon", role_icon)("role_text", role_text);
  field("lock_icon", lock_icon)("banned_icon", banned_icon)("gray_mask", gray_mask);
  field("gougou_icon", gougou_icon)("rolelevel_icon", rolelevel_icon);
}

void RoleUnSelectItem::Actions(ActionList& action) {
  action("Click", &RoleUnSelectItem::Click);
  action("CancelSelectedEnd", &RoleUnSelectItem::CancelSelectedEnd);
}

void RoleUnSelectItem::SetData(const RoleChooseStruct& _data, int index) {
  _index = index;
  _roletype = _data._type;
  _rolerank = _data._rank;
  _rolelevel = _data._level;
  _role_quality = _data._role_quality;
  is_lockrole = _data.is_lockrole;
  is_bannedrole = _data.is_bannedrole;
  // Ownership is asked of the roles manager, as the roster entry doesn't carry it. It must be
  // known before SetUI, which picks the background, level text and icon look from it.
  is_unlock = GetUnlock(_data);
  if (is_frist) {
    is_frist = false;
    if (const Ref<Button> button = GetComponent<Button>())
      ToolControler::AddButtonScaleAndLiget(button, ButtonDown::Scale, kCardPressedScale, kScale);
    if (role_icon) role_icon->OwnMaterial();
  }
  // SetUI hides the lock, ban, shade and tick, and the branches below show again what applies. Run
  // after them, it would wipe their marks.
  SetUI();
  if (is_unlock) {
    // The ban is tested before the choice, so a banned hero gets the ban mark and the lighter 0.5
    // shade, without a tick, even if the squad holds it. The lock mark appears only on a hero
    // already chosen.
    if (is_bannedrole) {
      SetShown(banned_icon, true);
      SetShown(gray_mask, true);
      if (gray_mask) gray_mask->SetColor(kBannedShade);
    } else if (const Ref<RoleChooseControl> window = Window();
               window && window->GetRoleSelectState(_roletype)) {
      SetShown(gougou_icon, true);
      SetShown(gray_mask, true);
      if (gray_mask) gray_mask->SetColor(kChosenShade);
      SetShown(lock_icon, is_lockrole);
      is_seleced = true;
    } else {
      is_seleced = false;
    }
  }
  SetRoleLevelIcon(is_unlock, _role_quality);
  // Cards that Click refuses for a ban or a lock rest with their animator off.
  if (const Ref<Animator> animator = GetComponent<Animator>())
    animator->SetEnabled(!is_bannedrole && !is_lockrole);
}

bool RoleUnSelectItem::GetUnlock(const RoleChooseStruct& _data) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  return roles && roles->IsRoleUnLock(Type(_data._type));
}

void RoleUnSelectItem::SetUI() {
  SetShown(lock_icon, false);
  SetShown(banned_icon, false);
  SetShown(gray_mask, false);
  SetShown(gougou_icon, false);
  // Ownership outranks rank: a hero not owned is grey whatever its rank, an owned one takes
  // kOwnedBg at rank 0 or below and kAdvancedBg from rank 1.
  if (role_bg)
    role_bg->SetColor(!is_unlock ? kNotOwnedBg : _rolerank <= 0 ? kOwnedBg : kAdvancedBg);
  if (role_text) role_text->SetText(is_unlock ? fmt::format("LV{}", _rolelevel) : "LV??");
  if (role_icon) {
    SetIconLook(*role_icon, is_unlock ? 0.0f : 1.0f);
    // A hero without a portrait keeps the card's stand-in picture.
    if (const Asset<Sprite> portrait = UIDatamManager::GetRoleIcon(Type(_roletype), 3))
      role_icon->SetSprite(portrait);
  }
}

// A hero not owned has its badge hidden, and the sprite isn't loaded at all.
void RoleUnSelectItem::SetRoleLevelIcon(bool _is_unlock, int role_quality) {
  if (!rolelevel_icon) return;
  rolelevel_icon->SetActive(_is_unlock);
  if (!_is_unlock) return;
  if (const Asset<Sprite> badge = QualitySprite(role_quality))
    if (const Ref<Image> image = rolelevel_icon->GetComponent<Image>()) image->SetSprite(badge);
}

void RoleUnSelectItem::Click() {
  if (is_lockrole || !is_unlock || is_bannedrole) return;
  PlaySound(EffectSoundType::按钮_大);
  // Cards 1 to 3 report guide steps 91 to 93; card 2 gives 91 + 2 - 1 = 92. This happens whether
  // the press adds the hero or takes it out.
  if (_index >= 1 && _index <= 3)
    if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
      guide->StartGuideStep(kGuideFirstCard + _index - 1);
  const Ref<RoleChooseControl> window = Window();
  if (!window) return;
  // The card only asks the window and leaves its own flag alone; is_seleced changes in SetSelected
  // and CancelSelected, so a request that isn't followed by either leaves the card as it was.
  if (is_seleced)
    window->CancelSelected(_roletype);
  else
    window->Selected(_roletype);
}

// Shade and tick are set directly before the clip starts, so a card without an animator still
// shows as chosen.
void RoleUnSelectItem::SetSelected() {
  is_seleced = true;
  SetShown(gray_mask, true);
  if (gray_mask) gray_mask->SetColor(kChosenShade);
  SetShown(gougou_icon, true);
  PlayState(*this, "OpenUnSelect", 0);
}

void RoleUnSelectItem::CancelSelected() {
  is_seleced = false;
  // The shade and tick stay up while the clip plays, and its end event calls CancelSelectedEnd to
  // hide them. Without an animator that event can't come, so the end step is called here.
  if (!PlayState(*this, "CancelUnSelect", 0)) CancelSelectedEnd();
}

void RoleUnSelectItem::CancelSelectedEnd() {
  // Leaves the finished clip's state before the marks are hidden; a card without an animator skips
  // this and still has them cleared.
  PlayState(*this, "None", 0);
  SetShown(lock_icon, false);
  SetShown(banned_icon, false);
  SetShown(gray_mask, false);
  SetShown(gougou_icon, false);
}

}  // namespace muster
