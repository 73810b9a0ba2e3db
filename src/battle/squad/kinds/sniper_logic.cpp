/*
 * Shoots piercing bullets at an interval and, when charged, takes an aimed shot at a single
 * high-value enemy. The attack routine starts the aim, and two delayed calls follow it: one
 * launches the special bullet, the next returns the sniper to normal fire. While the aim lasts,
 * ordinary shots are held back and Update turns the model after the target. Ordinary bullets are
 * used up by hits, whereas the special one flies its full distance through everything it meets.
 */
#include "battle/squad/kinds/sniper_logic.h"

#include <algorithm>
#include <array>

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "core/ui/screen_parts.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr int kSniperPassThrough = 2;

}  // namespace

void SniperLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("ShootParticle", ShootParticle)("is_skill", is_skill)("Skill_Bullet", Skill_Bullet);
  field("_is_used_skill", _is_used_skill);
  field("_skill_effect", _skill_effect);
}

void SniperLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  // Every sniper bullet passes through two, whatever the table says.
  _role_data.Penetrated = kSniperPassThrough;
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // A table Attack of 20 gives 0.3, the share of a boss's total HP that the aimed shot can take.
  _skill_attack_pro = skill.Attack * 0.01f + 0.1f;
}

void SniperLogic::StartAttack() {
  RoleBase::StartAttack();
  Stop(&SniperLogic::Attack);
  Run(&SniperLogic::Attack);
}

void SniperLogic::Update() {
  if (_is_used_skill) {
    // If the target goes away during the aim, the last known point is kept and the model goes on
    // facing it.
    if (_skill_target_obj) _target_point = _skill_target_obj->position();
    if (_role_controller && _role_controller->_role_obj) {
      Object& model = *_role_controller->_role_obj;
      model.LookAt(WithY(_target_point, model.position().y));
    }
  }
  // Here is_skill means the skill is recharging, not that it is ready: UsedSkill sets it and the
  // end of the charge clears it.
  if (is_skill) {
    SkillCDTime += Time::delta();
    if (SkillCDTime > kSkillCharge) is_skill = false;
  }
}

Ref<Object> SniperLogic::GetSkillTarget() const {
  // Bosses, elites, zombies: the first group that has anyone decides.
  std::array<std::vector<Ref<Object>>, 3> groups;
  for (const Ref<Object>& enemy : EnemiesInSphere(position(), kSkillReach, true)) {
    if (enemy->HasTag("Monster")) {
      groups[2].push_back(enemy);
      continue;
    }
    const Ref<MonsterBase> boss = enemy->GetComponentInParent<MonsterBase>();
    // Anything not tagged Monster lands in the first group unless its MonsterBase says Elite. With
    // one zombie and two elites in reach, one of the two elites is picked at random.
    const bool elite = boss && boss->baseAttribute.Type == MonsterType::Elite;
    groups[elite ? 1 : 0].push_back(enemy);
  }
  for (const std::vector<Ref<Object>>& group : groups) {
    if (!group.empty()) return group[RandomInt(0, static_cast<int>(group.size()))];
  }
  return {};
}

Routine SniperLogic::Attack() {
  while (is_attack) {
    if (_launch_target_point && !_is_used_skill) {
      // This call only asks whether anyone is in reach; UsedSkill draws again and may get a
      // different enemy. With no one there, the charge is kept and an ordinary shot is fired.
      if (!is_skill && _is_can_used_skill && GetSkillTarget()) {
        UsedSkill();
      } else {
        Shoot();
      }
    }
    co_await Seconds(_role_data.Attack_Rate);
  }
}

void SniperLogic::Shoot() {
  if (ShootParticle) ShootParticle->Play();
  if (_weapon_obj) LaunchTowardsTarget(_launch_point);
  SetRoleAction(RoleAnimationType::Attack);
  if (_role_controller) {
    PlaySquadSound3D(EffectSoundType::武器_狙击, _role_controller->_audioSource);
  }
}

void SniperLogic::UsedSkill() {
  // The recharge counts from the start of the aim, not from the launch.
  SkillCDTime = 0;
  is_skill = true;
  _is_used_skill = true;
  _skill_target_obj = GetSkillTarget();
  if (_skill_target_obj) _target_point = _skill_target_obj->position();
  if (_role_controller) _role_controller->_is_Aim = true;
  SetShown(_skill_effect, true);
  Invoke(&SniperLogic::LaunchBullet, kAimSeconds);
  if (_role_controller) SetShown(_role_controller->_miao_zhun_effect, true);
  ShowSkillUsed();
}

