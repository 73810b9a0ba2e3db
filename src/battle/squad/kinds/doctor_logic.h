#pragma once

#include <vector>

#include "battle/squad/role_base.h"
#include "engine/scene/service.h"
#include "engine/time/routine.h"

namespace muster {

/// The shield skill that all medics share for the whole run: one charge, one owner.
struct MedicShieldCharge : Service<MedicShieldCharge> {
  bool _is_can_skill = true;
  float _skill_time = 0;
  bool _used_skill_obj = false;
};

/// The medic: each cycle an electric arc strikes the monsters round its target, every five
/// seconds it heals the wounded of the squad, and its skill makes the whole squad invincible.
class DoctorLogic : public RoleBase {
 public:
  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override;

  void SKill_FHZ();
  void AddHPSkill();
  void ClearUpAttack();
  bool owns_skill() const { return _is_used_skill_obj; }

  Ref<Object> _target_effect;
  std::vector<Ref<Object>> _attack_line_list;
  std::vector<Ref<Object>> _attack_target_list;
  float _skill_cd = 20;
  Ref<Object> _hfz_effect;
  float _hfz_time = 3;
  Ref<Object> _add_hp_effect;
  float _add_hp_time = 0;
  float _add_hp_cd = 5;
  bool _is_used_skill_obj = false;

 private:
  static constexpr float kEffectHeight = 2;
  static constexpr float kShieldHeight = 1.53f;

  void Update() override;
  void OnDestroy() override;
  Routine Attack();
  void Strike();
  void TakeSkill();
};

}  // namespace muster
