#pragma once

#include <cstdint>
#include <vector>

#include "core/tables/enums.h"
#include "engine/data/resources.h"
#include "engine/scene/component.h"

namespace muster {

class Sprite;

/// One gain of a level: 2 HP, 3 combat power.
struct AttributeUI {
  int type = 0;
  int64_t number = 0;
};

/// One level of the level track: the weapon it brings, or its HP and combat-power gains, in the
/// look of a level reached or one still to come.
class RoleLevelItem : public Component {
 public:
  void Fields(FieldList& field) override;

  void SetData(bool is_init);
  Routine StreamerAnimation();
  void InitRoleLevelItemState();
  /// The text key of a weapon's name for a role kind and weapon level.
  static std::string WeaponNameKey(RoleType type, int64_t weaponLevel);
  /// The weapon picture of a role kind, weapon level and rank.
  static std::string WeaponIconPath(RoleType type, int64_t weaponLevel, int rank);

  Ref<Object> level_weapon_Unlock;
  Ref<Object> level_weapon_Lock;
  Ref<Object> level_attribute_Unlock;
  Ref<Object> level_attribute_Lock;
  std::vector<Asset<Sprite>> attribute_sprite_Unlock;
  std::vector<Asset<Sprite>> attribute_sprite_Lock;
  Ref<Object> temp_obj;
  bool is_Unlock = false;
  bool is_Weapon = false;
  int64_t weapon_level = 0;
  int level = 1;
  std::vector<AttributeUI> attributes_list;
  bool is_frist = false;

 private:
  void UpdateLevel(Object& layout, int m_level);
  void UpdateType(Object& layout, const std::string& caption);
  void UpdateWeaponIcon(Object& layout, const Asset<Sprite>& sprite, bool reached);
  void UpdateAttribute();
  void UpdateAttributeRow(Object& row, const AttributeUI& gain);
  Asset<Sprite> GetAttributeIcon(int type) const;
  void InitStreamerMaterial(Object& layout);

  /// The weapon image has its own material: each item greys its own weapon.
  bool weapon_material_own_ = false;
};

}  // namespace muster
