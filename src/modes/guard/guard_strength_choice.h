#pragma once

#include <string>
#include <vector>

#include "core/tables/guard_tables.h"
#include "core/windows/window_base.h"
#include "engine/data/resources.h"
#include "modes/guard/defense_static_helper.h"

namespace muster {

class Animator;
class Button;
class Image;
class Sprite;
class Text;
class Toggle;
class UIGoInitStrengthTowerItem;

/// The choice of one strength every few layers of a guard battle: up to three options, for the
/// tower, the squad and an airdrop item. The battle stands still until one is taken.
class AttributeUpPopUp : public Singleton<AttributeUpPopUp, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "LookDetail", "SureChange", "waitstop".
  void Actions(ActionList& action) override;

  void OpenPlane(int m_level);
  void SetData(int m_level);
  void UpAttribute();
  void UpAttributeItem(Object& slot, const DefenseStrengthData& row);
  /// The row's first value that counts, with its code: 1 attack, 2 rate, 3 HP, 4 move speed,
  /// 5 range, 6 duration, 7 targets; [0, 0] for none.
  static std::vector<double> GetAddAttribute(const DefenseStrengthData& row);
  static std::string GetAttributeTypeStr(int code);
  static std::string GetAttributeValueStr(int code, double value);
  void LookDetail();
  void SureChange();
  void ClosePlane();
  /// An animation event's pause: keeps the scale to return to, unless it is already a pause.
  void waitstop();
  static const DefenseStrengthData* SelectByID(int ID);

  Ref<Object> attributeup_root;
  Ref<Image> _mask;
  Ref<Object> anim_root;
  Ref<Text> title_text;
  Ref<Text> title1_text;
  std::vector<Ref<Object>> attribute_list;
  Asset<Sprite> _level_sprite_1;
  Asset<Sprite> _level_sprite_2;
  Asset<Sprite> _level_sprite_3;
  bool is_open = false;
  std::vector<DefenseStrengthData> _temp_data;
  float last_timeScale = 1;

 private:
  void Awake() override;
  /// The id that the pressed button's name carries.
  int PressedId() const;
  void PlayRoot(std::string_view state);

  std::string pressedName_;
};

/// The detail of one strength option.
class AttributeDetailPopUp : public Singleton<AttributeDetailPopUp, UIBase> {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void OpenPlane(const std::string& att_name, const std::string& att_des);
  void ClosePlane();

  Ref<Object> attributedes_root;
  Ref<Image> _mask;
  Ref<Object> anim_root;
  Ref<Text> attribute_name;
  Ref<Text> attribute_des;
  bool is_open = false;

 private:
  void Awake() override;
};

/// The strengths that a resumed guard run has earned on the skipped layers: keep one (two for a
/// VIP), or both doubled by a video.
class UIGoInitStrengthTower : public Singleton<UIGoInitStrengthTower> {
 public:
  using EnumTowerStrength = DefenseStaticHelper::EnumTowerStrength;
  static constexpr float TimeDoubleInit = 10;

  void Fields(FieldList& field) override;

  void Init();
  void ResetToggle();
  void SetItemData(EnumTowerStrength typeEnum, float strength);
  void OnToggleChange(UIGoInitStrengthTowerItem& item, bool isAdd);
  void OnButtonUniverseClick();
  void OnButtonDoubleClick();
  void FinishSelect(bool isDouble);
  /// The picker's entrance, "OpenPopUpInit".
  void Open();
  /// How many a player may keep.
  int Allowance() const { return isVip ? 2 : 1; }

  Ref<Button> buttonUniverse;
  Ref<Text> textButtonGet;
  Ref<Button> buttonDouble;
  Ref<Animator> animButtonDouble;
  Ref<Animator> animButtonDoubleStar;
  Ref<Text> textButtonDouble;
  Ref<Text> textTitle;
  std::vector<Ref<UIGoInitStrengthTowerItem>> listUIGoInitStrengthTowerItem;
  bool isVip = false;
  bool isAddFill = false;
  bool isServeOpen = false;
  EnumTowerStrength typeEnum = EnumTowerStrength::ValueAttack;
  float strength = 0;
  bool isDoubleDuration = false;
  float TimeDoubleRemain = TimeDoubleInit;
  int currTimeDoubleRemain = 0;
  std::vector<Ref<UIGoInitStrengthTowerItem>> listSelectItem;

 private:
  void Awake() override;
  void Update() override;
  void ShowDoubleOffer(bool shown);
  void ShowDoubleLabel();
  void Bind();
};

/// One strength of the initial picker, on a toggle.
class UIGoInitStrengthTowerItem : public Component {
 public:
  using EnumTowerStrength = DefenseStaticHelper::EnumTowerStrength;

  void Fields(FieldList& field) override;

  void ToggleFalse();
  void OnToggleChange(bool isToggle);
  void SetPropName();
  void SetPropValue(float value);

  EnumTowerStrength typeStrength = EnumTowerStrength::ValueAttack;
  Ref<Text> textNameProp;
  Ref<Text> textValueProp;
  Ref<UIGoInitStrengthTower> uiGoInitStrengthTower;
  float valueProp = 0;
  Ref<Toggle> toggle;

 private:
  void Awake() override;
};

}  // namespace muster
