/*
 * Drives a boss that fights at close range or with arrows, and the flight of the arrow itself. The
 * physics step chases the target and triggers the attack at a range set by the current weapon;
 * AttackDamageLogic then hits directly, while State1Attack launches an arrow. The arrow gets the
 * boss's row and an aim point at launch and needs nothing more from the boss. Health changes also
 * decide which loaded skills are on.
 */
#include "battle/bosses/numbered/two_weapon_boss.h"

#include "battle/bosses/numbered/skill_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/actions.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "modes/guard/defense_static_helper.h"
#include "modes/guard/defense_tower_manager.h"

namespace muster {

REGISTER_COMPONENT(BossMonsterChild);
REGISTER_COMPONENT(Boss9_Weapon);

void BossMonsterChild::Fields(FieldList& field) {
  BossMonster::Fields(field);
  field("Arrow_AttackRange", Arrow_AttackRange)("WeawponLaunch", WeawponLaunch)(
      "ShootParticle", ShootParticle)("WeawponPrefab", WeawponPrefab)("CurrentBossWeaponState",
                                                                      CurrentBossWeaponState);
}

void BossMonsterChild::Actions(ActionList& action) {
  BossMonster::Actions(action);
  action("State1Attack", &BossMonsterChild::State1Attack);
}

// The base applies the change first, because both the death steps and the skill thresholds below
// read the resulting CurrentHp.
void BossMonsterChild::UpdateHp(int64_t value) {
  if (_is_death) return;
  BossMonster::UpdateHp(value);
  if (CurrentHp <= 0) {
    if (boss_Animator) boss_Animator->Play("Death");
    if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
      sound->PlaySingleMusic3D(EffectSoundType::boss死亡2, GetComponent<AudioSource>());
    for (const Ref<SkillBase>& skill : CurrentLoadSkills) {
      if (skill) skill->IsSkillActive = false;
    }
    if (_mesh_agent) _mesh_agent->SetEnabled(false);
    // A fallen boss can no longer be hit.
    if (const Ref<Collider> body = GetComponent<Collider>()) body->SetEnabled(false);
    // Leaving here keeps the loop below from switching the skills back on: a share of 0 would pass
    // any threshold of 0 or more.
    return;
  }
  // Both sides are cast before dividing, as whole-number division would give 0 for anything below
  // full health. With 300 of 1000 left the share is 0.3, so a skill with an HP_Pro of 0.5 comes on
  // and one with 0.2 does not. The loop only switches on; a later heal leaves active skills
  // active.
  const float share = static_cast<float>(CurrentHp) / static_cast<float>(TotleHp);
  const RowsById<BossSkillAttribute>& table = ReadBossSkillTable::Instance().AllBossSkillDataDic;
  // After an escape-stage revival this switches the loaded skills on again.
  for (const Ref<SkillBase>& skill : CurrentLoadSkills) {
    if (skill && share <= table.at(skill->skillData.ID).HP_Pro) skill->IsSkillActive = true;
  }
}

void BossMonsterChild::ActivationMonster() {
  CurrentBossState = BossState::Normal;
  is_ActivationState = true;
  ShowStunMark(false);
  // A stun may have cut a leap or a dash before the hook that gives the agent back.
  if (_mesh_agent && !_is_death) _mesh_agent->SetEnabled(true);
}

void BossMonsterChild::DetectionTarget() {
  // While it attacks or uses a skill it keeps the target it has.
  if (CurrentBossState != BossState::Normal) return;
  if (const Ref<DefenseTowerManager> tower = GuardTower()) {
    PlayerRoleTarget = Ref<Object>(&tower->object());
    return;
  }
  PlayerRoleTarget = NearestMember();
}

void BossMonsterChild::FixedUpdate() {
  if (_is_death || !PlayerRoleTarget || !is_ActivationState) return;
  // StopAttack is absent from this list, so in that state the boss still follows its target and is
  // stopped only at the strike.
  if (CurrentBossState == BossState::Attack || CurrentBossState == BossState::Skill ||
      CurrentBossState == BossState::Death || CurrentBossState == BossState::Activation) {
    StopMove();
    return;
  }
  const Vec3 target = PlayerRoleTarget->position();
  if (_mesh_agent && _mesh_agent->enabled()) {
    // An enabled agent off the mesh ends the step here, whereas a disabled one skips the pathing
    // and may still strike.
    if (!_mesh_agent->is_on_nav_mesh()) return;
    _mesh_agent->SetDestination(target);
    DefenseStaticHelper::SetTowerToDestination(*_mesh_agent, _is_only_one_target);
  }
  const float d = Distance(position(), target);
  if (_mesh_agent) _mesh_agent->speed = d <= baseAttribute.Run_Range ? runSpeed : moveSpeed;
  if (boss_Animator) boss_Animator->SetTrigger("Run");
  const float range =
      CurrentBossWeaponState == WeaponState::arrow ? Arrow_AttackRange : baseAttribute.Attack_Range;
  if (d > range || IsAttack_Rate || CurrentBossState == BossState::StopAttack) return;
  object().LookAt({target.x, position().y, target.z});
  if (boss_Animator) boss_Animator->SetTrigger("Attack");
  // Raised before the routine starts, so the next physics steps cannot trigger a second attack
  // while it stays set.
  IsAttack_Rate = true;
  Run(&MonsterBase::RecoverAttack_Rate);
}

void BossMonsterChild::OnAttackAnimationStart() {
  if (AttackParticle) AttackParticle->Play();
}

void BossMonsterChild::AttackDamageLogic() {
  if (!PlayerRoleTarget) return;
  // The extension widens the reach beyond the row's value: a Hit_Range of 3 with an extension of 2
  // hits a target at 4.5.
  const float reach = baseAttribute.Hit_Range + DefenseStaticHelper::GetExtScope(kTowerReachKind);
  if (Distance(position(), PlayerRoleTarget->position()) > reach) return;
  SkillBase::HitObject(*PlayerRoleTarget, AttackNumber);
}

// The muzzle effect plays even when no arrow follows for want of a target or template. Without a
// launch point the arrow starts at the boss's own position.
void BossMonsterChild::State1Attack() {
  if (ShootParticle) ShootParticle->Play();
  if (!PlayerRoleTarget || !WeawponPrefab) return;
  const Vec3 from = WeawponLaunch ? WeawponLaunch->position() : position();
  const Ref<Object> arrow = Instantiate(WeawponPrefab, from);
  arrow->SetActive(true);
  if (const Ref<Boss9_Weapon> weapon = arrow->GetComponent<Boss9_Weapon>())
    weapon->SetSkillData(baseAttribute, PlayerRoleTarget->position());
}

// The arrow.

void Boss9_Weapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("trigger_Effect", trigger_Effect)("FlySpeed", FlySpeed)("WeaponFlyDes", WeaponFlyDes);
}

