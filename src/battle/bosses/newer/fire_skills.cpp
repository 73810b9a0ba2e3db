/*
 * Fire and sustained-damage skills of the boss, together with two of the buffs that carry them
 * out. A skill's PlaySkill, or the action it hands to the animator driver, adds a buff component
 * to the skill's object and fills it from the skill's data row; the buff then deals damage by its
 * own clock, comparing the remaining m_Duration with the value noted at the last strike. The
 * skills also watch for the boss's death in Update and take down what they started. The fire ball
 * works through a callback instead: its flying effect reports the burst point, where the blast
 * lands and a shadow boss may rise.
 */
#include "battle/bosses/newer/fire_skills.h"

#include "battle/bosses/newer/attack_mode_skills.h"
#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/bosses/newer/bullet_base.h"
#include "battle/monsters/area_damage.h"
#include "battle/monsters/monster_manage.h"
#include "battle/monsters/skill_effect_base.h"
#include "battle/squad/role_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace muster::BossNew {
namespace {

// Turning rates of the cone attack: the fast one is for a boss that can walk, the slow one for a
// boss that stands.
constexpr float kFastTurn = 5;
constexpr float kSlowTurn = 1;
// Number of frames for which a new shadow is put back on its birth point.
constexpr int kShadowPlacingFrames = 3;

// Does nothing when the boss has no driver or the driver no animator, so callers need not check.
void SetAnimatorBool(const BossController& boss, const char* name, bool value) {
  const BossAnimatorController* driver = boss.m_BossAnimatorController.get();
  if (driver && driver->m_Animator) driver->m_Animator->SetBool(name, value);
}

// A name that matches no sound type, or a missing sound manager, makes this a no-op.
void StopSustained(const char* name) {
  const std::optional<EffectSoundType> kind = ParseEnum<EffectSoundType>(name);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find(); kind && sound)
    sound->StopSingleSustainMusic(*kind);
}

}  // namespace

// The burning trail.

REGISTER_COMPONENT(BuffAddSkill);

void BuffAddSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_TrailBuffPrefab", m_TrailBuffPrefab);
}

void BuffAddSkill::PlaySkill() {
  // While a trail buff is still held the cast is dropped before RequestState, so casts neither
  // stack buffs nor restart the running one.
  if (m_HasTrailDamageBuff || !m_BossController) return;
  BossSkillBase::PlaySkill();
  const BossSkillData& data = Data();
  m_HasTrailDamageBuff = object().AddComponent<TrailDamageBuff>();
  m_HasTrailDamageBuff->Init(*m_BossController, data.Duration, m_SkillState);
  m_HasTrailDamageBuff->m_TrailPrefab = m_TrailBuffPrefab;
  // Each value of the data row serves twice: Duration is both how long the boss lays fire and the
  // hide time of the trail.
  m_HasTrailDamageBuff->m_TrailHideTime = data.Duration;
  m_HasTrailDamageBuff->m_Duration = data.Duration;
  m_HasTrailDamageBuff->m_Damage = data.Attack;
  RequestState();
}

void BuffAddSkill::Update() {
  BossSkillBase::Update();
  // A fallen boss lays no more fire, and what it laid goes out with it.
  if (!m_BossController || m_BossController->m_BossState != BossState::Die) {
    // A boss brought back to life puts its fire out again when it falls again.
    m_TrailPutOut = false;
    return;
  }
  // The buff goes before the laid fire is put out, so that it does not go on laying trail for a
  // dead boss.
  if (m_HasTrailDamageBuff) {
    Destroy(Ref<Component>(m_HasTrailDamageBuff));
    m_HasTrailDamageBuff = {};
  }
  // The flag limits the clean-up to once per death, though Update keeps coming here for as long as
  // the boss lies dead.
  if (!m_TrailPutOut) {
    m_TrailPutOut = true;
    TrailDamageCheckCatch::PutOutAllOf(m_BossController->object());
  }
}

// The fire ring.

REGISTER_COMPONENT(FireCircleBuff);

