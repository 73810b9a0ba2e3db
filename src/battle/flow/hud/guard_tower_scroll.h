#pragma once

#include "engine/scene/singleton.h"
#include "modes/guard/defense_static_helper.h"

namespace muster {

class Animator;
class Button;
class Image;
class Text;

/// The scroll offer of a guard battle: a random tower strength, offered for ten seconds after a
/// cleared layer and taken by watching a video.
class UITowerScrollControl : public Singleton<UITowerScrollControl> {
 public:
  using EnumTowerStrength = DefenseStaticHelper::EnumTowerStrength;
  /// How many offers on a device come with the pointing tip.
  static constexpr int kTipOffers = 10;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void OpenScroll(bool isOpen);
  void OnButtonClick();
  void AddRealProp();
  void CalcPropAndSetValue();
  void SetPropName();
  void SetPropValue(float value);

  EnumTowerStrength typeStrength = EnumTowerStrength::ValueAttack;
  float valueStrength = 0;
  Ref<Text> textNameProp;
  Ref<Text> textValueProp;
  Ref<Object> goRoot;
  Ref<Object> goAd;
  float valueProp = 0;
  bool isShow = false;
  float currShowRemainTime = 0;
  Ref<Animator> animButton;
  Ref<Image> imageButtonTip;

 private:
  void Awake() override;
  void Update() override;
};

/// The text of a tower strength's value: "x121%" for the multipliers, "+6" for the sums.
std::string TowerStrengthValueText(DefenseStaticHelper::EnumTowerStrength kind, float value);
/// The text key of a tower strength's name; `scroll` names the HP kind as a heal.
std::string_view TowerStrengthNameKey(DefenseStaticHelper::EnumTowerStrength kind, bool scroll);

}  // namespace muster
