#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace muster {

/// The health bar over a squad role: a green layer over a red one that floats above the model,
/// turns to the camera, and shows for five seconds after each hit or heal. It only displays; the
/// role's HP lives in its controller, which reports every change.
class RoleBlood : public Component {
 public:
  static constexpr std::string_view kBarTemplate = "UIPrefab/Blood/血条";

  void Fields(FieldList& field) override;

  /// At the role's start, and with `is_levelUp` after a merge, which keeps the HP lost so far.
  void InitBlood(int64_t MaxHp, bool is_levelUp);
  void ReduceBlood(int64_t amount);
  /// A fallen role's bar stays down.
  void AddBlood(int64_t amount);
  /// A higher maximum brings as much HP with it; a lower one leaves the HP as it is.
  void ChangeMaxHp(int64_t MaxHp);
  void BloodControl();
  void DestroyBlood();

  bool shown() const;

  Ref<Object> Blood_Obj;
  int64_t allblood = 0;
  int64_t now_blood = 0;

 private:
  /// Shown for this many steps after the last change: five seconds.
  static constexpr int kShowSteps = 50;
  static constexpr float kStepSeconds = 0.1f;

  void LateUpdate() override;
  void CloneBlood();
  void Show(bool shown);
  void RestartDisplay();
  Routine is_DisPlay();
};

}  // namespace muster
