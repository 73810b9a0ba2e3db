/*
 * Moves the boss's shots frame by frame, looks for squad colliders with sphere queries on the
 * "Player" layer, and turns what it finds into damage. The bolt deals `m_Damage` along its path; a
 * shell treats contact only as a trigger and deals `m_SkillData.Attack` around the point where it
 * bursts. A flight ends by switching the object off, and enabling it again resets the distance
 * flown and the colliders already hit. A shooter fills in the target and numbers before calling
 * `Init`, which aims by them. The back-jump skill works in two stages: `PlaySkill` prepares the
 * leap and hands the driver a callback, and that callback fires the shot.
 */
#include "battle/bosses/newer/boss_projectiles.h"

#include <algorithm>

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/monsters/area_damage.h"
#include "battle/squad/role_controller.h"
#include "core/pool/object_pool.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace muster::BossNew {
namespace {

// Shells take their burst effect from the pool under these fixed names, while the bolt uses its
// effect prefab's own name.
constexpr char kShellPool[] = "boss26hit";
constexpr char kStunShellPool[] = "boss262hit";
constexpr char kShellSound[] = "单手炮boss_开炮";
constexpr char kStunSound[] = "爆炸_闪光弹";

bool Listed(const std::vector<Ref<Collider>>& list, const Ref<Collider>& collider) {
  return std::find(list.begin(), list.end(), collider) != list.end();
}

// Null covers both an empty collider and one whose own object carries no `RoleController`, so
// callers need a single test.
RoleController* MemberOf(const Ref<Collider>& collider) {
  if (!collider) return nullptr;
  return collider->object().GetComponent<RoleController>().get();
}

}  // namespace

// The bolt.

REGISTER_COMPONENT(CrossBullet);

void CrossBullet::Fields(FieldList& field) {
  BulletBase::Fields(field);
  field("m_IsDamage", m_IsDamage)("m_IsCross", m_IsCross);
}

void CrossBullet::OnEnable() {
  BulletBase::OnEnable();
  m_HasAttackList.clear();
}

void CrossBullet::Init() { FaceTarget(); }

void CrossBullet::Update() {
  // The range is tested before the step, so the last step may overshoot it. With range 5 and steps
  // of 0.4, the bolt still moves at 4.8, reaches 5.2, and is switched off on the next frame. A
  // range of 0 ends the flight before any movement.
  if (m_Distance >= m_MaxDistance) {
    object().SetActive(false);
    return;
  }
  const float step = m_Speed * Time::delta();
  m_Distance += step;
  object().SetPosition(position() + forward() * step);
  m_Colliders =
      Physics::Instance().OverlapSphere(position(), m_BulletWidth, LayerMask::Of("Player"));
  for (const Ref<Collider>& collider : m_Colliders) {
    if (!collider || Listed(m_HasAttackList, collider)) continue;
    // Remembered before anything else happens, because a piercing bolt overlaps the same collider
    // for several frames and would otherwise strike it on each of them. The list holds colliders,
    // not members.
    m_HasAttackList.push_back(collider);
    if (m_HitEffect) {
      ObjectPool::Instance().Instantiate(m_HitEffect->name(), m_HitEffect, object().parent(),
                                         position(), kNoRotation, true, kHitEffectSeconds);
    }
    if (RoleController* role = MemberOf(collider); role && m_IsDamage)
      role->HitPlayer(m_Damage, true);
    // Leaving the loop here limits a bolt that does not pierce to one collider, even when several
    // overlap it in the same frame.
    if (!m_IsCross) {
      object().SetActive(false);
      return;
    }
  }
}

// The shell.

REGISTER_COMPONENT(BoomBullet);

void BoomBullet::Fields(FieldList& field) {
  BulletBase::Fields(field);
  field("m_IsParabola", m_IsParabola)("m_ParabolaHeight", m_ParabolaHeight)(
      "m_IsDamage", m_IsDamage)("m_BoomRange", m_BoomRange)(
      "m_ParabolaPointOffset", m_ParabolaPointOffset)("m_LandingMark", m_LandingMark);
}

void BoomBullet::OnEnable() {
  BulletBase::OnEnable();
  m_HasAttackList.clear();
}

void BoomBullet::OnDisable() {
  // The mark goes with the shell that it announced, burst or not.
  if (m_ShownMark) ObjectPool::Instance().Destroy(m_ShownMark);
  // Cleared so that a later disable or a new throw cannot hand the same mark back to the pool
  // twice.
  m_ShownMark = {};
}

void BoomBullet::ShowLandingMark() {
  if (!m_LandingMark) return;
  if (m_ShownMark) ObjectPool::Instance().Destroy(m_ShownMark);
  m_ShownMark = ObjectPool::Instance().Instantiate(m_LandingMark->name(), m_LandingMark,
                                                   object().parent(), m_TargetPoint, kNoRotation,
                                                   true, ObjectPool::kUntilReturned);
}

