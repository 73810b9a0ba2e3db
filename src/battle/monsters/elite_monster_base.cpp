/*
 * Runs an elite's life: its numbers, parts, target, movement and choice of skills. InitAttribute
 * has to come first, since it fills baseAttribute and then has BindParts gather the skills, the
 * animator driver and the agent. Each frame Update picks a target and StepMovement tries a skill,
 * then a chase or a plain attack, always by asking the driver for a state. Skills enter themselves
 * in m_EliteSkills and m_EliteSkillData, and count down their cooldowns in their own Update.
 * Speeds exist twice, in the base class and in m_RunSpeed and m_WalkSpeed, and the two must be
 * kept in step.
 */
#include "battle/monsters/elite_monster_base.h"

#include "battle/airdrop/battle_items.h"
#include "battle/flow/hud/boss_blood.h"
#include "battle/flow/hud/direction_tips.h"
#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/elite_animator_controller.h"
#include "battle/monsters/skill_effect_base.h"
#include "battle/monsters/spawn_skill.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/device/device_settings.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "modes/guard/defense_tower_manager.h"

namespace muster::Elite {
namespace {

constexpr float kAngularSpeed = 360;
constexpr char kShadowTemplate[] = "Prefab/Monster/Shadow/ShadowTexture";
constexpr float kShadowHeight = 0.2f;
constexpr float kShadowScale = 2.5f;

}  // namespace

REGISTER_COMPONENT(EliteMonsterBase);
REGISTER_COMPONENT(EliteMonsterSub);

void EliteMonsterBase::Fields(FieldList& field) {
  MonsterBase::Fields(field);
  field("m_EliteState", m_EliteState)("m_CanAttack", m_CanAttack)("m_DieEffect", m_DieEffect)(
      "m_AttackEffects", m_AttackEffects)("m_AttackEffectDelayTimes", m_AttackEffectDelayTimes)(
      "m_ShowAttackEffects", m_ShowAttackEffects)("m_ShowAttackEffectDelayTimes",
                                                  m_ShowAttackEffectDelayTimes);
}

void EliteMonsterBase::Awake() {
  MonsterBase::Awake();
  m_Self = &object();
}

Ref<EliteSkillBase> EliteMonsterBase::SkillOf(EliteState state) const {
  // The first skill bound to the state wins; an empty reference means there is none.
  for (const auto& [bound, skill] : m_EliteSkills) {
    if (bound == state) return skill;
  }
  return {};
}

// Set-up.

void EliteMonsterBase::InitAttribute(int MonsterID) {
  // An id without a row makes at() throw, so callers must pass one that is in the table.
  baseAttribute = ReadMonsterTable::Instance().AllMonsterDataDic.at(MonsterID);
  const ScaledStats scaled =
      ScaleElite(baseAttribute.HP, baseAttribute.Attack, CurrentScalingInputs());
  // Written back into the row's fields because the driver's plain hits and ChangeAttribute read
  // them from baseAttribute.
  baseAttribute.HP = scaled.hp;
  baseAttribute.Attack = scaled.attack;
  moveSpeed = baseAttribute.Speed;
  runSpeed = baseAttribute.Run_Speed;
  TotleHp = CurrentHp = baseAttribute.HP;
  AttackNumber = baseAttribute.Attack;
  // Rows of another type get neither the arrow nor the health bar.
  if (baseAttribute.Type == MonsterType::Elite) {
    _is_vanish = false;
    if (const Ref<ArrowUITipControl> tips = ArrowUITipControl::Find())
      tips->AddArrowTip(Ref<Object>(&object()), ArrowUITipControl::kElite);
    Ref<BossBlood> bar = GetComponent<BossBlood>();
    if (!bar) bar = object().AddComponent<BossBlood>();
    // A bar is cloned only when neither this elite nor its component holds one already.
    if (!_blood_obj && !bar->Blood_Obj) bar->CloneBlood();
    bar->InitBlood(TotleHp, false, _blood_obj, BossBlood::kShownOnChange);
  }
  object().SetLocalScale(baseAttribute.Size);
  // Must follow the lines that fill baseAttribute, from which it takes the speeds. False binds
  // every skill found on the object.
  BindParts(false);
  // Levels 1 and 2 turn the shadow on and 3 turns it off; any other level, including the 0 used
  // when there is no device setting, keeps the flag as it was.
  const int level = InitDeviceSetting::Find() ? InitDeviceSetting::Find()->RetrunLevelLv() : 0;
  if (level == 1 || level == 2) _is_show_shadow = true;
  if (level == 3) _is_show_shadow = false;
  if (_is_show_shadow) CreateEliteShadow();
}

void EliteMonsterBase::BindParts(bool onlyAllowedSkills) {
  const Ref<Animator> animator = FindEnabledAnimator(object());
  m_Materials = animator ? animator->object().GetComponentsInChildren<SolidRenderer>()
                         : object().GetComponentsInChildren<SolidRenderer>();
  // Each skill's Init appends to these, so they are emptied first; a second call would otherwise
  // list every skill twice.
  m_EliteSkillData.clear();
  m_EliteSkills.clear();
  for (const Ref<EliteSkillBase>& skill : object().GetComponents<EliteSkillBase>()) {
    const std::vector<int>& allowed = baseAttribute.AllowLoadSkillID;
    // A skill whose id is not allowed is never initialised, so SkillCheck cannot pick it; an empty
    // list leaves no skills at all.
    if (onlyAllowedSkills && std::ranges::find(allowed, skill->m_Id) == allowed.end()) continue;
    skill->Init(*this);
  }
  // The driver comes with the template, beside the animator whose clips call it.
  Object& animated = animator ? animator->object() : object();
  Ref<EliteAnimatorController> driver = animated.GetComponent<EliteAnimatorController>();
  if (!driver) driver = animated.AddComponent<EliteAnimatorController>();
  m_EliteAnimatorController = driver;
  driver->Init(*this, animator);
  m_Self = &object();
  m_CharacterController = GetComponent<CharacterController>();
  m_Agent = GetComponent<NavMeshAgent>();
  // The base class and this one each keep a reference to the same agent.
  _mesh_agent = m_Agent;
  if (m_Agent) m_Agent->angularSpeed = kAngularSpeed;
  m_RunSpeed = baseAttribute.Run_Speed;
  m_WalkSpeed = baseAttribute.Speed;
}

void EliteMonsterBase::CreateEliteShadow() {
  const Ref<Object> original = TryLoadTemplate(kShadowTemplate);
  // Without the template the elite simply has no shadow.
  if (!original) return;
  _shadow = Instantiate(original, Ref<Object>(&object()));
  _shadow->SetLocalPosition({0, kShadowHeight, 0});
  _shadow->SetLocalEulerAngles({90, 0, 0});
  _shadow->SetLocalScale(kShadowScale);
  _shadow->SetActive(true);
}

// A lesser set-up than the one above: its own scaling, no arrow, bar or shadow, and only the
// skills its row allows.
void EliteMonsterSub::InitAttribute(int MonsterID) {
  baseAttribute = ReadMonsterTable::Instance().AllMonsterDataDic.at(MonsterID);
  const ScaledStats scaled =
      ScaleSubElite(baseAttribute.HP, baseAttribute.Attack, CurrentScalingInputs());
  TotleHp = CurrentHp = scaled.hp;
  AttackNumber = scaled.attack;
  moveSpeed = baseAttribute.Speed;
  runSpeed = baseAttribute.Run_Speed;
  _is_vanish = false;
  object().SetLocalScale(baseAttribute.Size);
  BindParts(true);
}

// Damage, slows and sleep.

void EliteMonsterBase::UpdateHp(int64_t Value) {
  // The base goes first, because the test below needs the health after the blow. Later calls on a
  // dead elite do no harm, as SetState ignores them.
  MonsterBase::UpdateHp(Value);
  if (CurrentHp <= 0 && m_EliteAnimatorController)
    m_EliteAnimatorController->SetState(EliteState::Die);
}

void EliteMonsterSub::UpdateHp(int64_t hp) {
  EliteMonsterBase::UpdateHp(hp);
  if (CurrentHp <= 0 && m_SpawnSkill) m_SpawnSkill->RemoveSubElite(*this);
}

void EliteMonsterBase::DownMonsterSpeed(float SlowValue, float SustainTime,
                                        Ref<Object> _effect_obj) {
  MonsterBase::DownMonsterSpeed(SlowValue, SustainTime, _effect_obj);
  // The driver sets the agent's speed from these copies, so without refreshing them a slow would
  // not show in the chase. RecoverMonsterSpeed does the same on the way back.
  m_RunSpeed = runSpeed;
  m_WalkSpeed = moveSpeed;
}

void EliteMonsterBase::RecoverMonsterSpeed() {
  MonsterBase::RecoverMonsterSpeed();
  m_RunSpeed = runSpeed;
  m_WalkSpeed = moveSpeed;
}

void EliteMonsterBase::SleepMonster() {
  MonsterBase::SleepMonster();
  if (m_EliteAnimatorController) m_EliteAnimatorController->SetState(EliteState::Idle);
}

void EliteMonsterBase::StopMoveAndAttack() {
  MonsterBase::StopMoveAndAttack();
  // Cleared after the base call, so this call does not leave Update stopped at its
  // m_DontMoveAndAttack test.
  m_DontMoveAndAttack = false;
}

void EliteMonsterBase::ChangeAttribute(int i) {
  // Keeps zero out of the divisions below, and negative values from turning health and attack
  // negative.
  if (i <= 0) return;
  // Current health is refilled to the new total: HP 9000 with i = 3 gives 3000 of 3000, whatever
  // was left before.
  TotleHp = CurrentHp = baseAttribute.HP / i;
  // The full 64 bits: a strong row cut to 32 would wrap into a negative blow.
  AttackNumber = baseAttribute.Attack / i;
  for (auto& [state, data] : m_EliteSkillData) data.Attack /= i;
  object().AddComponent<BossBlood>()->InitBlood(TotleHp, true, {}, BossBlood::kAlwaysShown);
}

// The target.

void EliteMonsterBase::DetectionTarget() {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (_is_death || !squad || squad->_soldiers.empty()) return;
  // One member is looked at per frame, so with a squad of four each comes up every fourth frame.
  // The reset also covers a squad that shrank below the index.
  if (m_TargetFindIndex >= static_cast<int>(squad->_soldiers.size())) m_TargetFindIndex = 0;
  if (const Ref<Soldier>& member = squad->_soldiers[static_cast<size_t>(m_TargetFindIndex)]) {
    // The closest member ever seen stays the target until another comes at least as close.
    const float distance = glm::distance(member->position(), position());
    if (distance <= m_TargetMinDistance) {
      m_TargetMinDistance = distance;
      m_FindTarget = &member->object();
    }
  }
  // A tower takes the place of any member found above.
  if (const Ref<DefenseTowerManager> tower = GuardTower()) m_FindTarget = &tower->object();
  // A lure that has blown up lets go at once, though its object lingers a moment longer.
  const Ref<WarpingPoint> lure =
      _only_one_target ? _only_one_target->GetComponent<WarpingPoint>() : Ref<WarpingPoint>();
  // While the lure holds, it replaces the found target, and the driver's flag makes the elite's
  // hits do nothing.
  if (m_EliteAnimatorController && _is_only_one_target && _only_one_target &&
      !(lure && lure->_is_death)) {
    m_FollowTarget = _only_one_target;
    m_EliteAnimatorController->_is_only_one = true;
    m_EliteAnimatorController->_only_one_obj = _only_one_target;
    ++m_TargetFindIndex;
    return;
  }
  // With the lure gone or spent the flags drop, so hits count again and the elite returns to the
  // target found above.
  _is_only_one_target = false;
  if (m_EliteAnimatorController) m_EliteAnimatorController->_is_only_one = false;
  m_FollowTarget = m_FindTarget;
  ++m_TargetFindIndex;
}

// Turns a step towards the target and returns true once the elite faces it; skills and plain
// attacks wait for that.
bool EliteMonsterBase::LookToTarget() {
  if (!m_FollowTarget) return false;
  Vec3 ahead = (m_FollowTarget->position() - position()) * m_ScaleUp;
  // Standing right on the target gives no direction to normalise, so it counts as facing.
  if (glm::dot(ahead, ahead) <= 0) return true;
  m_LookForward = glm::normalize(ahead);
  // The gap between two unit vectors is 0 when they agree, about 1.41 at a right angle and 2 when
  // opposed. Below the limit the elite snaps to the exact heading.
  if (glm::distance(m_LookForward, object().forward()) <= m_LookDistance) {
    object().SetForward(m_LookForward);
    return true;
  }
  // Covers a share of the remaining turn: 0.02 s at speed 5 is a tenth. The steps shrink as it
  // closes in, and the snap above finishes the turn.
  object().SetForward(Slerp(object().forward(), m_LookForward, Time::delta() * m_RotateSpeed));
  return false;
}

// Returns true also while the elite is still turning towards a skill's target, so that
// StepMovement does not chase or attack in the meantime.
bool EliteMonsterBase::SkillCheck() {
  if (!m_CanAttack || m_EliteSkills.empty()) return false;
  // Skills are tried in the order they were bound, and the first that fits is taken.
  for (const auto& [state, skill] : m_EliteSkills) {
    if (!skill || !skill->m_SkillEnable) continue;
    const EliteSkillData& data = m_EliteSkillData[state];
    // A skill waits until health has fallen to its share: with HP_Pro 0.5 and a total of 1000 it
    // is passed over at 600 and open at 500.
    if (data.HP_Pro * static_cast<float>(TotleHp) < static_cast<float>(CurrentHp)) continue;
    // Zero means no limit on distance; with 20, a target 25 away is too far and one exactly 20
    // away is not.
    if (data.Attack_Dis != 0 && data.Attack_Dis < m_DistanceForTarget) continue;
    if (skill->m_NeedTime > 0) continue;
    // It stands and turns until it faces the target, then starts the skill.
    if (m_Agent && m_Agent->enabled()) m_Agent->speed = 0;
    if (LookToTarget()) skill->PlaySkill();
    return true;
  }
  return false;
}

// The frame.

void EliteMonsterBase::Update() {
  if (SleepsAfterRevive(Time::delta())) return;
  if (_is_death) return;
  DetectionTarget();
  // With nobody found, the elite falls back on the tower, then on the squad's captain, and stands
  // idle if there is neither.
  if (!m_FollowTarget) {
    m_DistanceForTarget = kNoDistance;
    const Ref<SoldierMgr> squad = SoldierMgr::Find();
    if (const Ref<DefenseTowerManager> tower = GuardTower()) {
      m_FollowTarget = &tower->object();
    } else if (squad && squad->_captain) {
      m_FollowTarget = &squad->_captain->object();
    }
    if (!m_FollowTarget) {
      if (m_EliteAnimatorController) m_EliteAnimatorController->SetState(EliteState::Idle);
      return;
    }
  }
  if (!active_and_enabled() || m_DontMoveAndAttack || !is_ActivationState) return;
  // A frame taken by a skill ends here, before the countdown below.
  if (StepMovement()) return;
  CountDownSlowAndDeepen(Time::delta());
}

bool EliteMonsterBase::StepMovement() {
  // Measured before anything else, since SkillCheck compares it with each skill's reach.
  m_DistanceForTarget = glm::distance(m_FollowTarget->position(), position());
  const float ext = DefenseStaticHelper::GetExtScope(2);
  if (!m_EliteAnimatorController) return false;
  if (m_EliteState == EliteState::Idle) {
    if (SkillCheck()) return true;
    // Standing and running use different limits. With Hit_Range 3, Attack_Range 2 and no
    // extension, an idle elite attacks at 2.5, while a running one keeps coming until 2.
    if (m_DistanceForTarget > baseAttribute.Hit_Range + ext) {
      // True means walk: beyond Run_Range the elite walks, and within it it runs.
      Chase(m_DistanceForTarget > baseAttribute.Run_Range + ext);
    } else if (LookToTarget() && m_CanAttack) {
      m_EliteAnimatorController->SetState(EliteState::Attack);
    }
  } else if (m_EliteState == EliteState::Run) {
    if (SkillCheck()) return true;
    if (m_DistanceForTarget > baseAttribute.Attack_Range + ext) {
      Chase(m_DistanceForTarget > baseAttribute.Run_Range);
    } else {
      // Only stops here; the attack is chosen on a later frame from Idle, so it starts from a
      // stand.
      m_EliteAnimatorController->SetState(EliteState::Idle);
    }
  }
  return false;
}

void EliteMonsterBase::Chase(bool walk) {
  // Asked again on each frame of the chase, which keeps the speed and the goal up to date as the
  // target moves.
  m_EliteAnimatorController->SetState(EliteState::Run, walk);
  if (m_Agent && m_Agent->enabled()) {
    m_Agent->SetDestination(m_FollowTarget->position());
    DefenseStaticHelper::SetTowerToDestination(*m_Agent, _is_only_one_target);
  }
}

// Skills.

REGISTER_COMPONENT(EliteSkillBase);

void EliteSkillBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_Id", m_Id)("m_SkillState", m_SkillState)("m_HitAngle", m_HitAngle)(
      "m_SkillEffects", m_SkillEffects)("m_SkillEffectDelayTimes", m_SkillEffectDelayTimes)(
      "m_ShowSkillEffects", m_ShowSkillEffects)("m_ShowSkillEffectDelayTimes",
                                                m_ShowSkillEffectDelayTimes);
}

