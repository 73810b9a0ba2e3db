/*
 * Opens, fills and closes the window for the role selected in the roster, and works out the values
 * shown there. OpenRoleDetailsPlane shows the objects and calls SetData, which takes one row from
 * RolesDataManage and passes it on to the steps for the track, button, values, model and
 * equipment. The role is not stored here: CurrentType asks the roster anew. level_list,
 * temp_rolemodel and deviation are shared with the upgrade methods of the same class, which run
 * several of these fill steps again after a change. The roster's is_RoleDetailsPlane flag marks
 * the window as open, and closing depends on it.
 */
#include "menu/roles/role_details.h"

#include "core/sound/sound_manager.h"
#include "core/tables/role_tables.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/actor_cloth.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/roles/role_control.h"
#include "menu/roles/role_equip.h"
#include "menu/roles/role_level_item.h"
#include "menu/roles/role_model.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {

REGISTER_COMPONENT(RoleDetails);

namespace {

constexpr int kHpBonus = 1;
constexpr int kCookSkillHp = 15;
constexpr Vec3 kModelParentPlace{-173.4f, -130, 0};

Ref<RolesDataManage> Roles() { return RolesDataManage::Find(); }

SystemLanguage Language() { return ReadTextConfig::Instance().language(); }

// Puts the common pieces first and the skill piece last. UpdateEquip pairs this order with the
// slots by index, so a change here moves pieces to other slots. The list is a copy, so the
// push_back leaves the table row as it was.
std::vector<int> EquipmentOf(const RolesStruct& row) {
  std::vector<int> ids = row._common_eq_list;
  ids.push_back(row.Skill_Eq);
  return ids;
}

}  // namespace

RoleType RoleDetails::CurrentType() {
  const Ref<RoleControl> roster = RoleControl::Find();
  return roster ? roster->Now_Role_Type : RoleType::Role_MachineGun;
}

void RoleDetails::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("roledetails_plane", roledetails_plane)("roledetails_mask", roledetails_mask);
  field("role_model_parent", role_model_parent);
  field("roledetails_level_parent", roledetails_level_parent);
  field("roledetails_level_obj", roledetails_level_obj)("role_icon", role_icon);
  field("role_name", role_name)("advanced_effect", advanced_effect)("role_equips", role_equips);
  field("blood_text", blood_text)("attack_text", attack_text)("up_button", up_button);
  field("upquality_button", upquality_button)("advanced_button", advanced_button);
  field("arrow_Tip", arrow_Tip)("gemInadequate_plane", gemInadequate_plane);
  field("diamond_Sprite", diamond_Sprite)("coin_Sprite", coin_Sprite);
  field("tactical_Sprite", tactical_Sprite)("roleModel_list", roleModel_list);
}

void RoleDetails::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("CloseRoleDetailsPlane", &RoleDetails::CloseRoleDetailsPlane);
  action("UpRoleLevel", &RoleDetails::UpRoleLevel);
  action("RoleUpQuality", &RoleDetails::RoleUpQuality);
  action("AdvancedLevelAnCenter", &RoleDetails::AdvancedLevelAnCenter);
}

void RoleDetails::Awake() {
  for (const Ref<Object>& button : {up_button, advanced_button, upquality_button})
    if (button) ButtonLight::Give(*button, ButtonDown::ScaleAndLiget);
  layerType = LayerType::Scale;
  Layermask = roledetails_mask;
  thisLayer = roledetails_plane;
  // Clones the cells up front, so showing a role with up to 50 levels creates none.
  // UpdateRoleLevelPlane adds more for a longer track.
  for (int i = 0; i < kPoolSize; ++i) CloneRoleLevel();
}

// Opening, closing and the full refresh.

void RoleDetails::OpenRoleDetailsPlane() {
  PlaySound(EffectSoundType::按钮_小);
  if (roledetails_plane) roledetails_plane->SetActive(true);
  if (role_model_parent) role_model_parent->SetActive(true);
  SetData();
  OpenLayer();
  if (const Ref<RoleControl> roster = RoleControl::Find()) roster->is_RoleDetailsPlane = true;
}

