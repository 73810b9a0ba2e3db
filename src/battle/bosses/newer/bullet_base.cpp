/*
 * Supplies what boss projectiles share, a sphere hit on the squad and levelled aiming, together
 * with two effects that move by themselves while a skill plays. Both effects read their reach from
 * the boss's skill records, so they depend on a boss being found or bound first. The gliding
 * effect finds its boss among its parents and follows the record of the boss's current state. The
 * fire ball is bound to a skill through `Init`, prepares its blast when enabled, and shows it only
 * when the flight ends.
 */
#include "battle/bosses/newer/bullet_base.h"

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/monsters/area_damage.h"
#include "battle/monsters/clip_events.h"
#include "battle/squad/role_controller.h"
#include "core/pool/object_pool.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/time/time.h"

namespace muster::BossNew {
namespace {

// Multiplied by the frame time to give the interpolation share: a 0.02 s frame yields 0.2.
constexpr float kGlideRate = 10;
constexpr char kBlastSound[] = "爆炸_中";

}  // namespace

// Works per collider and keeps no list of those already hit, so repeated calls strike again.
int HitSquadInSphere(Vec3 centre, float radius, int64_t damage, LayerMask layers) {
  int hit = 0;
  for (const Ref<Collider>& collider : Physics::Instance().OverlapSphere(centre, radius, layers)) {
    if (!collider) continue;
    const Ref<RoleController> role = collider->object().GetComponent<RoleController>();
    if (!role) continue;
    role->HitPlayer(damage, true);
    ++hit;
  }
  return hit;
}

// Bullets.

REGISTER_COMPONENT(BulletBase);

void BulletBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_BulletWidth", m_BulletWidth)("m_Speed", m_Speed)("m_Damage", m_Damage)(
      "m_HitEffect", m_HitEffect)("m_MaxDistance", m_MaxDistance)("m_SkillData", m_SkillData);
}

void BulletBase::Awake() { m_Self = &object(); }

// A bullet that is enabled again would otherwise start with its old distance and end early.
// Overrides need to call this.
void BulletBase::OnEnable() { m_Distance = 0; }

void BulletBase::Init() { FaceTarget(); }

// A target takes precedence over `m_Forward`. Dropping the height difference keeps the shot level,
// and the length tests avoid normalizing a zero vector when the bullet stands directly above,
// below or on its target.
void BulletBase::FaceTarget() {
  if (!m_Target) {
    if (glm::dot(m_Forward, m_Forward) > 0) object().SetForward(glm::normalize(m_Forward));
    return;
  }
  Vec3 ahead = m_Target->position() - position();
  ahead.y = 0;
  if (glm::dot(ahead, ahead) > 0) object().SetForward(glm::normalize(ahead));
}

void BulletBase::PlayAudio(const std::string& est) { PlaySoundNamed(est); }

// The gliding effect.

REGISTER_COMPONENT(SkillEffectMove);

void SkillEffectMove::Fields(FieldList& field) {
  SkillEffectBase::Fields(field);
  field("m_DistanceOffset", m_DistanceOffset)("m_DelayTime", m_DelayTime);
}

void SkillEffectMove::Awake() {
  SkillEffectBase::Awake();
  m_StartPosition = object().local_position();
  // The search starts at the effect itself and stops at the nearest boss above it. Without one,
  // `Update` does nothing.
  for (Ref<Object> up = &object(); up; up = up->parent()) {
    if (const Ref<BossController> boss = up->GetComponent<BossController>()) {
      m_BossController = boss;
      break;
    }
  }
}

void SkillEffectMove::Play() {
  // The delay and position are rewound before the base starts the effect, so a repeated cast does
  // not begin where the last glide ended.
  m_PlayTime = 0;
  object().SetLocalPosition(m_StartPosition);
  SkillEffectBase::Play();
}

void SkillEffectMove::Update() {
  if (!m_Particle || !m_Particle->is_playing() || !m_BossController) return;
  // With a delay of 0.1 and frames of 0.04 s, the timer reaches 0.12 on the third frame and the
  // glide begins on the fourth.
  if (m_PlayTime < m_DelayTime) {
    m_PlayTime += Time::delta();
    return;
  }
  const BossController& boss = *m_BossController;
  if (boss.m_BossState == BossState::Die) return;
  // A state without a bound record, such as `Idle` when nothing was put under it, leaves the
  // effect where it is.
  const BossSkillData* data = boss.DataOf(boss.m_BossState);
  if (!data) return;
  // A reach of 5 with an offset of 0.5 aims 4.5 units ahead. The goal is recomputed each frame and
  // so follows a boss that moves or turns.
  m_EndPosition = boss.position() + boss.forward() * (data->Attack_Range - m_DistanceOffset);
  m_EndPosition.y = m_StartPosition.y;
  object().SetPosition(Slerp(position(), m_EndPosition, Time::delta() * kGlideRate));
}

