/*
 * Runs a boss's two leaps and its barrage of shells. A check method claims the boss by setting its
 * state to Skill, triggers a clip and marks the cooldown; the clip's end hook starts the cooldown
 * proper and frees the boss. Leaps move the boss itself and shells move themselves, both along a
 * sampled arc through StepArc, and damage falls where the arc ends. In between, the leaps run on
 * IsSetMove and the barrage on IsStartShoot, not on the boss's state.
 */
#include "battle/bosses/numbered/boss_twenty_four_skills.h"

#include "battle/bosses/numbered/skill_helpers.h"
#include "battle/monsters/curve_path.h"
#include "battle/squad/role_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/actions.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

using boss_skill::FaceFlat;

REGISTER_COMPONENT(No24Skill_1);
REGISTER_COMPONENT(No24Skill_2);
REGISTER_COMPONENT(No24Skill_3);
REGISTER_COMPONENT(Skill1BulletMove);

namespace {

/// A whole number from `low` to `high`, both included.
int Draw(int low, int high) { return Random::Shared().Int(low, high + 1); }

/// An arc's mover steps to its next sample; answers false once it has reached the last but one,
/// where the move ends without visiting the last.
bool StepArc(Object& mover, const std::vector<Vec3>& points, float& timer, float delay, int& i) {
  const float seconds = Time::delta();
  if (seconds <= 0) return true;
  timer += seconds;
  i = boss_skill::CurveIndex(timer, delay);
  // The size is cast before the subtraction, so an empty list gives -1 and ends the move, where an
  // unsigned size would wrap round to a huge number.
  if (i >= static_cast<int>(points.size()) - 1) return false;
  if (i > 0) mover.SetPosition(points[static_cast<size_t>(i)]);
  return true;
}

}  // namespace

// What both leaps share.

void No24Leap::SetTargetAndMove(Vec3 targetPosition) {
  const Vec3 start = object().local_position();
  // The middle control point is raised over the halfway point: from (0, 0, 0) to (8, 0, 4) with a
  // draw of 6 it is (4, 6, 2). Points are appended to Game_Trans, so a new arc has to wait until
  // Update has cleared the last one.
  RadianVector = (start + targetPosition) * 0.5f +
                 Vec3(0, static_cast<float>(Draw(kLowestRaise, kHighestRaise)), 0);
  Game_Trans.push_back(start);
  Game_Trans.push_back(RadianVector);
  Game_Trans.push_back(targetPosition);
  ThirdOrder();
  IsSetMove = true;
  if (mark_) Destroy(mark_);
  if (LandingMark) mark_ = Instantiate(LandingMark, targetPosition);
}

void No24Leap::ThirdOrder() { Points = muster::ThirdOrder(Game_Trans, samples_); }

void No24Leap::Update() {
  // Nothing but this flag drives the flight, so a leap under way still lands if its clip is cut
  // short.
  if (!IsSetMove) return;
  if (StepArc(object(), Points, Timer, Time1, i)) return;
  Game_Trans.clear();
  Points.clear();
  i = 0;
  Timer = 0;
  JumpDumage();
  IsSetMove = false;
  if (mark_) Destroy(mark_);
}

void No24Leap::JumpDumage() {
  PlayParticle(SmashParticle());
  HitSphere(position(), skillData.Attack_Range, skillData.Attack, kSquadAndTowerMask);
}

bool No24Leap::ReadyToLeap() const {
  // Boss and target are read without a test, so callers go through FreeBoss first. The check for a
  // clear line comes last and is made only when the others have passed.
  if (DistanceToTarget() > skillData.Attack_Dis ||
      bossMonster->CurrentBossState != BossState::Normal || IsSkillCD)
    return false;
  return boss_skill::ClearLine(position(), bossMonster->PlayerRoleTarget->position());
}

// The flag goes up at once, though the true cooldown runs from the clip's end. With CD_Time 8 the
// fallback is due 14 seconds after firing; a clip that ends at 2 seconds replaces it with a
// recovery at 10.
void No24Leap::ClaimCooldown() {
  IsSkillCD = true;
  Stop(fallback_);
  fallback_ = Invoke(&SkillBase::RecoverSkillCD, skillData.CD_Time + kLongestClip);
}

