/*
 * Chooses what a boss does each frame and keeps the skills, their numbers and their cooldowns that
 * the choice depends on. InitAttribute must run first: it binds skills to table rows and creates
 * the animator driver. Update then picks a target, offers the frame to the skills and, if none
 * claims it, chases, attacks or backs off by distance. Choices go to the driver's SetState, and
 * the clip's events bring the boss back to Idle, where choosing resumes. Skills count down their
 * own cooldowns, and buffs remove themselves when their time is up.
 */
#include "battle/bosses/newer/boss_controller.h"

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/flow/hud/boss_blood.h"
#include "battle/flow/hud/direction_tips.h"
#include "battle/monsters/skill_effect_base.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/time/time.h"
#include "modes/guard/defense_static_helper.h"
#include "modes/guard/defense_tower_manager.h"
#include "profile/player_data_manage.h"

namespace muster {

void BossSkillData::Fields(FieldList& field) {
  field("ID", ID)("Attack", Attack)("HP_Pro", HP_Pro)("Attack_Dis", Attack_Dis)(
      "Attack_Range", Attack_Range)("Attack_Width", Attack_Width)("CD_Time", CD_Time)(
      "Duration", Duration)("Type", Type);
}

// Builds the boss's own copy of the row, so that scaling or dividing the damage later leaves the
// shared table untouched.
BossSkillData BossSkillData::FromRow(const BossSkillAttribute& row) {
  BossSkillData data;
  data.ID = row.ID;
  data.Attack = row.Attack;
  data.HP_Pro = row.HP_Pro;
  data.Attack_Dis = row.Attack_Dis;
  data.Attack_Range = row.Attack_Range;
  data.Attack_Width = row.Attack_Width;
  data.CD_Time = row.CD_Time;
  data.Duration = row.Duration;
  data.Type = static_cast<float>(row.Type);
  return data;
}

namespace BossNew {
namespace {

constexpr float kAngularSpeed = 360;
// Shares of m_BackDistanc plus Attack_Range. With 3 and 6 the boss retreats to 5.4 from the target
// but is content from 4.5 on, so a finished retreat doesn't at once call for another.
constexpr float kBackProbeShare = 0.6f;
constexpr float kBackHoldShare = 0.5f;
constexpr float kBackPathLeft = 0.5f;

}  // namespace

REGISTER_COMPONENT(BossController);

void BossController::Fields(FieldList& field) {
  MonsterBase::Fields(field);
  field("m_BossState", m_BossState)("m_BackDistanc", m_BackDistanc)("m_CanAttack", m_CanAttack)(
      "m_AttackProjectilePrefab", m_AttackProjectilePrefab)("m_AttackHandPoint", m_AttackHandPoint)(
      "m_AttackEffects", m_AttackEffects)("m_AttackEffectDelayTimes", m_AttackEffectDelayTimes)(
      "m_ShowAttackEffects", m_ShowAttackEffects)(
      "m_ShowAttackEffectDelayTimes", m_ShowAttackEffectDelayTimes)("_change_material_obj",
                                                                    _change_material_obj);
}

void BossController::Awake() {
  MonsterBase::Awake();
  m_Self = &object();
}

// Returns the first skill bound to the state, or null for a state without one, such as Idle.
Ref<BossSkillBase> BossController::SkillOf(BossState state) const {
  for (const auto& [bound, skill] : m_BossSkills) {
    if (bound == state) return skill;
  }
  return {};
}

// The pointer reaches into m_BossSkillData, which InitAttribute clears, so it should not be kept
// beyond the use at hand. Null means that the state has no data.
const BossSkillData* BossController::DataOf(BossState state) const {
  for (const auto& [bound, data] : m_BossSkillData) {
    if (bound == state) return &data;
  }
  return nullptr;
}

// Keeps one entry per state: a second row for the same state replaces the first instead of adding
// another that DataOf would never find.
BossSkillData& BossController::PutData(BossState state, const BossSkillData& data) {
  for (auto& [bound, held] : m_BossSkillData) {
    if (bound == state) return held = data;
  }
  return m_BossSkillData.emplace_back(state, data).second;
}

bool BossController::InSkill(const BossSkillBase& skill) const {
  // Comparing the state alone is not enough, because two skill components can name the same state;
  // only the one bound to it counts as playing.
  return m_BossState == skill.m_SkillState && SkillOf(skill.m_SkillState).get() == &skill;
}

// Set-up.

void BossController::InitAttribute(int MonsterID) {
  MonsterBase::InitAttribute(MonsterID);
  // Both lists are emptied first, so that a boss set up a second time doesn't keep bindings and
  // damage from its former row.
  m_BossSkillData.clear();
  m_BossSkills.clear();
  const auto& rows = ReadBossSkillTable::Instance().AllBossSkillDataDic;
  for (const Ref<BossSkillBase>& skill : object().GetComponents<BossSkillBase>()) {
    // Every listed row of the skill's kind binds it; a table lists a kind once.
    for (const int id : baseAttribute.AllowLoadSkillID) {
      const BossSkillAttribute* row = rows.Find(id);
      if (!row) {
        LogError("boss {} lists skill row {}, which the table lacks", MonsterID, id);
        continue;
      }
      if (row->Type == skill->m_Id) skill->Init(*this, id);
    }
  }
  const Ref<Animator> animator = FindEnabledAnimator(object());
  Object& animated = animator ? animator->object() : object();
  Ref<BossAnimatorController> driver = animated.GetComponent<BossAnimatorController>();
  // The driver sits on the animated object, whose local position it changes during leaps. An
  // existing one is reused, so repeated set-up doesn't stack drivers.
  if (!driver) driver = animated.AddComponent<BossAnimatorController>();
  m_BossAnimatorController = driver;
  driver->Init(*this, animator);
  // Filled only when the list is empty: objects assigned in the data stay as they are, and a
  // second set-up doesn't add duplicates.
  if (_change_material_obj.empty()) {
    for (const Ref<SolidRenderer>& renderer : animated.GetComponentsInChildren<SolidRenderer>()) {
      _change_material_obj.emplace_back(&renderer->object());
    }
  }
  m_Self = &object();
  m_CharacterController = GetComponent<CharacterController>();
  m_Agent = GetComponent<NavMeshAgent>();
  _mesh_agent = m_Agent;
  if (m_Agent) m_Agent->angularSpeed = kAngularSpeed;
  m_RunSpeed = baseAttribute.Run_Speed;
  m_WalkSpeed = baseAttribute.Speed;
}

void BossController::ChangeAttribute(int i) {
  // Keeps zero out of the divisions below and negative values out of health and damage.
  if (i <= 0) return;
  // Health restarts from the base value and is full afterwards: a base of 1000 with i = 4 gives
  // 250 of 250. The bar is set up again below because its total has changed.
  TotleHp = CurrentHp = baseAttribute.HP / i;
  AttackNumber = baseAttribute.Attack / i;
  for (auto& [state, data] : m_BossSkillData) data.Attack /= i;
  if (const Ref<BossBlood> bar = GetComponent<BossBlood>())
    bar->InitBlood(TotleHp, true, {}, BossBlood::kAlwaysShown);
}

// Damage, death and slows.

void BossController::UpdateHp(int64_t Value) {
  MonsterBase::UpdateHp(Value);
  // Checked after the base call, so that CurrentHp already includes this change.
  if (CurrentHp <= 0 && m_BossAnimatorController)
    m_BossAnimatorController->SetState(BossState::Die);
}

// The model is set down first, in case the boss left off in mid-leap. The agent is enabled
// directly, because the driver's EnableAgent refuses as long as the state is Die.
void BossController::Rebirth() {
  if (m_BossAnimatorController) {
    m_BossAnimatorController->EndMove();
    m_BossAnimatorController->Rebirth();
  }
  if (m_Agent) m_Agent->SetEnabled(true);
  if (m_CharacterController) m_CharacterController->SetEnabled(true);
  m_BossState = BossState::Idle;
}

void BossController::ResurrectionBoss() {
  Rebirth();
  MonsterBase::ResurrectionBoss();
}

void BossController::DownMonsterSpeed(float SlowValue, float SustainTime, Ref<Object> _effect_obj) {
  MonsterBase::DownMonsterSpeed(SlowValue, SustainTime, _effect_obj);
  // SetState reads these two copies, not the base class's speeds, so they are refreshed after each
  // slow and each recovery. The agent picks the value up at the next request for Run.
  m_RunSpeed = runSpeed;
  m_WalkSpeed = moveSpeed;
}

void BossController::RecoverMonsterSpeed() {
  MonsterBase::RecoverMonsterSpeed();
  m_RunSpeed = runSpeed;
  m_WalkSpeed = moveSpeed;
}

void BossController::StopMoveAndAttack() {
  MonsterBase::StopMoveAndAttack();
  // Clears the flag whatever the base call left in it, so Update doesn't stop at its check and
  // this boss keeps acting.
  m_DontMoveAndAttack = false;
}

// The target.

void BossController::DetectionTarget() {
  // Looks at one squad member per call and moves on to the next, so with five members a full round
  // takes five frames. An early return leaves the current target in place.
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (_is_death || !squad || squad->_soldiers.empty()) return;
  // The squad may have shrunk since the last call, so the index is brought back into range before
  // it is used.
  if (m_TargetFindIndex >= static_cast<int>(squad->_soldiers.size())) m_TargetFindIndex = 0;
  if (const Ref<Soldier>& member = squad->_soldiers[static_cast<size_t>(m_TargetFindIndex)]) {
    // Only a member at least as close as the closest ever measured takes the target over.
    const float distance = glm::distance(member->position(), position());
    if (distance <= m_TargetMinDistance) {
      m_TargetMinDistance = distance;
      m_FindTarget = &member->object();
    }
  }
  // In the guard mode the tower is the one target.
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (profile && profile->_play_mode == PlayType::DEFENSE) {
    if (const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find())
      m_FindTarget = &tower->object();
  }
  // Overwrites the target on each pass, also with null if none has been found yet; Update then
  // falls back on the captain.
  m_FollowTarget = m_FindTarget;
  ++m_TargetFindIndex;
}

// Returns true once the boss faces the target, and otherwise turns it a little further. Callers
// repeat the call frame after frame and act only on true.
bool BossController::LookToTarget() {
  if (!m_FollowTarget) return false;
  const Vec3 ahead = (m_FollowTarget->position() - position()) * m_ScaleUp;
  // Standing on the target leaves no direction to turn to, which counts as facing it and keeps
  // normalize from producing NaN.
  if (glm::dot(ahead, ahead) <= 0) return true;
  m_LookForward = glm::normalize(ahead);
  // This is the distance between two unit vectors: 0 when aligned, about 1.41 at a right angle, 2
  // when opposite. Within m_LookDistance the rest of the turn is made in one go, as the slerp
  // alone would only creep closer.
  if (glm::distance(m_LookForward, object().forward()) <= m_LookDistance) {
    object().SetForward(m_LookForward);
    return true;
  }
  object().SetForward(Slerp(object().forward(), m_LookForward, Time::delta() * m_RotateSpeed));
  return false;
}

bool BossController::SkillCheck() {
  if (!m_CanAttack) return false;
  // Skills are tried in the order they were bound, and the first that passes every test takes the
  // frame, so binding order is priority.
  for (const auto& [state, skill] : m_BossSkills) {
    if (!skill || !skill->m_SkillEnable) continue;
    const BossSkillData* data = DataOf(state);
    if (!data) continue;
    // HP_Pro is the share of health at or below which the skill opens: 0.5 of 1000 allows it from
    // 500 down, and 1 allows it from the start.
    if (data->HP_Pro * static_cast<float>(TotleHp) < static_cast<float>(CurrentHp)) continue;
    // An Attack_Dis of 0 means no limit on distance.
    if (data->Attack_Dis != 0 && m_DistanceForTarget > data->Attack_Dis) continue;
    if (skill->m_NeedTime > 0) continue;
    // It stands and turns until it faces the target; the cooldown starts with the cast.
    if (m_Agent && m_Agent->enabled()) m_Agent->speed = 0;
    if (LookToTarget()) skill->PlaySkill();
    // True even while the boss is still turning, so that Decide doesn't set it running again
    // before the cast.
    return true;
  }
  return false;
}

// The frame.

void BossController::Update() {
  if (SleepsAfterRevive(Time::delta())) return;
  if (_is_death) return;
  DetectionTarget();
  if (!m_FollowTarget) {
    m_DistanceForTarget = kNoDistance;
    const Ref<SoldierMgr> squad = SoldierMgr::Find();
    // With no target found, the captain is followed for this frame; DetectionTarget overwrites the
    // choice on the next pass.
    if (squad && squad->_captain) m_FollowTarget = &squad->_captain->object();
    if (!m_FollowTarget) {
      if (m_BossAnimatorController) m_BossAnimatorController->SetState(BossState::Idle);
      return;
    }
  }
  // Tested after the target search, so a halted boss still keeps its target up to date.
  if (!active_and_enabled() || m_DontMoveAndAttack || !is_ActivationState) return;
  const float distance = glm::distance(m_FollowTarget->position(), position());
  m_DistanceForTarget = distance;
  // In Ready, Attack or a skill the clip is in charge, and a new choice would cut into it.
  if (m_BossState == BossState::Idle || m_BossState == BossState::Run) {
    if (SkillCheck()) return;
    Decide(distance);
  }
  CountDownSlowAndDeepen(Time::delta());
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  const Ref<EnemyDirectTip> tip = GetComponent<EnemyDirectTip>();
  if (squad && squad->_captain && tip) {
    // The tip shows the way to the captain, who need not be the target being followed, cut to
    // whole units.
    tip->UpdataDistance(static_cast<int>(glm::distance(squad->_captain->position(), position())),
                        squad->_Scout_life);
  }
}

// Idle and Run use different limits. Leaving the scope extras aside, with Hit_Range 8,
// Attack_Range 6 and m_BackDistanc 3, an idle boss chases beyond 8, attacks between 3 and 8 and
// retreats at 3 or less. A running one keeps chasing until 6, and the gap between 6 and 8 keeps it
// from switching at every small movement.
void BossController::Decide(float distance) {
  if (!m_BossAnimatorController) return;
  const float attackRange = baseAttribute.Attack_Range;
  const float ext2 = DefenseStaticHelper::GetExtScope(2);
  const float ext3 = DefenseStaticHelper::GetExtScope(3);
  if (m_BossState == BossState::Idle) {
    if (distance > baseAttribute.Hit_Range + ext2) {
      Chase(distance > baseAttribute.Run_Range + ext3);
    } else if (distance > m_BackDistanc + ext3) {
      // LookToTarget comes first in the condition, so the boss goes on turning even while
      // m_CanAttack forbids the attack.
      if (LookToTarget() && m_CanAttack) m_BossAnimatorController->SetState(BossState::Attack);
    } else {
      BackOff((m_BackDistanc + attackRange) * kBackProbeShare + ext3, true);
    }
    return;
  }
  if (distance > attackRange + ext3) {
    Chase(distance > baseAttribute.Run_Range + ext2);
    return;
  }
  // -1 switches retreating off for a running boss: once within range it simply stops.
  if (m_BackDistanc == -1) {
    m_BossAnimatorController->SetState(BossState::Idle);
    return;
  }
  const float hold = (m_BackDistanc + attackRange) * kBackHoldShare;
  const bool backingOff = m_Agent && m_Agent->remaining_distance() > kBackPathLeft;
  // A path with more than 0.5 left is finished while the target stays close, instead of being laid
  // anew each frame.
  if (backingOff && distance <= hold + ext2) return;
  if (distance < hold + ext3) {
    BackOff((m_BackDistanc + attackRange) * kBackProbeShare + ext2, false);
  } else {
    m_BossAnimatorController->SetState(BossState::Idle);
  }
}

// Relies on its callers for a driver and a target: Decide checks the one and Update the other. The
// destination is set again on each call, so the path follows a moving target.
void BossController::Chase(bool walk) {
  m_BossAnimatorController->SetState(BossState::Run, walk);
  if (!m_Agent || !m_Agent->enabled()) return;
  m_Agent->SetDestination(m_FollowTarget->position());
  DefenseStaticHelper::SetTowerToDestination(*m_Agent, _is_only_one_target);
}

void BossController::BackOff(float probe, bool logBlocked) {
  m_BossAnimatorController->SetState(BossState::Run, false);
  if (!m_Agent || !m_Agent->enabled()) return;
  const float reach = (m_BackDistanc + baseAttribute.Attack_Range) * kBackProbeShare;
  const Vec3 target = m_FollowTarget->position();
  const std::optional<RaycastHit> blocked =
      Physics::Instance().Raycast(position(), forward(), probe, LayerMask::Of("TransparentObj"));
  if (blocked && logBlocked) LogInfo("后面没有退路");
  // The goal is measured from the target, not from the boss. On one axis, with the boss at 0, the
  // target at 2 and a reach of 5.4, a free way gives -3.4, and a blocked one gives 7.4 on the
  // target's far side.
  Vec3 away = blocked ? target - position() : position() - target;
  // With boss and target on the same spot there is no direction between them, so the boss's own
  // backward direction stands in for it.
  if (glm::dot(away, away) <= 0) away = -forward();
  m_Agent->SetDestination(target + glm::normalize(away) * reach);
  DefenseStaticHelper::SetTowerToDestination(*m_Agent, _is_only_one_target);
}

// Skills.

REGISTER_COMPONENT(BossSkillBase);

void BossSkillBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_SkillEnable", m_SkillEnable)("m_Id", m_Id)("m_SkillState", m_SkillState)(
      "m_HitAngle", m_HitAngle)("m_SkillEffects", m_SkillEffects)(
      "m_SkillEffectDelayTimes", m_SkillEffectDelayTimes)("m_ShowSkillEffects", m_ShowSkillEffects)(
      "m_ShowSkillEffectDelayTimes", m_ShowSkillEffectDelayTimes)("m_NeedTime", m_NeedTime);
}

