/*
 * Runs three skills of one boss, a straight throw, a lob and a leap, together with the mines they
 * release. DetectionIsCanSkill tests whether a skill may start, puts the boss into the Skill state
 * and plays its animation; handlers registered in Actions then launch the mines or hand the boss
 * back to Normal. The thrown mine is moved by a tween, while the leaping boss and the other two
 * mines share the sampled arcs of Arc and StepArc. The leap needs no launch handler, since its own
 * Update carries the boss and its landing deals the damage and scatters mines.
 */
#include "battle/bosses/numbered/boss_fifteen_skills.h"

#include <cmath>

#include "battle/monsters/curve_path.h"
#include "battle/squad/role_controller.h"
#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/actions.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {
namespace {

constexpr float kEyeHeight = 2;
/// Movers on an arc step one sample for each such slice of game time, so that they keep to
/// their clips at any battle speed or frame rate.
constexpr float kSampleSeconds = 1.0f / 60;
constexpr int kMineArcLow = 5;
constexpr int kMineArcHigh = 9;
constexpr int kLeapArcLow = 15;
constexpr int kLeapArcHigh = 19;
// Both ends can be drawn, so an offset lies between -10 and 9 and the spread is not quite
// symmetrical.
constexpr int kScatterLow = -10;
constexpr int kScatterHigh = 9;
constexpr float kScatterDrop = 0.5f;
constexpr float kMarkSeconds = 1.2f;
/// How long a burst or a puff of smoke stays in the scene once made.
constexpr float kEffectSeconds = 3;

/// A whole number from `low` to `high`, both included.
int Draw(int low, int high) { return RandomInt(low, high + 1); }

/// The arc from `from` to `to` with its top raised by a drawn height over their middle.
std::vector<Vec3> Arc(std::vector<Vec3>& controls, Vec3& bend, Vec3 from, Vec3 to, int low,
                      int high, int samples) {
  // From (0, 0, 0) to (10, 0, 0) with a drawn 7, the bend is (5, 7, 0). The bend and the controls
  // are written into the caller's fields, where its own ThirdOrder can build the samples again.
  bend = (from + to) * 0.5f + Vec3(0, static_cast<float>(Draw(low, high)), 0);
  controls = {from, bend, to};
  return ThirdOrder(controls, samples);
}

/// Advances a mover along its samples; true once it has come to the end of its path, which is
/// the sample before the last.
bool StepArc(Object& mover, const std::vector<Vec3>& points, float& timer, float wait, int& i) {
  const float seconds = Time::delta();
  // With the game paused the mover neither moves nor finishes, and an empty path never reports its
  // end.
  if (seconds <= 0 || points.empty()) return false;
  timer += seconds;
  if (timer <= wait) return false;
  // The index comes from the total time, not from a count of frames, so a slow frame skips samples
  // instead of slowing the mover. With a wait of 0.5 and a timer of 0.56, 0.06 seconds make 3.6
  // slices, which gives sample 4.
  i = static_cast<int>(std::floor((timer - wait) / kSampleSeconds)) + 1;
  const int last = static_cast<int>(points.size()) - 1;
  // At the end the mover is not placed again: it rests at the last sample it was given. A path of
  // a single point ends as soon as the wait is over.
  if (i >= last) return true;
  mover.SetPosition(points[static_cast<size_t>(i)]);
  return false;
}

/// Hits every squad member and the tower in the sphere, once for each collider found.
void Burst(Vec3 centre, float radius, int64_t amount) {
  SkillBase::HitSphere(centre, radius, amount, kSquadAndTowerMask);
}

// The effect is a separate copy with its own lifetime, so it plays on after the mine that made it
// is destroyed.
void PlayAt(const Ref<Object>& effect, Vec3 at) {
  if (effect) Destroy(Instantiate(effect, at), kEffectSeconds);
}

/// Whether a wall stands between 2 above the boss and 2 above its target, or up to `beyond`
/// further on.
bool LineBlocked(Vec3 boss, Vec3 target, float beyond) {
  const Vec3 eye = boss + Vec3(0, kEyeHeight, 0);
  const Vec3 aim = target + Vec3(0, kEyeHeight, 0);
  const float gap = Distance(eye, aim);
  // Boss and target on the same spot count as a clear line; this also avoids dividing by a zero
  // gap below.
  if (gap <= 0) return false;
  return Physics::Instance()
      .Raycast(eye, (aim - eye) / gap, gap + beyond, kObstacleMask)
      .has_value();
}

}  // namespace

