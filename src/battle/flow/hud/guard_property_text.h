#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "modes/guard/defense_static_helper.h"

namespace muster {

class CanvasGroup;
class Image;
class Text;

/// The strengths that land on the guard tower: each floats up once as an icon with its value, and
/// a badge per kind keeps the whole run's sum or product in view.
class GuardPropertyText : public Singleton<GuardPropertyText> {
 public:
  using EnumTowerStrength = DefenseStaticHelper::EnumTowerStrength;

  void Fields(FieldList& field) override;

  void ShowPropertyText(EnumTowerStrength kind, float num);
  void ShowBuff(EnumTowerStrength kind, float num);
  void StartAnima(Ref<Object> text);
  /// Removes every badge: when the tower falls and before the next guard fight.
  void ClearBuff();

  Ref<Object> propertyText;
  Ref<CanvasGroup> canvasGroup;
  Ref<Object> buff;
  Ref<Object> buffPraent;
};

/// One badge of the guard HUD: the accumulated value of one tower strength kind.
class Buff : public Component {
 public:
  using EnumTowerStrength = DefenseStaticHelper::EnumTowerStrength;

  void Fields(FieldList& field) override;

  void Show();
  void AddNumber(float num);
  /// A unit number loses its decimals: "1.25K" becomes "1K"; any other text stays.
  static std::string IsCharactor(const std::string& text);
  static bool IsLetter(char c);

  EnumTowerStrength type = EnumTowerStrength::ValueAttack;
  Ref<Text> showNumber;
  float number = 0;
  Ref<Text> showNumber1;
  Ref<Image> icon;
  Ref<Image> backGround;
  std::string UIPath = "UI/Defense/";
};

/// The icon name of a tower strength kind under "UI/Defense/", empty for any other kind.
std::string_view TowerStrengthIconName(DefenseStaticHelper::EnumTowerStrength kind);

}  // namespace muster
