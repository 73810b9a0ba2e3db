#pragma once

#include "core/tables/enums.h"
#include "engine/scene/singleton.h"

namespace muster {

class Animator;
class Button;
class Image;
class ParticleSystem;
class Text;

/// The announcement of a newly won role: its picture, "unlock", flowers and its own call. Opened
/// by a level-reward claim, it hands over to the information page's level-up as it goes.
class GetNewRole : public Singleton<GetNewRole> {
 public:
  void Fields(FieldList& field) override;
  /// "HideThisLayer" for the mask button; "SetButtonTrue" and "HideLayerEvent" for the clips.
  void Actions(ActionList& action) override;

  void ShowThisLayer(RoleType iconId, bool levelUp);
  void HideThisLayer();
  /// The unlock clip's end: from now on a tap closes it.
  void SetButtonTrue();
  /// The close clip's end.
  void HideLayerEvent();
  void AddSound(RoleType iconId);

  bool is_showing() const { return showing_; }

  Ref<Button> maskButton;
  Ref<Image> icon;
  Ref<Text> unlook;
  Ref<Text> role_name;
  Ref<ParticleSystem> flowerPartic;
  Ref<Animator> anim;
  bool is_levelUp = false;

 private:
  void Start() override;

  bool showing_ = false;
};

/// The announcement of a newly won skill equipment: its name, a short tip, the skill it brings,
/// its picture and that of the role that wears it.
class SkillEqControl : public Singleton<SkillEqControl> {
 public:
  void Fields(FieldList& field) override;
  /// "CloseSkillEqPlane", for the confirm button.
  void Actions(ActionList& action) override;

  /// Shows nothing for an id that is no role's skill equipment.
  void OpenSkillEqPlane(int skill_eq_id, bool _uplevel_animal);
  void CloseSkillEqPlane();
  void SetData();
  void SetEqName(int _id, RoleType _type);
  void SetEqIcon(int _id, RoleType _type);
  void GetText();

  /// The text before the first colon, of either width.
  static std::string TipOf(const std::string& description);

  Ref<Text> eq_name_text;
  Ref<Text> tip_text;
  Ref<Text> skill_describe_text;
  Ref<Image> role_icon;
  Ref<Image> eq_icon;
  Ref<Object> sure_button;
  Ref<Animator> anim;
  int _eq_id = 0;
  RoleType _role_type = RoleType::No_Role;
  bool is_skill_eq = false;
  bool is_uplevel_animal = false;

 private:
  void Start() override;
};

}  // namespace muster
