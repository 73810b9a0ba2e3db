/*
 * Runs three attacks of one boss: a close strike, a slowed whirl and a leap. In each,
 * DetectionIsCanSkill tests range and cooldown, takes the boss out of its normal state, starts a
 * clip and begins the cooldown. Methods registered by name in Actions then deal the damage, play
 * effects and at the end set the state back to Normal. The leap adds a per-frame part: StartJump
 * builds a curve, Update walks the boss along it and EndLeap clears the flight data for the next
 * one.
 */
#include "battle/bosses/numbered/boss_one_skills.h"

#include <cmath>

#include "battle/monsters/curve_path.h"
#include "battle/squad/squad_manager.h"
#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/physics/physics.h"
#include "engine/scene/actions.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

REGISTER_COMPONENT(No1Skill_1);
REGISTER_COMPONENT(No1Skill_2);
REGISTER_COMPONENT(No1Skill_3);

// The strike.

void No1Skill_1::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Skill1Particle", Skill1Particle);
}

void No1Skill_1::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No1Skill_1;
  action("OnSkill_1Start", &S::OnSkill_1Start)("Skill_1DamageLogic", &S::Skill_1DamageLogic)(
      "OnSkill_1Over", &S::OnSkill_1Over)("PlaySkill1Audio", &S::PlaySkill1Audio)(
      "PlaySkill1_2Audio", &S::PlaySkill1_2Audio);
}

void No1Skill_1::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  // The comparison is strict, so a target exactly Attack_Dis away can still be struck. The state
  // changes before the clip starts, which claims the boss without waiting for a clip event.
  if (!boss || DistanceToTarget() > skillData.Attack_Dis || IsSkillCD) return;
  boss->CurrentBossState = BossState::Skill;
  PlayBossState("Skill1");
  StartCooldown();
}

void No1Skill_1::OnSkill_1Start() { PlayParticle(Skill1Particle); }

void No1Skill_1::Skill_1DamageLogic() {
  if (bossMonster) HitTargetInRange(bossMonster->AttackNumber);
}

void No1Skill_1::OnSkill_1Over() { SetBossState(BossState::Normal); }

void No1Skill_1::PlaySkill1Audio() { PlaySound(EffectSoundType::电锯_普通斩); }

void No1Skill_1::PlaySkill1_2Audio() { PlaySound(EffectSoundType::boss重击2); }

// The whirl.

void No1Skill_2::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Skill2Particle", Skill2Particle);
}

void No1Skill_2::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No1Skill_2;
  action("OnSkill_2Start", &S::OnSkill_2Start)("Skill_2DamageLogic", &S::Skill_2DamageLogic)(
      "OnCircleOver", &S::OnCircleOver)("OnSkill_2Over", &S::OnSkill_2Over)("PlaySkill2Audio",
                                                                            &S::PlaySkill2Audio);
}

void No1Skill_2::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  if (!boss || DistanceToTarget() > skillData.Attack_Dis || IsSkillCD) return;
  // It keeps chasing while it spins, only slower, and makes no plain attack meanwhile.
  boss->CurrentBossState = BossState::StopAttack;
  // No duration is passed with this slowdown; OnSkill_2Over takes it back through
  // RecoverMonsterSpeed.
  boss->DownMonsterSpeed(kSpinSpeedFactor);
  PlayBossState("Skill2");
  StartCooldown();
}

void No1Skill_2::OnSkill_2Start() { PlayParticle(Skill2Particle); }

void No1Skill_2::Skill_2DamageLogic() {
  if (bossMonster) HitTargetInRange(bossMonster->AttackNumber);
}

void No1Skill_2::OnCircleOver() {
  // The chase ends here: the state goes from StopAttack to Skill, and one more blow of the usual
  // strength lands at once. The boss stays slowed until OnSkill_2Over.
  SetBossState(BossState::Skill);
  Skill_2DamageLogic();
}

void No1Skill_2::OnSkill_2Over() {
  SetBossState(BossState::Normal);
  if (bossMonster) bossMonster->RecoverMonsterSpeed();
  StopParticle(Skill2Particle);
}

void No1Skill_2::PlaySkill2Audio() { PlaySound(EffectSoundType::电锯_旋风斩); }

// The leap.

void No1Skill_3::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("SprintTime", SprintTime)("Skill3_2Particle", Skill3_2Particle)(
      "Skill3_3Particle", Skill3_3Particle)("DamagePos", DamagePos)("LandingMark", LandingMark);
}

void No1Skill_3::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No1Skill_3;
  action("OnSkill3_1Over", &S::OnSkill3_1Over)("OnSkill3_2Start", &S::OnSkill3_2Start)(
      "OnSkill3_2Over", &S::OnSkill3_2Over)("OnSkill3_3Start", &S::OnSkill3_3Start)(
      "Skill3_3DamageLogic", &S::Skill3_3DamageLogic)("OnSkill3_3Over", &S::OnSkill3_3Over)(
      "PlaySkill3_3Audio", &S::PlaySkill3_3Audio);
}

