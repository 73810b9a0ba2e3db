/*
 * Turns requests for a boss state into animator parameters and agent speeds, and clip events into
 * state changes, hits, scripted moves and sounds. A cast has two halves: SetState leaves the boss
 * in Ready and fires a trigger, then the clip reports through AnimationResponseState which state
 * is playing. Hits take their numbers from that reported state, so the report has to come before
 * the strike. Scripted moves are started by an event, advanced by Update through StepMoves and
 * stopped by EndMove. Once the boss is in Die, SetState and AnimationResponseState refuse other
 * states until a rebirth.
 */
#include "battle/bosses/newer/boss_animator_controller.h"

#include <optional>

#include "battle/bosses/newer/bullet_base.h"
#include "battle/monsters/clip_events.h"
#include "battle/monsters/skill_effect_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/squad_manager.h"
#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/actions.h"
#include "engine/time/time.h"
#include "modes/guard/defense_static_helper.h"

namespace muster::BossNew {
namespace {

// Measured to either side of the boss's forward, so the basic attack covers a cone of 120 degrees.
constexpr float kAttackHalfAngle = 60;
// Passed as a half extent: a hit box is 6 high in all, 3 above and 3 below its centre.
constexpr float kBoxHalfHeight = 3;
constexpr float kLongBoxWidth = 2;
// Slack on top of one step at which a move towards a target point counts as arrived, so the body
// stops short of the point.
constexpr float kArrivalGap = 1.6f;
constexpr float kRiseShare = 0.1f;
constexpr float kTransferAhead = 0.5f;

bool IsSkillState(BossState state) {
  return state == BossState::Skill_1 || state == BossState::Skill_2 || state == BossState::Skill_3;
}

}  // namespace

REGISTER_COMPONENT(BossAnimatorController);

void BossAnimatorController::Fields(FieldList& field) {
  Component::Fields(field);
  // The speed of scripted moves until a skill sets its own: a sprint's clip runs at it.
  field("m_MoveSpeed", m_MoveSpeed);
}

void BossAnimatorController::Actions(ActionList& action) {
  using D = BossAnimatorController;
  // Clips refer to operations by these strings, "DiableMono" included, so a string changed here no
  // longer matches the clips that use it.
  action("AnimationResponseState", &D::AnimationResponseState)("Rebirth", &D::Rebirth)(
      "SetAnimatorState", &D::SetAnimatorState)("SphereHit", &D::SphereHit)(
      "SphereHitAtAngle", &D::SphereHitAtAngle)("SphereHitAndRepulsion", &D::SphereHitAndRepulsion)(
      "RectHit", &D::RectHit)("LongRectHit", &D::LongRectHit)(
      "RectHitAndRepulsion", &D::RectHitAndRepulsion)("InitProjectile", &D::InitProjectile)(
      "StartForwardMove", &D::StartForwardMove)("StartMove", &D::StartMove)(
      "SetBDown", &D::SetBDown)("EndMove", &D::EndMove)("SetJumpTargetPointToFollowTarget",
                                                        &D::SetJumpTargetPointToFollowTarget)(
      "SetTransformToFollowTarget", &D::SetTransformToFollowTarget)(
      "TransferToPoint", &D::TransferToPoint)("SetAttackCenterToSelf", &D::SetAttackCenterToSelf)(
      "SetAttackCenterToAttackTarget", &D::SetAttackCenterToAttackTarget)(
      "SetHitCenterForwardOffset", &D::SetHitCenterForwardOffset)("StartLookAtAttackTarget",
                                                                  &D::StartLookAtAttackTarget)(
      "EndLookAtAttackTarget", &D::EndLookAtAttackTarget)("SetRotateSpeed", &D::SetRotateSpeed)(
      "DisableAgent", &D::DisableAgent)("EnableAgent", &D::EnableAgent)(
      "ShakeCamera", &D::ShakeCamera)("PlaySkillAction", &D::PlaySkillAction)(
      "EnableMono", &D::EnableMono)("DiableMono", &D::DiableMono)("PlayAudio", &D::PlayAudio)(
      "PlaySustainAudio", &D::PlaySustainAudio)("StopSustainAudio", &D::StopSustainAudio);
}

void BossAnimatorController::Init(BossController& bossController, Ref<Animator> animator) {
  m_AttackCheckLayer = LayerMask::Of("Player");
  m_BossController = &bossController;
  m_Animator = animator;
}

// A driver without a controller counts as dead. Callers that return on Dead() may therefore
// dereference m_BossController straight afterwards.
bool BossAnimatorController::Dead() const {
  return !m_BossController || m_BossController->m_BossState == BossState::Die;
}

// States.

void BossAnimatorController::SetState(BossState bossState, bool wor) {
  if (!m_BossController) return;
  BossController& boss = *m_BossController;
  const Ref<NavMeshAgent> agent = boss.m_Agent;
  // Die is absorbing: a late request for Idle, Run or a cast is dropped here, and only a rebirth
  // writes the state directly.
  if (bossState != BossState::Die && Dead()) return;
  switch (bossState) {
    case BossState::Idle:
      boss.m_BossState = BossState::Idle;
      if (m_Animator) {
        m_Animator->SetBool("IsRun", false);
        m_Animator->SetBool("IsWalk", false);
      }
      if (agent) agent->speed = 0;
      break;
    case BossState::Run:
      boss.m_BossState = BossState::Run;
      if (m_Animator) {
        // The two flags are written together and always opposite, so the animator never holds walk
        // and run at once. wor picks the walk and the matching agent speed.
        m_Animator->SetBool("IsWalk", wor);
        m_Animator->SetBool("IsRun", !wor);
      }
      if (agent) agent->speed = wor ? boss.m_WalkSpeed : boss.m_RunSpeed;
      break;
    case BossState::Ready:
      break;
    case BossState::Attack:
    case BossState::Skill_1:
    case BossState::Skill_2:
    case BossState::Skill_3:
      // Ready, not the requested state, is stored. BossController chooses actions only in Idle or
      // Run, so it can't fire a second trigger while the clip has yet to report.
      boss.m_BossState = BossState::Ready;
      if (m_Animator) m_Animator->SetTrigger(NameOf(bossState));
      break;
    case BossState::Die:
      // Cleared because Update would otherwise go on turning the fallen boss towards its target.
      m_IsLookAtAttackTarget = false;
      // A boss that falls in mid-leap lands at once instead of hanging in the air.
      EndMove();
      if (agent) agent->SetEnabled(false);
      if (boss.m_CharacterController) boss.m_CharacterController->SetEnabled(false);
      boss.m_BossState = BossState::Die;
      if (m_Animator) m_Animator->SetBool("IsDie", true);
      PlayAudio(fmt::format("boss死亡{}", RandomInt(1, 3)));
      break;
  }
}

void BossAnimatorController::AnimationResponseState(int state) {
  if (!m_BossController) return;
  // -1 is the clip's way of saying that it has ended. It goes through SetState so that the walk
  // and run flags and the agent speed are reset too.
  if (state == -1) {
    SetState(BossState::Idle);
    return;
  }
  // A clip that began before the boss fell must not bring it back to life.
  if (Dead()) return;
  // The number is cast unchecked, so a clip must pass the value of a real BossState. From here on
  // hits use this state's numbers.
  m_BossController->m_BossState = static_cast<BossState>(state);
  PlayEffect(static_cast<BossState>(state));
}

// Writes Idle directly, since SetState would refuse to leave Die. The agent gets its speed back
// but is not enabled here; BossController::Rebirth does that.
void BossAnimatorController::Rebirth() {
  if (!m_BossController) return;
  BossController& boss = *m_BossController;
  boss.m_BossState = BossState::Idle;
  if (boss.m_CharacterController) boss.m_CharacterController->SetEnabled(true);
  if (m_Animator) {
    for (const char* name : {"IsRun", "IsWalk", "IsDie"}) m_Animator->SetBool(name, false);
  }
  if (boss.m_Agent) boss.m_Agent->speed = boss.m_WalkSpeed;
}

// Changes the animator alone: the boss's state and agent speed stay as they are. Idle here also
// clears IsDie, which SetState does not do.
void BossAnimatorController::SetAnimatorState(int state) {
  if (!m_Animator) return;
  const auto bossState = static_cast<BossState>(state);
  switch (bossState) {
    case BossState::Idle:
      for (const char* name : {"IsRun", "IsWalk", "IsDie"}) m_Animator->SetBool(name, false);
      break;
    case BossState::Run:
      m_Animator->SetBool("IsWalk", false);
      m_Animator->SetBool("IsRun", true);
      break;
    case BossState::Attack:
    case BossState::Skill_1:
    case BossState::Skill_2:
    case BossState::Skill_3:
      m_Animator->SetTrigger(NameOf(bossState));
      break;
    case BossState::Die:
      m_Animator->SetBool("IsDie", true);
      break;
    case BossState::Ready:
      break;
  }
}

// Effects.

void BossAnimatorController::PlayEffect(BossState state) {
  if (!m_BossController) return;
  // These point at lists owned by the boss or by the bound skill, which spares copying them; they
  // are used only within this call.
  const std::vector<Ref<SkillEffectBase>>* effects = nullptr;
  const std::vector<float>* delays = nullptr;
  const std::vector<Ref<Object>>* shown = nullptr;
  const std::vector<float>* showDelays = nullptr;
  BossController& boss = *m_BossController;
  if (state == BossState::Attack) {
    effects = &boss.m_AttackEffects;
    delays = &boss.m_AttackEffectDelayTimes;
    shown = &boss.m_ShowAttackEffects;
    showDelays = &boss.m_ShowAttackEffectDelayTimes;
  } else if (IsSkillState(state)) {
    const Ref<BossSkillBase> skill = boss.SkillOf(state);
    if (!skill) return;
    effects = &skill->m_SkillEffects;
    delays = &skill->m_SkillEffectDelayTimes;
    shown = &skill->m_ShowSkillEffects;
    showDelays = &skill->m_ShowSkillEffectDelayTimes;
  } else {
    return;
  }
  PlayStateEffects(*this, *effects, *delays, *shown, *showDelays);
}

// Hits.

BossAnimatorController::HitNumbers BossAnimatorController::NumbersNow(HitShape shape) const {
  // The defaults stand in states other than Attack and the skills, and for a skill without data:
  // damage 0 and reach 0.
  HitNumbers numbers;
  const BossController& boss = *m_BossController;
  if (boss.m_BossState == BossState::Attack) {
    numbers.damage = boss.baseAttribute.Attack;
    numbers.reach = boss.baseAttribute.Hit_Range;
    numbers.halfAngle = kAttackHalfAngle;
    // A plain box is as wide as it is long, while the long box keeps a fixed width of 2 whatever
    // the range.
    numbers.width = shape == HitShape::LongBox ? kLongBoxWidth : boss.baseAttribute.Hit_Range;
  } else if (const BossSkillData* data = boss.DataOf(boss.m_BossState);
             data && IsSkillState(boss.m_BossState)) {
    numbers.damage = data->Attack;
    numbers.reach = data->Attack_Range;
    numbers.width = data->Attack_Width;
    // A width of 0 in the skill's data means "not given" for a long box, which then becomes 2
    // wide. A plain box keeps the 0.
    if (shape == HitShape::LongBox && numbers.width == 0) numbers.width = kLongBoxWidth;
    if (const Ref<BossSkillBase> skill = boss.SkillOf(boss.m_BossState))
      numbers.halfAngle = skill->m_HitAngle;
  }
  return numbers;
}

Vec3 BossAnimatorController::Origin(HitShape shape, bool repel, float reach) {
  const BossController& boss = *m_BossController;
  if (boss.m_BossState == BossState::Attack) {
    // A basic attack strikes from the boss itself, with one exception: a repelling box keeps the
    // origin set earlier by an event, unless m_IsSelfOriginPoint is on.
    if (!(repel && shape == HitShape::Box) || m_IsSelfOriginPoint)
      m_AttackOriginPoint = boss.position();
  } else if (m_IsSelfOriginPoint) {
    // The offset is a share of the reach. With reach 6 and offset 0.5 the centre lies 3 ahead, and
    // a box of that length spans from the boss to 6 ahead of it. Without m_IsSelfOriginPoint the
    // stored point is used as it is.
    m_AttackOriginPoint = shape == HitShape::LongBox
                              ? boss.position()
                              : boss.position() + boss.forward() * m_HitCenterForwardOffset * reach;
  }
  return m_AttackOriginPoint;
}

void BossAnimatorController::SphereHit() { Hit(HitShape::Sphere, false, {}); }
void BossAnimatorController::SphereHitAtAngle(float angle) { Hit(HitShape::Sphere, false, angle); }
void BossAnimatorController::SphereHitAndRepulsion() { Hit(HitShape::Sphere, true, {}); }
void BossAnimatorController::RectHit() { Hit(HitShape::Box, false, {}); }
void BossAnimatorController::LongRectHit() { Hit(HitShape::LongBox, false, {}); }
void BossAnimatorController::RectHitAndRepulsion() { Hit(HitShape::Box, true, {}); }

// Common path of the six hit events. An angle given by the clip overrides the half-angle of the
// state, and the origin is settled before the query because both the overlap and the later push
// measure from it.
void BossAnimatorController::Hit(HitShape shape, bool repel, std::optional<float> angle) {
  if (Dead()) return;
  BossController& boss = *m_BossController;
  const HitNumbers numbers = NumbersNow(shape);
  const float halfAngle = angle.value_or(numbers.halfAngle);
  const Vec3 origin = Origin(shape, repel, numbers.reach);
  // The sphere takes the reach as its radius, but the box takes half extents: reach 6 gives 3 in
  // front of the origin and 3 behind it. The box turns with the boss.
  const std::vector<Ref<Collider>> found =
      shape == HitShape::Sphere
          ? Physics::Instance().OverlapSphere(origin, numbers.reach, m_AttackCheckLayer)
          : Physics::Instance().OverlapBox(origin,
                                           {numbers.width / 2, kBoxHalfHeight, numbers.reach / 2},
                                           boss.object().rotation(), m_AttackCheckLayer);
  for (const Ref<Collider>& collider : found) {
    if (!collider) continue;
    if (shape == HitShape::Sphere) {
      Vec3 centre = m_AttackOriginPoint;
      // For a repelling sphere the centre is raised or lowered to the collider's height, so a
      // difference in height can't push a squad member out of the cone.
      if (repel) centre.y = collider->position().y;
      // The angle is taken from the hit centre, not from the boss, and the limit is exclusive: at
      // a half-angle of 60 a collider at exactly 60 degrees is missed.
      if (Angle(collider->position() - centre, boss.forward()) >= halfAngle) continue;
    }
    const Ref<RoleController> role = collider->object().GetComponent<RoleController>();
    // The layer mask may also let through colliders without a RoleController; they are neither
    // hurt nor pushed.
    if (!role) continue;
    role->HitPlayer(numbers.damage, true);
    if (repel) PushAway(collider->object(), m_AttackOriginPoint, RepulsionDistance);
  }
}

void BossAnimatorController::InitProjectile() {
  if (!m_BossController || !m_BossController->m_AttackProjectilePrefab) return;
  BossController& boss = *m_BossController;
  const Ref<Object>& prefab = boss.m_AttackProjectilePrefab;
  // The shot hangs two levels above the model, or beside the boss if there is no such object. It
  // is therefore not a child of the model and is not carried along by its leaps.
  Ref<Object> parent = object().parent() ? object().parent()->parent() : Ref<Object>{};
  if (!parent) parent = boss.object().parent();
  const Vec3 at = boss.m_AttackHandPoint ? boss.m_AttackHandPoint->position() : boss.position();
  const Ref<Object> shot = ObjectPool::Instance().Instantiate(
      prefab->name(), prefab, parent, at, kNoRotation, true, ObjectPool::kUntilReturned);
  if (!shot) return;
  const Ref<BulletBase> bullet = shot->GetComponent<BulletBase>();
  if (!bullet) return;
  // The bullet is filled in before Init. Its target is cleared and a direction given instead, so a
  // pooled bullet doesn't keep the target of an earlier shot.
  bullet->m_BossController = m_BossController;
  bullet->m_Damage = boss.baseAttribute.Attack;
  bullet->m_Target = {};
  bullet->m_Forward = boss.forward();
  bullet->m_MaxDistance = boss.baseAttribute.Hit_Range;
  bullet->Init();
}

// Moves.

void BossAnimatorController::StartForwardMove(float i) {
  if (i == 0) return;
  m_IsForwardMove = true;
  m_SpeedOffset = 1 / i;
}

// The sign of i picks the kind of move and its size divides the speed: -2 runs along the ground at
// half speed, 2 leaps at half speed. Both head for m_TargetPoint, which must be set beforehand, as
// the distance measured here also scales the leap's height.
void BossAnimatorController::StartMove(float i) {
  if (!m_BossController) return;
  m_InitDistance = glm::distance(m_BossController->position(), m_TargetPoint);
  if (i < 0) {
    m_IsMove = true;
    m_SpeedOffset = -1 / i;
  } else if (i > 0) {
    m_IsBMove = true;
    m_IsBDown = false;
    m_SpeedOffset = 1 / i;
  }
}

void BossAnimatorController::EndMove() {
  m_IsForwardMove = m_IsMove = m_IsBMove = false;
  // A leap lifts the model relative to the body, so zeroing the local position sets it back on the
  // body.
  object().SetLocalPosition(Vec3(0));
}

void BossAnimatorController::SetJumpTargetPointToFollowTarget() {
  if (!m_BossController || !m_BossController->m_FollowTarget) return;
  BossController& boss = *m_BossController;
  m_TargetPoint = boss.m_FollowTarget->position();
  // The facing is flattened so that a target on higher ground doesn't tilt the boss. The length
  // test keeps a zero vector away from normalize, which would yield NaN.
  Vec3 ahead = m_TargetPoint - boss.position();
  ahead.y = 0;
  if (glm::dot(ahead, ahead) > 0) boss.object().SetForward(glm::normalize(ahead));
}

// Only records a point 0.5 in front of the target. TransferToPoint moves the boss there when its
// own event comes, even if the target has walked on since.
void BossAnimatorController::SetTransformToFollowTarget() {
  if (!m_BossController || !m_BossController->m_FollowTarget) return;
  const Object& target = *m_BossController->m_FollowTarget;
  m_TransferPosition = target.position() + target.forward() * kTransferAhead;
}

void BossAnimatorController::TransferToPoint() {
  if (!m_BossController) return;
  BossController& boss = *m_BossController;
  boss.object().SetPosition(m_TransferPosition);
  // The agent is warped along with the object, so that it doesn't go on from the place the boss
  // has left.
  if (boss.m_Agent && boss.m_Agent->enabled()) boss.m_Agent->Warp(m_TransferPosition);
  if (!boss.m_FollowTarget) return;
  // Measured after the jump, because the direction to the target from the old position no longer
  // holds.
  Vec3 ahead = boss.m_FollowTarget->position() - boss.position();
  ahead.y = 0;
  if (glm::dot(ahead, ahead) > 0) boss.object().SetForward(glm::normalize(ahead));
  if (!boss.m_Agent || !boss.m_Agent->enabled()) return;
  boss.m_Agent->SetDestination(boss.m_FollowTarget->position());
  DefenseStaticHelper::SetTowerToDestination(*boss.m_Agent, false);
}

// Fixes the origin at this moment; the boss may move before the strike. For skills it holds only
// while m_IsSelfOriginPoint is off, since Origin recomputes the point otherwise.
void BossAnimatorController::SetAttackCenterToSelf() {
  if (m_BossController) m_AttackOriginPoint = m_BossController->position();
}

void BossAnimatorController::SetAttackCenterToAttackTarget() {
  if (m_BossController && m_BossController->m_FollowTarget)
    m_AttackOriginPoint = m_BossController->m_FollowTarget->position();
}

// Sets the agent's own turning, which starts at 360 in InitAttribute and keeps the new value until
// it is set again. BossController::LookToTarget turns by m_RotateSpeed and is not affected.
void BossAnimatorController::SetRotateSpeed(float speed) {
  if (m_BossController && m_BossController->m_Agent)
    m_BossController->m_Agent->angularSpeed = speed;
}

void BossAnimatorController::DisableAgent() {
  if (m_BossController && m_BossController->m_Agent) m_BossController->m_Agent->SetEnabled(false);
}

void BossAnimatorController::EnableAgent() {
  // The death check matters: SetState(Die) has switched the agent off, and a clip still running
  // must not switch it on again.
  if (m_BossController && m_BossController->m_Agent && !Dead())
    m_BossController->m_Agent->SetEnabled(true);
}

// Other events.

void BossAnimatorController::ShakeCamera() {
  if (Dead()) return;
  if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) squad->DOShakePosition();
}

