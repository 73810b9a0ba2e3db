#pragma once

#include "battle/squad/role_base.h"
#include "engine/time/routine.h"

namespace muster {

/// The shotgunner: each shot strikes at once every enemy in a narrow cone before its gun, and
/// any that stands right at it. Its skill is a short rampage: longer reach, twice the
/// knock-back and a quicker rate.
class ShotgunLogic : public RoleBase {
 public:
  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override { return _is_skill ? 1 : _skill_time / _skill_cd; }

  void UsedSkill();
  void HideBuff();

  Ref<Object> _weapon_effect;
  Ref<Object> _buff_effect;
  float _skill_time = 0;
  float _skill_cd = 15;
  bool _is_skill = true;
  float _buff_time = 3;
  float _skill_add_range = 5;
  float _skill_add_rate = 1;

 private:
  void Update() override;
  Routine Attack();
  void Shoot();
};

/// The shotgun itself, on the model: the cone starts at `_weapon_star` and faces its way.
class ShotgunWeapon : public Component {
 public:
  /// Anything this near the gun is hit, whichever way it stands.
  static constexpr float kPointBlank = 1.5f;

  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& data);
  /// Answers the number of colliders struck.
  int HitMonster();

  float _attack_range = 10;
  int64_t _weapon_attack = 0;
  float _attack_angle = 45;
  float _attack_repel = 1;
  Ref<Object> _weapon_star;
  RolesStruct _struct_data;
};

}  // namespace muster