void FireCircleBuff::Fields(FieldList& field) {
  BossBuffBase::Fields(field);
  field("m_DamageDeltaTime", m_DamageDeltaTime);
}

FireCircleBuff& FireCircleBuff::Init(BossController& bossController, float duration, int64_t damage,
                                     float damageRadius, float nodamageRadius, float deltaTime,
                                     float speed) {
  BossBuffBase::Init(bossController, duration, bossController.m_BossState);
  SetAnimatorBool(bossController, "IsSkill", true);
  m_Damage = damage;
  // m_Duration counts down, so starting from the full duration puts the first strike one interval
  // in: with 4 s and 0.2 s, it comes when about 3.8 s remain.
  m_LastDamageTime = duration;
  m_DamageDeltaTime = deltaTime;
  m_Speed = speed;
  m_DamageRange = damageRadius;
  m_NoDamageRange = nodamageRadius;
  return *this;
}

void FireCircleBuff::Update() {
  // Both radii grow by the same amount, which keeps the band's width: an outer 10 and inner 5 at
  // speed 1 become 13 and 8 after three seconds. They grow each frame, even between strikes.
  m_DamageRange += m_Speed * Time::delta();
  m_NoDamageRange += m_Speed * Time::delta();
  if (m_LastDamageTime - m_Duration < m_DamageDeltaTime) return;
  m_LastDamageTime = m_Duration;
  // The sphere finds everyone up to the outer edge; the distance test below then drops those at or
  // inside the inner one, which leaves the ring. Someone who stays in the band is hit again at
  // each interval.
  m_Checked = Physics::Instance().OverlapSphere(position(), m_DamageRange, LayerMask::Of("Player"));
  for (const Ref<Collider>& collider : m_Checked) {
    if (!collider) continue;
    if (glm::distance(collider->position(), position()) <= m_NoDamageRange) continue;
    if (const Ref<RoleController> role = collider->object().GetComponent<RoleController>())
      role->HitPlayer(m_Damage, true);
  }
}

REGISTER_COMPONENT(FireCircleSkill);

void FireCircleSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_DamageDeltaTime", m_DamageDeltaTime)("m_Speed", m_Speed);
}

void FireCircleSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  RequestState();
  if (BossAnimatorController* driver = Driver()) driver->m_SkillAction = [this] { AddFireBuff(); };
}

void FireCircleSkill::AddFireBuff() {
  if (!m_BossController) return;
  // A ring left from an earlier cast is removed first, so the skill has one ring at a time and
  // m_Buff always refers to the latest.
  if (m_Buff) Destroy(Ref<Component>(m_Buff));
  const BossSkillData& data = Data();
  m_Buff = object().AddComponent<FireCircleBuff>();
  // Attack_Range is the ring's starting outer radius, not its final reach: a range of 12 starts a
  // band from 7 to 12.
  m_Buff->Init(*m_BossController, data.Duration, data.Attack, data.Attack_Range,
               data.Attack_Range - kBandWidth, m_DamageDeltaTime, m_Speed);
}

void FireCircleSkill::Update() {
  BossSkillBase::Update();
  // The ring goes out with the boss that lit it.
  if (!m_Buff || !m_BossController || m_BossController->m_BossState != BossState::Die) return;
  // Emptying m_Buff after the destruction makes this branch run once per ring.
  Destroy(Ref<Component>(m_Buff));
  m_Buff = {};
  for (const Ref<SkillEffectBase>& effect : m_SkillEffects) {
    if (!effect) continue;
    effect->Stop();
    if (effect->m_Particle) effect->m_Particle->Clear();
  }
}

// The sustained cone.

REGISTER_COMPONENT(KeepDamageBuff);

void KeepDamageBuff::Fields(FieldList& field) {
  BossBuffBase::Fields(field);
  field("m_DamageTime", m_DamageTime)("m_DamageRadius", m_DamageRadius)("m_Angle", m_Angle)(
      "m_RotateFlag", m_RotateFlag);
}