void BoomBullet::Init() {
  if (!m_Target) {
    FaceTarget();
    return;
  }
  if (m_IsParabola) {
    // The control point starts straight above the shell, by default 10 units up, which makes the
    // shell climb first.
    m_BerPoint = position() + Vec3(0, m_ParabolaHeight, 0);
    // The landing point is fixed at the throw, so a target that keeps moving can leave it. With an
    // offset of 0.5, a target at x = 8 gives a landing x between 7.5 and 8.5; z is scattered
    // independently and the height is the target's.
    m_TargetPoint =
        m_Target->position() + Vec3(RandomFloat(-m_ParabolaPointOffset, m_ParabolaPointOffset), 0,
                                    RandomFloat(-m_ParabolaPointOffset, m_ParabolaPointOffset));
    ShowLandingMark();
  }
  FaceTarget();
}

void BoomBullet::Update() {
  if (!m_IsParabola) {
    FlyStraight();
    return;
  }
  const float step = m_Speed * Time::delta();
  // Landing counts from one step plus the gap away: at speed 10 and a 0.02 s frame that is 0.2 +
  // 0.2 = 0.4. The shell bursts where it is, not exactly on the landing point.
  if (glm::distance(position(), m_TargetPoint) <= step + kArrivalGap) {
    Explode(true);
    return;
  }
  // The control point slides down to the landing point while the shell chases it: an arc.
  m_BerPoint = MoveTowards(m_BerPoint, m_TargetPoint, step);
  object().SetPosition(MoveTowards(position(), m_BerPoint, step));
}

// Running out of range bursts the shell just as contact does. `Explode` is virtual, so the
// stunning shell reuses this flight with its own blast.
bool BoomBullet::FlyStraight() {
  if (m_Distance >= m_MaxDistance) {
    Explode(false);
    return true;
  }
  const float step = m_Speed * Time::delta();
  m_Distance += step;
  object().SetPosition(position() + forward() * step);
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), m_BulletWidth, LayerMask::Of("Player"))) {
    if (collider) {
      Explode(false);
      return true;
    }
  }
  return false;
}

Ref<Object> BoomBullet::ShowHitEffect(const char* poolName, float seconds) {
  if (!m_HitEffect) return {};
  return ObjectPool::Instance().Instantiate(poolName, m_HitEffect, object().parent(), position(),
                                            kNoRotation, true, seconds);
}

// Damage is dealt within `m_BoomRange` of the shell, independently of the contact width. Only a
// landed arc shell whose skill has a positive duration leaves a lasting effect; a straight shot
// shows its burst for `kHitEffectSeconds` whatever the duration.
void BoomBullet::Explode(bool afterArc) {
  m_Colliders = Physics::Instance().OverlapSphere(position(), m_BoomRange, LayerMask::Of("Player"));
  for (const Ref<Collider>& collider : m_Colliders) {
    if (!collider || Listed(m_HasAttackList, collider)) continue;
    m_HasAttackList.push_back(collider);
    if (RoleController* role = MemberOf(collider); role && m_IsDamage)
      role->HitPlayer(m_SkillData.Attack, true);
  }
  PlayAudio(kShellSound);
  if (m_HitEffect) {
    if (afterArc && m_SkillData.Duration > 0) {
      // Burning ground returns itself to the pool when it goes out, so it is handed out without
      // a timed return of its own; an effect without one comes back after the same time.
      const bool burns = static_cast<bool>(m_HitEffect->GetComponent<TrailDamageCheckCatch>());
      const Ref<Object> ground =
          ShowHitEffect(kShellPool, burns ? ObjectPool::kUntilReturned : m_SkillData.Duration);
      const Ref<TrailDamageCheckCatch> burning =
          ground ? ground->GetComponent<TrailDamageCheckCatch>() : Ref<TrailDamageCheckCatch>{};
      if (burning) {
        burning->Init(m_SkillData.Duration, m_SkillData.Attack, m_SkillData.Attack_Range, 0);
      } else {
        // Reached when the skill has a duration but the effect obtained carries no
        // `TrailDamageCheckCatch` to deal damage over that time.
        LogError("{}   这个技能不应该有持续时间", m_SkillData.ID);
      }
    } else {
      ShowHitEffect(kShellPool, kHitEffectSeconds);
    }
  }
  object().SetActive(false);
}

// The stunning shell.

REGISTER_COMPONENT(GiddinessBoomBullet);

void GiddinessBoomBullet::Fields(FieldList& field) {
  BoomBullet::Fields(field);
  field("m_GiddinessBoomPrefab", m_GiddinessBoomPrefab);
}

void GiddinessBoomBullet::Start() { FaceTarget(); }

// Flies straight whatever `m_IsParabola` says, so the arc branch of the base is never entered.
void GiddinessBoomBullet::Update() { FlyStraight(); }