void No24Leap::EndClip() {
  // A fallback left running could end a later cooldown early: in that same case, a leap fired
  // again at 10 seconds would be freed at 14, only 4 seconds in.
  Stop(fallback_);
  Invoke(&SkillBase::RecoverSkillCD, skillData.CD_Time);
  SetBossState(BossState::Normal);
}

// The leap.

void No24Skill_1::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Skill1Particle", Skill1Particle)("LandingMark", LandingMark)("IsSetMove", IsSetMove);
}

void No24Skill_1::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No24Skill_1;
  action("OnStayAniOver", &S::OnStayAniOver)("OnSkill_1Over", &S::OnSkill_1Over)(
      "PlayAttackAudio", &S::PlayAttackAudio)("PlayEffectSound", &S::PlayEffectSound);
}

void No24Skill_1::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  if (!boss || !ReadyToLeap()) return;
  boss->CurrentBossState = BossState::Skill;
  if (boss_Animator) boss_Animator->SetTrigger("Skill_1");
  // Where the target stands now is where it lands, wherever the target goes meanwhile.
  Skill_1TargetPos = boss->PlayerRoleTarget->position();
  FaceFlat(object(), Skill_1TargetPos);
  ClaimCooldown();
}

// The clip calls this when the wind-up is over, and the arc goes to the spot stored at firing.
void No24Skill_1::OnStayAniOver() { SetTargetAndMove(Skill_1TargetPos); }

void No24Skill_1::OnSkill_1Over() { EndClip(); }

void No24Skill_1::PlayAttackAudio() { PlaySound(EffectSoundType::挥舞风声_小); }

void No24Skill_1::PlayEffectSound() { PlaySound(EffectSoundType::挥舞沉重_小); }

// The quick leap.

void No24Skill_3::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("SkillParticle", SkillParticle)("LandingMark", LandingMark)("IsSetMove", IsSetMove);
}

void No24Skill_3::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No24Skill_3;
  action("OnSkill_3Over", &S::OnSkill_3Over)("PlayEffectSound", &S::PlayEffectSound);
}

void No24Skill_3::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  if (!boss || !ReadyToLeap()) return;
  boss->CurrentBossState = BossState::Skill;
  const Vec3 target = boss->PlayerRoleTarget->position();
  FaceFlat(object(), target);
  if (boss_Animator) boss_Animator->SetTrigger("Skill_3");
  PlaySound(EffectSoundType::挥舞沉重_小);
  ClaimCooldown();
  // The arc starts in the same call as the clip, with no hook between them.
  SetTargetAndMove(target);
}

void No24Skill_3::OnSkill_3Over() { EndClip(); }

void No24Skill_3::PlayEffectSound() { PlaySound(EffectSoundType::boss重击2); }

// The barrage.

void No24Skill_2::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Bullet", Bullet)("ShootPos", ShootPos)("Skill1Particle", Skill1Particle)(
      "TotalBulletCount", TotalBulletCount)("IsStartShoot", IsStartShoot);
}

void No24Skill_2::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No24Skill_2;
  action("StartShoot", &S::StartShoot)("OnSkill_2Over", &S::OnSkill_2Over);
}

void No24Skill_2::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  // Unlike the leaps, the barrage needs the target strictly nearer than Attack_Dis and asks for no
  // clear line.
  if (!boss || DistanceToTarget() >= skillData.Attack_Dis || IsSkillCD) return;
  boss->CurrentBossState = BossState::Skill;
  FaceFlat(object(), boss->PlayerRoleTarget->position());
  if (boss_Animator) boss_Animator->SetTrigger("Skill_2");
  PlayParticle(Skill1Particle);
  IsSkillCD = true;
  Stop(fallback_);
  fallback_ = Invoke(&SkillBase::RecoverSkillCD, skillData.CD_Time + No24Leap::kLongestClip);
}