KeepDamageBuff& KeepDamageBuff::Init(BossController& bossController, float duration, int64_t damage,
                                     float angle, float damageRadius, Ref<Object> damageTarget,
                                     bool rotateFlag, float moveSpeed) {
  BossBuffBase::Init(bossController, duration, bossController.m_BossState);
  SetAnimatorBool(bossController, "IsSkill", true);
  m_DamageRadius = damageRadius;
  m_DamageTarget = damageTarget;
  m_Damage = damage;
  // As with the ring, the clock starts at the full duration, so the first hit waits for one
  // m_DamageTime.
  m_LastDamageTime = duration;
  m_Angle = angle;
  m_RotateFlag = rotateFlag;
  m_MoveSpeed = moveSpeed;
  // The clip switches the attack on when the breath begins.
  SetEnabled(false);
  return *this;
}

void KeepDamageBuff::OnEnable() {
  // m_Effect is assigned after Init has disabled the buff, so the effect starts when the buff is
  // switched on, not at the cast.
  if (m_Effect) m_Effect->Play();
}

void KeepDamageBuff::Update() {
  if (!m_BossController || m_BossController->m_BossState == BossState::Die) return;
  BossController& boss = *m_BossController;
  if (m_MoveSpeed > 0) {
    // A missing target counts as distance 0, so the boss stands still instead of walking on
    // without aim.
    const float distance =
        boss.m_FollowTarget ? glm::distance(boss.position(), boss.m_FollowTarget->position()) : 0;
    const bool walks = distance > kWalkStopDistance;
    // Steps follow the current facing, not the straight line to the target, so the walk curves as
    // Turn brings the boss round. It halts at 5 units.
    if (walks)
      boss.object().SetPosition(boss.position() + boss.forward() * m_MoveSpeed * Time::delta());
    SetAnimatorBool(boss, "SkillMove", walks);
    if (m_RotateFlag) Turn(kFastTurn);
  } else if (m_RotateFlag) {
    Turn(kSlowTurn);
  }
}

void KeepDamageBuff::Turn(float rate) {
  BossController& boss = *m_BossController;
  if (!boss.m_FollowTarget) return;
  const Vec3 ahead = boss.m_FollowTarget->position() - boss.position();
  // Normalising a zero vector gives no usable direction, so a target at the boss's own position
  // leaves the facing as it is.
  if (glm::dot(ahead, ahead) <= 0) return;
  boss.object().SetForward(Slerp(boss.forward(), glm::normalize(ahead), rate * Time::delta()));
}

void KeepDamageBuff::FixedUpdate() {
  if (!m_BossController) return;
  // Checked before the base class takes its step, so the animator flag and the effect are wound
  // down first. A dead boss's flag is left alone.
  if (m_Duration <= 0) {
    if (m_BossController->m_BossState != BossState::Die)
      SetAnimatorBool(*m_BossController, "IsSkill", false);
    if (m_Effect) m_Effect->Stop();
  }
  BossBuffBase::FixedUpdate();
  // Strikes are counted on the fixed step and the note is reset to the current remainder, so a
  // late strike shifts those after it instead of causing a catch-up hit.
  if (m_LastDamageTime - m_Duration > m_DamageTime) {
    m_LastDamageTime = m_Duration;
    Strike();
  }
}

// The target taken at the cast only supplies a layer and a tag: whoever shares both and stands in
// the cone is hit. If that target is gone, nobody is.
void KeepDamageBuff::Strike() {
  if (!m_DamageTarget) return;
  const BossController& boss = *m_BossController;
  // Turns a layer index into a mask with one bit set: layer 8 gives 1 << 8 = 256.
  const LayerMask layer = LayerMask{1u << m_DamageTarget->layer()};
  m_DamageTargets = Physics::Instance().OverlapSphere(boss.position(), m_DamageRadius, layer);
  for (const Ref<Collider>& collider : m_DamageTargets) {
    if (!collider || !collider->object().HasTag(m_DamageTarget->tag())) continue;
    // m_Angle is the whole opening of the cone, so half of it counts on each side: 60 hits up to
    // 30 degrees left or right.
    if (Angle(collider->position() - boss.position(), boss.forward()) > m_Angle * 0.5f) continue;
    if (const Ref<RoleController> role = collider->object().GetComponent<RoleController>())
      role->HitPlayer(m_Damage, true);
  }
}