// Call this once the arrow stands at its launch point, since the heading is taken from its current
// position. The aim is fixed here, so a target that moves away can be missed.
void Boss9_Weapon::SetSkillData(const MosterBaseAttribute& row, Vec3 target) {
  BossData = row;
  Target = target + Vec3(0, kAimHeight, 0);
  const Vec3 way = Target - position();
  // A zero-length way cannot be normalized without yielding invalid numbers, so the arrow then
  // flies along +z.
  forward = Length(way) > 0 ? glm::normalize(way) : Vec3(0, 0, 1);
  object().LookAt(position() + forward);
}

// The heading never changes in flight, so the length of the summed steps equals the distance
// flown. At a FlySpeed of 20 and a frame of 0.05 seconds each step is 1 unit, and a WeaponFlyDes
// of 30 takes about 30 frames. The check follows the move, so the last step may overshoot.
void Boss9_Weapon::Update() {
  const Vec3 step = forward * FlySpeed * Time::delta();
  UsedFlyDis += step;
  object().SetPosition(position() + step);
  if (Length(UsedFlyDis) >= WeaponFlyDes) Destroy(Ref<Object>(&object()));
}

// The tag and component tests mirror those in HitObject, so the effect shows only where a hit is
// passed on. The arrow is not destroyed here: it flies on and can hit others until its distance is
// used up.
void Boss9_Weapon::OnTriggerEnter(Collider& other) {
  Object& hit = other.object();
  if (hit.HasTag("DefenseTower")) {
    if (!hit.GetComponent<DefenseTowerManager>()) return;
  } else if (!hit.HasTag("Player") || !hit.GetComponent<RoleController>()) {
    return;
  }
  if (trigger_Effect) Destroy(Instantiate(trigger_Effect, position()), kHitEffectSeconds);
  SkillBase::HitObject(hit, BossData.Attack);
}

}  // namespace muster
