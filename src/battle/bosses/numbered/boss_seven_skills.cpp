/*
 * Gives one boss a speed-boosting roar, a long sprint with a cone blow, and a tornado that hunts
 * by itself. The checks leave the boss in its Normal state and set off a clip; a start action then
 * switches it to Skill and an over action switches it back. The sprint also moves the boss with a
 * tween while its nav mesh agent is off. The tornado is a separate object: it receives a copy of
 * the skill row and a reference to the boss, then chases, hits and expires on its own timers.
 */
#include "battle/bosses/numbered/boss_seven_skills.h"

#include "battle/bosses/numbered/skill_helpers.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/squad_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/actions.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "modes/guard/defense_static_helper.h"

namespace muster {

using boss_skill::FaceFlat;

REGISTER_COMPONENT(No7Skill_1);
REGISTER_COMPONENT(No7Skill_2);
REGISTER_COMPONENT(No7Skill_3);
REGISTER_COMPONENT(Skill3WeaponLogic);

// The roar.

void No7Skill_1::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Skill_CD_Time", Skill_CD_Time)("Run_Stay_Time", Run_Stay_Time)(
      "Prepare_Effect", Prepare_Effect)("SpeedUp_Effect", SpeedUp_Effect);
}

void No7Skill_1::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No7Skill_1;
  action("OnSkill_1Start", &S::OnSkill_1Start)("OnSkill_1Over", &S::OnSkill_1Over)(
      "Attack_Audio", &S::Attack_Audio)("Skill1_Audio", &S::Skill1_Audio);
}

void No7Skill_1::DetectionIsCanSkill() {
  if (!bossMonster || bossMonster->CurrentBossState != BossState::Normal || IsSkillCD ||
      !IsSkillActive)
    return;
  // Aiming comes first because the target test below has to judge the target that is left after
  // it.
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  if (boss_Animator) boss_Animator->SetTrigger("Skill1");
  PlayParticle(Prepare_Effect);
  // Its own cooldown, counted from the roar's start; the row's is not used.
  IsSkillCD = true;
  Invoke(&SkillBase::RecoverSkillCD, Skill_CD_Time);
}

void No7Skill_1::OnSkill_1Start() { SetBossState(BossState::Skill); }

void No7Skill_1::OnSkill_1Over() {
  SetBossState(BossState::Normal);
  PlayParticle(SpeedUp_Effect);
  if (!bossMonster) return;
  // Despite the method's name, a factor of 2 speeds the boss up. The boost is given its own
  // duration, so nothing in this class has to undo it.
  bossMonster->DownMonsterSpeed(kSpeedFactor, Run_Stay_Time, {});
  Is_SpeedUp = true;
  SpeedUp_UsedTime = 0;
  if (SpeedUp_Effect) bossMonster->AddBuffByObj(Ref<Object>(&SpeedUp_Effect->object()));
}

// Times the effect alone, over the same Run_Stay_Time that was passed with the boost, so particles
// and speed end at about the same moment.
void No7Skill_1::Update() {
  if (!Is_SpeedUp) return;
  SpeedUp_UsedTime += Time::delta();
  if (SpeedUp_UsedTime < Run_Stay_Time) return;
  StopParticle(SpeedUp_Effect);
  Is_SpeedUp = false;
  SpeedUp_UsedTime = 0;
}

void No7Skill_1::Attack_Audio() { PlaySound(EffectSoundType::挥舞风声_小); }

void No7Skill_1::Skill1_Audio() { PlaySound(EffectSoundType::狼人_暴气); }

// The sprint.

void No7Skill_2::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Sprint_Des", Sprint_Des)("DamageAngle", DamageAngle)("SkillAttack_Effect",
                                                              SkillAttack_Effect);
}

void No7Skill_2::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No7Skill_2;
  action("OnSkill_2Start", &S::OnSkill_2Start)("OnSkill_2Over", &S::OnSkill_2Over)(
      "Skill2_2Audio", &S::Skill2_2Audio)("Skill2_3Audio", &S::Skill2_3Audio);
}

void No7Skill_2::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  BossMonster& boss = *bossMonster;
  // Unlike the other skills, this one needs distance: a target nearer than Sprint_Des is left
  // alone, one at exactly 18 qualifies.
  if (DistanceToTarget() < Sprint_Des || boss.CurrentBossState != BossState::Normal || IsSkillCD)
    return;
  const Vec3 target = boss.PlayerRoleTarget->position();
  if (!boss_skill::ClearLine(position(), target)) return;
  // The spot is stored once, so a target that moves during the dash is not followed.
  TargetPos = target;
  FaceFlat(object(), TargetPos);
  // The agent is switched off so that it does not contend with the tween for the boss's position.
  // OnSkill_2Over switches it on again.
  if (boss._mesh_agent) boss._mesh_agent->SetEnabled(false);
  if (boss_Animator) boss_Animator->SetTrigger("Sprint");
  PlaySound(EffectSoundType::boss冲锋);
  StartCooldown();
  // The dash takes half a second whatever the distance: 18 units mean an average of 36 per second,
  // 36 units mean 72. The blow's clip is triggered when the tween completes.
  TweenPosition(object(), TargetPos, kSprintSeconds).OnComplete(this, &No7Skill_2::EndSprint);
}

void No7Skill_2::EndSprint() {
  if (boss_Animator) boss_Animator->SetTrigger("Skill2");
}

void No7Skill_2::OnSkill_2Start() {
  PlayParticle(SkillAttack_Effect);
  SetBossState(BossState::Skill);
}