REGISTER_COMPONENT(KeepDamageSkill);
REGISTER_COMPONENT(KeepFireSkill);

void KeepDamageSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_BuffEffect", m_BuffEffect);
}

void KeepDamageSkill::PlaySkill() {
  // A cast during a running cone is dropped whole, before any state is requested.
  if (m_HasKeepDamageBuff || !m_BossController) return;
  BossSkillBase::PlaySkill();
  const BossSkillData& data = Data();
  m_HasKeepDamageBuff = object().AddComponent<KeepDamageBuff>();
  m_HasKeepDamageBuff->Init(*m_BossController, data.Duration, data.Attack, m_HitAngle,
                            data.Attack_Range, m_BossController->m_FollowTarget, true, MoveSpeed());
  m_HasKeepDamageBuff->m_Effect = m_BuffEffect;
  // The driver gets the disabled buff, so that the clip has something to switch on when the breath
  // begins.
  if (BossAnimatorController* driver = Driver()) driver->m_Mono = m_HasKeepDamageBuff;
  RequestState();
}

void KeepDamageSkill::Update() {
  BossSkillBase::Update();
  if (!m_BossController || m_BossController->m_BossState != BossState::Die) return;
  // Finding the buff also serves as the once-only check: after it is destroyed, later frames of
  // the dead boss have nothing left to stop.
  if (const Ref<KeepDamageBuff> buff = GetComponent<KeepDamageBuff>()) {
    if (m_BuffEffect) m_BuffEffect->Stop();
    Destroy(Ref<Component>(buff));
    m_HasKeepDamageBuff = {};
    StopSustained(SustainSound());
  }
}

float KeepFireSkill::MoveSpeed() const {
  // A Run_Speed of 5 gives a walk of 4. Any value above 0 also selects the fast turn in the buff.
  return m_BossController ? kWalkShare * m_BossController->baseAttribute.Run_Speed : 0;
}

// The fire ball.

REGISTER_COMPONENT(FireBallSkill);

void FireBallSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_SpawnSkillId", m_SpawnSkillId);
}

void FireBallSkill::Init(BossController& bossController, int id) {
  BossSkillBase::Init(bossController, id);
  const auto& rows = ReadBossSkillTable::Instance().AllBossSkillDataDic;
  // The data row is stored under Skill_3 only if the boss lists the spawn skill. BirthShadow reads
  // it from there, and a boss without it never raises a shadow.
  for (const int listed : bossController.baseAttribute._skill_type_list) {
    if (listed != m_SpawnSkillId) continue;
    if (const BossSkillAttribute* row = rows.Find(listed))
      bossController.PutData(BossState::Skill_3, BossSkillData::FromRow(*row));
  }
  const Ref<Object> bullets = scenes::FindObject("AllBullet");
  for (const Ref<Object>& shown : m_ShowSkillEffects) {
    if (!shown) continue;
    const Ref<EffectMoveAndCheckTarget> ball = shown->GetComponent<EffectMoveAndCheckTarget>();
    if (!ball) {
      LogEngineError("fire ball effect {} has no flight", shown->name());
      continue;
    }
    ball->Init(this, [this](Vec3 at) { BirthShadow(at); });
    // With several balls the last valid one stays in this field, and it is the one PlaySkill aims.
    m_EffectMoveAndCheckTarget = ball;
    if (bullets) shown->SetParent(bullets, true);
  }
}

void FireBallSkill::OnDestroy() {
  // The balls fly in the world, outside the boss: they go with it.
  for (const Ref<Object>& shown : m_ShowSkillEffects) {
    if (shown && !shown->awaiting_destruction()) Destroy(shown);
  }
}

void FireBallSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  // The target's position is taken once, at the cast, so a target that keeps moving can leave the
  // spot before the ball lands.
  if (m_EffectMoveAndCheckTarget && m_BossController && m_BossController->m_FollowTarget)
    m_EffectMoveAndCheckTarget->m_TargetPosition = m_BossController->m_FollowTarget->position();
  RequestState();
}

