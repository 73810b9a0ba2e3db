/*
 * Runs the boss's ranged skills: a single shot, a venom spray, and a drain whose orbs tie beams to
 * squad members. Shot and drain leave a callback in the driver's m_SkillAction, and their
 * projectiles leave when it is called. Each projectile is taken from the pool, filled, and then
 * started with Init. For the drain, FireOrb sends an orb that Shoot records in m_Drains, the orb's
 * Arrive calls StartSuck to tie the beam, and StepDrains hurts the member and heals the boss until
 * the drain ends.
 */
#include "battle/bosses/newer/ranged_skills.h"

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/bosses/newer/boss_projectiles.h"
#include "battle/bosses/newer/fire_skills.h"
#include "battle/monsters/area_damage.h"
#include "battle/squad/role_controller.h"
#include "core/effects/effect_helpers.h"
#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace muster::BossNew {
namespace {

constexpr float kBoxHalfHeight = 3;
constexpr char kSuckPoint[] = "TargetForSuckSkill";
constexpr Vec3 kSuckPointHeight{0, 1.5f, 0};
constexpr char kDrainSound[] = "boss吸血";

/// A pooled copy of a projectile at the boss's hand, under the skill's parent.
Ref<Object> TakeAtHand(const BossSkillBase& skill, const Ref<Object>& prefab) {
  // Dereferenced without a test, so callers must have checked m_BossController first.
  const BossController& boss = *skill.m_BossController;
  // A boss with no hand point fires from its own position and rotation.
  const Ref<Object> hand =
      boss.m_AttackHandPoint ? boss.m_AttackHandPoint : Ref<Object>(&boss.object());
  return ObjectPool::Instance().Instantiate(prefab->name(), prefab, skill.object().parent(),
                                            hand->position(), hand->rotation(), true,
                                            ObjectPool::kUntilReturned);
}

// A bullet on the root wins over those below it. The result is empty when there is none, which
// callers must handle.
Ref<BulletBase> BulletOf(const Ref<Object>& shot) {
  if (const Ref<BulletBase> own = shot->GetComponent<BulletBase>()) return own;
  const std::vector<Ref<BulletBase>> below = shot->GetComponentsInChildren<BulletBase>();
  return below.empty() ? Ref<BulletBase>{} : below.front();
}

}  // namespace

REGISTER_COMPONENT(ShootSkill);
REGISTER_COMPONENT(SpitVenomSkill);
REGISTER_COMPONENT(SuckBloodSkill);
REGISTER_COMPONENT(SuckBloodBullet);

// One shot.

void ShootSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_BulletPrefab", m_BulletPrefab)("m_ControlWidthAtTable", m_ControlWidthAtTable)(
      "m_IsTrailDamage", m_IsTrailDamage);
}

void ShootSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  if (BossAnimatorController* driver = Driver()) {
    driver->m_SkillAction = [self = Ref<ShootSkill>(this)] {
      if (self) self->Shoot();
    };
  }
  RequestState();
}

void ShootSkill::Shoot() {
  // This runs from the driver's callback, some time after the cast, so the boss is tested here and
  // not just in PlaySkill.
  if (!m_BossController || !m_BulletPrefab) return;
  const BossSkillData& data = Data();
  const Ref<Object> shot = TakeAtHand(*this, m_BulletPrefab);
  const Ref<BulletBase> bullet = BulletOf(shot);
  // A template fault leaves no half-made projectile about the arena.
  const auto refuse = [&](std::string_view why) {
    ObjectPool::Instance().Destroy(shot);
    return Error("{}: {}", object().path(), why);
  };
  if (!bullet) throw refuse("a projectile without its bullet");
  // Empty for a bullet of another type. The check below turns that away when the table width means
  // a blast range, which is why m_BoomRange can be set later without a test.
  const Ref<BoomBullet> shell = bullet.As<BoomBullet>();
  if (m_ControlWidthAtTable == ControlType::子弹爆炸范围 && !shell)
    throw refuse("a blast width for a bullet that does not burst");
  if (m_IsTrailDamage) {
    // A pooled copy may still carry this component from an earlier shot, so it is reused and its
    // numbers are overwritten.
    Ref<CatchDataBase> numbers = shot->GetComponent<CatchDataBase>();
    if (!numbers) numbers = shot->AddComponent<CatchDataBase>();
    numbers->m_Damage = data.Attack;
    numbers->m_Height = data.Attack_Range;
    numbers->m_Width = data.Attack_Width;
    numbers->m_Duration = data.Duration;
  }
  // The fields are filled before Init, which may read them, as SuckBloodBullet::Init does with
  // m_Target. A pooled bullet could otherwise start with the values of its last flight.
  bullet->m_BossController = m_BossController;
  bullet->m_SkillData = data;
  bullet->m_Damage = data.Attack;
  bullet->m_Target = m_BossController->m_FollowTarget;
  bullet->m_MaxDistance = data.Attack_Range;
  // Attack_Width has no fixed meaning: m_ControlWidthAtTable makes it the bullet's width, the
  // blast range, or neither.
  if (m_ControlWidthAtTable == ControlType::子弹宽度) bullet->m_BulletWidth = data.Attack_Width;
  if (m_ControlWidthAtTable == ControlType::子弹爆炸范围) shell->m_BoomRange = data.Attack_Width;
  bullet->Init();
}

