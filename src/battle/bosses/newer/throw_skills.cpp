/*
 * Lets a boss throw two things at the spot where its target stands: a bomb that bursts on landing
 * and a mark that holds a zone. In both skills PlaySkill stores an action in the animator driver,
 * and that action launches the projectile with the row's numbers and the target's position at that
 * moment. The bomb comes from the object pool and switches itself off after its burst. The mark is
 * one object used again for later throws; it works out its phase from its bullet and its clock,
 * and it changes a vignette shared with the scene, which it must restore.
 */
#include "battle/bosses/newer/throw_skills.h"

#include <algorithm>
#include <optional>

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/bosses/newer/bullet_base.h"
#include "battle/monsters/clip_events.h"
#include "core/pool/object_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/view/post_process.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"

namespace muster::BossNew {
namespace {

constexpr char kLandingSound[] = "敌人召唤";
constexpr float kMarkedIntensity = 1;

// The direction keeps its height difference, so a target higher or lower tilts the boss. Standing
// exactly on the target leaves the facing alone, because a zero vector can't be normalized.
void LookAtTarget(BossController& boss) {
  if (!boss.m_FollowTarget) return;
  const Vec3 ahead = boss.m_FollowTarget->position() - boss.position();
  if (glm::dot(ahead, ahead) > 0) boss.object().SetForward(glm::normalize(ahead));
}

}  // namespace

// The bomb.

REGISTER_COMPONENT(BombBase);

void BombBase::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_HideEffects", m_HideEffects)("m_ShowEffects", m_ShowEffects)("m_Sound", m_Sound)(
      "m_Speed", m_Speed)("m_Height", m_Height)("m_HideTime", m_HideTime);
}

void BombBase::Awake() { m_Self = &object(); }

// A pooled bomb can fly again, so enabling it undoes what Hide did: the flight objects come back
// and the burst objects go dark.
void BombBase::OnEnable() {
  m_IsEnd = false;
  for (const Ref<Object>& shown : m_HideEffects) {
    if (shown) shown->SetActive(true);
  }
  for (const Ref<Object>& hidden : m_ShowEffects) {
    if (hidden) hidden->SetActive(false);
  }
}

void BombBase::Init(int64_t damage, float damageRange, Vec3 targetPoint) {
  m_Damage = damage;
  m_DamageRange = damageRange;
  m_TargetPoint = targetPoint;
  // The bend lies above the middle of the path. From height 2 to a target at height 0, with
  // m_Height 15, it is at height 16. The bomb must already be at its starting point, since its
  // position is read here.
  m_BerPoint = (targetPoint + position()) * 0.5f + Vec3(0, m_Height, 0);
}

void BombBase::Update() {
  if (m_IsEnd) return;
  const float step = m_Speed * Time::delta();
  // The bomb bursts within two frames of travel from its goal, so that a step can't carry it past.
  // At speed 20 and a frame of 0.02 seconds that is 0.8 units. With no time passing the limit is
  // zero and nothing bursts.
  if (glm::distance(position(), m_TargetPoint) < m_Speed * 2 * Time::delta()) {
    // Set before the hit, so later frames return early and the squad is hurt once per throw.
    m_IsEnd = true;
    Run(&BombBase::Hide);
    m_Checked.clear();
    HitSquadInSphere(position(), m_DamageRange, m_Damage, LayerMask::Of("Player"));
    return;
  }
  // The arc needs no stored curve: the bend slides to the target while the bomb chases the bend at
  // the same speed, so it climbs first and then falls.
  m_BerPoint = MoveTowards(m_BerPoint, m_TargetPoint, step);
  object().SetPosition(MoveTowards(position(), m_BerPoint, step));
}

Routine BombBase::Hide() {
  PlaySoundNamed(m_Sound);
  for (const Ref<Object>& shown : m_HideEffects) {
    if (shown) shown->SetActive(false);
  }
  for (const Ref<Object>& hidden : m_ShowEffects) {
    if (hidden) hidden->SetActive(true);
  }
  // The bomb stays active for this long to let the burst objects show, then is switched off and
  // not destroyed.
  co_await Seconds(m_HideTime);
  object().SetActive(false);
}

REGISTER_COMPONENT(BombSkill);

void BombSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_BombPrefab", m_BombPrefab)("m_Hand", m_Hand);
}

void BombSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  RequestState();
  if (BossAnimatorController* driver = Driver()) driver->m_SkillAction = [this] { InitBomb(); };
}

void BombSkill::Update() {
  BossSkillBase::Update();
  if (Playing()) LookAtTarget(*m_BossController);
}