void FireBallSkill::BirthShadow(Vec3 position) {
  if (!m_BossController) return;
  BossController& boss = *m_BossController;
  // A dead shadow from an earlier burst is scheduled for removal. A shadow's own skill holds a
  // reference to itself, which the comparison with the boss excludes, and m_ReadyDestroy prevents
  // a second routine.
  if (m_Shadow && m_Shadow.get() != &boss && m_Shadow->m_BossState == BossState::Die &&
      !m_ReadyDestroy)
    Run(&FireBallSkill::DestroyShadow);
  const LayerMask layer =
      boss.m_FollowTarget ? LayerMask{1u << boss.m_FollowTarget->layer()} : LayerMask::Of("Player");
  // The blast comes before the shadow's conditions, so it lands whether or not one can rise.
  HitSquadInSphere(position, boss.baseAttribute.Attack_Range, boss.AttackNumber, layer);
  const BossSkillData* settings = boss.DataOf(BossState::Skill_3);
  // Skill_3 serves here as a data slot: a boss that has a real skill in that state raises no
  // shadow.
  if (!settings || boss.SkillOf(BossState::Skill_3)) return;
  if (m_Shadow) return;
  // HP_Pro is a share of full health: at 0.5 with 1000 hit points, a shadow can rise only at 500
  // or less. Even then the roll below refuses about half the time.
  if (static_cast<float>(boss.CurrentHp) > settings->HP_Pro * static_cast<float>(boss.TotleHp))
    return;
  if (RandomFloat(0, 1) <= 0.5f) return;
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  // The spawner may have nowhere to put a monster: then no shadow rises.
  const Ref<Object> made =
      spawner ? spawner->CreateMonsterByID(boss.baseAttribute.ID) : Ref<Object>{};
  const Ref<BossController> shadow =
      made ? made->GetComponent<BossController>() : Ref<BossController>{};
  if (!shadow) return;
  m_Shadow = shadow;
  made->SetLocalScale(kShadowScale);
  made->SetPosition(position);
  Run(&FireBallSkill::SetShadowPosition, position);
  if (const Ref<BossSkillBase> own = shadow->SkillOf(m_SkillState)) {
    // Pointing the shadow's own fire ball at the shadow itself fills its m_Shadow, so the check
    // above stops shadows from raising further shadows.
    if (auto* ball = dynamic_cast<FireBallSkill*>(own.get())) ball->m_Shadow = shadow;
  }
  shadow->ChangeAttribute(kShadowShare);
  shadow->_is_reward = false;
}

// Repeats the placement over three frames after a one-frame wait, so a position set by something
// else during the shadow's first frames does not last.
Routine FireBallSkill::SetShadowPosition(Vec3 p) {
  co_await NextFrame();
  for (int frame = 0; frame < kShadowPlacingFrames; ++frame) {
    if (m_Shadow) m_Shadow->object().SetPosition(p);
    co_await NextFrame();
  }
}

Routine FireBallSkill::DestroyShadow() {
  m_ReadyDestroy = true;
  co_await Seconds(kShadowRemovalDelay);
  // Update may have sunk and removed the shadow during the wait, so the reference is tested again.
  if (m_Shadow) Destroy(Ref<Object>(&m_Shadow->object()));
  m_ReadyDestroy = false;
  m_Shadow = {};
}

void FireBallSkill::Update() {
  BossSkillBase::Update();
  if (!m_Shadow || m_Shadow->m_BossState != BossState::Die) return;
  Object& body = m_Shadow->object();
  // A dead shadow sinks into the ground at 1 unit per second and is removed below -5, unless
  // DestroyShadow gets there first.
  body.SetPosition(body.position() - Vec3(0, kSinkSpeed * Time::delta(), 0));
  if (body.position().y < kSunkHeight) {
    Destroy(Ref<Object>(&body));
    m_Shadow = {};
  }
}

}  // namespace muster::BossNew
