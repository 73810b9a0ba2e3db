#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class Button;
class Image;
class Text;
class GuardModeSkillItem;

/// The guard battle's bar of four airdrop buttons, which cool down together after each use.
class GuardModeSkillControl : public Singleton<GuardModeSkillControl> {
 public:
  static constexpr int kSkillCount = 4;
  static constexpr int kSkillCooldown = 5;

  void Fields(FieldList& field) override;

  /// Shows the four buttons, for the turret, the attraction point, the fire bomb and the field.
  void SetData();
  void DestroySkillList();
  /// The button of that item reads its uses again; the count is not needed.
  void UpdateTimesAirDrop(AirdropType type, int times);
  void SkillIntoCD();
  void PlayUpLevelEffect(AirdropType type, int code);
  Ref<Object> CloneItem();

  Ref<Object> skill_clone_parent;
  Ref<Object> skill_clone_obj;
  std::vector<Ref<GuardModeSkillItem>> skill_list;
};

/// One airdrop button: its uses left, its cooldown, and its level-up effects.
class GuardModeSkillItem : public Component {
 public:
  static constexpr int kReady = 0;
  static constexpr int kCooling = 2;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void SetData(AirdropType m_id, int m_cd);
  void UpUseTimes();
  void UpSkillUI(int state);
  void UpSkillButtonClickState(bool clickable);
  void UpdataCDProgress();
  void OnClick();
  void IntoCD();
  /// 1 attack, 5 range, 6 duration; other codes show nothing.
  void PlayUpLevelEffect(int code);

  Ref<Object> anim_root;
  Ref<Button> skill_button;
  Ref<Object> skill_mask_ash;
  Ref<Object> skill_mask_bright;
  Ref<Image> skill_icon_ash;
  Ref<Image> skill_icon_bright;
  Ref<Image> outframe_icon;
  Ref<Image> progress_icon;
  Ref<Object> Effect;
  Ref<Object> UPLevel_Effect_Att;
  Ref<Object> UPLevel_Effect_AttRange;
  Ref<Object> UPLevel_Effect_Timer;
  Ref<Text> times_text;
  AirdropType ID = AirdropType::Battery;
  float skill_CD = 0;
  float temp_skill_CD = 0;
  int skill_state = kReady;
  int use_times = 0;
  float _temp_timer = 0;

 private:
  void FixedUpdate() override;
  void CDTimer();
  Routine TurnAnimtion(int state);
};

}  // namespace muster
