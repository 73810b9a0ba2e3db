#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class Image;
struct Skill_Pro;

/// One portrait of the skill column: a radial fill that charges over the portrait, a grey frame
/// while charging, a yellow one and a glow when the skill is ready.
class GamingRoleSkillItem : public Component {
 public:
  static constexpr float kReady = 0.97f;

  void Fields(FieldList& field) override;

  void SetData(const Skill_Pro& entry, int index, bool refresh);
  /// The glow shows only on the items that the fold leaves in view.
  void EffectControl();
  void UpdataCDProgress(float charge, float total);
  void TurnBlack();
  void TurnWhite();
  Routine OpenAnimtion();
  Routine CloseAnimtion();

  Ref<Object> root;
  Ref<Image> role_icon_mask;
  Ref<Image> role_icon;
  Ref<Image> role_icon_1;
  Ref<Image> outframe_icon;
  Ref<Image> progress_icon;
  Ref<Object> Effect;
  Ref<Object> goMask0;
  Ref<Object> goMask1;
  RoleType roleType{};
  int _index = 0;
  float _cd_time = 0;
  bool is_cd = true;
  bool is_close_animal = false;
  bool is_open_animal = false;
};

/// The HUD's foldable column of skill charges, one portrait for each role kind of the squad whose
/// skill is unlocked, at most five. It only shows: the roles fire their skills by themselves and
/// tell it when they did. The fold step is a device preference.
class GamingRoleSkill : public Singleton<GamingRoleSkill> {
 public:
  static constexpr int kMaxItems = 5;
  static constexpr float kItemHeight = 67;
  static constexpr std::string_view kGearKey = "_gear_count";

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Empties the column; with true it then follows the squad every frame.
  void RoleSkillPlaneIsDisplay(bool show);
  /// A role of that kind has just fired its skill.
  void UseSkill(RoleType roletype);
  /// The fold button: through the steps 1, 3 and 5 and back.
  void InOutClick();
  /// Follows the squad: `Refresh` with its charges.
  void SetData(bool unused);
  /// One kind's item for each entry, at most five, each showing its entry's charge.
  void Refresh(const std::vector<Skill_Pro>& skills);
  void CloseEndSkillAnimal(RoleType roletype);

  /// The height of the column's root for a step with so many items.
  static float FoldHeight(int items, int step);
  int gear_count() const { return _gear_count; }
  bool open() const { return is_open; }

  std::vector<Ref<GamingRoleSkillItem>> _roleskill_list;
  std::vector<Ref<GamingRoleSkillItem>> _roleskill_list_anim;
  Ref<Object> roleskill_plane;
  Ref<Object> openclose_button;
  Ref<Object> mask_roleskill_plane;
  Ref<Object> roleskill_root;
  Ref<Object> _roleskill_obj;
  int _have_skill = 0;
  int _gear_count = kMaxItems;
  int _gear_max = 3;
  bool is_open = false;
  bool is_updata = false;

 private:
  static constexpr float kFoldSeconds = 0.2f;
  static constexpr float kTallScreenDrop = 50;

  void Start() override;
  void Update() override;
  void FullScence();
  void AddSkillData(const Skill_Pro& entry);
  void DestroySkillData(RoleType type);
  void UpdataArrow(bool up);
  void UpdataListHeight(int count);
  void MoveRoot();
  void ClearItems();
  Ref<GamingRoleSkillItem> ItemOf(RoleType type) const;
};

}  // namespace muster
