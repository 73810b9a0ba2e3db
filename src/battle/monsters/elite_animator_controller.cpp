/*
 * Drives an elite's animator and agent from its state, and answers the events its clips raise at
 * their frames. Init must come first, as most methods do nothing without an elite. An attack goes
 * round in a loop: SetState pulls a trigger and parks the elite in Ready, the clip answers through
 * AnimationResponseState with the real state, and the hit events then read that state to find
 * their reach and damage. A clip that reports -1 sends the elite back to Idle. Moves work the same
 * way: events raise flags, Update carries the elite while one is up, and EndMove clears them.
 */
#include "battle/monsters/elite_animator_controller.h"

#include "modes/guard/defense_static_helper.h"

#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/clip_events.h"
#include "battle/monsters/skill_effect_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/squad_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/actions.h"
#include "engine/time/time.h"
#include "modes/guard/defense_tower_manager.h"

namespace muster::Elite {
namespace {

// Measured to either side of the elite's forward, so a plain sphere hit covers a cone of 120 in
// all.
constexpr float kAttackHalfAngle = 60;
constexpr float kBoxHalfHeight = 3;
// Update stops moving the elite once what is left is no more than this plus one frame's step.
constexpr float kArrivalGap = 1.6f;
// A leap's height step is this share of the starting distance, times m_MoveSpeed, per second: 10
// away at speed 5 gives 10 * 0.1 * 5 = 5 a second.
constexpr float kRiseShare = 0.1f;
constexpr float kTransferAhead = 2;

}  // namespace

REGISTER_COMPONENT(EliteAnimatorController);

void EliteAnimatorController::Fields(FieldList& field) { Component::Fields(field); }

void EliteAnimatorController::Actions(ActionList& action) {
  using D = EliteAnimatorController;
  // The strings are the keys that the clips call by, so a method may be renamed freely but its
  // string, "DiableMono" included, must stay as the clips spell it.
  action("AnimationResponseState", &D::AnimationResponseState)("SphereHit", &D::SphereHit)(
      "SphereHitAndRepulsion", &D::SphereHitAndRepulsion)("RectHit", &D::RectHit)(
      "RectHitAndRepulsion", &D::RectHitAndRepulsion)("ShakeCamera", &D::ShakeCamera)(
      "PlaySkillAction", &D::PlaySkillAction)("PlayAudio", &D::PlayAudio)(
      "PlaySustainAudio", &D::PlaySustainAudio)("StopSustainAudio", &D::StopSustainAudio)(
      "DisableAgent", &D::DisableAgent)("EnableAgent", &D::EnableAgent)(
      "StartForwardMove", &D::StartForwardMove)("StartMove", &D::StartMove)(
      "SetBDown", &D::SetBDown)("EndMove", &D::EndMove)("SetTransformToFollowTarget",
                                                        &D::SetTransformToFollowTarget)(
      "TransferToPoint", &D::TransferToPoint)("EnableMono", &D::EnableMono)(
      "DiableMono", &D::DiableMono)("SetAnimatorState", &D::SetAnimatorState)("Rebirth",
                                                                              &D::Rebirth);
}

// The layer mask is picked once, here, from the play mode of that moment; every later hit searches
// that layer alone.
void EliteAnimatorController::Init(EliteMonsterBase& eliteMonsterBase, Ref<Animator> animator) {
  // In the guard mode elites go for the tower alone.
  m_AttackCheckLayer = CurrentScalingInputs().playMode == PlayType::DEFENSE
                           ? LayerMask::Of("DefenseTower")
                           : LayerMask::Of("Player");
  m_EliteMonsterBase = &eliteMonsterBase;
  m_Animator = animator;
}

// Having no elite counts as dead, so a caller that asks this first needs no null check of its own.
bool EliteAnimatorController::Dead() const {
  return !m_EliteMonsterBase || m_EliteMonsterBase->m_EliteState == EliteState::Die;
}

// States.

void EliteAnimatorController::SetState(EliteState eliteState, bool wor) {
  // Death is final here: no later state gets through, and only Rebirth leads out. It also makes
  // the Die branch run once, though UpdateHp asks for it again on each call that finds no health
  // left.
  if (!m_EliteMonsterBase || Dead()) return;
  EliteMonsterBase& elite = *m_EliteMonsterBase;
  const Ref<NavMeshAgent> agent = elite.m_Agent;
  switch (eliteState) {
    case EliteState::Idle:
      elite.m_EliteState = EliteState::Idle;
      if (m_Animator) {
        m_Animator->SetBool("IsRun", false);
        m_Animator->SetBool("IsWalk", false);
      }
      // The agent stays enabled and is held by its speed alone, so Run has only to give the speed
      // back.
      if (agent) agent->speed = 0;
      break;
    case EliteState::Run:
      elite.m_EliteState = EliteState::Run;
      if (m_Animator) {
        // With wor true the elite walks, otherwise it runs; exactly one of the two parameters is
        // on.
        m_Animator->SetBool("IsWalk", wor);
        m_Animator->SetBool("IsRun", !wor);
      }
      // Read afresh on each call, so a slow that changed these speeds takes hold at the next Run
      // request.
      if (agent) agent->speed = wor ? elite.m_WalkSpeed : elite.m_RunSpeed;
      break;
    case EliteState::Attack:
    case EliteState::Skill_1:
    case EliteState::Skill_2:
    case EliteState::Skill_3:
      // Ready, not the state asked for: StepMovement acts in Idle and Run only, so the elite
      // neither chases nor pulls a second trigger before its clip reports in.
      elite.m_EliteState = EliteState::Ready;
      if (m_Animator) m_Animator->SetTrigger(NameOf(eliteState));
      break;
    case EliteState::Die: {
      if (elite.m_DieEffect) elite.m_DieEffect->Play();
      if (const Ref<Object> collider = elite.object().Find("Collider")) collider->SetActive(false);
      if (agent) agent->SetEnabled(false);
      if (elite.m_CharacterController) elite.m_CharacterController->SetEnabled(false);
      elite.m_EliteState = EliteState::Die;
      if (m_Animator) {
        // Both variants are cleared first, so that exactly one is on after the draw.
        m_Animator->SetBool("IsDie_0", false);
        m_Animator->SetBool("IsDie_1", false);
        m_Animator->SetBool(RandomInt(0, 2) == 0 ? "IsDie_0" : "IsDie_1", true);
        m_Animator->SetBool("IsDie", true);
      }
      break;
    }
    case EliteState::Ready:
      break;
  }
}

void EliteAnimatorController::AnimationResponseState(int state) {
  if (!m_EliteMonsterBase) return;
  // Idle goes through SetState, which also resets the run and walk parameters and stops the agent.
  // The other numbers only record the state and play its effects.
  if (state == -1) {
    SetState(EliteState::Idle);
    return;
  }
  // A clip that began before the elite fell must not bring it back to life.
  if (Dead()) return;
  // Written directly, because SetState would turn an attack back into Ready and pull its trigger
  // again. The number is cast unchecked, so clips must send the values of EliteState.
  m_EliteMonsterBase->m_EliteState = static_cast<EliteState>(state);
  PlayEffect(static_cast<EliteState>(state));
}

// Touches the animator's parameters only; the elite's own state and its agent's speed stay as they
// are, unlike with SetState.
void EliteAnimatorController::SetAnimatorState(int state) {
  SetParameters(static_cast<EliteState>(state));
}

void EliteAnimatorController::SetParameters(EliteState state) {
  if (!m_Animator) return;
  switch (state) {
    case EliteState::Idle:
      for (const char* name : {"IsRun", "IsWalk", "IsDie_0", "IsDie_1", "IsDie"}) {
        m_Animator->SetBool(name, false);
      }
      break;
    case EliteState::Run:
      m_Animator->SetBool("IsWalk", false);
      m_Animator->SetBool("IsRun", true);
      break;
    case EliteState::Attack:
    case EliteState::Skill_1:
    case EliteState::Skill_2:
    case EliteState::Skill_3:
      m_Animator->SetTrigger(NameOf(state));
      break;
    case EliteState::Die:
      m_Animator->SetBool(RandomInt(0, 2) == 0 ? "IsDie_0" : "IsDie_1", true);
      break;
    case EliteState::Ready:
      break;
  }
}

void EliteAnimatorController::Rebirth() {
  if (!m_EliteMonsterBase) return;
  EliteMonsterBase& elite = *m_EliteMonsterBase;
  if (const Ref<Object> collider = elite.object().Find("Collider")) collider->SetActive(true);
  // Set directly, since SetState refuses every change while the elite is dead.
  elite.m_EliteState = EliteState::Idle;
  if (elite.m_CharacterController) elite.m_CharacterController->SetEnabled(true);
  if (m_Animator) {
    m_Animator->SetBool("IsRun", true);
    m_Animator->SetBool("IsWalk", true);
    m_Animator->SetBool("IsDie_0", false);
    m_Animator->SetBool("IsDie_1", false);
  }
  if (elite.m_Agent) elite.m_Agent->speed = elite.m_WalkSpeed;
}

// Effects.

void EliteAnimatorController::PlayEffect(EliteState state) {
  // Picks four lists by state: the elite's own for a plain attack, those of the bound skill for a
  // skill state. Any other state, or a skill state with no skill, plays nothing.
  if (!m_EliteMonsterBase) return;
  const std::vector<Ref<SkillEffectBase>>* effects = nullptr;
  const std::vector<float>* delays = nullptr;
  const std::vector<Ref<Object>>* shown = nullptr;
  const std::vector<float>* showDelays = nullptr;
  if (state == EliteState::Attack) {
    effects = &m_EliteMonsterBase->m_AttackEffects;
    delays = &m_EliteMonsterBase->m_AttackEffectDelayTimes;
    shown = &m_EliteMonsterBase->m_ShowAttackEffects;
    showDelays = &m_EliteMonsterBase->m_ShowAttackEffectDelayTimes;
  } else if (state >= EliteState::Skill_1 && state <= EliteState::Skill_3) {
    // The range test above needs Skill_1 to Skill_3 to stay next to each other in EliteState.
    const Ref<EliteSkillBase> skill = m_EliteMonsterBase->SkillOf(state);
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

EliteAnimatorController::HitNumbers EliteAnimatorController::NumbersNow() const {
  // The caller must have checked the elite. A state that is neither Attack nor a key of
  // m_EliteSkillData leaves reach, width and damage at zero.
  HitNumbers numbers;
  const EliteMonsterBase& elite = *m_EliteMonsterBase;
  if (elite.m_EliteState == EliteState::Attack) {
    // A plain attack has one range for both sizes: Hit_Range 4 makes a sphere of radius 4 or a box
    // 4 wide and 4 long.
    numbers.reach = numbers.width = elite.baseAttribute.Hit_Range;
    numbers.damage = elite.baseAttribute.Attack;
    numbers.halfAngle = kAttackHalfAngle;
  } else if (const auto data = elite.m_EliteSkillData.find(elite.m_EliteState);
             data != elite.m_EliteSkillData.end()) {
    numbers.reach = data->second.Attack_Range;
    numbers.width = data->second.Attack_Width;
    numbers.damage = data->second.Attack;
    if (const Ref<EliteSkillBase> skill = elite.SkillOf(elite.m_EliteState)) {
      numbers.halfAngle = skill->m_HitAngle;
    }
  }
  return numbers;
}

// The last flag turns on the angle test, which only spheres use; a box is narrowed by its width
// instead.
void EliteAnimatorController::SphereHit() { Hit(HitShape::Sphere, false, true, true); }
void EliteAnimatorController::SphereHitAndRepulsion() { Hit(HitShape::Sphere, true, true, true); }
void EliteAnimatorController::RectHit() { Hit(HitShape::Box, false, true, false); }
// Its centre is set on the elite like the other three: a stored centre would strike at the
// world's origin or where an old hit was.
void EliteAnimatorController::RectHitAndRepulsion() { Hit(HitShape::Box, true, true, false); }

void EliteAnimatorController::Hit(HitShape shape, bool repel, bool setsCentre, bool angled) {
  if (!m_EliteMonsterBase) return;
  if (!repel && Dead()) return;
  // Set by DetectionTarget while a lure holds the elite; until it lets go, no hit lands on anyone.
  if (_is_only_one) return;
  EliteMonsterBase& elite = *m_EliteMonsterBase;
  const HitNumbers numbers = NumbersNow();
  const bool attacking = elite.m_EliteState == EliteState::Attack;
  // A plain attack strikes from where the elite stands now. A skill strikes from the stored point,
  // which must be set beforehand, unless m_IsSelfOriginPoint asks for the elite's own place.
  if ((setsCentre && attacking) || m_IsSelfOriginPoint) m_AttackOriginPoint = elite.position();
  // The box takes half sizes and lies centred on the origin, turned with the elite: width 2 and
  // reach 6 give {1, 3, 3}, which stretches 3 ahead and 3 behind.
  const std::vector<Ref<Collider>> found =
      shape == HitShape::Sphere
          ? Physics::Instance().OverlapSphere(m_AttackOriginPoint, numbers.reach,
                                              m_AttackCheckLayer)
          : Physics::Instance().OverlapBox(m_AttackOriginPoint,
                                           {numbers.width / 2, kBoxHalfHeight, numbers.reach / 2},
                                           elite.object().rotation(), m_AttackCheckLayer);
  const bool guard = CurrentScalingInputs().playMode == PlayType::DEFENSE;
  for (const Ref<Collider>& collider : found) {
    if (!collider) continue;
    if (shape == HitShape::Sphere) {
      // Levels the origin with this collider, so that height plays no part in the angle or in the
      // push below. The next collider sets its own height.
      if (repel) m_AttackOriginPoint.y = collider->position().y;
      // A pushing hit uses the angle of the skill, a plain one the fixed 60. The limit itself is
      // outside: at 60, a target 59 off is hit and one exactly 60 off is not.
      const float half = repel ? numbers.halfAngle : kAttackHalfAngle;
      if (angled && Angle(collider->position() - m_AttackOriginPoint, elite.forward()) >= half)
        continue;
    }
    if (guard && collider->object().HasTag("DefenseTower")) {
      if (const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find())
        tower->HitPlayer(numbers.damage, true);
      // A pushing hit ends at the tower, which takes the damage but is not pushed; a plain hit
      // goes on to the remaining colliders.
      if (repel) return;
      continue;
    }
    const Ref<RoleController> role = collider->object().GetComponent<RoleController>();
    if (!role) continue;
    role->HitPlayer(numbers.damage, true);
    if (repel) PushAway(collider->object(), m_AttackOriginPoint, RepulsionDistance);
  }
}

// Other events.

void EliteAnimatorController::ShakeCamera() {
  if (Dead()) return;
  if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) squad->DOShakePosition();
}

void EliteAnimatorController::PlaySkillAction() {
  // Calling an empty std::function throws, so a clip may raise this event even when no action has
  // been set.
  if (m_SkillAction) m_SkillAction();
}

void EliteAnimatorController::PlayAudio(const std::string& est) { PlaySoundNamed(est); }

void EliteAnimatorController::PlaySustainAudio(const std::string& est) {
  PlaySustainedSoundNamed(est);
}

void EliteAnimatorController::StopSustainAudio(const std::string& est) {
  StopSustainedSoundNamed(est);
}

void EliteAnimatorController::DisableAgent() {
  // While the agent is off, Chase and TransferToPoint give it no destination, so a clip can move
  // the elite without the agent steering against it. EnableAgent hands control back.
  if (m_EliteMonsterBase && m_EliteMonsterBase->m_Agent)
    m_EliteMonsterBase->m_Agent->SetEnabled(false);
}

void EliteAnimatorController::EnableAgent() {
  if (m_EliteMonsterBase && m_EliteMonsterBase->m_Agent)
    m_EliteMonsterBase->m_Agent->SetEnabled(true);
}

void EliteAnimatorController::EnableMono() {
  if (m_Mono) m_Mono->SetEnabled(true);
}

void EliteAnimatorController::DiableMono() {
  if (m_Mono) m_Mono->SetEnabled(false);
}

void EliteAnimatorController::SetTransformToFollowTarget() {
  if (!m_EliteMonsterBase || !m_EliteMonsterBase->m_FollowTarget) return;
  const Object& target = *m_EliteMonsterBase->m_FollowTarget;
  // The point is fixed at this frame and used later by TransferToPoint, so the target may step
  // away in between. A target at (10, 0, 5) facing +z gives (10, 0, 7).
  m_TransferPosition = target.position() + target.forward() * kTransferAhead;
}

void EliteAnimatorController::TransferToPoint() {
  if (!m_EliteMonsterBase) return;
  EliteMonsterBase& elite = *m_EliteMonsterBase;
  // Goes to whatever point was stored last, so SetTransformToFollowTarget has to run earlier in
  // the clip.
  elite.object().SetPosition(m_TransferPosition);
  if (!elite.m_FollowTarget) return;
  Vec3 ahead = elite.m_FollowTarget->position() - elite.position();
  // Without the height the elite turns level and does not tilt; a zero vector has no heading,
  // hence the test below.
  ahead.y = 0;
  if (glm::dot(ahead, ahead) > 0) elite.object().SetForward(ahead);
  if (elite.m_Agent && elite.m_Agent->enabled()) {
    elite.m_Agent->SetDestination(elite.m_FollowTarget->position());
    // In the guard mode the tower stays its goal; elsewhere this does nothing.
    DefenseStaticHelper::SetTowerToDestination(*elite.m_Agent, false);
  }
}

// Model moves.

void EliteAnimatorController::StartMove(float i) {
  // The sign of i picks the move and its size the pace: below zero a plain move, above zero a
  // leap, zero neither. The elite covers m_MoveSpeed units in |i| seconds: i = 2 with speed 10
  // gives 0.5 * 10 = 5 units a second.
  if (!m_EliteMonsterBase) return;
  m_InitDistance = glm::distance(m_EliteMonsterBase->position(), m_TargetPoint);
  if (i < 0) {
    m_IsMove = true;
    m_SpeedOffset = -1 / i;
  } else if (i > 0) {
    m_IsBMove = true;
    m_IsBDown = false;
    m_SpeedOffset = 1 / i;
  }
}

void EliteAnimatorController::EndMove() {
  m_IsForwardMove = m_IsMove = m_IsBMove = false;
  // Puts this object back at its parent's origin, so that no height from a leap outlasts the move.
  object().SetLocalPosition(Vec3(0));
}

void EliteAnimatorController::Update() {
  if (!m_EliteMonsterBase || !(m_IsForwardMove || m_IsMove || m_IsBMove)) return;
  // StartForwardMove sets no pace of its own, so a forward move runs at the offset StartMove last
  // left.
  const float step = m_SpeedOffset * Time::delta() * m_MoveSpeed;
  // Only a pure leap changes height; a forward or plain move running at the same time keeps the
  // object level.
  if (m_IsBMove && !m_IsForwardMove && !m_IsMove) {
    StepLeapHeight(object(), m_InitDistance * kRiseShare * Time::delta() * m_MoveSpeed, m_IsBDown);
  }
  EliteMonsterBase& elite = *m_EliteMonsterBase;
  const Vec3 toTarget = m_TargetPoint - elite.position();
  // The gap prevents overshooting and keeps a zero vector out of normalize: with a step of 0.2 the
  // elite moves only while more than 1.8 is left. Arrival leaves the flags up; EndMove lowers
  // them.
  if (glm::length(toTarget) > step + kArrivalGap && elite.m_CharacterController) {
    elite.m_CharacterController->Move(glm::normalize(toTarget) * step);
  }
}

}  // namespace muster::Elite
