/*
 * Boss skills that close the distance to the squad: two charges, a steered sprint, a teleport
 * strike and a pull. Init scales speeds from the boss's attributes or fetches what the skill
 * depends on; PlaySkill then loads the animator driver with a speed, a flag or an action and calls
 * RequestState. A stored action does its work later, when the driver runs it, so it tests its
 * skill reference again at that moment. The driver gets the charge speeds, while the code here
 * turns the boss and hits, shoves or drags the squad members that physics queries find.
 */
#include "battle/bosses/newer/charge_skills.h"

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/bosses/newer/throw_skills.h"
#include "battle/squad/role_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/time/time.h"

namespace muster::BossNew {
namespace {

// Half the height of the box, so it reaches 3 units above and 3 below the boss's position.
constexpr float kBoxHalfHeight = 3;

Ref<RoleController> RoleOf(const Ref<Collider>& collider) {
  return collider ? collider->object().GetComponent<RoleController>() : Ref<RoleController>{};
}

/// The squad members in a box from the boss to `reach` ahead of it, `width` wide.
std::vector<Ref<Collider>> AheadOfBoss(const BossController& boss, float reach, float width) {
  // The centre lies half the reach ahead and the extents are halves, so the box begins at the
  // boss. Reach 10 and width 4 give a centre 5 ahead and extents of 2, 3 and 5, which covers 0 to
  // 10 ahead.
  return Physics::Instance().OverlapBox(boss.position() + boss.forward() * (reach / 2),
                                        {width * 0.5f, kBoxHalfHeight, reach * 0.5f},
                                        boss.object().rotation(), LayerMask::Of("Player"));
}

}  // namespace

REGISTER_COMPONENT(MoveAttackSkill);
REGISTER_COMPONENT(MoveKillSkill);
REGISTER_COMPONENT(SprintAttackSkill);
REGISTER_COMPONENT(TransferAttackSkill);
REGISTER_COMPONENT(PullRolesToSelfSkill);

// The charge.

void MoveAttackSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_IsLookAt", m_IsLookAt)("m_SprintSpeed", m_SprintSpeed);
}

void MoveAttackSkill::Init(BossController& bossController, int id) {
  BossSkillBase::Init(bossController, id);
  // The field holds a multiplier before this line and a speed after it: 1.3 with a Run_Speed of 5
  // becomes 6.5. Init must therefore run once per instance, or the run speed is multiplied in
  // again.
  m_SprintSpeed = bossController.baseAttribute.Run_Speed * m_SprintSpeed;
}

void MoveAttackSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  if (BossAnimatorController* driver = Driver()) {
    driver->m_SkillAction = [self = Ref<MoveAttackSkill>(this)] {
      if (self) self->LookAtFollowTarget();
    };
    driver->m_IsSelfOriginPoint = true;
    driver->m_MoveSpeed = m_SprintSpeed;
  }
  RequestState();
}

void MoveAttackSkill::Update() {
  BossSkillBase::Update();
  // With m_IsLookAt set, aim point and facing are renewed each frame while the skill plays;
  // without it, this method leaves both alone.
  if (!m_IsLookAt || !Playing() || !m_BossController->m_FollowTarget) return;
  const Vec3 target = m_BossController->m_FollowTarget->position();
  if (BossAnimatorController* driver = Driver()) driver->m_TargetPoint = target;
  m_BossController->object().LookAt(target);
}

void MoveAttackSkill::LookAtFollowTarget() {
  // A turn still running is stopped first, so two routines never turn the boss at once.
  Stop(&MoveAttackSkill::LookAtFollowTargetC);
  Run(&MoveAttackSkill::LookAtFollowTargetC);
}

