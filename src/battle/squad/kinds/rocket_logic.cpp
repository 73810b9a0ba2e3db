/*
 * Fires single rockets at the target and, once enough of them have been counted, a salvo of
 * stronger ones. Attack runs the cycle and waits for Salvo to finish before its next interval.
 * FireRocket multiplies the damage factor into the rocket, which reads it only when it bursts. A
 * rocket bursts once, on touching an enemy or at the end of its range, and damages all enemies
 * within its blast radius.
 */
#include "battle/squad/kinds/rocket_logic.h"

#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kBlastSeconds = 2;
constexpr int kBaseSalvo = 5;

}  // namespace

void RocketLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("ShootParticle", ShootParticle)("_skill_need_time", _skill_need_time);
  field("_is_can_skill", _is_can_skill)("_skill_time", _skill_time);
}

void RocketLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  SkillAttack_Dis = kSalvoReach;
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // A row with Number 2 and Attack 50 gives a salvo of 2 + 5 = 7 rockets, each at 50 * 0.01 + 1 =
  // 1.5 times the damage.
  SkillAttack_MaxTargetCount = skill.Number + kBaseSalvo;
  _skill_attack_scale = skill.Attack * 0.01f + 1;
}

void RocketLogic::StartAttack() {
  RoleBase::StartAttack();
  Stop(&RocketLogic::Attack);
  Run(&RocketLogic::Attack);
}

Routine RocketLogic::Attack() {
  while (is_attack) {
    if (!_launch_target_point) {
      // This wait is needed before continuing: without it the loop would spin without ever
      // yielding while there is no target.
      co_await Seconds(_role_data.Attack_Rate);
      continue;
    }
    if (_is_can_skill && _is_can_used_skill) {
      co_await Salvo();
    } else {
      // With the default of 5, the fifth single rocket readies the salvo but still flies at normal
      // strength; the salvo takes the next pass.
      if (++_skill_time >= _skill_need_time) {
        _skill_time = 0;
        _is_can_skill = true;
      }
      FireRocket(1);
    }
    co_await Seconds(_role_data.Attack_Rate);
  }
}

Routine RocketLogic::Salvo() {
  // The list only decides whether the salvo is fired. The rockets all go for the current target,
  // not for one enemy each.
  SkillTargets = EnemiesInSphere(position(), SkillAttack_Dis, true);
  PlaySkillEffectSound(1);
  if (!SkillTargets.empty()) {
    for (int k = 0; k < SkillAttack_MaxTargetCount; ++k) {
      // The gap comes before each rocket but the first, so 7 rockets take 6 * 0.1 = 0.6 seconds.
      if (k > 0) co_await Seconds(kSalvoGap);
      FireRocket(_skill_attack_scale);
    }
  }
  _is_can_skill = false;
  ShowSkillUsed();
  SetRoleAction(RoleAnimationType::Skill);
}

void RocketLogic::FireRocket(float addAttack) {
  // A target removed between two rockets of a salvo gets none; the salvo goes on.
  if (!_launch_target_point || !_weapon_obj) return;
  if (ShootParticle) ShootParticle->Play();
  const Ref<Object> rocket = LaunchTowardsTarget(_launch_point);
  if (const Ref<RocketWeapon> flight = rocket->GetComponent<RocketWeapon>()) {
    // Multiplied rather than assigned, so a factor already set on the rocket's template still
    // counts.
    flight->_add_attack *= addAttack;
  }
  SetRoleAction(RoleAnimationType::Attack);
  if (_role_controller) {
    PlaySquadSound3D(EffectSoundType::武器_火箭炮, _role_controller->_audioSource);
  }
}

void RocketWeapon::Fields(FieldList& field) {
  StraightProjectile::Fields(field);
  field("_attack_boom", _attack_boom)("_add_attack", _add_attack)("_audioSource", _audioSource);
  field("_show_obj", _show_obj)("BoombEffect", BoombEffect);
}

void RocketWeapon::SetWeaponData(const RolesStruct& data) {
  StraightProjectile::SetWeaponData(data);
  _attack_boom = data.Boom;
}

void RocketWeapon::Update() {
  // A burst rocket stays in the scene for a second; this keeps it from flying on.
  if (_is_boom) return;
  const float step = _speed * Time::delta();
  object().MoveBy(object().forward() * step);
  FlyDistance += step;
  if (FlyDistance >= _attack_range) BoomAttack();
}

void RocketWeapon::OnTriggerEnter(Collider& other) {
  if (!_is_boom && IsEnemy(other.object())) BoomAttack();
}

void RocketWeapon::BoomAttack() {
  if (_is_boom) return;
  // Set before any damage is dealt, so a further contact or the end of the range cannot burst the
  // rocket again.
  _is_boom = true;
  if (_show_obj) _show_obj->SetActive(false);
  const Vec3 at = position();
  SpawnEffect(BoombEffect, at, at, kBlastSeconds);
  PlaySquadSound3D(EffectSoundType::爆炸_小, _audioSource);
  HitEnemiesInSphere(at, _attack_boom, ScaleAttack(_weapon_attack, _add_attack),
                     RoleType::Role_Rocketeer, 1);
  // Left a moment, so that the blast's sound can finish.
  Destroy(object(), kLingerSeconds);
}

REGISTER_COMPONENT(RocketLogic);
REGISTER_COMPONENT(RocketWeapon);

}  // namespace muster
