#pragma once

#include "battle/squad/role_base.h"
#include "engine/scene/service.h"
#include "engine/time/routine.h"

namespace muster {

/// The speed-up that all cooks share for the whole run: one charge, one owner.
struct CookSpeedCharge : Service<CookSpeedCharge> {
  float _skill_cd_time = 0;
  bool _is_used_skill = true;
  bool _used_skill_obj = false;
};

/// The cook: knives thrown at the target, the throw sped up or slowed to fit the interval. Its
/// skill, shared by all cooks, speeds up the whole squad's movement for a while.
class CookerLogic : public RoleBase {
 public:
  static constexpr float kSkillPause = 1;

  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override;

  void UsedSkill();
  bool owns_skill() const { return _is_used_skill_obj; }

  Ref<Object> ShootParticle;
  float _skill_speed = 1.2f;
  float _skill_time = 10;
  float _skill_cd = 30;
  bool _is_used_skill_obj = false;

 private:
  void Update() override;
  void OnDestroy() override;
  Routine Attack();
  void Throw();
  void TakeSkill();
};

/// The cook's knife.
class CookerWeapon : public StraightProjectile {
 public:
  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& data) override;

  float _attack_repel = 1;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace muster