void RoleDetails::CloseRoleDetailsPlane() {
  const Ref<RoleControl> roster = RoleControl::Find();
  // A second close call ends here, because the flag is cleared below. The sound and CloseLayer
  // therefore run once per opening.
  if (!roster || !roster->is_RoleDetailsPlane) return;
  PlaySound(EffectSoundType::按钮_小);
  for (const Ref<Object>& item : level_list)
    if (item)
      if (const Ref<RoleLevelItem> level = item->GetComponent<RoleLevelItem>())
        level->InitRoleLevelItemState();
  // Empties the list of cells in use but keeps the objects: obj_list still holds them for the next
  // opening.
  level_list.clear();
  if (role_model_parent) role_model_parent->SetActive(false);
  CloseLayer();
  roster->is_RoleDetailsPlane = false;
  // Both flags belong to the role being left. Clearing them keeps a weapon change that is still
  // playing from blocking the clips of the next role shown.
  next_up_isweapon = false;
  is_up_weapon = false;
  for (const Ref<Object>& card : roster->roleicon_list)
    if (card)
      if (const Ref<RoleIcon> icon = card->GetComponent<RoleIcon>()) icon->UpdataRoleRedPoint();
}

void RoleDetails::SetData() {
  const Ref<RolesDataManage> roles = Roles();
  if (!roles) return;
  const RoleType type = CurrentType();
  const RolesStruct& row = roles->GetRoleStaticData(type);
  // Must run before LocateTrack, which takes the number of cells from level_list, and this call
  // fills that list.
  UpdateRoleLevelPlane(row.Max_Level);
  RefreshCard(type);
  RoleName(type);
  UpgradeButton(row, type);
  Values(row, type);
  Model(type);
  UpdateEquip(row);
  LocateTrack(row.Level, true);
  if (const Ref<RoleModelRotate> rotate = RoleModelRotate::Find()) rotate->InitRoleRotateValue();
  Invoke(&RoleDetails::InitModelPos, RoleModelControl::kPlaceDelay);
}

// Runs kPlaceDelay after SetData. The place is absolute within the parent, so a repeated run gives
// the same result.
void RoleDetails::InitModelPos() {
  if (role_model_parent) role_model_parent->SetLocalPosition(kModelParentPlace);
}

void RoleDetails::RefreshCard(RoleType type) {
  const Ref<RoleControl> roster = RoleControl::Find();
  if (!roster || !role_icon) return;
  const RoleStruct* entry = roster->FindEntry(type);
  // A role without a roster entry leaves the card with its previous contents.
  if (!entry) return;
  if (const Ref<RoleIcon> icon = role_icon->GetComponent<RoleIcon>()) icon->SetData(*entry);
}

void RoleDetails::RoleName(RoleType type) {
  if (!role_name) return;
  role_name->SetText(
      ReadTextConfig::Instance().GetText("角色名", fmt::format("角色{}名称", ToInt(type))));
  const SystemLanguage language = Language();
  // These values stay for languages not named below. Chinese gets size 77 and sits higher, at 20;
  // English and Korean change only the size, to 77; Japanese shrinks to 60 at the same height.
  float size = 70;
  float y = 10;
  if (IsChineseLanguage(language)) {
    size = 77;
    y = 20;
  } else if (language == SystemLanguage::English || language == SystemLanguage::Korean) {
    size = 77;
  } else if (language == SystemLanguage::Japanese) {
    size = 60;
  }
  role_name->SetFontSize(size);
  role_name->object().SetLocalPosition({0, y, 0});
}

