/*
 * Runs three boss skills that move the boss. Each PlaySkill calls the base, hands speeds or points
 * to the animator driver, and requests the state last, when those values are in place. Sprint and
 * leap end there, but the burrow goes on: Update chases the target on the nav mesh, then starts
 * ReadyOutGround, which spirals in and bursts out. The skill's m_IsMove allows one spiral a cast,
 * and m_Burrowed tells the death branch whether there is a burrow to undo.
 */
#include "battle/bosses/newer/movement_skills.h"

#include <cmath>

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/bosses/newer/bullet_base.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/time/time.h"
#include "modes/guard/defense_static_helper.h"

namespace muster::BossNew {
namespace {

constexpr char kBurrowSound[] = "boss_遁地";
constexpr char kBurrowClip[] = "Skill_3_A";
constexpr float kCentreNudge = 0.1f;

/// The squad picks its targets by the tag of what it hits: the boss and its hit collider.
void TagBoss(BossController& boss, const char* tag) {
  boss.object().SetTag(tag);
  if (const Ref<Object> collider = boss.object().Find("Collider")) collider->SetTag(tag);
}

}  // namespace

// Burrowing.

REGISTER_COMPONENT(HideInGroundAndSphereShowSkill);

void HideInGroundAndSphereShowSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_InGroundEffect", m_InGroundEffect)("m_OutGroundEffect", m_OutGroundEffect)(
      "m_MoveSpeed", m_MoveSpeed)("m_RadiusSpeed", m_RadiusSpeed)("m_MaxRadius", m_MaxRadius)(
      "m_IsMove", m_IsMove);
}

void HideInGroundAndSphereShowSkill::PlaySkill() {
  if (!m_BossController) return;
  BossSkillBase::PlaySkill();
  TagBoss(*m_BossController, "Mouse");
  // Goes together with the "Mouse" tag: whoever clears it, the burst or the death branch, also
  // puts the "MonsterBoss" tag back.
  m_Burrowed = true;
  if (m_InGroundEffect) m_InGroundEffect->SetActive(true);
  if (BossAnimatorController* driver = Driver()) driver->m_MoveSpeed = m_MoveSpeed;
  // Arms the spiral for this cast; Update clears it when the spiral starts.
  m_IsMove = true;
  Run(&HideInGroundAndSphereShowSkill::HideModel, kHideDelay);
  RequestState();
}

Routine HideInGroundAndSphereShowSkill::HideModel(float time) {
  co_await Seconds(time);
  ShowModel(false);
}

void HideInGroundAndSphereShowSkill::ShowModel(bool shown) {
  if (!m_BossController) return;
  // Switches just the listed body parts. The boss object itself is not switched off here, as it
  // still has to be moved under ground.
  for (const Ref<Object>& part : m_BossController->_change_material_obj) {
    if (part) part->SetActive(shown);
  }
}

void HideInGroundAndSphereShowSkill::Update() {
  BossSkillBase::Update();
  if (!m_BossController) return;
  BossController& boss = *m_BossController;
  BossAnimatorController* driver = Driver();
  if (Playing() && boss.m_FollowTarget && driver) {
    const float distance = glm::distance(boss.position(), boss.m_FollowTarget->position());
    const Ref<NavMeshAgent> agent = boss.m_Agent;
    // Out of reach, the driver's own move is ended once and the agent takes over at three times
    // m_MoveSpeed, 30 by default. The driver's m_IsMove tested here is a different flag from the
    // skill's own.
    if (distance > m_MaxRadius) {
      if (driver->m_IsMove) {
        driver->EndMove();
        if (agent) agent->speed = kChaseShare * m_MoveSpeed;
      }
      if (agent && agent->enabled()) {
        agent->SetDestination(boss.m_FollowTarget->position());
        DefenseStaticHelper::SetTowerToDestination(*agent, false);
      }
    } else if (m_IsMove && driver->m_Animator) {
      const Animator::StateInfo clip = driver->m_Animator->current_state(0);
      // Being near is not enough: the burrow clip must also be more than nine tenths through, so a
      // target that is close at the cast does not cut the dive short.
      if (clip.name == kBurrowClip && clip.normalizedTime > kBurrowClipShare) {
        m_IsMove = false;
        if (agent) agent->speed = 0;
        // Passes the target's position at this moment. The spiral closes on that spot and does not
        // follow a target that walks away.
        Run(&HideInGroundAndSphereShowSkill::ReadyOutGround, boss.m_FollowTarget->position());
      }
    }
  } else if (boss.m_BossState == BossState::Die) {
    const std::optional<EffectSoundType> kind = ParseEnum<EffectSoundType>(kBurrowSound);
    if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find(); kind && sound)
      sound->StopSingleSustainMusic(*kind);
    // A boss killed under ground falls where it is seen, and leaves no churning earth behind.
    if (m_Burrowed) {
      m_Burrowed = false;
      // The routines are stopped before the body is shown, or HideModel could hide it again and
      // ReadyOutGround could go on dragging the fallen boss along its spiral.
      Stop(&HideInGroundAndSphereShowSkill::HideModel);
      Stop(&HideInGroundAndSphereShowSkill::ReadyOutGround);
      if (m_InGroundEffect) m_InGroundEffect->SetActive(false);
      ShowModel(true);
      TagBoss(boss, "MonsterBoss");
    }
  }
}