Routine MoveAttackSkill::LookAtFollowTargetC() {
  for (float passed = 0; passed < kTurnSeconds;) {
    if (m_BossController && m_BossController->m_FollowTarget) {
      Object& boss = m_BossController->object();
      Vec3 toTarget = m_BossController->m_FollowTarget->position() - boss.position();
      toTarget.y = 0;
      if (glm::dot(toTarget, toTarget) > 0) {
        // Each frame closes a share of the remaining gap: at 0.02 s a frame the share is 15 * 0.02
        // = 0.3. The blend is flattened so that the boss stays upright.
        Vec3 facing = Lerp(boss.forward(), glm::normalize(toTarget), kTurnRate * Time::delta());
        facing.y = 0;
        // Opposite directions can cancel out: at a share of 0.5 the blend of forward and its
        // reverse is zero, which is no direction to face.
        if (glm::dot(facing, facing) > 0) boss.SetForward(facing);
      }
    }
    passed += Time::delta();
    co_await NextFrame();
  }
}

// The charge that executes the marked.

void MoveKillSkill::Init(BossController& bossController, int id) {
  MoveAttackSkill::Init(bossController, id);
  // The victims to execute come from the mask skill on the same boss, so a boss without that skill
  // or its bullet is refused here and not in mid-fight.
  const Ref<MaskSkill> mask = bossController.GetComponent<MaskSkill>();
  if (!mask || !mask->m_MaskBullet)
    throw Error("{}: a killing charge needs a mask", object().path());
  m_MaskBullet = mask->m_MaskBullet->GetComponent<MaskBullet>();
}

void MoveKillSkill::PlaySkill() {
  MoveAttackSkill::PlaySkill();
  if (BossAnimatorController* driver = Driver()) {
    // Set after the base call, because the base stores its own turning action in the same slot;
    // this one replaces it.
    driver->m_SkillAction = [self = Ref<MoveKillSkill>(this)] {
      if (self) self->AttackOrKillTarget();
    };
  }
}

void MoveKillSkill::AttackOrKillTarget() {
  // The action may fire after the boss has fallen; a dead boss strikes nobody.
  if (!m_BossController || m_BossController->m_BossState == BossState::Die) return;
  const BossController& boss = *m_BossController;
  const BossSkillData& data = Data();
  const BossAnimatorController* driver = Driver();
  const LayerMask layer = driver ? driver->m_AttackCheckLayer : LayerMask::Of("Player");
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(boss.position(), data.Attack_Range, layer)) {
    if (!collider) continue;
    // m_HitAngle is the limit on either side of forward, not the whole arc: at 60, someone 59
    // degrees off is hit and someone at 60 is spared.
    if (Angle(collider->position() - boss.position(), boss.forward()) >= m_HitAngle) continue;
    const Ref<RoleController> role = RoleOf(collider);
    if (!role) continue;
    // The mask bullet's m_Checks lists the colliders in its zone, and being listed there is what
    // marks a victim.
    if (m_MaskBullet &&
        std::ranges::find(m_MaskBullet->m_Checks, collider) != m_MaskBullet->m_Checks.end())
      role->HitPlayer(kKillDamage, true);
    role->HitPlayer(data.Attack, true);
  }
}

// The steering sprint.

void SprintAttackSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_Scale", m_Scale)("m_SprintOffset", m_SprintOffset);
}

void SprintAttackSkill::Init(BossController& bossController, int id) {
  BossSkillBase::Init(bossController, id);
  // The factor stays in its own field, so the speed is derived afresh each time: Run_Speed 5 and
  // offset 1.3 give 6.5.
  m_SprintSpeed = bossController.baseAttribute.Run_Speed * m_SprintOffset;
}

void SprintAttackSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  if (BossAnimatorController* driver = Driver()) {
    driver->m_IsSelfOriginPoint = true;
    driver->m_MoveSpeed = m_SprintSpeed;
  }
  RequestState();
}