void RoleDetails::UpgradeButton(const RolesStruct& row, RoleType type) {
  const Ref<RolesDataManage> roles = Roles();
  // A level needs diamonds, gold and fragments together, so one missing currency is enough to make
  // this false. Without the role store it is false too.
  const bool affordable = roles && roles->IsEnoughDiamond(type) && roles->IsEnoughGold(type) &&
                          roles->IsEnoughFragment(type);
  // Hidden first, so that a branch only has to turn the arrow on. MAX_Level and the default branch
  // leave it off.
  if (arrow_Tip) arrow_Tip->SetActive(false);
  const auto show = [](const Ref<Object>& button, bool shown) {
    if (button) button->SetActive(shown);
  };
  switch (row.LevelState) {
    case Role_UP_Type::UP_Level:
      show(advanced_button, false);
      show(upquality_button, false);
      show(up_button, true);
      if (up_button) {
        // Moves the inner button 28 to the right under the same condition that shows the arrow,
        // and back to 0 otherwise, since the window is reused for other roles.
        if (const Ref<Object> inner = up_button->Find("升级按钮"))
          inner->SetLocalPosition(affordable ? Vec3{28, -2, 0} : Vec3{0, -2, 0});
        if (arrow_Tip && affordable) arrow_Tip->SetActive(true);
        CostDisplay(*up_button, row);
      }
      break;
    case Role_UP_Type::UP_Quality: {
      show(advanced_button, false);
      show(up_button, false);
      show(upquality_button, true);
      const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
      // A rank is paid in tactical guides, so the arrow compares that count alone. Owning exactly
      // the cost is enough: 30 guides against a cost of 30 shows it.
      if (arrow_Tip && profile && profile->GetTacticalGuideNumber() >= row.TacticalGuide)
        arrow_Tip->SetActive(true);
      if (upquality_button) CostDisplay(*upquality_button, row);
      break;
    }
    case Role_UP_Type::MAX_Level:
      show(advanced_button, false);
      show(up_button, false);
      show(upquality_button, false);
      break;
    default:
      break;
  }
}

// Shows a single currency, the first of diamonds, gold and guides whose cost is at least 1. A row
// with 0 diamonds and 1200 gold shows 1200 with the coin; a row with 5 diamonds and 1200 gold
// shows just the 5.
void RoleDetails::CostDisplay(Object& button, const RolesStruct& row) {
  const Ref<Text> amount = TextAt(button, "升级按钮/数量");
  const Ref<Text> caption = TextAt(button, "升级按钮/升级文本");
  const Ref<Object> iconObject = button.Find("升级按钮/图标/图标");
  const Ref<Image> icon = iconObject ? iconObject->GetComponent<Image>() : Ref<Image>{};
  int64_t cost = 0;
  Asset<Sprite> sprite;
  if (row.DiamondNumber >= 1) {
    cost = row.DiamondNumber;
    sprite = diamond_Sprite;
  } else if (row.GoldNumber >= 1) {
    cost = row.GoldNumber;
    sprite = coin_Sprite;
  } else if (row.TacticalGuide >= 1) {
    cost = row.TacticalGuide;
    sprite = tactical_Sprite;
  }
  // Without a cost the number and its icon disappear while the caption stays. Setting both ways
  // matters, because the next row may have a cost again.
  if (amount) amount->object().SetActive(cost >= 1);
  if (iconObject) iconObject->SetActive(cost >= 1);
  if (cost >= 1) {
    if (amount) amount->SetText(ToolControler::UnitConversion(static_cast<float>(cost)));
    if (icon) icon->SetSprite(sprite);
  }
  const SystemLanguage language = Language();
  const float size =
      language == SystemLanguage::Japanese || language == SystemLanguage::Italian ? 35 : 50;
  if (amount) amount->SetFontSize(size);
  if (caption) caption->SetFontSize(size);
}