// The fire ball.

REGISTER_COMPONENT(EffectMoveAndCheckTarget);

void EffectMoveAndCheckTarget::Fields(FieldList& field) {
  SkillEffectBase::Fields(field);
  field("m_BoomEffectPrefab", m_BoomEffectPrefab);
}

EffectMoveAndCheckTarget& EffectMoveAndCheckTarget::Init(Ref<BossSkillBase> bossSkillBase,
                                                         std::function<void(Vec3)> boomAction) {
  m_BossSkillBase = bossSkillBase;
  m_BoomAction = std::move(boomAction);
  return *this;
}

// The skill must be bound and `m_TargetPosition` set before the object is enabled, since both are
// read here. The first skill effect serves as the muzzle; without it the ball is not placed and no
// blast is prepared.
void EffectMoveAndCheckTarget::OnEnable() {
  if (!m_BossSkillBase || m_BossSkillBase->m_SkillEffects.empty()) return;
  const BossSkillBase& skill = *m_BossSkillBase;
  const Ref<SkillEffectBase>& muzzle = skill.m_SkillEffects.front();
  if (!muzzle || !skill.m_BossController) return;
  const BossController& boss = *skill.m_BossController;
  m_ShootPosition = muzzle->position();
  object().SetPosition(m_ShootPosition);
  object().SetForward(boss.forward());
  if (!m_BoomEffectPrefab) return;
  m_BoomEffect = ObjectPool::Instance().Instantiate(m_BoomEffectPrefab->name(), m_BoomEffectPrefab,
                                                    boss.object().parent(), m_TargetPosition,
                                                    kNoRotation, false, ObjectPool::kUntilReturned);
  if (!m_BoomEffect) return;
  m_BoomEffect->SetPosition(m_TargetPosition);
  // The burning ground gets its numbers now, while the blast is still waiting to be activated by
  // `Explode`.
  if (const Ref<TrailDamageCheckCatch> ground =
          m_BoomEffect->GetComponent<TrailDamageCheckCatch>()) {
    const BossSkillData& data = skill.Data();
    ground->Init(data.Duration, data.Attack, data.Attack_Range, 0);
  }
}

void EffectMoveAndCheckTarget::Update() {
  if (!m_BossSkillBase || !m_BossSkillBase->m_BossController) {
    object().SetActive(false);
    return;
  }
  const BossController& boss = *m_BossSkillBase->m_BossController;
  if (boss.m_BossState == BossState::Die) {
    LogInfo("摄像机抖动");
    // The blast that this flight took will never burst: it goes back unused.
    if (m_BoomEffect) ObjectPool::Instance().Destroy(m_BoomEffect);
    m_BoomEffect = {};
    object().SetActive(false);
    return;
  }
  // Both distances are measured from the boss: with the target 12 away, a ball at 9 flies on and
  // one at 12 bursts. Without a target the distance is 0, so the ball bursts at once. Reach is
  // measured separately, from the muzzle.
  const float toTarget =
      boss.m_FollowTarget ? glm::distance(boss.position(), boss.m_FollowTarget->position()) : 0;
  const bool short_of_target = toTarget > glm::distance(boss.position(), position());
  const bool in_reach =
      glm::distance(position(), m_ShootPosition) <= m_BossSkillBase->Data().Attack_Dis;
  if (short_of_target && in_reach) {
    object().SetPosition(position() + forward() * kSpeed * Time::delta());
    return;
  }
  Explode();
}

void EffectMoveAndCheckTarget::Explode() {
  LogInfo("摄像机抖动");
  PlaySoundNamed(kBlastSound);
  if (m_BoomEffect) {
    // The blast takes the ball's place on the level but the target's height. The skill's callback
    // runs before the blast is activated.
    m_BoomEffect->SetPosition({position().x, m_TargetPosition.y, position().z});
    if (m_BoomAction) m_BoomAction(m_BoomEffect->position());
    m_BoomEffect->SetActive(true);
  } else if (m_BoomAction) {
    m_BoomAction({position().x, m_TargetPosition.y, position().z});
  }
  // The blast now runs on its own; dropping the reference keeps a later flight from returning it
  // to the pool.
  m_BoomEffect = {};
  object().SetActive(false);
}

}  // namespace muster::BossNew