void SprintAttackSkill::Update() {
  BossSkillBase::Update();
  if (!m_BossController) return;
  BossController& boss = *m_BossController;
  // Death can cut the sprint short, so its sustained sound is stopped here, before the checks that
  // need a playing skill.
  if (boss._is_death || boss.m_BossState == BossState::Die) {
    if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find()) {
      if (const auto kind = EffectSoundManager::KindByName("boss冲锋"))
        sound->StopSingleSustainMusic(*kind);
    }
    return;
  }
  BossAnimatorController* driver = Driver();
  if (!Playing() || !driver || !boss.m_FollowTarget) return;
  driver->m_TargetPoint = boss.m_FollowTarget->position();
  // The default m_Scale of (1, 0, 1) removes the vertical part, so a target on higher ground does
  // not tilt the boss. The result can then be zero, hence the test before SetForward.
  const Vec3 steered =
      Slerp(boss.forward(), driver->m_TargetPoint - boss.position(), kSteerRate * Time::delta()) *
      m_Scale;
  if (glm::dot(steered, steered) > 0) boss.object().SetForward(steered);
  Shove(driver->m_SpeedOffset * Time::delta() * m_SprintSpeed);
}

// Carries squad members within 0.4 of the attack range along by this frame's step: a range of 10
// shoves those within 4 units. A step of zero or less moves nobody.
void SprintAttackSkill::Shove(float step) {
  const BossController& boss = *m_BossController;
  const Vec3 ahead = boss.forward();
  for (const Ref<Collider>& collider : Physics::Instance().OverlapSphere(
           boss.position(), kShoveShare * Data().Attack_Range, LayerMask::Of("Player"))) {
    if (!collider || step <= 0) continue;
    // The ray is only as long as the step. With a step of 0.13 and an obstacle 0.05 ahead, the
    // member moves 0.05 and is not pushed through it.
    const std::optional<RaycastHit> blocked =
        Physics::Instance().Raycast(collider->position(), ahead, step);
    const float length = blocked ? blocked->distance : step;
    if (const Ref<CharacterController> body =
            collider->object().GetComponent<CharacterController>()) {
      body->Move(ahead * length);
    }
  }
}

// The teleport strike.

void TransferAttackSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("DelayTime", DelayTime)("m_OldPositionEffect", m_OldPositionEffect);
}

void TransferAttackSkill::Init(BossController& bossController, int id) {
  BossSkillBase::Init(bossController, id);
  // It stays where it is put while the boss moves on.
  if (m_OldPositionEffect)
    m_OldPositionEffect->object().SetParent(bossController.object().parent());
}

void TransferAttackSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  if (BossAnimatorController* driver = Driver()) driver->m_IsSelfOriginPoint = true;
  RequestState();
  Run(&TransferAttackSkill::DelaySetPosition);
}

Routine TransferAttackSkill::DelaySetPosition() {
  // Read before the wait, since the boss may be elsewhere once DelayTime has passed and the effect
  // belongs at the old spot.
  const Vec3 left = m_BossController ? m_BossController->position() : position();
  co_await Seconds(DelayTime);
  if (!m_OldPositionEffect) co_return;
  m_OldPositionEffect->object().SetPosition(left);
  m_OldPositionEffect->object().SetActive(true);
  m_OldPositionEffect->Play();
}

// The pull.

void PullRolesToSelfSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_GiddinessBoomPrefab", m_GiddinessBoomPrefab);
}

void PullRolesToSelfSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  if (BossAnimatorController* driver = Driver()) {
    driver->m_SkillAction = [self = Ref<PullRolesToSelfSkill>(this)] {
      if (self) self->PullTargets();
    };
  }
  RequestState();
}

void PullRolesToSelfSkill::PullTargets() {
  if (!m_BossController) return;
  const BossController& boss = *m_BossController;
  const BossSkillData& data = Data();
  // One point, 2 units ahead, is fixed when the action fires, so all victims are dragged to the
  // same place even if the boss turns meanwhile.
  const Vec3 feet = boss.position() + boss.forward() * kDragAhead;
  for (const Ref<Collider>& collider : AheadOfBoss(boss, data.Attack_Range, data.Attack_Width)) {
    const Ref<RoleController> role = RoleOf(collider);
    if (!role) continue;
    // The stun of 2 s outlasts the drag of 0.1 s, so victims arrive at the boss still stunned.
    role->VertigoState(m_GiddinessBoomPrefab, kStunSeconds);
    role->MoveToPointByTime(feet, kDragSeconds);
  }
}

}  // namespace muster::BossNew
