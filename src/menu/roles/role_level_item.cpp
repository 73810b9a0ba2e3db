/*
 * Fills one row of the level track and plays its shine. SetData is the entry: it compares the
 * row's level with that of the role the roster has selected, sorts the level's gains into a weapon
 * or a list of attributes, and shows one of four layouts. That layout stays in temp_obj, where
 * UpdateAttribute and StreamerAnimation pick it up, so SetData has to run before the shine. Parts
 * inside a layout are found by their Chinese object names, and a part that isn't there is skipped.
 */
#include "menu/roles/role_level_item.h"

#include "core/tables/role_tables.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_tools.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "menu/roles/role_control.h"
#include "menu/roles/role_details.h"
#include "profile/roles_data_manage.h"

namespace muster {

REGISTER_COMPONENT(RoleLevelItem);

namespace {

// Keys of the pairs that GetLevelDis yields. GetAttributeIcon subtracts kHpKey to get a list
// index, so the HP and power keys must stay consecutive.
constexpr int kWeaponKey = 1;
constexpr int kHpKey = 2;
constexpr int kPowerKey = 3;
constexpr float kShineTick = 0.016f;
constexpr float kShineStep = 0.055f;

// The prefix is the first half of a key in the "武器名" text table, so each string must match that
// table exactly. A kind without a case gives an empty prefix.
std::string_view WeaponPrefix(RoleType type) {
  switch (type) {
    case RoleType::Role_MachineGun:
      return "机枪兵武器";
    case RoleType::Role_Medic:
      return "医务兵武器";
    case RoleType::Role_Sniper:
      return "狙击手武器";
    case RoleType::Role_Rocketeer:
      return "火箭手武器";
    case RoleType::Role_Shotgun:
      return "霰弹兵武器";
    case RoleType::Role_Engineer:
      return "工兵武器";
    case RoleType::Role_Cook:
      return "厨师武器";
    case RoleType::Role_Scout:
      return "侦察兵武器";
    case RoleType::Role_Hunter:
      return "猎人武器";
    case RoleType::Role_Signalman:
      return "通信兵武器";
    case RoleType::Role_Ninja:
      return "忍者武器";
    case RoleType::Role_Player:
      return "游戏者武器";
    case RoleType::Role_Doc:
      return "冰冻兵武器";
    default:
      return "";
  }
}

}  // namespace

void RoleLevelItem::Fields(FieldList& field) {
  field("level_weapon_Unlock", level_weapon_Unlock)("level_weapon_Lock", level_weapon_Lock);
  field("level_attribute_Unlock", level_attribute_Unlock);
  field("level_attribute_Lock", level_attribute_Lock);
  field("attribute_sprite_Unlock", attribute_sprite_Unlock);
  field("attribute_sprite_Lock", attribute_sprite_Lock)("level", level);
}

// Role_Medic with weapon level 3 gives "医务兵武器3名称".
std::string RoleLevelItem::WeaponNameKey(RoleType type, int64_t weaponLevel) {
  return fmt::format("{}{}名称", WeaponPrefix(type), weaponLevel);
}

// Kind and level are padded with zeros: kind 7, level 4, rank 0 gives "UI/Weapon/007_04_01". Every
// other rank ends in "_02", so a weapon has two pictures however many ranks there are.
std::string RoleLevelItem::WeaponIconPath(RoleType type, int64_t weaponLevel, int rank) {
  return fmt::format("UI/Weapon/{:03}_{:02}_{}", ToInt(type), weaponLevel, rank == 0 ? "01" : "02");
}

void RoleLevelItem::SetData(bool is_init) {
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  const Ref<RoleControl> roster = RoleControl::Find();
  if (!roles || !roster) return;
  const RoleType type = roster->Now_Role_Type;
  const RolesStruct& current = roles->GetRoleStaticData(type);
  const int reachedLevel = current.Level;
  const int rank = current.Rank;
  // This is the weapon level the table holds for the row's own level, not for the level the role
  // has reached. It serves the name; the picture uses the value of the weapon gain.
  const int weaponOfRow =
      ReadRolesData::Instance().GetRoleDataByLevel(type, level, rank).Weapon_Level;
  // The role's own level counts as reached: at level 7, rows 1 to 7 are unlocked and row 8 is
  // locked.
  is_Unlock = reachedLevel >= level;
  // A row can be filled again, so the gains of the last fill go first. weapon_level isn't reset
  // and means something only while is_Weapon is true.
  attributes_list.clear();
  is_Weapon = false;
  for (const auto& [key, value] : roles->GetLevelDis(type, level)) {
    // One weapon entry is enough to make this a weapon row. HP and power gains of the same level
    // are still collected, but the weapon layout doesn't show them.
    if (key == kWeaponKey) {
      is_Weapon = true;
      weapon_level = value;
    } else if (key == kHpKey || key == kPowerKey) {
      attributes_list.push_back({key, value});
    }
  }
  // The row may have changed from locked to unlocked since the last fill; without this the old
  // layout would stay visible beside the new one.
  if (temp_obj) temp_obj->SetActive(false);
  // Just one row reports whether it holds a weapon. With the role at level 7, that is row 8 when
  // is_init is true and row 7 when it is false.
  if ((level == reachedLevel + 1 && is_init) || (level == reachedLevel && !is_init))
    if (const Ref<RoleDetails> details = RoleDetails::Find()) details->next_up_isweapon = is_Weapon;
  if (is_Weapon) {
    temp_obj = is_Unlock ? level_weapon_Unlock : level_weapon_Lock;
  } else {
    temp_obj = is_Unlock ? level_attribute_Unlock : level_attribute_Lock;
  }
  if (!temp_obj) return;
  // The shine is put at its start value before the layout appears, so an earlier run's end value
  // doesn't show.
  if (is_Unlock) InitStreamerMaterial(*temp_obj);
  temp_obj->SetActive(true);
  UpdateLevel(*temp_obj, level);
  if (is_Weapon) {
    UpdateType(*temp_obj, UiText("Weapon"));
    const std::string key = WeaponNameKey(type, weaponOfRow);
    if (key.empty()) LogError("获取武器名出错");
    if (const Ref<Text> name = TextAt(*temp_obj, "武器名"))
      name->SetText(ReadTextConfig::Instance().GetText("武器名", key));
    // When the picture can't be loaded, the image keeps the sprite and the grey setting it had.
    const Asset<Sprite> icon = TryLoad<Sprite>(WeaponIconPath(type, weapon_level, rank));
    if (icon) {
      UpdateWeaponIcon(*temp_obj, icon, is_Unlock);
    } else {
      LogError("读取武器图片出错");
    }
  } else {
    UpdateType(*temp_obj, UiText("Attribute"));
    UpdateAttribute();
  }
  is_frist = true;
}

void RoleLevelItem::UpdateLevel(Object& layout, int m_level) {
  if (const Ref<Text> text = TextAt(layout, "等级")) text->SetText(fmt::format("LV{}", m_level));
}

void RoleLevelItem::UpdateType(Object& layout, const std::string& caption) {
  if (const Ref<Text> text = TextAt(layout, "类型提示")) text->SetText(caption);
}

void RoleLevelItem::UpdateWeaponIcon(Object& layout, const Asset<Sprite>& sprite, bool reached) {
  const Ref<Object> weapon = layout.Find("武器");
  const Ref<Image> image = weapon ? weapon->GetComponent<Image>() : Ref<Image>{};
  if (!image) return;
  // The material is the item's own from the first weapon it shows, whenever that is, so that
  // greying one weapon never greys another item's.
  if (!weapon_material_own_) {
    image->OwnMaterial();
    weapon_material_own_ = true;
  }
  // 0 shows the weapon in colour, 1 in grey.
  image->OwnMaterial().SetFloat("_BlackOrWhite", reached ? 0.0f : 1.0f);
  image->SetSprite(sprite);
}

// The layout has two rows: one gain hides the second, no gain hides both. With more than two gains
// the rows are left as they are.
void RoleLevelItem::UpdateAttribute() {
  if (!temp_obj) return;
  const Ref<Object> first = temp_obj->Find("属性/属性1");
  const Ref<Object> second = temp_obj->Find("属性/属性2");
  if (!first || !second || attributes_list.size() > 2) return;
  first->SetActive(!attributes_list.empty());
  second->SetActive(attributes_list.size() == 2);
  if (!attributes_list.empty()) UpdateAttributeRow(*first, attributes_list[0]);
  if (attributes_list.size() == 2) UpdateAttributeRow(*second, attributes_list[1]);
}

void RoleLevelItem::UpdateAttributeRow(Object& row, const AttributeUI& gain) {
  if (const Ref<Object> icon = row.Find("图标"))
    if (const Ref<Image> image = icon->GetComponent<Image>())
      image->SetSprite(GetAttributeIcon(gain.type));
  if (const Ref<Text> value = TextAt(row, "值"))
    value->SetText("+" + ToolControler::UnitConversion(static_cast<float>(gain.number), 4));
}

// HP (2) maps to index 0 and power (3) to index 1, so both sprite lists must hold HP first. Any
// other type, or a list that is too short, gives an empty asset.
Asset<Sprite> RoleLevelItem::GetAttributeIcon(int type) const {
  const std::vector<Asset<Sprite>>& sprites =
      is_Unlock ? attribute_sprite_Unlock : attribute_sprite_Lock;
  const int index = type - kHpKey;
  if (index < 0 || index >= static_cast<int>(sprites.size())) return {};
  return sprites[index];
}

void RoleLevelItem::InitStreamerMaterial(Object& layout) {
  if (const Ref<Image> image = layout.GetComponent<Image>()) image->OwnMaterial().SetFloat("_X", 1);
}

// Moves the shine by lowering _X from 0.4 until it reaches -1. The layout is looked up after the
// first wait, so a SetData during that wait is respected; later the routine stays with the image
// it found.
Routine RoleLevelItem::StreamerAnimation() {
  co_await Seconds(0.3f);
  if (!temp_obj) co_return;
  const Ref<Image> image = temp_obj->GetComponent<Image>();
  if (!image) co_return;
  image->OwnMaterial().SetFloat("_X", 1);
  float t = 0.4f;
  float d = 0;
  // Each step is larger than the last, as d grows: the first takes (1.055 / 10)², about 0.011,
  // from t. The end is passed at the 34th step, after roughly half a second of waits.
  while (true) {
    d += kShineStep;
    t -= ((d + 1) / 10) * ((d + 1) / 10);
    if (temp_obj && image) image->OwnMaterial().SetFloat("_X", t);
    co_await Seconds(kShineTick);
    if (t <= -1) co_return;
  }
}

// Hides the row as a whole and stops a running shine. SetData turns on a layout but not the row's
// own object, so whoever uses the row again must activate that too.
void RoleLevelItem::InitRoleLevelItemState() {
  for (const Ref<Object>& layout :
       {level_weapon_Unlock, level_weapon_Lock, level_attribute_Unlock, level_attribute_Lock})
    if (layout) layout->SetActive(false);
  object().SetActive(false);
  StopAllRoutines();
}

}  // namespace muster
