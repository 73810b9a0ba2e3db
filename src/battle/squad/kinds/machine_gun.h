#pragma once

#include "battle/squad/role_base.h"
#include "engine/data/resources.h"
#include "engine/time/routine.h"

namespace muster {

class AnimatorController;

/// The machine gunner: a stream of straight bullets, from two guns at weapon levels 4 and 8. Its
/// skill is an eight-second fury: twice the rate, a harder hit, less damage taken, a longer
/// reach and a bigger body.
class MachineGun : public RoleBase {
 public:
  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  void StopAttack() override;
  float GetSkillPro() override { return _is_skill ? 1 : _skill_time / _skill_cd; }

  void UsedSkill();
  void HideBuff();

  Asset<AnimatorController> _two_weapon;
  bool is_two_weapon = false;
  Ref<Object> _launch_effect;
  Ref<Object> _launch_point_2;
  Ref<Object> _launch_effect_2;
  Ref<Object> _buff_effect;
  float _skill_time = 0;
  float _skill_cd = 38;
  bool _is_skill = true;
  float _buff_time = 8;
  float _start_size = 1;
  float _end_size = 1;
  float _skill_add_attack = 1;
  float _skill_add_reduction = 0.8f;
  float _skill_add_range = 0.25f;

 private:
  static constexpr float kFurySize = 1.8f;

  void Update() override;
  Routine Attack();
  Routine ChangeSize();
  void Fire(Ref<Object> launch);
};

/// The gunner's bullet.
class MachineGunWeapon : public StraightProjectile {
 public:
  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& data) override;

  float _weapon_repel_number = 1;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace muster
