#pragma once

#include "battle/squad/role_base.h"
#include "engine/time/routine.h"

namespace muster {

class ParticleSystem;

/// The scout: pistol shots at the target; staying on one target charges a mark, and the marked
/// enemy takes more damage from everyone for a while.
class ScoutLogic : public RoleBase {
 public:
  static constexpr int kRunForMark = 5;

  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override { return static_cast<float>(_repeatedAttack) / kRunForMark; }

  /// Marks the target of the current run.
  void AddBuffByObj();

  Ref<Object> _last_target;
  int _repeatedAttack = 0;
  Ref<Object> _buff_effect;
  Ref<ParticleSystem> ShootParticle;
  float _skill_buff_time = 3;
  float _skill_buff_attack = 0.3f;

 private:
  Routine Attack();
};

/// The scout's bullet.
class ScoutWeapon : public StraightProjectile {
 public:
  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& data) override;

  float _attack_repel = 1;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace muster