void SniperLogic::LaunchBullet() {
  // Whatever happens to the shot, the sniper leaves the aim a second later.
  Invoke(&SniperLogic::RecoveryState, kRecoverySeconds);
  // A dead sniper leaves here with the aim effects still showing; RecoveryState hides them.
  if (_role_controller && _role_controller->GetDieState()) return;
  SetShown(_skill_effect, false);
  if (_role_controller) SetShown(_role_controller->_miao_zhun_effect, false);
  // A target removed during the aim leaves nothing to shoot at: the shot is skipped.
  if (!_skill_target_obj || !Skill_Bullet) return;
  if (ShootParticle) ShootParticle->Play();
  const Vec3 from = _launch_point ? _launch_point->position() : position();
  const Ref<Object> bullet = Instantiate(Skill_Bullet, from, kNoRotation);
  bullet->SetActive(true);
  if (const Ref<SniperSkillWeapon> flight = bullet->GetComponent<SniperSkillWeapon>()) {
    flight->_skill_attack = _role_data.Attack;
    flight->_skill_pro = _skill_attack_pro;
  }
  // The bullet heads for where the target stands now, at the muzzle's own height, so it flies
  // level.
  bullet->LookAt(WithY(_skill_target_obj->position(), from.y));
  if (_bullet_parent) bullet->SetParent(_bullet_parent);
  SetRoleAction(RoleAnimationType::Attack);
  if (_role_controller) {
    PlaySquadSound3D(EffectSoundType::武器_狙击技能, _role_controller->_audioSource);
  }
}

void SniperLogic::RecoveryState() {
  _is_used_skill = false;
  if (_role_controller) _role_controller->_is_Aim = false;
  SetShown(_skill_effect, false);
  if (_role_controller) SetShown(_role_controller->_miao_zhun_effect, false);
}

void SniperWeapon::Fields(FieldList& field) {
  StraightProjectile::Fields(field);
  field("_weapon_penetrated_number", _weapon_penetrated_number);
  field("_weapon_repel_number", _weapon_repel_number);
}

void SniperWeapon::SetWeaponData(const RolesStruct& data) {
  StraightProjectile::SetWeaponData(data);
  _weapon_penetrated_number = data.Penetrated;
  _weapon_repel_number = data.Repel;
}

void SniperWeapon::OnTriggerEnter(Collider& other) {
  // A bullet marked for removal can still meet colliders before it is gone, and must not strike
  // more enemies than it has passes for.
  if (object().awaiting_destruction()) return;
  if (!HitEnemy(other.object(), _weapon_attack, RoleType::Role_Sniper, _weapon_repel_number)) {
    return;
  }
  // Starting from 2, the first hit leaves 1 and the second leaves 0, which removes the bullet.
  // Contacts that HitEnemy turns down return earlier and cost nothing.
  if (--_weapon_penetrated_number < 1) Destroy(object());
}

void SniperSkillWeapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("_speed", _speed)("_attack_range", _attack_range);
}

void SniperSkillWeapon::Update() {
  const float step = _speed * Time::delta();
  object().MoveBy(object().forward() * step);
  // Distance is added up from the steps and is the only thing that ends the flight, as hits do not
  // remove this bullet.
  FlyDistance += step;
  if (FlyDistance >= _attack_range) Destroy(object());
}

void SniperSkillWeapon::OnTriggerEnter(Collider& other) {
  Object& enemy = other.object();
  if (enemy.HasTag("Monster")) {
    if (const Ref<CommonMonsterBase> zombie = enemy.GetComponentInParent<CommonMonsterBase>()) {
      // A zombie is dealt its full maximum HP, whatever it has left.
      zombie->MonsterBeHit(zombie->_max_hp, RoleType::Role_Sniper, 0);
    }
  } else if (enemy.HasTag("MonsterBoss")) {
    if (const Ref<MonsterBase> boss = enemy.GetComponentInParent<MonsterBase>()) {
      const int64_t share = ScaleAttack(boss->TotleHp, _skill_pro);
      // The larger value counts: a boss with 10000 total HP and a share of 0.3 loses 3000 against
      // an attack of 500, but 5000 against an attack of 5000. UpdateHp takes the loss as a
      // negative change.
      boss->UpdateHp(-std::max(_skill_attack, share));
    }
  }
}

REGISTER_COMPONENT(SniperLogic);
REGISTER_COMPONENT(SniperWeapon);
REGISTER_COMPONENT(SniperSkillWeapon);

}  // namespace muster