// Adds up percentages, not points, over the unlocked pieces at their current levels. Each bonus is
// a pair of kind and percent: kind 1 goes to HP, a treatment bonus is left out of both sums, and
// other kinds count as attack. Two HP pieces of 10 and 5 give 15, and an unlocked cook skill piece
// raises that to 30, whichever role is shown.
std::pair<int64_t, int64_t> RoleDetails::EquipmentBonus(RoleType type) {
  const Ref<RolesDataManage> roles = Roles();
  if (!roles) return {0, 0};
  int64_t hp = 0;
  int64_t attack = 0;
  for (int id : EquipmentOf(roles->GetRoleStaticData(type))) {
    if (!roles->IsRoleEqUnLock(id)) continue;
    const std::vector<int> bonus = roles->GetAddEqScale(id, roles->GetEqLevel(id));
    // A pair with fewer than two numbers has no percent to read at index 1, so the piece adds
    // nothing.
    if (bonus.size() < 2) continue;
    if (bonus[0] == kHpBonus) {
      hp += bonus[1];
    } else if (bonus[0] != ToInt(EqAddType::TREATMENT_NUMBER)) {
      attack += bonus[1];
    }
  }
  // The cook's skill piece feeds the whole squad.
  for (int id : EquipmentOf(roles->GetRoleStaticData(RoleType::Role_Cook)))
    if (roles->IsRoleEqUnLock(id) && ReadRolesData::Instance().GetIsSkillEq(id)) hp += kCookSkillHp;
  return {hp, attack};
}

// A sum of 15 gives "[115%]", a sum of 0 gives an empty text.
std::string RoleDetails::BonusText(int64_t sum) {
  return sum < 1 ? std::string() : fmt::format("[{}%]", sum + 100);
}

// The bonus is printed in green beside the number. For HP the number is the row's own value,
// without the percentage multiplied in.
void RoleDetails::Values(const RolesStruct& row, RoleType type) {
  const auto [hp, attack] = EquipmentBonus(type);
  if (blood_text)
    blood_text->SetText(ToolControler::UnitConversion(static_cast<float>(row.HP)) +
                        " <color=#4fc837>" + BonusText(hp) + "</color>");
  if (attack_text)
    attack_text->SetText(
        ToolControler::UnitConversion(RolesDataManage::AttackComputing(type, row)) +
        " <color=#4fc837>" + BonusText(attack) + "</color>");
}

// Shows the model whose roleType matches and hides the others, then dresses it and hands it to the
// rotation control. UpRoleLevel later plays its clips on temp_rolemodel, so this method has to run
// before an upgrade can animate anything.
void RoleDetails::Model(RoleType type) {
  Ref<RoleModelControl> shown;
  for (const Ref<Object>& model : roleModel_list) {
    if (!model) continue;
    const Ref<RoleModelControl> control = model->GetComponent<RoleModelControl>();
    const bool match = control && control->roleType == type;
    model->SetActive(match);
    if (match) shown = control;
  }
  // Without a matching model they are hidden, and temp_rolemodel keeps its earlier value.
  if (!shown) return;
  shown->InitRoleModel();
  ActorCloth::Instance().ChangeClothDontCombine(shown->Bones_Root, shown->Bones_List,
                                                shown->object());
  temp_rolemodel = &shown->object();
  shown->InitMaterial();
  if (const Ref<RoleModelRotate> rotate = RoleModelRotate::Find())
    rotate->InitRoleRotate(temp_rolemodel);
}

// With three common pieces, slots 0 to 2 show those and slot 3 the skill piece. Slots past the end
// of the list are hidden, and pieces past the last slot are not shown. Without the role store each
// piece appears locked.
void RoleDetails::UpdateEquip(const RolesStruct& row) {
  const Ref<RolesDataManage> roles = Roles();
  const std::vector<int> ids = EquipmentOf(row);
  for (size_t i = 0; i < role_equips.size(); ++i) {
    const Ref<Object>& slot = role_equips[i];
    if (!slot) continue;
    slot->SetActive(i < ids.size());
    if (i >= ids.size()) continue;
    if (const Ref<RoleEquip> equip = slot->GetComponent<RoleEquip>())
      equip->SetData(roles && roles->IsRoleEqUnLock(ids[i]), ids[i]);
  }
}

}  // namespace muster
