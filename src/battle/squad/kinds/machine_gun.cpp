/*
 * Runs a squad member that fires one or two guns in a steady rhythm and now and then goes into a
 * fury. The Attack routine shoots at each interval or, once Update has refilled the cooldown,
 * calls UsedSkill instead. That raises rate, attack, range and damage reduction and schedules
 * HideBuff, which takes them back by the inverse factors. ChangeSize grows or shrinks the body to
 * match, and tracers take their width from the same target size. Each round ends at its first hit.
 */
#include "battle/squad/kinds/machine_gun.h"

#include <cmath>

#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kSizeStep = 0.1f;
constexpr float kSizeStepSeconds = 0.1f;
constexpr float kGroundedRootHeight = 0.4f;
constexpr float kMergeScale = 1.2f;
constexpr float kTrailWidth = 1.5f;

}  // namespace

void MachineGun::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("_two_weapon", _two_weapon)("_launch_effect", _launch_effect);
  field("_launch_point_2", _launch_point_2)("_launch_effect_2", _launch_effect_2);
  field("_buff_effect", _buff_effect)("_skill_cd", _skill_cd)("_buff_time", _buff_time);
}

void MachineGun::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  if (_role_data.Weapon_Level == 4 || _role_data.Weapon_Level == 8) {
    if (Ref<Animator> animator = GetComponent<Animator>(); animator && _two_weapon) {
      animator->SetController(_two_weapon);
    }
    is_two_weapon = true;
    // Attack fires twice a turn with two guns, so each round carries half: an attack of 100
    // becomes two rounds of 50.
    _role_data.Attack = ScaleAttack(_role_data.Attack, 0.5f);
  }
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // Percentages on top of a base of one half: a skill Attack of 20 gives 0.7, so the fury
  // multiplies attack by 1.7.
  _skill_add_attack = skill.Attack * 0.01f + 0.5f;
  _skill_add_reduction = skill.Defense * 0.01f + 0.5f;
}

void MachineGun::StartAttack() {
  RoleBase::StartAttack();
  if (_launch_effect) _launch_effect->SetActive(true);
  // Stopped first so that a repeated start does not leave two loops firing.
  Stop(&MachineGun::Attack);
  Run(&MachineGun::Attack);
  if (is_two_weapon && _launch_effect_2) _launch_effect_2->SetActive(true);
}

// Only the firing loop is stopped here. A fury under way still ends through its scheduled
// HideBuff, which must run to take the boosts back.
void MachineGun::StopAttack() {
  RoleBase::StopAttack();
  Stop(&MachineGun::Attack);
  if (_launch_effect) _launch_effect->SetActive(false);
  if (is_two_weapon && _launch_effect_2) _launch_effect_2->SetActive(false);
}

void MachineGun::Update() {
  // The flag is cleared as the fury begins, so the cooldown already runs during it.
  if (_is_skill) return;
  _skill_time += Time::delta();
  if (_skill_time >= _skill_cd) {
    _is_skill = true;
    _skill_time = 0;
  }
}

Routine MachineGun::Attack() {
  while (is_attack) {
    // A lost target is waited out, one interval at a time, so that the gunner fires again as
    // soon as the controller's scan hands it the next one.
    if (_launch_target_point) {
      if (_is_skill && _is_can_used_skill) {
        // Using the skill takes the place of this turn's shot, and the wait below already has the
        // halved interval.
        UsedSkill();
      } else {
        Fire(_launch_point);
        if (is_two_weapon) Fire(_launch_point_2);
        SetRoleAction(RoleAnimationType::Attack);
      }
    }
    co_await Seconds(_role_data.Attack_Rate);
  }
}

void MachineGun::Fire(Ref<Object> launch) {
  if (!_weapon_obj) return;
  const Ref<Object> round = LaunchTowardsTarget(launch);
  // The fury's bigger body fires a fatter tracer.
  if (const Ref<TrailRenderer> trail = round->GetComponentInChildren<TrailRenderer>()) {
    trail->widthMultiplier = _end_size * kTrailWidth;
  }
  if (_role_controller)
    PlaySquadSound3D(EffectSoundType::武器_机枪1, _role_controller->_audioSource);
}