void BossAnimatorController::PlaySkillAction() {
  if (Dead()) return;
  // The action is not cleared after the call, so a clip with two such events runs it twice, and it
  // stays until it is replaced.
  if (m_SkillAction) m_SkillAction();
}

void BossAnimatorController::EnableMono() {
  if (m_Mono) m_Mono->SetEnabled(true);
}

void BossAnimatorController::DiableMono() {
  if (m_Mono) m_Mono->SetEnabled(false);
}

void BossAnimatorController::PlayAudio(const std::string& est) { PlaySoundNamed(est); }

void BossAnimatorController::PlaySustainAudio(const std::string& est) {
  PlaySustainedSoundNamed(est);
}

void BossAnimatorController::StopSustainAudio(const std::string& est) {
  StopSustainedSoundNamed(est);
}

// The frame.

void BossAnimatorController::Update() {
  if (!m_BossController) return;
  BossController& boss = *m_BossController;
  // While the flag is set the boss snaps to its target every frame instead of turning gradually.
  // This comes before StepMoves, so a forward move in the same frame already uses the new
  // direction.
  if (m_IsLookAtAttackTarget && boss.m_FollowTarget) {
    const Vec3 ahead = boss.m_FollowTarget->position() - boss.position();
    if (glm::dot(ahead, ahead) > 0) boss.object().SetForward(glm::normalize(ahead));
  }
  StepMoves(Time::delta());
}