void BombSkill::InitBomb() {
  if (!m_BombPrefab || !m_BossController || !m_BossController->m_FollowTarget) return;
  const Vec3 at = m_Hand ? m_Hand->position() : position();
  // The pool places the bomb at the hand before Init is called, because Init measures the arc from
  // that position.
  const Ref<Object> bomb =
      ObjectPool::Instance().Instantiate(m_BombPrefab->name(), m_BombPrefab, object().parent(), at,
                                         kNoRotation, true, ObjectPool::kUntilReturned);
  // The target's position is read once below, so the bomb doesn't follow a target that walks away.
  m_Bomb = bomb ? bomb->GetComponent<BombBase>() : Ref<BombBase>{};
  if (m_Bomb)
    m_Bomb->Init(Data().Attack, Data().Attack_Range, m_BossController->m_FollowTarget->position());
}

// The mark.

REGISTER_COMPONENT(MaskBullet);

void MaskBullet::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_MaskImage", m_MaskImage)("m_MaskFlagPrefab", m_MaskFlagPrefab)(
      "m_MoveSpeed", m_MoveSpeed)("m_BoomEffect", m_BoomEffect)("m_Bullet", m_Bullet)("m_Duration",
                                                                                      m_Duration);
}

// Picks one of two ways to darken the view: the scene's vignette if effects are on and a profile
// is found, otherwise a screen overlay. A missing player profile counts as effects on. Darken and
// OnDestroy tell the two apart by whether m_Vignette is set.
void MaskBullet::Awake() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const bool effects = !profile || profile->_save_data._effect;
  const Ref<Object> post = effects ? scenes::FindObject("PostProcess") : Ref<Object>{};
  const Ref<PostProcess> volume = post ? post->GetComponent<PostProcess>() : Ref<PostProcess>{};
  if (volume && volume->profile) {
    m_Vignette = volume->profile.shared();
    std::optional<Vignette>& vignette = m_Vignette->vignette;
    // A profile without a vignette gets a default one, and that default's intensity then counts as
    // the normal look.
    if (!vignette) vignette = Vignette{};
    m_NormalIntensity = vignette->intensity;
  } else if (m_MaskImage) {
    // The overlay covers the screen only as a screen of its own, at the scene's root.
    const Ref<Object> overlay = Instantiate(m_MaskImage);
    overlay->SetActive(false);
    // From here the field refers to the copy and no longer to the template, so later calls switch
    // and destroy the copy.
    m_MaskImage = overlay;
  }
}

void MaskBullet::Init(int64_t damage, float duration, Vec3 shootPoint, Vec3 targetPoint,
                      float hitDistance, LayerMask layer) {
  // Zero time together with an active bullet is what makes Update start a new flight.
  m_Time = 0;
  m_ShootPoint = shootPoint;
  m_TargetPoint = targetPoint;
  m_LayerMask = layer;
  m_Damage = damage;
  m_Duration = duration;
  m_HitDistance = hitDistance;
  if (!m_Bullet) return;
  m_Bullet->SetPosition(shootPoint);
  m_Bullet->SetActive(true);
}

void MaskBullet::End() {
  if (m_Bullet) m_Bullet->SetActive(false);
  // Past its time: the next frame clears the markers and opens the view step by step.
  m_Time = std::max(m_Time, m_Duration) + 1;
}

// The phase is not stored but derived: an active bullet means flight, a clock up to m_Duration
// means zone, anything later means fading out. m_Time therefore has two meanings, a fraction of
// the path in flight and seconds in the zone.
void MaskBullet::Update() {
  if (m_Bullet && m_Bullet->active_self()) {
    Fly();
  } else if (m_Time <= m_Duration) {
    HoldZone();
  } else {
    if (m_BoomFlag) {
      m_BoomFlag = false;
      m_Checks.clear();
      Mark(0);
      if (m_BoomEffect) m_BoomEffect->Stop();
    }
    // Called on each frame after the end, since one call moves the vignette only part of the way
    // back.
    Darken(false);
  }
}

void MaskBullet::Fly() {
  // m_MoveSpeed counts flights per second, not distance: at 1 a throw takes about one second
  // however far it goes, at 2 about half a second.
  if (m_Time < 1) {
    m_Bullet->SetPosition(glm::mix(m_ShootPoint, m_TargetPoint, m_Time));
    m_Time += m_MoveSpeed * Time::delta();
    return;
  }
  PlaySoundNamed(kLandingSound);
  m_Time = 0;
  if (m_BoomEffect) {
    m_BoomEffect->object().SetPosition(m_Bullet->position());
    m_BoomEffect->Play();
  }
  m_BoomFlag = true;
  m_Bullet->SetActive(false);
}

void MaskBullet::HoldZone() {
  // The hidden bullet still holds the place where its flight ended, so it serves as the centre of
  // the zone.
  const Vec3 centre = m_Bullet ? m_Bullet->position() : position();
  m_Checks = Physics::Instance().OverlapSphere(centre, m_HitDistance, m_LayerMask);
  Mark(m_Checks.size());
  Darken(!m_Checks.empty());
  // The clock runs only after a landing has set the flag.
  if (m_BoomFlag) m_Time += Time::delta();
}

