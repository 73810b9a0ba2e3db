#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "core/windows/window_base.h"
#include "engine/data/resources.h"

namespace muster {

class Sprite;
class Text;
struct RolesStruct;

/// The second level of the role tab: one role's level track, card, name, HP and combat power with
/// the bonus of its equipment, its turning model, its equipment slots and the one upgrade button
/// that its next step asks for. Paying and the change itself are the role store's.
class RoleDetails : public Singleton<RoleDetails, UIBase> {
 public:
  static constexpr int kPoolSize = 50;

  void Fields(FieldList& field) override;
  /// "CloseRoleDetailsPlane", "UpRoleLevel", "RoleUpQuality", "OpenAutomaticRotate" and
  /// "AdvancedLevelAnCenter", the event of the track's advance clip.
  void Actions(ActionList& action) override;

  void OpenRoleDetailsPlane();
  void CloseRoleDetailsPlane();
  void UpRoleLevel();
  void RoleUpQuality();
  void AdvancedLevelAnCenter();
  void SetData();
  static void PlayRoleUp(RoleType type);
  void GemInadequateAnimal(int code);
  void InitModelPos();
  void CloseUpWeapon();
  Routine AdvancedAnEnter();

  // The level track's pool and its scrolling.
  void CloneRoleLevel();
  void UpdateRoleLevelPlane(int number);
  void LevelLocation(int nowlevel, int allnumber, float m_height, float allheight, bool is_init);
  void WaitMove();
  void ToMove();

  /// The bracket after a value: empty below 1, else the sum plus 100 as a percentage.
  static std::string BonusText(int64_t sum);
  /// The HP and attack bonuses of the role's owned equipment, with the cook's skill piece.
  static std::pair<int64_t, int64_t> EquipmentBonus(RoleType type);

  Ref<Object> roledetails_plane;
  Ref<Image> roledetails_mask;
  Ref<Object> role_model_parent;
  Ref<Object> roledetails_level_parent;
  Ref<Object> roledetails_level_obj;
  Ref<Object> role_icon;
  Ref<Text> role_name;
  Ref<Object> advanced_effect;
  std::vector<Ref<Object>> role_equips;
  Ref<Text> blood_text;
  Ref<Text> attack_text;
  Ref<Object> up_button;
  Ref<Object> upquality_button;
  Ref<Object> advanced_button;
  Ref<Object> arrow_Tip;
  Ref<Object> gemInadequate_plane;
  Asset<Sprite> diamond_Sprite;
  Asset<Sprite> coin_Sprite;
  Asset<Sprite> tactical_Sprite;
  std::vector<Ref<Object>> roleModel_list;

  std::vector<Ref<Object>> obj_list;
  std::vector<Ref<Object>> level_list;
  bool next_up_isweapon = false;
  bool is_up_weapon = false;
  Ref<Object> temp_rolemodel;
  float deviation = 0;

 private:
  /// The hero that the roster shows, the machine gunner if there is no roster.
  static RoleType CurrentType();
  void Awake() override;
  void RefreshCard(RoleType type);
  void RoleName(RoleType type);
  void UpgradeButton(const RolesStruct& row, RoleType type);
  void CostDisplay(Object& button, const RolesStruct& row);
  void Values(const RolesStruct& row, RoleType type);
  void Model(RoleType type);
  void UpdateEquip(const RolesStruct& row);
  /// After an upgrade: the roster, the books, the card, the values, the button and the gear.
  void RefreshAfterUpgrade(const RolesStruct& row, RoleType type);
  void LocateTrack(int level, bool is_init);
  void SetInteractable(const Ref<Object>& button, bool on);
  void RefreshItem(int level, bool is_init);

  TaskHandle advancing_;
};

}  // namespace muster
