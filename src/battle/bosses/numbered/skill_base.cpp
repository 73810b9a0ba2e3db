/*
 * Supplies the steps that boss skills share: a repeating readiness check, the test for a free
 * boss, the cooldown and the dealing of hits. Start binds the boss and begins the check; a skill's
 * own check can then ask FreeBoss, claim the boss by changing its state and start the cooldown.
 * The hit methods here all end in HitObject, which sorts towers from squad members.
 */
#include "battle/bosses/numbered/skill_base.h"

#include "battle/squad/role_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/actions.h"
#include "modes/guard/defense_tower_manager.h"

namespace muster {

void SkillBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("SkillIDMark", SkillIDMark)("IsSkillCD", IsSkillCD)("IsSkillActive", IsSkillActive);
}

void SkillBase::Actions(ActionList& action) {
  action("ChangeBossAttackState", &SkillBase::ChangeBossAttackState)(
      "ChangeBossSkillState", &SkillBase::ChangeBossSkillState)("ChangeBossNormalState",
                                                                &SkillBase::ChangeBossNormalState);
}

void SkillBase::Start() {
  boss_Animator = GetComponent<Animator>();
  bossMonster = GetComponent<BossMonster>();
  InvokeRepeating(&SkillBase::DetectionIsCanSkill, 0, checkSeconds_);
}

void SkillBase::AimAtGuardTower() const {
  if (!bossMonster) return;
  if (const Ref<DefenseTowerManager> tower = GuardTower())
    bossMonster->PlayerRoleTarget = Ref<Object>(&tower->object());
}

// The tower is aimed at before the target is tested, so in guard mode a boss without a target
// still qualifies. The cooldown is not tested here; IsSkillCD is left to the caller.
BossMonster* SkillBase::FreeBoss() const {
  if (!IsSkillActive || !bossMonster) return nullptr;
  AimAtGuardTower();
  BossMonster& boss = *bossMonster;
  if (!boss.PlayerRoleTarget || boss.CurrentBossState != BossState::Normal) return nullptr;
  return &boss;
}

// Needs a bound boss with a target, which a non-null result from FreeBoss guarantees.
float SkillBase::DistanceToTarget() const {
  return Distance(position(), bossMonster->PlayerRoleTarget->position());
}

void SkillBase::StartCooldown() {
  IsSkillCD = true;
  // The wait counts from this call, not from the end of the clip: with a CD_Time of 8, a 3 second
  // clip leaves 5 seconds.
  Invoke(&SkillBase::RecoverSkillCD, skillData.CD_Time);
}

void SkillBase::SetBossState(BossState state) {
  if (bossMonster) bossMonster->CurrentBossState = state;
}

void SkillBase::PlayBossState(const char* state) {
  if (boss_Animator) boss_Animator->Play(state);
}

void SkillBase::HitTargetInRange(int64_t amount) {
  if (!bossMonster || !bossMonster->PlayerRoleTarget) return;
  Object& target = *bossMonster->PlayerRoleTarget;
  if (Distance(position(), target.position()) <= skillData.Attack_Range) HitObject(target, amount);
}

void SkillBase::HitSphere(Vec3 centre, float radius, int64_t amount, LayerMask mask) {
  for (const Ref<Collider>& collider : Physics::Instance().OverlapSphere(centre, radius, mask)) {
    if (collider) HitObject(collider->object(), amount);
  }
}

void SkillBase::HitObject(Object& target, int64_t amount, bool playSound) {
  if (target.HasTag("DefenseTower")) {
    if (const Ref<DefenseTowerManager> tower = target.GetComponent<DefenseTowerManager>())
      tower->HitPlayer(amount, playSound);
    // Returns even when the manager is absent, so an object with the tower tag is never tried as a
    // squad member.
    return;
  }
  // Only squad members take the hit; anything else tagged as the squad is passed over.
  if (const Ref<RoleController> role = target.GetComponent<RoleController>())
    role->HitPlayer(amount, playSound);
}

void SkillBase::HitSquadOrTower(Object& target, int64_t amount) {
  if (target.HasTag("Player") || target.HasTag("DefenseTower")) HitObject(target, amount);
}

}  // namespace muster
