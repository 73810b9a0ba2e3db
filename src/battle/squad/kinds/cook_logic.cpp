/*
 * Runs the cook's attack loop, the skill all cooks share and the thrown weapon. CookSpeedCharge
 * holds the shared state: _used_skill_obj says that some cook owns the skill, and _is_used_skill
 * that it is charged and ready. The owner, marked by its own _is_used_skill_obj, fills the charge
 * in Update and spends it from Attack. When the owner is destroyed the skill is free again, and
 * the next living cook in the squad to update takes it.
 */
#include "battle/squad/kinds/cook_logic.h"

#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kThrowEffectSeconds = 1;

}  // namespace

void CookerLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("ShootParticle", ShootParticle)("_skill_cd", _skill_cd);
}

void CookerLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // A Speed of 30 gives a factor of 1.5, and a Time of 5 gives 15.
  _skill_speed = skill.Speed * 0.01f + 1.2f;
  _skill_time = skill.Time + 10;
  // The first cook set up owns the shared skill, joined or still waiting.
  if (!CookSpeedCharge::Instance()._used_skill_obj) TakeSkill();
}

void CookerLogic::TakeSkill() {
  CookSpeedCharge::Instance()._used_skill_obj = true;
  _is_used_skill_obj = true;
}

void CookerLogic::OnDestroy() {
  // Only the owner may free the skill; another cook's end must not take it from the one who holds
  // it.
  if (!_is_used_skill_obj) return;
  CookSpeedCharge::Instance()._used_skill_obj = false;
  _is_used_skill_obj = false;
}

void CookerLogic::StartAttack() {
  RoleBase::StartAttack();
  // Stopping the old loop first keeps a repeated start from leaving two loops throwing side by
  // side.
  Stop(&CookerLogic::Attack);
  Run(&CookerLogic::Attack);
}

float CookerLogic::GetSkillPro() {
  const CookSpeedCharge& charge = CookSpeedCharge::Instance();
  // With 5 of 20 seconds charged this is 0.25, and a ready skill reads as 1.
  return charge._is_used_skill ? 1 : charge._skill_cd_time / _skill_cd;
}

void CookerLogic::Update() {
  CookSpeedCharge& charge = CookSpeedCharge::Instance();
  // Charging stops once the skill is ready and starts again when UsedSkill clears the flag.
  if (!charge._is_used_skill && _is_used_skill_obj) {
    charge._skill_cd_time += Time::delta();
    if (charge._skill_cd_time > _skill_cd) charge._is_used_skill = true;
  }
  if (_is_join && !_is_death && !charge._used_skill_obj) TakeSkill();
}

Routine CookerLogic::Attack() {
  while (is_attack) {
    // The skill takes the place of a throw, and needs this cook to be the owner and allowed to use
    // it.
    if (_is_can_used_skill && CookSpeedCharge::Instance()._is_used_skill && _is_used_skill_obj) {
      UsedSkill();
      co_await Seconds(kSkillPause);
    } else {
      Throw();
      co_await Seconds(_role_data.Attack_Rate);
    }
  }
}

void CookerLogic::Throw() {
  // The throw fits the interval, however quick or slow that is.
  if (_animator && _role_data.Attack_Rate > 0) {
    // A clip of 1 s at an Attack_Rate of 0.5 plays at double speed. The check above also keeps a
    // zero rate out of the division.
    _animator->SetAttackAnimationSpeed(_animator->GetAnimationTime(RoleAnimationType::Attack) /
                                       _role_data.Attack_Rate);
  }
  SetRoleAction(RoleAnimationType::Attack);
  if (_role_controller) PlaySquadSound3D(EffectSoundType::飞刀, _role_controller->_audioSource);
  // Without a launch target or a weapon the motion and sound still play, but nothing is thrown.
  if (!_launch_target_point || !_weapon_obj) return;
  LaunchTowardsTarget(_launch_point);
  const Vec3 from = _launch_point ? _launch_point->position() : position();
  SpawnEffect(ShootParticle, from, _launch_target_point->position(), kThrowEffectSeconds);
}

void CookerLogic::UsedSkill() {
  CookSpeedCharge& charge = CookSpeedCharge::Instance();
  // Both are reset together, so that the next charge starts from zero.
  charge._is_used_skill = false;
  charge._skill_cd_time = 0;
  ShowSkillUsed();
  if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) {
    for (const Ref<Soldier>& member : squad->_soldiers) {
      if (member) member->Require<RoleController>().SlowDownBySpeed(_skill_time, _skill_speed);
    }
  }
  SetRoleAction(RoleAnimationType::Skill);
}

void CookerWeapon::Fields(FieldList& field) {
  StraightProjectile::Fields(field);
  field("_attack_repel", _attack_repel);
}

void CookerWeapon::SetWeaponData(const RolesStruct& data) {
  StraightProjectile::SetWeaponData(data);
  _attack_repel = data.Repel;
}

void CookerWeapon::OnTriggerEnter(Collider& other) {
  // A destroyed object can still get triggers for a while, and without this check one throw could
  // hit twice.
  if (object().awaiting_destruction()) return;
  // The weapon is used up only when HitEnemy reports a hit; after other contacts it flies on.
  if (HitEnemy(other.object(), _weapon_attack, RoleType::Role_Cook, _attack_repel)) {
    Destroy(object());
  }
}

REGISTER_COMPONENT(CookerLogic);
REGISTER_COMPONENT(CookerWeapon);

}  // namespace muster
