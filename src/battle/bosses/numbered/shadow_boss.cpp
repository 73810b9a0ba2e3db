/*
 * Runs a summoned boss that chases and strikes by itself, and the drain beside it that banks
 * damage and sends it to the master as a flying heal. A repeating search picks the target, the
 * physics step closes in and starts the strike, and AttackDamageLogic deals the damage. The two
 * components find each other through GetComponent on their shared object. The shadow ends either
 * when its own health runs out or when its master is gone, and both ways stop the sounds, switch
 * the drain off and destroy the object after a delay.
 */
#include "battle/bosses/numbered/shadow_boss.h"

#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/actions.h"
#include "engine/scene/templates.h"
#include "modes/guard/defense_static_helper.h"
#include "modes/guard/defense_tower_manager.h"

namespace muster {
REGISTER_COMPONENT(ShadowMonster);
REGISTER_COMPONENT(ShadowSkill);

// The shadow.

void ShadowMonster::Fields(FieldList& field) { BossMonster::Fields(field); }

void ShadowMonster::Actions(ActionList& action) {
  BossMonster::Actions(action);
  action("PlayAttackSound", &ShadowMonster::PlayAttackSound);
}

void ShadowMonster::Start() {
  // No skill loading from the table: the summoner hands the drain its row.
  boss_Animator = GetComponent<Animator>();
  // Naming the base method still runs the override below, since a pointer to a virtual member
  // dispatches on the object itself.
  InvokeRepeating(&BossMonster::DetectionTarget, 0, kTargetSearchSeconds);
  PlaySound(EffectSoundType::boss影召唤);
  PlaySustainedSound(EffectSoundType::boss影维持);
}

void ShadowMonster::FixedUpdate() {
  if (_is_death) return;
  // This test comes before the target and activation checks, so a stunned or idle shadow still
  // falls with its master. An empty reference counts as a dead master, so MainBodymonster must be
  // set before the first physics step.
  if (!MainBodymonster || MainBodymonster->_is_death) {
    FallWithMaster();
    return;
  }
  if (const Ref<DefenseTowerManager> tower = GuardTower())
    PlayerRoleTarget = Ref<Object>(&tower->object());
  if (!PlayerRoleTarget || !is_ActivationState) return;
  // StopAttack passes this gate on purpose of the chase: the shadow keeps moving in that state,
  // and only the strike further down is held back.
  if (CurrentBossState != BossState::Normal && CurrentBossState != BossState::StopAttack) {
    StopMove();
    return;
  }
  const Vec3 target = PlayerRoleTarget->position();
  // With the agent disabled or off the mesh no destination is set, but the steps below still run,
  // so the shadow can strike a target already in range.
  if (_mesh_agent && _mesh_agent->enabled() && _mesh_agent->is_on_nav_mesh()) {
    _mesh_agent->SetDestination(target);
    DefenseStaticHelper::SetTowerToDestination(*_mesh_agent, _is_only_one_target);
  }
  const float d = Distance(position(), target);
  if (_mesh_agent) _mesh_agent->speed = d <= baseAttribute.Run_Range ? runSpeed : moveSpeed;
  if (boss_Animator) boss_Animator->SetTrigger("Run");
  if (d > baseAttribute.Attack_Range || IsAttack_Rate || CurrentBossState == BossState::StopAttack)
    return;
  object().LookAt({target.x, position().y, target.z});
  if (AttackParticle) AttackParticle->Play();
  if (boss_Animator) boss_Animator->SetTrigger("Attack");
  IsAttack_Rate = true;
  Run(&MonsterBase::RecoverAttack_Rate);
}

// Setting _is_death makes FixedUpdate and UpdateHp return early from then on, so this runs once.
// Health is not touched on this path, which is why BossDie is called directly.
void ShadowMonster::FallWithMaster() {
  if (boss_Animator) boss_Animator->Play("Death");
  StopSustainedSound(EffectSoundType::boss影维持);
  PlaySound(EffectSoundType::影死亡);
  StopSustainedSound(EffectSoundType::boss吸血);
  if (_mesh_agent) _mesh_agent->SetEnabled(false);
  _is_death = true;
  if (const Ref<ShadowSkill> drain = GetComponent<ShadowSkill>()) drain->IsSkillActive = false;
  BossDie();
  Destroy(Ref<Object>(&object()), kFallWithMasterSeconds);
}

void ShadowMonster::DetectionTarget() {
  if (CurrentBossState != BossState::Normal) return;
  PlayerRoleTarget = NearestMember();
}

// The distance is measured again when the blow lands, so a target that has left Hit_Range since
// the strike began takes nothing.
void ShadowMonster::AttackDamageLogic() {
  if (!PlayerRoleTarget) return;
  if (Distance(position(), PlayerRoleTarget->position()) > baseAttribute.Hit_Range) return;
  SkillBase::HitObject(*PlayerRoleTarget, AttackNumber);
}

void ShadowMonster::PlayAttackSound() { PlaySound(EffectSoundType::挥舞风声_小); }

// The value is a signed change, positive for a heal as in SendHeal. Everything after the health
// check belongs to the shadow's own death.
void ShadowMonster::UpdateHp(int64_t value) {
  if (_is_death) return;
  BossMonster::UpdateHp(value);
  if (CurrentHp > 0) return;
  if (boss_Animator) boss_Animator->Play("Death");
  StopSustainedSound(EffectSoundType::boss影维持);
  PlaySound(EffectSoundType::影死亡);
  StopSustainedSound(EffectSoundType::boss吸血);
  if (_mesh_agent) _mesh_agent->SetEnabled(false);
  if (const Ref<ShadowSkill> drain = GetComponent<ShadowSkill>()) {
    drain->ClearBloodLine();
    // Its drain was handed over, not loaded, so the boss's death steps do not switch it off.
    drain->IsSkillActive = false;
  }
  if (no10_3) no10_3->RemoveShadowBoss(Ref<Object>(&object()));
  Destroy(Ref<Object>(&object()), kFallSeconds);
}

// The shadow's drain.

void ShadowSkill::Fields(FieldList& field) {
  DrainSkill::Fields(field);
  field("zhutijiaxue_fly", zhutijiaxue_fly)("zhutijiaxue", zhutijiaxue);
}

void ShadowSkill::Start() {
  DrainSkill::Start();
  shadowmonster = GetComponent<ShadowMonster>();
}

// The total grows over calls until SendHeal empties it: 3 hits with an Attack of 40 add 120.
void ShadowSkill::Drained(int hits) {
  TempSuckBloodNumber += static_cast<float>(hits) * static_cast<float>(skillData.Attack);
}

void ShadowSkill::DrainEnded() { SendHeal(); }

// Without a flight template nothing is sent and the banked total stays for the next call.
void ShadowSkill::SendHeal() {
  if (!zhutijiaxue_fly) return;
  const Ref<BossMonster> master = shadowmonster ? shadowmonster->MainBodymonster : nullptr;
  const Ref<Object> fly = Instantiate(zhutijiaxue_fly, position());
  fly->SetActive(true);
  // The end point is fixed at launch, 2 above the master, and does not follow it. The arrival
  // effect uses the master's position at landing instead.
  const Vec3 to = master ? master->position() + Vec3(0, kHealHeight, 0) : position();
  const int64_t amount = static_cast<int64_t>(TempSuckBloodNumber);
  // Emptied at launch, not at landing, so that whatever is drained during the flight counts
  // towards the next heal.
  TempSuckBloodNumber = 0;
  // Copied to a local so the callback need not capture this, which may be destroyed before the
  // flight ends.
  const Ref<Object> arrival = zhutijiaxue;
  // The flight outlives the shadow that sent it; if boss 10 has gone meanwhile, the heal is lost.
  TweenPosition(fly, to, kHealFlightSeconds).OnComplete(fly, [fly, master, amount, arrival] {
    if (master) {
      if (arrival) Destroy(Instantiate(arrival, master->position()), kEffectSeconds);
      master->UpdateHp(amount);
    }
    Destroy(fly);
  });
}

void ShadowSkill::ClearBloodLine() { drain::ClearBeams(lineRenderers, objects); }

}  // namespace muster
