#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace muster {

/// The HP bar that floats over a boss, an elite or a shielded monster, with a shield bar in it
/// when asked. Every lowering throws a damage number on the HUD. Kind 0 shows at all times,
/// kind 1 for four seconds after each change; once empty it stays hidden until set up anew.
class BossBlood : public Component {
 public:
  static constexpr std::string_view kBarTemplate = "UIPrefab/Blood/血条_Boss";
  static constexpr int kAlwaysShown = 0;
  static constexpr int kShownOnChange = 1;

  void Fields(FieldList& field) override;

  /// `blood` is taken as the bar only while there is none; a level-up keeps the kind and the HP
  /// lost so far.
  void InitBlood(int64_t MaxHp, bool is_levelup, Ref<Object> blood, int m_type);
  void ReduceBlood(int64_t reduceblood, bool is_crit, Vec3 pos);
  void AddBlood(int64_t addblood);
  void InitShield(float MaxHp, bool is_levelup);
  void ReduceShield(float reduceblood, bool is_crit, Vec3 pos);

  void HideBlood();
  void ShowBlood();
  void DestroyBlood();
  void BloodControl();
  void UpdataShield();
  /// A bar of the standard look over the owner, for owners whose template brings none.
  void CloneBlood();

  Ref<Object> Blood_Obj;
  bool is_death = false;
  int _type = kAlwaysShown;
  int64_t allblood = 0;
  int64_t now_blood = 0;
  float Shield_allblood = 0;
  float Shield_now_blood = 0;
  Ref<Object> Shield_obj;

 private:
  /// Shown for this many steps of 0.1 s after the last change: four seconds.
  static constexpr int kShowSteps = 40;
  static constexpr float kStepSeconds = 0.1f;

  void LateUpdate() override;
  void RestartDisplay();
  Routine is_DisPlay();
};

}  // namespace muster
