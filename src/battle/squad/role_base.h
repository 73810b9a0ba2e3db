#pragma once

#include "battle/squad/role_animator.h"
#include "core/tables/role_tables.h"
#include "engine/scene/component.h"

namespace muster {

struct DefenseStrengthData;

class RoleController;

/// The attack logic of a role kind, on the role's model. The role controller drives it: the
/// kind, the target, the start and end of attacking and the death; each kind fires its weapon
/// once per interval and uses its skill by itself once charged and unlocked.
class RoleBase : public Component {
 public:
  void Fields(FieldList& field) override;

  /// Copies the role's stats with every equipment bonus, and the skill unlock and level. Kinds
  /// call this first, then read their skill row.
  virtual void SetRoleData(RoleType _role_type);
  virtual void StartAttack() { is_attack = true; }
  virtual void StopAttack() { is_attack = false; }
  virtual void RoleDeath() { _is_death = true; }
  /// 0 to 1; 1 means ready.
  virtual float GetSkillPro() { return 0.1f; }

  /// The merge boost: quicker and harder.
  void Synthesis();
  /// A guard strength for the squad: each bonus that the row holds.
  void StrengthRoleBase(const DefenseStrengthData& row);
  void SetRoleAction(RoleAnimationType type);
  void PlaySkillEffectSound(int _role_Gender);
  /// Tells the HUD's skill column that this role's skill has just fired.
  void ShowSkillUsed() const;
  void StopUsedSkill() { _is_can_used_skill = false; }
  bool GetSKillState() const { return _is_can_used_skill; }

  Ref<RoleAnimatorController> _animator;
  RolesStruct _role_data;
  bool is_attack = false;
  Ref<Object> _launch_point;
  Ref<Object> _launch_target_point;
  Ref<Object> _weapon_obj;
  Ref<Object> _bullet_parent;
  bool _is_join = false;
  bool _is_death = false;
  Ref<RoleController> _role_controller;

 protected:
  void Awake() override;
  /// Fires one copy of `_weapon_obj` from `launch` level towards the target, under "AllBullet".
  Ref<Object> LaunchTowardsTarget(Ref<Object> launch);

  bool _is_can_used_skill = false;
  int _skill_level = 1;
};

/// A projectile that flies straight along its facing and is removed after its range.
class StraightProjectile : public Component {
 public:
  void Fields(FieldList& field) override;
  /// Takes attack and range from the shooter's row.
  virtual void SetWeaponData(const RolesStruct& data);

  float _speed = 10;
  float _attack_range = 10;
  int64_t _weapon_attack = 1;
  float FlyDistance = 0;
  RolesStruct _struct_data;

 private:
  void Update() override;
};

/// Hurts the zombie, boss or elite that `enemy` belongs to, crediting the role kind. False when
/// it is none of them.
bool HitEnemy(const Object& enemy, int64_t attack, RoleType kind, float repel);

}  // namespace muster