void EliteSkillBase::Init(EliteMonsterBase& eliteController) {
  constexpr float kFixedCooldown = 15;
  constexpr float kFixedReach = 20;
  SetEnabled(true);
  m_EliteMonsterBase = &eliteController;
  // Filed under m_SkillState, which links the skill to its trigger, its clip's reported state and
  // its numbers; each skill of an elite needs its own.
  eliteController.m_EliteSkills.emplace_back(m_SkillState, this);
  EliteSkillData data;
  data.CD_Time = kFixedCooldown;
  // A share of 1 lets the skill start at full health.
  data.HP_Pro = 1;
  data.Attack_Dis = kFixedReach;
  eliteController.m_EliteSkillData[m_SkillState] = data;
}

void EliteSkillBase::PlaySkill() {
  if (!m_EliteMonsterBase) return;
  if (m_EliteMonsterBase->m_EliteAnimatorController) {
    // The skill's hits will strike from the stored origin point unless the flag is raised again
    // after this call.
    m_EliteMonsterBase->m_EliteAnimatorController->m_IsSelfOriginPoint = false;
  }
  // The cooldown starts with the skill, not at its end, so the clip's length counts towards it.
  m_NeedTime = m_EliteMonsterBase->m_EliteSkillData[m_SkillState].CD_Time;
}

void EliteSkillBase::Update() {
  // Stops at zero: 0.01 left with a frame of 0.02 gives -0.01, which the next line lifts to 0.
  // SkillCheck takes zero as ready.
  m_NeedTime = m_NeedTime > 0 ? m_NeedTime - Time::delta() : 0;
  if (m_NeedTime < 0) m_NeedTime = 0;
}

}  // namespace muster::Elite