REGISTER_COMPONENT(No15Skill_1);
REGISTER_COMPONENT(No15Skill_2);
REGISTER_COMPONENT(No15Skill_3);
REGISTER_COMPONENT(Skill1LandMineMove);
REGISTER_COMPONENT(Skill2LandMineMove);
REGISTER_COMPONENT(Skill3LandMineMove);

// The throw.

void No15Skill_1::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Skill1Particle", Skill1Particle)("LandMineObj", LandMineObj)("LaunchPos", LaunchPos);
}

void No15Skill_1::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No15Skill_1;
  action("OnSkill_1Start", &S::OnSkill_1Start)("OnSkill_1Over", &S::OnSkill_1Over)(
      "PlayAttackAudio", &S::PlayAttackAudio);
}

void No15Skill_1::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  // A target at exactly Attack_Dis is still in reach here, while the lob and the leap need it
  // strictly nearer. This skill makes no test for walls.
  if (!boss || DistanceToTarget() > skillData.Attack_Dis || IsSkillCD) return;
  boss->CurrentBossState = BossState::Skill;
  const Vec3 target = boss->PlayerRoleTarget->position();
  // Looking at a point at the boss's own height turns it without tilting it.
  object().LookAt({target.x, position().y, target.z});
  PlayBossState("Skill1");
  StartCooldown();
}

void No15Skill_1::OnSkill_1Start() {
  PlayParticle(Skill1Particle);
  // The target is tested again because it may be gone since the cast, and the mine is aimed at
  // where it stands now.
  if (!LandMineObj || !bossMonster || !bossMonster->PlayerRoleTarget) return;
  const Vec3 from = LaunchPos ? LaunchPos->position() : position();
  const Ref<Object> mine = Instantiate(LandMineObj, from);
  mine->SetActive(true);
  if (const Ref<Skill1LandMineMove> move = mine->GetComponent<Skill1LandMineMove>()) {
    // The mine reads its radius and damage from its own skillData, so this must be set before it
    // can arrive or touch anything.
    move->skillData = skillData;
    move->StartMove(bossMonster->PlayerRoleTarget->position());
  }
}

void No15Skill_1::OnSkill_1Over() { SetBossState(BossState::Normal); }

void No15Skill_1::PlayAttackAudio() { PlaySound(EffectSoundType::挥舞沉重_大); }

// The lob.

void No15Skill_2::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Skill2Particle", Skill2Particle)("LandMineObj", LandMineObj)("LaunchPos", LaunchPos);
}

void No15Skill_2::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No15Skill_2;
  action("OnSkil_2Start", &S::OnSkil_2Start)("OnSkill_2Over", &S::OnSkill_2Over);
}

void No15Skill_2::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  if (!boss || DistanceToTarget() >= skillData.Attack_Dis) return;
  const Vec3 target = boss->PlayerRoleTarget->position();
  // The ray runs kClearBeyond past the target, because the mine is to land behind it.
  if (LineBlocked(position(), target, kClearBeyond)) return;
  const Vec3 way = target - position();
  // If boss and target share a spot, the direction is zero and the mine lands on the target
  // itself.
  const Vec3 d = Length(way) > 0 ? glm::normalize(way) : Vec3(0);
  // Beyond the target, on the far side from the boss.
  TargetPos = {target.x + kBeyondTarget * d.x, target.y, target.z + kBeyondTarget * d.z};
  // Tested only now, so TargetPos is kept up to date during the cooldown as well.
  if (IsSkillCD) return;
  boss->CurrentBossState = BossState::Skill;
  object().LookAt({target.x, position().y, target.z});
  if (boss_Animator) boss_Animator->SetTrigger("Skill2");
  StartCooldown();
}

void No15Skill_2::OnSkil_2Start() {
  PlayParticle(Skill2Particle);
  if (!LandMineObj) return;
  const Vec3 from = LaunchPos ? LaunchPos->position() : position();
  const Ref<Object> mine = Instantiate(LandMineObj, from);
  mine->SetActive(true);
  if (const Ref<Skill2LandMineMove> move = mine->GetComponent<Skill2LandMineMove>()) {
    move->skillData = skillData;
    // Uses the spot stored by DetectionIsCanSkill and doesn't read the target again, unlike the
    // throw.
    move->SetTargetAndMove(TargetPos);
  }
}