void MaskBullet::Mark(size_t count) {
  // Markers are kept and reused, so the list grows to the largest count met. If three members were
  // marked and one remains, two markers are merely hidden. Without a template nobody gets a
  // marker, yet the view still darkens.
  while (m_MaskFlag.size() < count && m_MaskFlagPrefab) {
    m_MaskFlag.push_back(Instantiate(m_MaskFlagPrefab, Ref<Object>(&object())));
  }
  for (size_t i = 0; i < m_MaskFlag.size(); ++i) {
    const Ref<Object>& flag = m_MaskFlag[i];
    if (!flag) continue;
    // The count is tested first, because m_Checks can be shorter than the list of markers.
    const bool shown = i < count && m_Checks[i];
    flag->SetActive(shown);
    if (shown) flag->SetPosition(m_Checks[i]->position() + Vec3(0, kMarkerHeight, 0));
  }
}

void MaskBullet::Darken(bool marked) {
  if (m_Vignette) {
    std::optional<Vignette>& vignette = m_Vignette->vignette;
    if (!vignette) return;
    float& intensity = vignette->intensity;
    const float goal = marked ? kMarkedIntensity : m_NormalIntensity;
    // Closes a share of the remaining gap per frame: at 0.02 seconds a fifth, so 0 goes to 0.2 and
    // then 0.36 on the way to 1. The cap at 1 keeps a slow frame from overshooting.
    intensity = glm::mix(intensity, goal, std::min(1.0f, kFadeRate * Time::delta()));
  } else if (m_MaskImage) {
    m_MaskImage->SetActive(marked);
  }
}

void MaskBullet::OnDestroy() {
  // The profile is the whole scene's: it gets its own look back.
  if (m_Vignette) {
    std::optional<Vignette>& vignette = m_Vignette->vignette;
    if (vignette) vignette->intensity = m_NormalIntensity;
  }
  // With a vignette in use no copy was made and the field still refers to the template, which must
  // not be destroyed.
  if (m_MaskImage && !m_Vignette) Destroy(m_MaskImage);
}

REGISTER_COMPONENT(MaskSkill);

void MaskSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_MaskBullet", m_MaskBullet)("m_Hand", m_Hand);
}

void MaskSkill::Init(BossController& bossController, int id) {
  BossSkillBase::Init(bossController, id);
  // Out of the boss's hierarchy, the mark's zone doesn't move along with the boss.
  if (const Ref<Object> bullets = scenes::FindObject("AllBullet"); bullets && m_MaskBullet)
    m_MaskBullet->SetParent(bullets, true);
}

void MaskSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  if (BossAnimatorController* driver = Driver()) driver->m_SkillAction = [this] { ShowBullet(); };
  RequestState();
}

void MaskSkill::Update() {
  BossSkillBase::Update();
  // The mark outlives no boss: a fallen one marks nobody and darkens nothing.
  if (m_BossController && m_BossController->m_BossState == BossState::Die) {
    if (!m_MarkEnded) EndMark();
    return;
  }
  // Cleared while the boss is not dead, so a boss that comes back to life can end its mark again
  // at its next death.
  m_MarkEnded = false;
  if (!Playing() || !m_BossController->m_FollowTarget) return;
  if (BossAnimatorController* driver = Driver())
    driver->m_TargetPoint = m_BossController->m_FollowTarget->position();
  LookAtTarget(*m_BossController);
}

void MaskSkill::OnDestroy() {
  // The mark was moved out into the world: it goes with its boss, and gives the view back.
  if (m_MaskBullet && !m_MaskBullet->awaiting_destruction()) Destroy(m_MaskBullet);
}

void MaskSkill::EndMark() {
  m_MarkEnded = true;
  if (!m_MaskBullet) return;
  if (const Ref<MaskBullet> mark = m_MaskBullet->GetComponent<MaskBullet>()) mark->End();
}

void MaskSkill::ShowBullet() {
  BossAnimatorController* driver = Driver();
  // Time passes between the cast and this frame, so the target may be gone or the boss dead by
  // now; then nothing is thrown.
  if (!driver || !m_BossController || !m_BossController->m_FollowTarget ||
      m_BossController->m_BossState == BossState::Die || !m_MaskBullet)
    return;
  const Ref<MaskBullet> mark = m_MaskBullet->GetComponent<MaskBullet>();
  if (!mark) return;
  const Vec3 from = m_Hand ? m_Hand->position() : position();
  // The row's Duration becomes the zone's lifetime and its Attack_Range the zone's radius.
  mark->Init(Data().Attack, Data().Duration, from, m_BossController->m_FollowTarget->position(),
             Data().Attack_Range, driver->m_AttackCheckLayer);
}

}  // namespace muster::BossNew
