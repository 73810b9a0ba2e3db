#pragma once

#include <string>

#include "core/tables/enums.h"
#include "core/windows/window_base.h"
#include "engine/data/resources.h"

namespace muster {

class Sprite;
class Text;
struct EqSkillData;

/// One equipment slot of the role details: the piece's icon and level, grey while the role lacks
/// it, and a panel that tells what every level of it brings.
class RoleEquip : public UIBase {
 public:
  static constexpr int kEqAmount = 20;

  void Fields(FieldList& field) override;
  /// "TouchEqEnter" (with the slot's position 1 to 3) and "TouchEqExit".
  void Actions(ActionList& action) override;

  void SetData(bool m_unlock, int m_ID);
  void TouchEqEnter(int _index);
  void TouchEqExit();
  Routine SkillEqStreamerAnimation(Ref<Object> icon);

  /// The caption of a skill value's kind, and the texts of its gain and of its base value.
  static std::string GetSkillStr(EqSkill_Type kind, RoleType type);
  static std::string GetSkillNumberStr(const EqSkillData& gain, RoleType type);
  static std::string GetSkillNumberStr2(const EqSkillData& base);

  Ref<Object> equipDetails_Plane;
  Ref<Object> equipDetails_Arrow;
  Ref<Image> equip_Image;
  Ref<Text> equip_level_text;
  Ref<Object> equip_closebutton;
  Ref<Object> Skill_Equip_Plane;
  Ref<Object> UnSkill_Equip_Plane;
  Ref<Object> Temp_Now_Plane;
  Ref<Object> red_point;
  Asset<Sprite> hp_sprite;
  Asset<Sprite> hit_sprite;
  Asset<Sprite> addhp_sprite;
  int equip_ID = 0;
  int equip_Level = 0;
  bool is_skill_equip = false;
  bool is_Unlock = false;
  bool is_frist = false;
  bool is_new_eq = false;

 private:
  void Start() override;
  void UpdataPlaneData();
  void UpdataEqPlaneUI();
  void UpdataSkillEqPlaneUI();
  void PaintRow(Object& row, int rowLevel, bool withCaption);
};

}  // namespace muster