// Gathers colliders in a sphere around the boss, then keeps those inside the DamageAngle cone. It
// works from where the boss stands at that moment, which is why it belongs after the dash.
void No7Skill_2::DumageLogic() {
  // The blow reaches as far as the row's trigger distance.
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), skillData.Attack_Dis)) {
    if (!collider) continue;
    Object& hit = collider->object();
    if (boss_skill::InCone(object(), hit.position(), DamageAngle))
      HitSquadOrTower(hit, skillData.Attack);
  }
}

void No7Skill_2::OnSkill_2Over() {
  // A boss that died during the skill keeps its agent off.
  if (bossMonster && bossMonster->_mesh_agent && !bossMonster->_is_death)
    bossMonster->_mesh_agent->SetEnabled(true);
  SetBossState(BossState::Normal);
}

void No7Skill_2::Skill2_2Audio() { PlaySound(EffectSoundType::挥舞风声_大); }

// More than a sound: this action also shakes the squad and deals the sprint's damage, so dropping
// it from the clip would drop the blow.
void No7Skill_2::Skill2_3Audio() {
  if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) squad->DOShakePosition();
  PlaySound(EffectSoundType::boss重击1);
  DumageLogic();
}

// The tornado.

void No7Skill_3::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("TornadoParticle", TornadoParticle);
}

void No7Skill_3::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No7Skill_3;
  action("OnSkill_3Start", &S::OnSkill_3Start)("InstantiatetTornado", &S::InstantiatetTornado)(
      "OnSkill_3Over", &S::OnSkill_3Over)("Skill3_1Audio", &S::Skill3_1Audio);
}

void No7Skill_3::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  if (DistanceToTarget() > skillData.Attack_Dis ||
      bossMonster->CurrentBossState != BossState::Normal || IsSkillCD)
    return;
  FaceFlat(object(), bossMonster->PlayerRoleTarget->position());
  if (boss_Animator) boss_Animator->SetTrigger("Skill3");
  StartCooldown();
}

void No7Skill_3::OnSkill_3Start() { SetBossState(BossState::Skill); }

void No7Skill_3::InstantiatetTornado() {
  if (!TornadoParticle) return;
  Vec3 ahead = forward();
  ahead.y = 0;
  // The heading is flattened and normalised so the tornado appears 8 units away on the boss's own
  // level, even if the boss is tilted. A heading with no horizontal part stays zero, which avoids
  // dividing by zero and places the tornado at the boss.
  const Vec3 at = position() + (SqrLength(ahead) > 0 ? Normalized(ahead) : ahead) * kAhead;
  const Ref<Object> tornado = Instantiate(TornadoParticle, at);
  if (const Ref<Skill3WeaponLogic> logic = tornado->GetComponent<Skill3WeaponLogic>())
    logic->SetWeaponData(skillData, bossMonster);
}

void No7Skill_3::OnSkill_3Over() { SetBossState(BossState::Normal); }

void No7Skill_3::Skill3_1Audio() { PlaySound(EffectSoundType::挥舞风声_大); }

// The tornado at large.

void Skill3WeaponLogic::Fields(FieldList& field) {
  Component::Fields(field);
  field("agent_Speed", agent_Speed)("SurvivalTime", SurvivalTime);
}

// The row is copied, so later changes to the skill's row do not reach a tornado already loose. The
// boss is kept as a reference, since its current target is read every frame.
void Skill3WeaponLogic::SetWeaponData(const BossSkillAttribute& row, Ref<BossMonster> boss) {
  bossSkillData = row;
  bossMonster = boss;
}

void Skill3WeaponLogic::Start() {
  _agent = GetComponent<NavMeshAgent>();
  // The name misleads: true means hits are allowed. HitDetection does nothing while it is false.
  IsHitOver = true;
  Destroy(Ref<Object>(&object()), SurvivalTime);
  PlaySustainedSound(EffectSoundType::僵尸新娘飓风);
  // The first hit is due without delay and the rest follow every 0.5 s, so a life of 8 s gives
  // about 16.
  InvokeRepeating(&Skill3WeaponLogic::HitDetection, 0, kHitSeconds);
  Run(&Skill3WeaponLogic::CloseInvoke);
}

// Waits out the same SurvivalTime as the timed Destroy in Start, then stops the hits and switches
// the component off.
Routine Skill3WeaponLogic::CloseInvoke() {
  co_await Seconds(SurvivalTime);
  CancelInvoke(&Skill3WeaponLogic::HitDetection);
  SetEnabled(false);
}

void Skill3WeaponLogic::Update() {
  // With its boss gone the tornado gets no new destination, but HitDetection goes on, as it needs
  // nothing but the copied row.
  if (!bossMonster || !_agent) return;
  _agent->speed = agent_Speed;
  // Without a target it keeps running to where it last was sent.
  if (bossMonster->PlayerRoleTarget)
    _agent->SetDestination(bossMonster->PlayerRoleTarget->position());
  // In the guard mode it makes for the tower, whoever the boss is after.
  DefenseStaticHelper::SetTowerToDestination(*_agent, false);
}

void Skill3WeaponLogic::HitDetection() {
  if (!IsHitOver) return;
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), bossSkillData.Attack_Range)) {
    if (collider) SkillBase::HitSquadOrTower(collider->object(), bossSkillData.Attack);
  }
}

// The sound was started as a sustained one, so it is stopped here, whether the tornado ran out its
// time or was removed early.
void Skill3WeaponLogic::OnDestroy() {
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->StopSingleSustainMusic(EffectSoundType::僵尸新娘飓风);
  else
    LogWarning("删除龙卷风报错");
  IsHitOver = false;
}

}  // namespace muster
