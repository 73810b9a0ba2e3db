/*
 * Holds what the role kinds share: their stats and boosts, the launch of a weapon copy, the
 * straight flight of a projectile, and the hit on an enemy. SetRoleData fills the row, Synthesis
 * and StrengthRoleBase then change it in place, and LaunchTowardsTarget hands it to the projectile
 * as it stands at that moment. A shot already in flight therefore keeps its old figures.
 */
#include "battle/squad/role_base.h"

#include <algorithm>

#include "battle/flow/hud/gaming_role_skill.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "core/tables/guard_tables.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/roles_data_manage.h"

namespace muster {

// The tag alone decides the answer: a tagged object without its monster component is not hurt but
// still gives true. Only zombies receive the role kind and the repel; a boss just loses HP.
bool HitEnemy(const Object& enemy, int64_t attack, RoleType kind, float repel) {
  if (enemy.HasTag("Monster")) {
    if (const Ref<CommonMonsterBase> zombie = enemy.GetComponentInParent<CommonMonsterBase>()) {
      zombie->MonsterBeHit(attack, kind, repel);
    }
    return true;
  }
  if (enemy.HasTag("MonsterBoss")) {
    if (const Ref<MonsterBase> boss = enemy.GetComponentInParent<MonsterBase>()) {
      boss->UpdateHp(-attack);
    }
    return true;
  }
  return false;
}

void RoleBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("_launch_point", _launch_point)("_weapon_obj", _weapon_obj);
}

void RoleBase::Awake() {
  _is_join = false;
  _animator = GetComponent<RoleAnimatorController>();
  _bullet_parent = scenes::FindObject("AllBullet");
}

// Loads the row afresh, so boosts made earlier by Synthesis or StrengthRoleBase are lost. It also
// resets the skill unlock, so StopUsedSkill has to come after it.
void RoleBase::SetRoleData(RoleType _role_type) {
  const RolesDataManage& roles = RolesDataManage::Instance();
  _role_data = roles.GetRoleAddEqData(_role_type);
  _is_can_used_skill = roles.IsRoleEqUnLock(_role_data.Skill_Eq);
  if (_is_can_used_skill) _skill_level = std::max(1, roles.GetEqLevel(_role_data.Skill_Eq));
}

// Each call compounds: an attack rate of 1 becomes 0.8 and then 0.64, while an attack of 100
// becomes 180 on the first call.
void RoleBase::Synthesis() {
  _role_data.Attack_Rate /= 1.25f;
  _role_data.Attack =
      SaturateToInt64(static_cast<double>(static_cast<float>(_role_data.Attack) * 1.8f));
}

void RoleBase::StrengthRoleBase(const DefenseStrengthData& row) {
  // The strengths are worked in single precision; the attack alone rounds to the nearest hit.
  const auto value = [](double strength) { return static_cast<float>(strength); };
  if (DefenseStaticHelper::IsHaveStregth(row.ValueAttack)) {
    // With a strength of 0.25 an attack of 10 gives 12.5, which rounds to the even 12.
    const float product = (1 + value(row.ValueAttack)) * static_cast<float>(_role_data.Attack);
    const int64_t attack = SaturateToInt64(RoundHalfToEven(product));
    _role_data.Attack = attack < 0 ? INT64_MAX : attack;
  }
  if (DefenseStaticHelper::IsHaveStregth(row.SpeedAttack)) {
    // The rate is an interval, so more speed divides it: a strength of 0.25 takes 1 to 0.8.
    _role_data.Attack_Rate = std::max(0.0f, _role_data.Attack_Rate / (1 + value(row.SpeedAttack)));
  }
  if (DefenseStaticHelper::IsHaveStregth(row.ScopeAttack)) {
    _role_data.Attack_Distance += value(row.ScopeAttack);
  }
  if (DefenseStaticHelper::IsHaveStregth(row.SpeedMove)) {
    const float factor = 1 + value(row.SpeedMove);
    _role_data.Move_Speed *= factor;
    // The controller keeps a move speed of its own, so both copies are scaled by the same factor.
    if (_role_controller) _role_controller->_role_moeve_speed *= factor;
  }
}

void RoleBase::SetRoleAction(RoleAnimationType type) {
  if (_animator) _animator->PlayAnimation(type);
}

void RoleBase::PlaySkillEffectSound(int _role_Gender) {
  // The first of the three calls comes twice as often as each of the others.
  const int draw = RandomInt(0, 4);
  // Draws 0 and 1 give voice 0, 2 gives 1 and 3 gives 2. The three calls of each gender must
  // therefore stay consecutive in EffectSoundType.
  const int voice = draw <= 1 ? 0 : draw - 1;
  const int first =
      static_cast<int>(_role_Gender == 0 ? EffectSoundType::技能_女1 : EffectSoundType::技能_男1);
  PlaySquadSound(static_cast<EffectSoundType>(first + voice));
}

void RoleBase::ShowSkillUsed() const {
  if (const Ref<GamingRoleSkill> column = GamingRoleSkill::Find())
    column->UseSkill(_role_data.Type);
}

// The caller must have set _weapon_obj and _launch_target_point. A null launch point falls back to
// the role's own position.
Ref<Object> RoleBase::LaunchTowardsTarget(Ref<Object> launch) {
  const Vec3 from = launch ? launch->position() : position();
  const Ref<Object> shot = Instantiate(_weapon_obj, from, kNoRotation);
  if (Ref<StraightProjectile> flight = shot->GetComponent<StraightProjectile>()) {
    flight->SetWeaponData(_role_data);
  }
  const Vec3 target = _launch_target_point->position();
  // Level at muzzle height, whatever the target's height.
  shot->LookAt(Vec3(target.x, from.y, target.z));
  if (_bullet_parent) shot->SetParent(_bullet_parent);
  return shot;
}

void StraightProjectile::Fields(FieldList& field) {
  Component::Fields(field);
  field("_speed", _speed)("_attack_range", _attack_range);
}

// The range set in the template is replaced by the shooter's, while _speed stays as the template
// has it.
void StraightProjectile::SetWeaponData(const RolesStruct& data) {
  _weapon_attack = data.Attack;
  _attack_range = data.Attack_Distance;
  _struct_data = data;
}

void StraightProjectile::Update() {
  const float step = _speed * Time::delta();
  object().MoveBy(object().forward() * step);
  // The path flown is added up, not the distance from the muzzle. At speed 10 and range 10 the
  // projectile lasts about one second, and its last step may carry it slightly past the range.
  FlyDistance += step;
  if (FlyDistance >= _attack_range) Destroy(object());
}

REGISTER_COMPONENT(RoleBase);
REGISTER_COMPONENT(StraightProjectile);

}  // namespace muster