void ShootSkill::Update() {
  BossSkillBase::Update();
  if (!Playing() || !m_BossController->m_FollowTarget) return;
  m_BossController->object().LookAt(m_BossController->m_FollowTarget->position());
  if (BossAnimatorController* driver = Driver())
    driver->m_AttackOriginPoint = driver->m_TargetPoint;
}

// The venom spray.

void SpitVenomSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_BuffEffect", m_BuffEffect);
}

void SpitVenomSkill::PlaySkill() {
  // One spray at a time: while the last buff is still held, a new cast does nothing, not even the
  // base part.
  if (m_HasKeepDamageBuff || !m_BossController) return;
  BossSkillBase::PlaySkill();
  BossController& boss = *m_BossController;
  const BossSkillData& data = Data();
  m_HasKeepDamageBuff = object().AddComponent<KeepDamageBuff>();
  // The boss neither walks nor turns while it sprays.
  m_HasKeepDamageBuff->Init(boss, data.Duration, data.Attack, m_HitAngle, data.Attack_Range,
                            boss.m_FollowTarget, false, 0);
  if (m_BuffEffect) {
    Object& spray = m_BuffEffect->object();
    // Placed once and not moved again by this skill, which is enough because the boss stands still
    // while it sprays.
    spray.SetParent(object().parent());
    spray.SetPosition(boss.position());
    spray.SetRotation(boss.object().rotation());
  }
  m_HasKeepDamageBuff->m_Effect = m_BuffEffect;
  if (BossAnimatorController* driver = Driver()) driver->m_Mono = m_HasKeepDamageBuff;
  RequestState();
}

void SpitVenomSkill::Update() {
  BossSkillBase::Update();
  if (!m_BossController || m_BossController->m_BossState != BossState::Die) return;
  // Looks on the skill's own object, where PlaySkill added the buff. With none left, the later
  // frames of a dead boss end here.
  const Ref<KeepDamageBuff> buff = GetComponent<KeepDamageBuff>();
  if (!buff) return;
  if (m_BuffEffect) m_BuffEffect->Stop();
  Destroy(Ref<Component>(buff));
  m_HasKeepDamageBuff = {};
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find()) {
    if (const auto kind = EffectSoundManager::KindByName("boss毒液喷射"))
      sound->StopSingleSustainMusic(*kind);
  }
}

// The drain.

void SuckBloodSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_BulletPrefab", m_BulletPrefab)("m_MaxCount", m_MaxCount)(
      "m_SuckBloodEffect", m_SuckBloodEffect)("m_MaxDistance", m_MaxDistance)(
      "m_SuckBloodOffset", m_SuckBloodOffset)("m_SuckBloodDeltaTime", m_SuckBloodDeltaTime);
}

void SuckBloodSkill::Awake() {
  BossSkillBase::Awake();
  // May be empty: StartSuck then uses the skill's own position, and StepDrains leaves the beam
  // where it was made.
  m_ShootPosition = object().Find("Shoot");
}

void SuckBloodSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  if (BossAnimatorController* driver = Driver()) {
    driver->m_SkillAction = [self = Ref<SuckBloodSkill>(this)] {
      if (self) self->Shoot();
    };
  }
  RequestState();
}

void SuckBloodSkill::SetDraining(bool on) {
  if (BossAnimatorController* driver = Driver(); driver && driver->m_Animator)
    driver->m_Animator->SetBool("IsSkill", on);
}