Routine HideInGroundAndSphereShowSkill::ReadyOutGround(Vec3 center) {
  center.z += kCentreNudge;
  if (BossAnimatorController* driver = Driver()) driver->EndMove();
  float radius = m_MaxRadius;
  float angle = 0;
  const Vec3 local = m_BossController->position();
  // With the angle at 0 this point lies one radius along z from the centre. The spiral begins at
  // the same angle and radius, so the boss does not jump between the two loops.
  const Vec3 first = center + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
  const float distance = glm::distance(local, first);
  for (float time = 0; time < 1;) {
    // Tested again after each wait, since the boss may be gone by the time the routine resumes.
    if (!m_BossController) co_return;
    m_BossController->object().SetPosition(glm::mix(local, first, time));
    // Time is the share of the way covered, and dividing by the distance keeps the speed constant.
    // Over 6 units a frame of 0.02 seconds adds 0.02 * 15 / 6 = 0.05, so 20 frames. A zero
    // distance ends the loop without a division.
    time = distance > 0 ? time + Time::delta() * kApproachSpeed / distance : 1;
    co_await NextFrame();
  }
  while (radius > 0) {
    if (!m_BossController) co_return;
    // Here m_MoveSpeed turns the boss in radians a second. With the defaults the radius of 3
    // shrinks by 1 a second, so the spiral lasts 3 seconds and makes nearly five turns.
    angle += m_MoveSpeed * Time::delta();
    radius -= m_RadiusSpeed * Time::delta();
    m_BossController->object().SetPosition(center +
                                           Vec3(std::sin(angle), 0, std::cos(angle)) * radius);
    co_await NextFrame();
  }
  if (!m_BossController) co_return;
  if (BossAnimatorController* driver = Driver(); driver && driver->m_Animator)
    driver->m_Animator->SetTrigger("LeaveGround");
  ShowModel(true);
  co_await Seconds(kBurstDelay);
  if (!m_BossController) co_return;
  BossController& boss = *m_BossController;
  // The state is read after the wait, so a boss that died during it deals no damage.
  if (boss.m_BossState != BossState::Die)
    HitSquadInSphere(boss.position(), Data().Attack_Range, Data().Attack, LayerMask::Of("Player"));
  if (m_InGroundEffect) m_InGroundEffect->SetActive(false);
  if (m_OutGroundEffect) {
    // Switching it off first restarts an effect still active from an earlier burst.
    m_OutGroundEffect->SetActive(false);
    m_OutGroundEffect->SetActive(true);
  }
  TagBoss(boss, "MonsterBoss");
  m_Burrowed = false;
}

// The sprint.

REGISTER_COMPONENT(GhostSprintSkill);

void GhostSprintSkill::PlaySkill() {
  if (!m_BossController) return;
  BossSkillBase::PlaySkill();
  BossController& boss = *m_BossController;
  if (BossAnimatorController* driver = Driver())
    driver->m_AttackOriginPoint = boss.position() + boss.forward() * Data().Attack_Range * 0.5f;
  RequestState();
}

// The leap.

REGISTER_COMPONENT(JumpDamageSkill);

void JumpDamageSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_JumpSpeed", m_JumpSpeed);
}

void JumpDamageSkill::Init(BossController& bossController, int id) {
  BossSkillBase::Init(bossController, id);
}

void JumpDamageSkill::PlaySkill() {
  if (!m_BossController) return;
  BossSkillBase::PlaySkill();
  BossController& boss = *m_BossController;
  if (BossAnimatorController* driver = Driver(); driver && boss.m_FollowTarget) {
    driver->m_MoveSpeed = m_JumpSpeed;
    // Backs off along the boss's own facing and goes one unit down. Facing along z with the target
    // at (0, 1, 10), the point is (0, 0, 7.4). Without a target the driver keeps its former speed
    // and points.
    driver->m_TargetPoint =
        boss.m_FollowTarget->position() - boss.forward() * m_JumpDistanceOffset - Vec3(0, 1, 0);
    driver->m_AttackOriginPoint = driver->m_TargetPoint;
  }
  RequestState();
}

}  // namespace muster::BossNew