// The flag is ignored because this shell never arcs. `Duration` is the length of the stun here,
// not of burning ground, and with `m_IsDamage` off a member is neither hurt nor stunned.
void GiddinessBoomBullet::Explode(bool) {
  m_Colliders = Physics::Instance().OverlapSphere(position(), m_BoomRange, LayerMask::Of("Player"));
  for (const Ref<Collider>& collider : m_Colliders) {
    if (!collider || Listed(m_HasAttackList, collider)) continue;
    m_HasAttackList.push_back(collider);
    RoleController* role = MemberOf(collider);
    if (!role || !m_IsDamage) continue;
    role->HitPlayer(m_SkillData.Attack, true);
    role->VertigoState(m_GiddinessBoomPrefab, m_SkillData.Duration);
  }
  PlayAudio(kStunSound);
  ShowHitEffect(kStunShellPool, kHitEffectSeconds);
  object().SetActive(false);
}

// The back-jump shot.

REGISTER_COMPONENT(BackJumpShootSkill);

void BackJumpShootSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_JumpEffect", m_JumpEffect)("m_JumpSpeed", m_JumpSpeed)("m_BulletPrefab", m_BulletPrefab);
}

void BackJumpShootSkill::Init(BossController& bossController, int id) {
  BossSkillBase::Init(bossController, id);
  // The take-off dust stays where the leap began.
  if (m_JumpEffect) m_JumpEffect->SetParent(object().parent(), true);
}

void BackJumpShootSkill::OnDestroy() {
  // The dust was left in the world beside the boss: it goes with it.
  if (m_JumpEffect && !m_JumpEffect->awaiting_destruction()) Destroy(m_JumpEffect);
}

void BackJumpShootSkill::PlaySkill() {
  if (!m_BossController) return;
  BossSkillBase::PlaySkill();
  BossController& boss = *m_BossController;
  BossAnimatorController* driver = Driver();
  if (driver) driver->m_MoveSpeed = m_JumpSpeed;
  const Vec3 facing = boss.forward();
  // A back-off distance of 4 and an attack range of 6 give a ray of (4 + 6) * 0.6 = 6 units. The
  // back-off distance defaults to -1, so the sum can be zero or less, and then no ray is cast.
  const float probe = (boss.m_BackDistanc + boss.baseAttribute.Attack_Range) * kProbeShare;
  if (probe > 0 && Physics::Instance().Raycast(boss.position(), facing, probe,
                                               LayerMask::Of("TransparentObj"))) {
    LogInfo("后面没有退路");
    boss.object().SetForward(-facing);
  }
  if (driver) {
    // Uses the facing saved before the possible turn above, so turning the boss does not move the
    // leap's goal. From z = 0 facing +z, the goal is z = -50.
    driver->m_TargetPoint = boss.position() - facing * kLeapLength;
    driver->m_SkillAction = [this] { Shoot(); };
  }
  if (m_JumpEffect) {
    m_JumpEffect->SetPosition(boss.position());
    // Switching off and on again restarts dust that is still active from an earlier leap.
    m_JumpEffect->SetActive(false);
    m_JumpEffect->SetActive(true);
  }
  // Asked for last, so the speed, goal and shot callback are already in place when the clip
  // starts.
  RequestState();
}

void BackJumpShootSkill::Update() {
  BossSkillBase::Update();
  // The base update above runs even outside the clip; only the turning towards the target is
  // limited to it.
  if (!Playing()) return;
  BossController& boss = *m_BossController;
  if (boss.m_FollowTarget) {
    Vec3 ahead = boss.m_FollowTarget->position() - boss.position();
    ahead.y = 0;
    if (glm::dot(ahead, ahead) > 0) boss.object().SetForward(glm::normalize(ahead));
  }
  if (BossAnimatorController* driver = Driver())
    driver->m_AttackOriginPoint = driver->m_TargetPoint;
}

void BackJumpShootSkill::Shoot() {
  if (!m_BulletPrefab || !m_BossController) return;
  BossController& boss = *m_BossController;
  const Vec3 at = boss.m_AttackHandPoint ? boss.m_AttackHandPoint->position() : boss.position();
  const Ref<Object> shot =
      ObjectPool::Instance().Instantiate(m_BulletPrefab->name(), m_BulletPrefab, object().parent(),
                                         at, kNoRotation, true, ObjectPool::kUntilReturned);
  const Ref<BulletBase> bullet = shot ? shot->GetComponent<BulletBase>() : Ref<BulletBase>{};
  if (!bullet) return;
  // The fields must be set before `Init`, which turns the bullet towards `m_Target`. The pool sets
  // no timed return, so the bullet's own flight has to end it.
  bullet->m_BossController = m_BossController;
  bullet->m_Damage = Data().Attack;
  bullet->m_Target = boss.m_FollowTarget;
  bullet->m_MaxDistance = Data().Attack_Range;
  bullet->Init();
}

}  // namespace muster::BossNew