void No24Skill_2::StartShoot() {
  TotalBulletCount = Draw(5, 7);
  IsStartShoot = true;
}

// One shell a step: a draw of 5 fires on five steps, and the sixth clears the flag and the count
// for the next barrage. FireShell counts only shells it has made, so while there is no target the
// barrage waits.
void No24Skill_2::FixedUpdate() {
  if (!IsStartShoot) return;
  if (CurrentCount < TotalBulletCount) {
    FireShell();
    return;
  }
  IsStartShoot = false;
  CurrentCount = 0;
}

void No24Skill_2::FireShell() {
  if (!bossMonster || !bossMonster->PlayerRoleTarget || !Bullet) return;
  const Vec3 target = bossMonster->PlayerRoleTarget->position();
  const int a = Draw(-3, 2);
  const int b = Draw(-3, 2);
  // The spot lies on height 0 whatever the target's own height: a target at (10, 1, 20) with draws
  // -3 and 2 gives (7, 0, 22).
  TargetPos = {target.x + static_cast<float>(a), 0, target.z + static_cast<float>(b)};
  const Ref<Object> shell = Instantiate(Bullet, ShootPos ? ShootPos->position() : position());
  if (const Ref<Skill1BulletMove> flight = shell->GetComponent<Skill1BulletMove>()) {
    flight->SetTargetAndMove(TargetPos);
    // The row may follow the call above because SetTargetAndMove does not read it; the bursts do.
    flight->skillData = skillData;
  }
  ++CurrentCount;
}

void No24Skill_2::OnSkill_2Over() {
  Stop(fallback_);
  Invoke(&SkillBase::RecoverSkillCD, skillData.CD_Time);
  SetBossState(BossState::Normal);
}

// A shell.

void Skill1BulletMove::Fields(FieldList& field) {
  Component::Fields(field);
  field("BoombParticle", BoombParticle)("LandingMark", LandingMark);
}

void Skill1BulletMove::SetTargetAndMove(Vec3 targetPosition) {
  const Vec3 start = object().local_position();
  const int a = Draw(-5, 4);
  const int h = Draw(20, 24);
  const int b = Draw(-5, 4);
  RadianVector = (start + targetPosition) * 0.5f +
                 Vec3(static_cast<float>(a), static_cast<float>(h), static_cast<float>(b));
  Game_Trans.push_back(start);
  Game_Trans.push_back(RadianVector);
  Game_Trans.push_back(targetPosition);
  ThirdOrder();
  if (LandingMark) mark_ = Instantiate(LandingMark, targetPosition);
}

void Skill1BulletMove::ThirdOrder() { Points = muster::ThirdOrder(Game_Trans, kSamples); }

void Skill1BulletMove::Update() {
  if (spent_ || Points.empty()) return;
  if (StepArc(object(), Points, Timer, Time1, i)) return;
  Game_Trans.clear();
  Points.clear();
  i = 0;
  Timer = 0;
  Boomb();
}

void Skill1BulletMove::Boomb() {
  // Set before any damage, so a touch during or after the blast cannot make the shell hit again.
  spent_ = true;
  SkillBase::HitSphere(position(), skillData.Attack_Range, skillData.Attack, kSquadAndTowerMask);
  BurstEffect();
}

// A touch hurts only the object touched, while a landing hurts all that HitSphere finds in range.
// Other colliders leave the shell unspent and flying.
void Skill1BulletMove::OnTriggerEnter(Collider& other) {
  if (spent_) return;
  Object& hit = other.object();
  if (!hit.HasTag("Player") && !hit.HasTag("DefenseTower")) return;
  spent_ = true;
  SkillBase::HitSquadOrTower(hit, skillData.Attack);
  BurstEffect();
}

void Skill1BulletMove::BurstEffect() {
  if (mark_) Destroy(mark_);
  if (BoombParticle) Destroy(Instantiate(BoombParticle, position()), kEffectSeconds);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlaySingleMusic(EffectSoundType::爆炸_小);
  Destroy(Ref<Object>(&object()));
}

}  // namespace muster
