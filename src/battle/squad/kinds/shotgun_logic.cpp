/*
 * Fires a cone-shaped blast at a steady interval and now and then swaps one shot for a timed
 * boost. A single attack routine chooses between shot and boost, while Update only recharges the
 * boost. The boost edits the role data in place, and each shot copies that data to the gun before
 * it strikes, so boosted range, knock-back and attack reach the gun without further wiring. The
 * timed undo has to match the boost exactly.
 */
#include "battle/squad/kinds/shotgun_logic.h"

#include <glm/geometric.hpp>

#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "engine/data/fields.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kBlastSeconds = 2;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

/// In degrees; 180 when either has no length.
float AngleBetween(Vec3 a, Vec3 b) {
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN. A NaN fails every
  // comparison, so without the clamp an enemy straight behind could pass the cone test in
  // HitMonster.
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths <= 0) return 180;
  return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void ShotgunLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("_weapon_effect", _weapon_effect)("_buff_effect", _buff_effect)("_skill_cd", _skill_cd);
  field("_buff_time", _buff_time)("_is_skill", _is_skill);
}

void ShotgunLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // A table Range of 2 adds 5 to the reach, and a Rate of 50 gives an added rate of 1.
  _skill_add_range = skill.Range + 3;
  _skill_add_rate = skill.Rate * 0.01f + 0.5f;
}

void ShotgunLogic::StartAttack() {
  RoleBase::StartAttack();
  // Stopping the old routine first leaves one loop at most; two would double the shots.
  Stop(&ShotgunLogic::Attack);
  Run(&ShotgunLogic::Attack);
}

void ShotgunLogic::Update() {
  if (_is_skill) return;
  _skill_time += Time::delta();
  if (_skill_time >= _skill_cd) {
    _is_skill = true;
    _skill_time = 0;
  }
}

Routine ShotgunLogic::Attack() {
  while (is_attack) {
    if (_launch_target_point) {
      if (_is_skill && _is_can_used_skill) {
        UsedSkill();
      } else {
        Shoot();
      }
    }
    // The wait is outside the target test, so the loop also yields when there is nothing to shoot
    // at. After UsedSkill it already reads the shortened interval.
    co_await Seconds(_role_data.Attack_Rate);
  }
}

// Attack calls this only with a target point set, which the effect line relies on.
void ShotgunLogic::Shoot() {
  const Vec3 from = _launch_point ? _launch_point->position() : position();
  SpawnEffect(_weapon_effect, from, _launch_target_point->position(), kBlastSeconds);
  if (_weapon_obj) {
    if (const Ref<ShotgunWeapon> gun = _weapon_obj->GetComponent<ShotgunWeapon>()) {
      gun->SetWeaponData(_role_data);
      gun->HitMonster();
    }
  }
  SetRoleAction(RoleAnimationType::Attack);
  if (_role_controller) {
    PlaySquadSound3D(EffectSoundType::武器_霰弹枪, _role_controller->_audioSource);
  }
}

void ShotgunLogic::UsedSkill() {
  PlaySkillEffectSound(1);
  _is_skill = false;
  if (_buff_effect) _buff_effect->SetActive(true);
  CancelInvoke(&ShotgunLogic::HideBuff);
  Invoke(&ShotgunLogic::HideBuff, _buff_time);
  _role_data.Attack_Distance += _skill_add_range;
  _role_data.Repel *= 2;
  // Attack_Rate is the pause between shots, so dividing it speeds up the fire: with an added rate
  // of 1, a pause of 1 s becomes 0.5 s, and HideBuff doubles it back.
  _role_data.Attack_Rate *= 1 / (1 + _skill_add_rate);
  ShowSkillUsed();
  SetRoleAction(RoleAnimationType::Skill);
}

// Undoes one UsedSkill, so the two must alternate and the added range and rate must stay unchanged
// in between. The default 3 s boost ends well inside the 15 s recharge.
void ShotgunLogic::HideBuff() {
  if (_buff_effect) _buff_effect->SetActive(false);
  _role_data.Attack_Distance -= _skill_add_range;
  _role_data.Repel *= 0.5f;
  _role_data.Attack_Rate *= 1 + _skill_add_rate;
}

void ShotgunWeapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("_attack_angle", _attack_angle)("_weapon_star", _weapon_star);
}

void ShotgunWeapon::SetWeaponData(const RolesStruct& data) {
  _weapon_attack = data.Attack;
  _attack_range = data.Attack_Distance;
  _attack_repel = data.Repel;
  _struct_data = data;
}

int ShotgunWeapon::HitMonster() {
  const Object& apex = _weapon_star ? *_weapon_star : object();
  const Vec3 from = apex.position();
  // The cone is judged over the ground: a gun held at the chest would otherwise miss every
  // zombie close enough to look down on, since monsters stand on their feet.
  const Vec3 facing = Level(apex.forward());
  int struck = 0;
  for (const Ref<Object>& enemy : EnemiesInSphere(from, _attack_range, true)) {
    if (!enemy) continue;
    const Vec3 to = Level(enemy->position() - from);
    const float distance = glm::length(to);
    // An angle of 45 reaches 22.5 degrees to either side. A gun pointing straight up or down has
    // no level facing, so AngleBetween gives 180 and only point-blank enemies are hit.
    if (distance >= kPointBlank && AngleBetween(facing, to) >= _attack_angle / 2) continue;
    HitEnemy(*enemy, _weapon_attack, RoleType::Role_Shotgun, _attack_repel);
    ++struck;
  }
  return struck;
}

REGISTER_COMPONENT(ShotgunLogic);
REGISTER_COMPONENT(ShotgunWeapon);

}  // namespace muster