void No15Skill_2::OnSkill_2Over() { SetBossState(BossState::Normal); }

// The leap.

void No15Skill_3::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("PerpareJumpSmoke", PerpareJumpSmoke)("JumpOverSmoke", JumpOverSmoke)("LandMine", LandMine)(
      "LandingMark", LandingMark)("IsSetMove", IsSetMove);
}

void No15Skill_3::Actions(ActionList& action) {
  SkillBase::Actions(action);
  action("OnSkill3_2Over", &No15Skill_3::OnSkill3_2Over);
}

void No15Skill_3::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  if (!boss || DistanceToTarget() >= skillData.Attack_Dis || IsSkillCD) return;
  const Vec3 target = boss->PlayerRoleTarget->position();
  if (LineBlocked(position(), target, kClearBeyond)) return;
  boss->CurrentBossState = BossState::Skill;
  object().LookAt({target.x, position().y, target.z});
  if (boss_Animator) boss_Animator->SetTrigger("Skill3_1");
  PlaySound(EffectSoundType::挥舞沉重_小);
  PlayAt(PerpareJumpSmoke, position());
  // The landing mark goes after its own 1.2 seconds; the landing itself doesn't remove it.
  if (LandingMark) Destroy(Instantiate(LandingMark, target), kMarkSeconds);
  // Only the flag is set here. The timer that clears it starts in OnSkill3_2Over, so the cooldown
  // counts from the end of the landing and not from the take-off.
  IsSkillCD = true;
  SetTargetAndMove(target);
}

void No15Skill_3::SetTargetAndMove(Vec3 targetPosition) {
  Points = Arc(Game_Trans, RadianVector, position(), targetPosition, kLeapArcLow, kLeapArcHigh,
               kCurveSamples);
  // The skill is used again and again, so index and timer start over; a timer left from an earlier
  // leap would skip the wait of Time1.
  i = 0;
  Timer = 0;
  IsSetMove = true;
}

// The namespace must be written out, since the member of the same name hides the free function.
void No15Skill_3::ThirdOrder() { Points = muster::ThirdOrder(Game_Trans, kCurveSamples); }

void No15Skill_3::Update() {
  if (!IsSetMove) return;
  if (StepArc(object(), Points, Timer, Time1, i)) Land();
}

// Ends the leap where the boss now is: smoke, damage and scattered mines all take that position.
// The Skill3_2 trigger starts the landing animation, and dropping IsSetMove stops Update from
// landing twice.
void No15Skill_3::Land() {
  Points.clear();
  Game_Trans.clear();
  i = 0;
  Timer = 0;
  if (boss_Animator) boss_Animator->SetTrigger("Skill3_2");
  PlayAt(JumpOverSmoke, position());
  JumpDumage();
  SecondDumage();
  IsSetMove = false;
}

void No15Skill_3::JumpDumage() {
  Burst(position(), skillData.Attack_Range, skillData.Attack);
  PlaySound(EffectSoundType::boss重击1);
}

// Mines start at the boss and fly to drawn spots in a square around it, half a unit below its
// position. They are handed no skill row: they bring their own skillAttribute.
void No15Skill_3::SecondDumage() {
  if (!LandMine) return;
  for (int n = 0; n < kScatteredMines; ++n) {
    const float a = static_cast<float>(Draw(kScatterLow, kScatterHigh));
    const float b = static_cast<float>(Draw(kScatterLow, kScatterHigh));
    const Vec3 landing = position() + Vec3(a, -kScatterDrop, b);
    const Ref<Object> mine = Instantiate(LandMine, position());
    mine->SetActive(true);
    if (const Ref<Skill3LandMineMove> move = mine->GetComponent<Skill3LandMineMove>())
      move->SetTargetAndMove(landing);
  }
}

void No15Skill_3::OnSkill3_2Over() {
  Invoke(&SkillBase::RecoverSkillCD, skillData.CD_Time);
  SetBossState(BossState::Normal);
}

// The thrown mine.

void Skill1LandMineMove::Fields(FieldList& field) {
  Component::Fields(field);
  field("BoombParticle", BoombParticle);
}