void BossAnimatorController::StepMoves(float seconds) {
  BossController& boss = *m_BossController;
  // Distance covered this frame: offset 2, speed 4 and a frame of 0.02 seconds give 0.16.
  const float step = m_SpeedOffset * seconds * m_MoveSpeed;
  if (m_IsForwardMove) {
    Vec3 ahead = boss.forward();
    ahead.y = 0;
    if (boss.m_CharacterController) boss.m_CharacterController->Move(ahead * step);
    // A forward move takes precedence: while it runs, moves towards the target point and leap
    // heights wait.
    return;
  }
  if (!m_IsMove && !m_IsBMove) return;
  if (m_IsBMove && !m_IsMove) {
    // The height changes by a tenth of the starting distance times the move speed per second:
    // distance 10 and speed 4 give 4 units a second. The clip's i does not enter here; SetBDown
    // flips the flag passed on.
    StepLeapHeight(object(), m_InitDistance * kRiseShare * seconds * m_MoveSpeed, m_IsBDown);
  }
  // The body travels over the ground; the leap's height is the model's alone.
  Vec3 toTarget = m_TargetPoint - boss.position();
  toTarget.y = 0;
  // With a step of 0.16 the body halts once it is within 1.76 of the point on the ground. Counting
  // the step in keeps a long frame from carrying it past the point.
  if (glm::length(toTarget) > step + kArrivalGap && boss.m_CharacterController)
    boss.m_CharacterController->Move(glm::normalize(toTarget) * step);
}

}  // namespace muster::BossNew