void MachineGun::UsedSkill() {
  ShowSkillUsed();
  PlaySkillEffectSound(1);
  _is_skill = false;
  if (_buff_effect) _buff_effect->SetActive(true);
  // Each use undoes itself: a second fury within the first would otherwise keep its boost.
  Invoke(&MachineGun::HideBuff, _buff_time);
  // An interval of 0.2 seconds becomes 0.1; HideBuff doubles it again. Both work by factors, so
  // two furies that overlap come back to the starting interval once both have ended.
  _role_data.Attack_Rate *= 0.5f;
  _role_data.Attack = ScaleAttack(_role_data.Attack, 1 + _skill_add_attack);
  if (_role_controller) {
    _role_controller->_harm_reduction_pro = StageDamageFactor(1 - _skill_add_reduction);
    _role_controller->AddAttackRange(1 + _skill_add_range);
    // The change starts from the present scale, which may lie between two sizes when another
    // change is still running.
    _start_size = _role_controller->object().local_scale().x;
  }
  _end_size = kFurySize;
  // Two of these routines at once would pull the scale in different directions.
  Stop(&MachineGun::ChangeSize);
  Run(&MachineGun::ChangeSize);
}

void MachineGun::HideBuff() {
  if (_buff_effect) _buff_effect->SetActive(false);
  _role_data.Attack_Rate *= 2;
  _role_data.Attack = ScaleAttack(_role_data.Attack, 1 / (1 + _skill_add_attack));
  // The gunner's own rate and attack are restored above this test, so they come back even without
  // a controller.
  if (!_role_controller) return;
  _role_controller->_harm_reduction_pro = StageDamageFactor(1);
  _role_controller->AddAttackRange(1 / (1 + _skill_add_range));
  _start_size = _role_controller->object().local_scale().x;
  // Each merge level adds a fifth: level 1 gives 1, level 3 gives 1.2 * 1.2 = 1.44. The level is
  // read now because it may have risen during the fury.
  _end_size =
      std::pow(kMergeScale, static_cast<float>(_role_controller->_role_synthesis_level - 1));
  Stop(&MachineGun::ChangeSize);
  Run(&MachineGun::ChangeSize);
}

Routine MachineGun::ChangeSize() {
  if (!_role_controller) co_return;
  Object& root = _role_controller->object();
  float progress = 0;
  const float span = _end_size - _start_size;
  int level = _role_controller->_role_synthesis_level;
  // The exact comparison can end the loop because the last step sets the scale to _end_size itself
  // instead of adding up fractions.
  while (root.local_scale().x != _end_size) {
    // A merge while the body shrinks moves the goal to the new level's size. During growth the
    // goal is kFurySize and is left alone.
    if (_role_controller->_role_synthesis_level != level && _end_size != kFurySize) {
      level = _role_controller->_role_synthesis_level;
      _end_size = std::pow(kMergeScale, static_cast<float>(level - 1));
    }
    // Progress rises by a tenth every 0.1 seconds, so a change takes about a second: from 1 to 1.5
    // the body grows by 0.05 a step.
    progress += kSizeStep;
    if (progress < 1) {
      root.SetLocalScale(_start_size + progress * span);
    } else {
      root.SetLocalScale(_end_size);
      // Back at normal size, the root is put at its standing height; at the fury's size its
      // position is left as it is.
      if (_end_size != kFurySize) root.SetPosition(WithY(root.position(), kGroundedRootHeight));
    }
    co_await Seconds(kSizeStepSeconds);
  }
}

void MachineGunWeapon::Fields(FieldList& field) {
  StraightProjectile::Fields(field);
  field("_weapon_repel_number", _weapon_repel_number);
}

void MachineGunWeapon::SetWeaponData(const RolesStruct& data) {
  StraightProjectile::SetWeaponData(data);
  // The role's data replaces whatever value the field was loaded with.
  _weapon_repel_number = data.Repel;
}

void MachineGunWeapon::OnTriggerEnter(Collider& other) {
  // A round already due to go may touch a second enemy before it disappears, and must not hit it
  // as well.
  if (object().awaiting_destruction()) return;
  if (!HitEnemy(other.object(), _weapon_attack, RoleType::Role_MachineGun, _weapon_repel_number)) {
    return;
  }
  Destroy(object());
}

REGISTER_COMPONENT(MachineGun);
REGISTER_COMPONENT(MachineGunWeapon);

}  // namespace muster