void SuckBloodSkill::Shoot() {
  if (!m_BossController || !m_BulletPrefab) return;
  SetDraining(true);
  const BossController& boss = *m_BossController;
  const BossSkillData& data = Data();
  // The box starts at the boss and reaches forward. With a range of 10 and a width of 4 its centre
  // is 5 ahead and its half sizes are 2, 3 and 5, so it covers 0 to 10 ahead and 2 to either side.
  const std::vector<Ref<Collider>> found = Physics::Instance().OverlapBox(
      boss.position() + boss.forward() * (0.5f * data.Attack_Range),
      {data.Attack_Width * 0.5f, kBoxHalfHeight, data.Attack_Range * 0.5f},
      boss.object().rotation(), LayerMask::Of("Player"));
  if (found.empty()) {
    // With nobody in the box one orb flies straight ahead and no drain is recorded, so the next
    // StepDrains finds the list empty and switches "IsSkill" off again.
    FireOrb({});
    return;
  }
  int fired = 0;
  for (const Ref<Collider>& collider : found) {
    // Counts members fired at, not colliders found, so a collider without a RoleController does
    // not use up a place.
    if (fired >= m_MaxCount) break;
    if (!collider) continue;
    const Ref<RoleController> member = collider->object().GetComponent<RoleController>();
    if (!member) continue;
    ++fired;
    // The collider's object is also the member's, as the RoleController was taken from it.
    // StartSuck relies on this when it matches an orb's target to a drain.
    const Ref<Object> orb = FireOrb(Ref<Object>(&collider->object()));
    if (orb) m_Drains.push_back({member, orb, {}, 0});
  }
}

Ref<Object> SuckBloodSkill::FireOrb(Ref<Object> target) {
  const Ref<Object> orb = TakeAtHand(*this, m_BulletPrefab);
  const Ref<BulletBase> bullet = BulletOf(orb);
  // Logs and returns empty where ShootSkill throws, so the orbs for the other members still go out
  // and no drain is recorded for this one.
  if (!bullet) {
    LogError("{}: an orb without its bullet", m_BulletPrefab->name());
    ObjectPool::Instance().Destroy(orb);
    return {};
  }
  bullet->m_Target = target;
  bullet->m_BossController = m_BossController;
  bullet->m_SkillData = Data();
  bullet->m_Damage = Data().Attack;
  bullet->m_MaxDistance = Data().Attack_Range;
  bullet->Init();
  return orb;
}

void SuckBloodSkill::StartSuck(Ref<Object> target) {
  // An orb that arrives after its boss fell ties nothing.
  if (!target || !m_SuckBloodEffect || !m_BossController ||
      m_BossController->m_BossState == BossState::Die)
    return;
  // The beam goes to the drain of the member this orb was sent to, whatever the order of arrival.
  const auto drain = std::ranges::find_if(m_Drains, [&](const Drain& one) {
    // Entries that already have a beam are passed over, so a second orb for the same member ties
    // its own drain and does not replace the first beam.
    return !one.beam && one.member && &one.member->object() == target.get();
  });
  // The drain may have ended while the orb was in flight, for instance because the member moved
  // too far away.
  if (drain == m_Drains.end()) return;
  const Vec3 from = m_ShootPosition ? m_ShootPosition->position() : position();
  drain->beam = ObjectPool::Instance().Instantiate(m_SuckBloodEffect->name(), m_SuckBloodEffect,
                                                   object().parent(), from, kNoRotation, true,
                                                   ObjectPool::kUntilReturned);
  // The first hit is counted from the moment the beam is tied, not from the shot.
  drain->time = 0;
  Ref<Object> point = target->Find(kSuckPoint);
  // Created under the member once; later beams find it by name and share it.
  if (!point) {
    point = Object::Create(kSuckPoint, target);
    point->SetLocalPosition(kSuckPointHeight);
  }
  if (const Ref<FXLine> line = drain->beam->GetComponent<FXLine>()) line->targetObj = point;
}

bool SuckBloodSkill::DrainEnds(const Drain& drain) const {
  // The member is tested before its position is read. The boss is not tested here, as Update has
  // done so before StepDrains runs.
  if (!drain.member || drain.member->GetDieState()) return true;
  if (glm::distance(drain.member->position(), m_BossController->position()) > m_MaxDistance)
    return true;
  // An orb that went out without arriving leaves a drain that will never be tied.
  return !drain.beam && !(drain.orb && drain.orb->active_in_hierarchy());
}

void SuckBloodSkill::EndDrain(size_t index) {
  // Returns just the beam; an orb still in flight goes back to the pool through its own Arrive.
  if (const Ref<Object> beam = m_Drains[index].beam) ObjectPool::Instance().Destroy(beam);
  m_Drains.erase(m_Drains.begin() + static_cast<std::ptrdiff_t>(index));
}