// The row id must exist, since at() is used for the lookup; InitAttribute has already skipped
// missing ones. A state that is already bound keeps its skill, and only its data are replaced.
void BossSkillBase::Init(BossController& bossController, int id) {
  SetEnabled(true);
  m_BossController = &bossController;
  if (!bossController.SkillOf(m_SkillState))
    bossController.m_BossSkills.emplace_back(m_SkillState, this);
  BossSkillData data =
      BossSkillData::FromRow(ReadBossSkillTable::Instance().AllBossSkillDataDic.at(id));
  // A late survival or guard scale would carry the product past 64 bits: it stops at the top.
  data.Attack =
      SaturateToInt64(bossController._skill_attack_scale * static_cast<double>(data.Attack));
  bossController.PutData(m_SkillState, data);
}

// An unbound skill gets a shared set of default values, so callers can read fields without testing
// for null.
const BossSkillData& BossSkillBase::Data() const {
  static const BossSkillData kUnbound;
  const BossSkillData* data = m_BossController ? m_BossController->DataOf(m_SkillState) : nullptr;
  return data ? *data : kUnbound;
}

BossAnimatorController* BossSkillBase::Driver() const {
  return m_BossController ? m_BossController->m_BossAnimatorController.get() : nullptr;
}

// Wipes what the previous skill left in the driver, so its hit offset doesn't shift this one's
// strikes. An override that needs its own offset or origin must set it after calling this.
void BossSkillBase::PlaySkill() {
  if (BossAnimatorController* driver = Driver()) {
    driver->m_HitCenterForwardOffset = 0;
    driver->m_IsSelfOriginPoint = false;
  }
  m_NeedTime = Data().CD_Time;
}

void BossSkillBase::RequestState() {
  if (BossAnimatorController* driver = Driver()) driver->SetState(m_SkillState, false);
}

void BossSkillBase::Update() {
  // Runs down in whatever state the boss is, also during the cast itself. Stopping at zero means
  // that 0.01 left after a frame of 0.02 becomes 0, which SkillCheck takes as ready.
  m_NeedTime = m_NeedTime > 0 ? std::max(0.0f, m_NeedTime - Time::delta()) : 0;
}

// Buffs.

REGISTER_COMPONENT(BossBuffBase);

void BossBuffBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_Duration", m_Duration);
}

void BossBuffBase::Init(BossController& bossController, float duration, BossState skill) {
  m_BossController = &bossController;
  m_Duration = duration;
  m_BossSkill = skill;
}

// Tests first and subtracts afterwards: 0.05 seconds in steps of 0.02 go to 0.03, 0.01 and -0.01,
// and the fourth step removes the buff. An override has to call this, or the time doesn't run
// down.
void BossBuffBase::FixedUpdate() {
  if (m_Duration <= 0) {
    Destroy(Ref<Component>(this));
    return;
  }
  m_Duration -= Time::delta();
}

}  // namespace BossNew
}  // namespace muster
