/*
 * Shoots at the current target and counts shots on the same one; a long enough run marks it, which
 * deepens the damage it takes for a time. The count and _last_target together describe the run,
 * and GetSkillPro reports it as the skill's progress. Bullets carry their own damage and repel,
 * and are removed at their first hit.
 */
#include "battle/squad/kinds/scout_logic.h"

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace muster {

namespace {

constexpr float kMarkLift = 0.1f;
constexpr float kMarkSeconds = 5;
constexpr float kZombieMarkScale = 3;
constexpr float kBossMarkScale = 10;

}  // namespace

void ScoutLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("_buff_effect", _buff_effect)("ShootParticle", ShootParticle);
  field("_repeatedAttack", _repeatedAttack);
}

void ScoutLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // A row with Time 2 and Attack 20 gives a mark of 2 + 3 = 5 seconds and a bonus of 0.2 + 0.3 =
  // 0.5, which AddBuffByObj turns into a damage factor of 1.5.
  _skill_buff_time = skill.Time + 3;
  _skill_buff_attack = skill.Attack * 0.01f + 0.3f;
}

void ScoutLogic::StartAttack() {
  RoleBase::StartAttack();
  Stop(&ScoutLogic::Attack);
  Run(&ScoutLogic::Attack);
}

Routine ScoutLogic::Attack() {
  while (is_attack) {
    if (_launch_target_point) {
      // The first shot at a new target only records it. The next five count 0 to 4, so the sixth
      // shot brings the mark; the count then restarts on the same target and the eleventh brings
      // the next. Changing target, or not being allowed the skill, sets the count back to zero. A
      // pass without a target leaves the run as it was.
      if (_launch_target_point == _last_target && _is_can_used_skill) {
        if (_repeatedAttack++ == kRunForMark - 1) {
          _repeatedAttack = 0;
          AddBuffByObj();
          ShowSkillUsed();
        }
      } else {
        _last_target = _launch_target_point;
        _repeatedAttack = 0;
      }
      if (_weapon_obj) LaunchTowardsTarget(_launch_point);
      SetRoleAction(RoleAnimationType::Attack);
      if (ShootParticle) ShootParticle->Play();
      if (_role_controller) {
        PlaySquadSound3D(EffectSoundType::武器_手枪, _role_controller->_audioSource);
      }
    }
    co_await Seconds(_role_data.Attack_Rate);
  }
}

// The tag decides which component takes the damage factor and how large the mark is drawn. The
// component is looked up through the parents, as the object aimed at may be only a part of the
// enemy. The effect is optional: without it the damage is still deepened.
void ScoutLogic::AddBuffByObj() {
  if (!_last_target) return;
  Object& target = *_last_target;
  const bool zombie = target.HasTag("Monster");
  // A zombie's body stands on its feet, so its mark lies on the ground there rather than below.
  const Vec3 at = target.position() + Vec3(0, kMarkLift, 0);
  const Ref<Object> mark =
      _buff_effect ? Instantiate(_buff_effect, at, kNoRotation, _last_target) : Ref<Object>();
  if (mark) Destroy(mark, kMarkSeconds);
  const float factor = 1 + _skill_buff_attack;
  if (zombie) {
    if (const Ref<CommonMonsterBase> body = target.GetComponentInParent<CommonMonsterBase>()) {
      body->AddBuffEffect(mark);
      body->DeepenDamage(factor, _skill_buff_time);
    }
    if (mark) mark->SetLocalScale(kZombieMarkScale);
  } else if (target.HasTag("MonsterBoss")) {
    if (const Ref<MonsterBase> boss = target.GetComponentInParent<MonsterBase>()) {
      boss->DeepenDamage(factor, _skill_buff_time);
    }
    if (mark) mark->SetLocalScale(kBossMarkScale);
  }
}

void ScoutWeapon::Fields(FieldList& field) {
  StraightProjectile::Fields(field);
  field("_attack_repel", _attack_repel);
}

void ScoutWeapon::SetWeaponData(const RolesStruct& data) {
  StraightProjectile::SetWeaponData(data);
  _attack_repel = data.Repel;
}

void ScoutWeapon::OnTriggerEnter(Collider& other) {
  // A bullet that meets two enemies in one frame is called twice before it is gone; only the first
  // one is hit.
  if (object().awaiting_destruction()) return;
  if (HitEnemy(other.object(), _weapon_attack, RoleType::Role_Scout, _attack_repel)) {
    Destroy(object());
  }
}

REGISTER_COMPONENT(ScoutLogic);
REGISTER_COMPONENT(ScoutWeapon);

}  // namespace muster
