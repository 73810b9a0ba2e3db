#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "engine/data/resources.h"
#include "engine/scene/singleton.h"

namespace muster {

class Image;
class Sprite;
class Text;
struct RolesDataSave;
struct RolesStruct;

/// One role of the roster, as its card shows it.
struct RoleStruct {
  RoleType role_type = RoleType::No_Role;
  /// 0 while the role is not owned.
  int role_level = 0;
  int role_quality = 0;
  int role_fragment_Have = 0;
  int role_fragment_Need = 0;
  int role_rank = 0;
  std::vector<int> _role_eq;
  int unlock_level = 0;
};

/// A role card of the roster: portrait, level, fragments towards the next step, the frame that
/// tells whether that step can be paid, and a red point for equipment not yet looked at.
class RoleIcon : public Component {
 public:
  void Fields(FieldList& field) override;
  /// "Onclick" opens the role's details; "OpenRoleIntroduction" its description.
  void Actions(ActionList& action) override;

  void SetData(const RoleStruct& _data);
  void UpdataRoleRedPoint();
  void Onclick();
  void OpenRoleIntroduction();
  /// The portrait turns from the basic picture into the advanced one.
  void AdvancedRoleIcon();
  Routine UpQualityRoleIcon_An();

  bool RoleUpState(bool Role_Unlock) const;
  void UpdataLockTip(bool is_unlock, int lock_number);
  Asset<Sprite> UpdateRoleIcon(RoleType roleType, int _role_rank, bool is_Unlock, bool is_modify);
  void UpdateRoleState(bool is_canup, bool is_Unlock, int _role_rank, bool is_Max);
  void UpdateProgress(int role_fragment_Have, int role_fragment_Need, int _role_rank,
                      bool is_Unlock, bool is_canup, bool is_max);
  void UpdateRoleLevel(int m_level, bool is_Unlock);
  void UpdateRoleFragment(int role_fragment_Have, int role_fragment_Need, bool is_Unlock,
                          int _role_rank, bool is_Max);
  void UpdataRoleLevelIcon(int role_quality);

  /// The portrait's picture name for a role kind, such as "士兵".
  static std::string_view PortraitName(RoleType type);

  RoleType roleType = RoleType::No_Role;
  Ref<Image> roleIcon;
  Ref<Image> roleIcon_Advanced;
  Ref<Text> roleLevel;
  Ref<Text> roleFragment;
  Ref<Object> upgradeProgress;
  Ref<Image> roleState_Up;
  Ref<Image> roleState_Down;
  Ref<Image> streamer_effect;
  Ref<Object> arrow_tip;
  Ref<Object> lock_tip;
  Ref<Object> red_point;
  Ref<Object> role_level_icon;
  Ref<Object> upquality_effect;
  Asset<Sprite> Locked_Up, Locked_Down, Unadvanced_Up, Unadvanced_Down, Unadvanced_Progress;
  Asset<Sprite> Advanced_Up, Advanced_Down, Advanced_Progress, Satisfy_Up, Satisfy_Down;
  Asset<Sprite> Satisfy_Progress, Max_Up, Max_Down, Max_Progress;
  bool is_StreamerAnimation = false;
  float temp = 1;
  float difference = 0;

 private:
  void Update() override;
  void StreamerAnimation();
  Routine AdvancedRoleIcon_An();

  int _role_rank = 0;
  int _role_quality = 0;
  TaskHandle advanced_;
};

/// The roster of the role tab: a card for each of the nine fixed roles and for every hidden role
/// the player owns; it remembers which role the details and description windows show.
class RoleControl : public Singleton<RoleControl> {
 public:
  void Fields(FieldList& field) override;

  void OpenRolePlane();
  void CloseRolePlane();
  void SetData();
  /// Shows the stored entries again, with what the stores hold now.
  void UpdateRoleIcon();
  void OpenRoleDetailsPlane();
  /// Whether the role tab shows its red point.
  bool RoleUpgradable() const;
  RoleStruct& AddRoleData(const RolesStruct& _role_static_data, const RolesDataSave& save);
  /// The entry of a role kind, if the roster lists it.
  const RoleStruct* FindEntry(RoleType type) const;

  Ref<Object> top_tip_plane;
  Ref<Object> scorllRect;
  Ref<Object> quality_button;
  Ref<Object> roleIcon_obj;
  Ref<Object> roleIcon_parent;
  RoleType Now_Role_Type = RoleType::Role_MachineGun;
  bool is_RolePlane = false;
  bool is_RoleDetailsPlane = false;
  std::vector<Ref<Object>> roleicon_list;
  std::vector<RoleStruct> roleStructs;

 private:
  void Start() override;
  void InitRoleIcon();
  void DestroyRoleIcon();
  void FullScence();
};

}  // namespace muster