void SuckBloodSkill::StepDrains() {
  BossController& boss = *m_BossController;
  // What the boss gains from one hit on one member: an offset of 0.5 and an attack of 300 give
  // 150. Two members hit in the same frame give it twice.
  const int64_t drained =
      SaturateToInt64(static_cast<double>(m_SuckBloodOffset * static_cast<float>(Data().Attack)));
  // Goes backwards because EndDrain erases: removing entry 1 shifts only entries that were already
  // handled. The test before the decrement also ends the unsigned index at 0 and skips an empty
  // list.
  for (size_t i = m_Drains.size(); i-- > 0;) {
    Drain& drain = m_Drains[i];
    if (drain.beam && m_ShootPosition) drain.beam->SetPosition(m_ShootPosition->position());
    if (DrainEnds(drain)) {
      EndDrain(i);
      // EndDrain has erased the entry that drain refers to, so it must not be touched after this.
      continue;
    }
    if (!drain.beam) continue;
    // Time grows only in frames without a hit, and the excess is dropped. With an interval of 0.5
    // and frames of 0.2 it reads 0.2, 0.4, 0.6, and the hit falls in the fourth frame.
    if (drain.time > m_SuckBloodDeltaTime) {
      drain.member->HitPlayer(Data().Attack, true);
      boss.UpdateHp(drained);
      drain.time = 0;
    } else {
      drain.time += Time::delta();
    }
  }
  if (m_Drains.empty()) SetDraining(false);
}

void SuckBloodSkill::Update() {
  BossSkillBase::Update();
  if (!m_BossController) return;
  BossController& boss = *m_BossController;
  if (Playing()) {
    if (boss.m_FollowTarget) boss.object().LookAt(boss.m_FollowTarget->position());
    if (BossAnimatorController* driver = Driver())
      driver->m_AttackOriginPoint = driver->m_TargetPoint;
    StepDrains();
    return;
  }
  if (boss.m_BossState != BossState::Die) return;
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find()) {
    if (const auto kind = EffectSoundManager::KindByName(kDrainSound))
      sound->StopSingleSustainMusic(*kind);
  }
  // Ends one drain a frame after the boss's death, so three beams are gone after three frames. The
  // test keeps EndDrain from indexing an empty list.
  if (!m_Drains.empty()) EndDrain(0);
}

// The orb.

void SuckBloodBullet::Fields(FieldList& field) {
  BulletBase::Fields(field);
  field("m_UpOffset", m_UpOffset);
}

void SuckBloodBullet::Init() {
  if (m_Target) {
    FaceTarget();
  } else {
    m_TargetPoint = position() + object().forward() * kAimless;
  }
}

void SuckBloodBullet::Update() {
  // An orb whose member is gone flies on to where it last aimed, and goes out there.
  if (m_Target) m_TargetPoint = m_Target->position() + Vec3(0, m_UpOffset, 0);
  const Vec3 aim = m_TargetPoint;
  const float left = glm::distance(position(), aim);
  // Dividing by the distance left keeps the speed constant: with 10 units to go, a speed of 20 and
  // a frame of 0.05, the share is 0.1, or one unit. The test avoids dividing by zero at the aim
  // point.
  if (left > 0) object().SetPosition(Lerp(position(), aim, m_Speed * Time::delta() / left));
  if (glm::distance(position(), aim) >= kArrived) return;
  Arrive();
}

void SuckBloodBullet::Arrive() {
  if (m_HitEffect) {
    ObjectPool::Instance().Instantiate(m_HitEffect->name(), m_HitEffect, object().parent(),
                                       position(), kNoRotation, true, kHitEffectSeconds);
  }
  // An orb fired without a target, or whose member is gone, shows its hit effect and ties nothing.
  if (m_Target) {
    bool delivered = false;
    if (m_BossController) {
      for (const Ref<SuckBloodSkill>& skill :
           m_BossController->object().GetComponents<SuckBloodSkill>()) {
        // Each drain skill on the boss is told, since the orb does not know which one fired it. A
        // skill without a waiting drain for this member returns without effect.
        skill->StartSuck(m_Target);
        delivered = true;
      }
    }
    if (!delivered) LogError("没有这个方法");
  }
  // Out of the way and back to the pool for the next cast.
  ObjectPool::Instance().Destroy(Ref<Object>(&object()));
}

}  // namespace muster::BossNew