// The flight time is fixed, so a mine thrown further flies faster. Reaching the point calls Burst,
// unless a touch has ended the mine before.
void Skill1LandMineMove::StartMove(Vec3 TargetPos) {
  TweenPosition(object(), TargetPos, kFlightSeconds).OnComplete(this, &Skill1LandMineMove::Burst);
}

// Arrival hurts everything in the radius, while a touch in OnTriggerEnter hurts only the one it
// hit. burst_ lets the first of the two win, so a mine never deals both.
void Skill1LandMineMove::Burst() {
  if (burst_) return;
  muster::Burst(position(), skillData.Attack_Range, skillData.Attack);
  Explode();
}

void Skill1LandMineMove::Explode() {
  burst_ = true;
  PlayAt(BoombParticle, position());
  PlaySound(EffectSoundType::爆炸_小);
  Destroy(Ref<Object>(&object()));
}

void Skill1LandMineMove::OnTriggerEnter(Collider& other) {
  if (burst_) return;
  Object& hit = other.object();
  // Only the squad and the tower stop it; it flies on past anything else.
  if (!hit.HasTag("Player") && !hit.HasTag("DefenseTower")) return;
  SkillBase::HitObject(hit, skillData.Attack);
  Explode();
}

// The lobbed mine.

void Skill2LandMineMove::Fields(FieldList& field) {
  Component::Fields(field);
  field("BoombParticle", BoombParticle)("TimeCountParticle", TimeCountParticle);
}

void Skill2LandMineMove::SetTargetAndMove(Vec3 targetPosition) {
  // Index and timer are not reset, because a lobbed mine makes a single flight and then destroys
  // itself.
  Points = Arc(Game_Trans, RadianVector, position(), targetPosition, kMineArcLow, kMineArcHigh,
               kCurveSamples);
}

void Skill2LandMineMove::ThirdOrder() { Points = muster::ThirdOrder(Game_Trans, kCurveSamples); }

void Skill2LandMineMove::Update() {
  // A filled path is the sign that the mine is flying; no separate flag is kept.
  if (Points.empty() || !StepArc(object(), Points, Timer, Time1, i)) return;
  // Emptying the path stops further steps, so the fuse is lit once.
  Points.clear();
  if (TimeCountParticle) TimeCountParticle->SetActive(true);
  Invoke(&Skill2LandMineMove::DelayBoomb, kFuseSeconds);
}

void Skill2LandMineMove::DelayBoomb() {
  Burst(position(), skillData.Attack_Range, skillData.Attack);
  PlayAt(BoombParticle, position());
  PlaySound(EffectSoundType::爆炸_中);
  Destroy(Ref<Object>(&object()));
}

// The scattered mine.

void Skill3LandMineMove::Fields(FieldList& field) {
  Component::Fields(field);
  field("skillAttribute", skillAttribute)("TimeCount", TimeCount)("BoombParticle", BoombParticle);
}

void Skill3LandMineMove::SetTargetAndMove(Vec3 targetPosition) {
  Points = Arc(Game_Trans, RadianVector, position(), targetPosition, kMineArcLow, kMineArcHigh,
               kCurveSamples);
  // Until this is set Update does nothing, so a mine that was never launched stays put and doesn't
  // burn down.
  IsSetMove = true;
}

void Skill3LandMineMove::ThirdOrder() { Points = muster::ThirdOrder(Game_Trans, kCurveSamples); }

void Skill3LandMineMove::Update() {
  if (!IsSetMove || !StepArc(object(), Points, Timer, Time1, i)) return;
  Points.clear();
  i = 0;
  Timer = 0;
  if (TimeCount) TimeCount->SetActive(true);
  // The burst waits for the fuse after landing, leaving time for the countdown object to show.
  Invoke(&Skill3LandMineMove::BoombDumage, kFuseSeconds);
  IsSetMove = false;
}

void Skill3LandMineMove::BoombDumage() {
  PlayAt(BoombParticle, position());
  // Radius and damage come from the mine's own template values, and the attack is divided by
  // kShare for a single mine.
  Burst(position(), skillAttribute.Attack_Range, skillAttribute.Attack / kShare);
  PlaySound(EffectSoundType::爆炸_中);
  Destroy(Ref<Object>(&object()));
}

}  // namespace muster