void No1Skill_3::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  if (!boss) return;
  // Overwritten at every check that finds a free boss, so the field's initial 15 does not count. A
  // target 19.9 away is leapt at, one at exactly 20 is not.
  Sprint_Range = kLeapRange;
  if (DistanceToTarget() >= Sprint_Range || IsSkillCD) return;
  const Vec3 target = boss->PlayerRoleTarget->position();
  // Looking at the target's x and z but at its own height turns the boss without tilting it up or
  // down.
  object().LookAt({target.x, position().y, target.z});
  TargetPos = position();
  boss->CurrentBossState = BossState::Skill;
  // Where the target stands now is where it lands, wherever the target goes meanwhile.
  _end_jump_vector = target;
  if (LandingMark) Destroy(Instantiate(LandingMark, target), kMarkSeconds);
  // StepLeap writes the position itself, so ordinary movement is halted first; EndLeap starts it
  // again.
  boss->StopMove();
  PlayBossState("Skill3-3");
  // The curve's start is read after this delay, inside SetTargetAndMove, while its end was already
  // fixed above.
  Invoke(&No1Skill_3::StartJump, kJumpDelay);
  StartCooldown();
}

void No1Skill_3::StartJump() {
  IsJump = true;
  SetTargetAndMove(_end_jump_vector);
}

// Builds the flight from three points in order: start, raised middle, landing spot. From (0, 0, 0)
// to (10, 0, 0) the middle is (5, 5, 0). The points are appended, so Game_Trans has to be empty on
// entry, which EndLeap sees to.
void No1Skill_3::SetTargetAndMove(Vec3 target) {
  const Vec3 start = position();
  RadianVector = (start + target) * 0.5f + Vec3(0, kArcHeight, 0);
  Game_Trans.push_back(start);
  Game_Trans.push_back(RadianVector);
  Game_Trans.push_back(target);
  Points = ThirdOrder(Game_Trans, kCurveSamples);
}

void No1Skill_3::Update() {
  if (IsJump) StepLeap(Time::delta());
}

void No1Skill_3::StepLeap(float seconds) {
  // Nothing flies on while the fight is paused.
  if (seconds <= 0) return;
  // Up to Time1 (0.1 s) the index stays 0 and the boss holds the first sample. At a Timer of 0.16
  // the formula gives floor(0.06 * 60) + 1 = 4, so a slow frame skips samples instead of
  // stretching the flight.
  Timer += seconds;
  // One sample per slice of game time, so the landing meets its clip at any speed or frame rate.
  if (Timer > Time1) i = static_cast<int>(std::floor((Timer - Time1) / kSampleSeconds)) + 1;
  // An empty curve ends the leap here too, before Points is indexed.
  if (i >= static_cast<int>(Points.size())) {
    EndLeap();
    return;
  }
  object().SetPosition(Points[static_cast<size_t>(i)]);
}

void No1Skill_3::EndLeap() {
  Game_Trans.clear();
  Points.clear();
  i = 0;
  Timer = 0;
  IsJump = false;
  if (bossMonster) bossMonster->StartMove();
}

void No1Skill_3::OnSkill3_1Over() {
  if (boss_Animator) boss_Animator->SetTrigger("Skill3-2");
  TweenPosition(object(), TargetPos, SprintTime).OnComplete(this, &No1Skill_3::EndRunUp);
  StartCooldown();
}

// Runs when the run-up tween completes, so SetTargetAndMove takes the place where that tween
// stopped as the curve's start.
void No1Skill_3::EndRunUp() {
  OnSkill3_2Over();
  IsJump = true;
  if (boss_Animator) boss_Animator->SetTrigger("Skill3-3");
  SetTargetAndMove(_end_jump_vector);
}

void No1Skill_3::OnSkill3_2Start() { PlayParticle(Skill3_2Particle); }

void No1Skill_3::OnSkill3_2Over() { StopParticle(Skill3_2Particle); }

void No1Skill_3::OnSkill3_3Start() { PlayParticle(Skill3_3Particle); }

// The blow is tied to its own registered action, not to EndLeap, so clip timing decides when it
// lands. It is centred on DamagePos if that is set, otherwise on the boss itself.
void No1Skill_3::Skill3_3DamageLogic() {
  PlaySound(EffectSoundType::boss重击2);
  if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) squad->DOShakePosition();
  if (!bossMonster) return;
  const Vec3 centre = DamagePos ? DamagePos->position() : position();
  HitSphere(centre, skillData.Attack_Range, bossMonster->AttackNumber, kSquadAndTowerMask);
}

void No1Skill_3::OnSkill3_3Over() {
  SetBossState(BossState::Normal);
  StopParticle(Skill3_3Particle);
}

void No1Skill_3::PlaySkill3_3Audio() { PlaySound(EffectSoundType::电锯_普通斩); }

}  // namespace muster
