/*
 * Runs boss 9's three skills, which share the boss's state, its target and the weapon it holds.
 * The first changes bow for sword and repeats a speed-up; the other two, a leap strike and a dash,
 * wait until that change has set `Sword`. Each `DetectionIsCanSkill` tests whether its skill may
 * fire and sets an animator trigger, after which clip events carry the skill on and hand the state
 * back as `Normal`. The leap and the dash switch the navigation agent off, move the boss by a
 * tween and pass through `Reground` to get the agent back.
 */
#include "battle/bosses/numbered/boss_nine_skills.h"

#include "battle/bosses/numbered/two_weapon_boss.h"
#include "battle/squad/role_controller.h"
#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/actions.h"
#include "engine/time/time.h"

namespace muster {
namespace {

constexpr float kEyeHeight = 2;

/// Whether a wall stands on the ray within `length`.
bool Blocked(Vec3 from, Vec3 direction, float length) {
  // A zero vector has no direction and can't be normalized, so a target on the very same spot
  // counts as unobstructed.
  if (Length(direction) <= 0) return false;
  return Physics::Instance()
      .Raycast(from, glm::normalize(direction), length, kObstacleMask)
      .has_value();
}

/// How far from the walkable ground a moved boss is looked for.
constexpr float kGroundSearch = 30;

void SetAgent(BossMonster& boss, bool on) {
  if (boss._mesh_agent) boss._mesh_agent->SetEnabled(on);
}

/// Gives the agent back after a move of the boss's own. A dash may carry it past the walkable
/// ground, where its agent could never take hold again and it would stand for good: it comes down
/// on the nearest walkable point instead.
void Reground(BossMonster& boss) {
  // With no mesh, or no walkable point within `kGroundSearch`, the boss stays where it is and
  // still gets its agent back.
  if (const Navigation* navigation = Navigation::Find(); navigation && navigation->has_mesh()) {
    if (const std::optional<Vec3> ground =
            navigation->SamplePosition(boss.position(), kGroundSearch))
      boss.object().SetPosition(*ground);
  }
  SetAgent(boss, true);
}

// Without a `BossMonsterChild` on the object this is false, so the leap and the dash never fire.
bool HoldsSword(const Ref<BossMonsterChild>& boss) {
  return boss && boss->CurrentBossWeaponState == BossWeaponState::Sword;
}

}  // namespace

REGISTER_COMPONENT(No9Skill_1);
REGISTER_COMPONENT(No9Skill_2);
REGISTER_COMPONENT(No9Skill_3);

// The weapon change and the speed-up.

void No9Skill_1::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("SpeedUp_Effect", SpeedUp_Effect)("Skill2_Ani", Skill2_Ani)("SustainTime", SustainTime)(
      "IsChangeWeapon", IsChangeWeapon)("IsSpeedUp", IsSpeedUp);
}

void No9Skill_1::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No9Skill_1;
  action("OnSkill1_Start", &S::OnSkill1_Start)("OnSkill1_Over", &S::OnSkill1_Over)(
      "PlayArrowAudio", &S::PlayArrowAudio)("PlaySwordAudio", &S::PlaySwordAudio);
}

void No9Skill_1::Start() {
  SkillBase::Start();
  bossMonsterchild = GetComponent<BossMonsterChild>();
}

// Does more than end the cooldown: it also releases the `StopSkill` state that the speed-up
// claimed.
void No9Skill_1::RecoverSkillCD() {
  IsSkillCD = false;
  SetBossState(BossState::Normal);
}

void No9Skill_1::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  BossMonster& boss = *bossMonster;
  // The flag goes up with the trigger and is not lowered again, so the weapon changes once. The
  // state is left for `OnSkill1_Start` to claim, so the same call can go on to the speed-up below.
  if (!IsChangeWeapon && boss.CurrentBossState == BossState::Normal) {
    if (boss_Animator) boss_Animator->SetTrigger("Skill1");
    IsChangeWeapon = true;
  }
  if (boss.CurrentBossState != BossState::Normal || IsSkillCD) return;
  PlaySound(EffectSoundType::boss提速);
  boss.CurrentBossState = BossState::StopSkill;
  IsSpeedUp = true;
  IsSkillCD = true;
  SpeedUp_usedtime = 0;
  PlayParticle(SpeedUp_Effect);
  boss.DownMonsterSpeed(kSpeedUpFactor, SustainTime, {});
  // The wait counts from the start of the speed-up, not from its end: with the default 15 and 5
  // seconds, about 10 pass between the end of one and the earliest start of the next.
  Invoke(&No9Skill_1::RecoverSkillCD, SpeedUp_CDTime);
  if (SpeedUp_Effect) boss.AddBuffByObj(Ref<Object>(&SpeedUp_Effect->object()));
}

// Times only the particle effect. The speed itself was handed to `DownMonsterSpeed` with the same
// `SustainTime`, so the two should be changed together.
void No9Skill_1::Update() {
  if (!IsSpeedUp) return;
  SpeedUp_usedtime += Time::delta();
  if (SustainTime > SpeedUp_usedtime) return;
  SpeedUp_usedtime = 0;
  StopParticle(SpeedUp_Effect);
  IsSpeedUp = false;
}

void No9Skill_1::OnSkill1_Start() { SetBossState(BossState::Skill); }

// Ends the bow phase: the sword's animator controller goes in, the state is released and `Sword`
// opens the other two skills. If `Skill2_Ani` isn't set, the old controller stays but the weapon
// still counts as a sword.
void No9Skill_1::OnSkill1_Over() {
  if (boss_Animator && Skill2_Ani) boss_Animator->SetController(Skill2_Ani);
  SetBossState(BossState::Normal);
  if (bossMonsterchild) bossMonsterchild->CurrentBossWeaponState = BossWeaponState::Sword;
}

void No9Skill_1::PlayArrowAudio() { PlaySound(EffectSoundType::boss弓); }

void No9Skill_1::PlaySwordAudio() { PlaySound(EffectSoundType::挥舞风声_小); }

// The leap strike.

void No9Skill_2::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Skill2_1Effect", Skill2_1Effect)("Skill2_2Effect", Skill2_2Effect)("Skill2_3Effect",
                                                                            Skill2_3Effect);
}

void No9Skill_2::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No9Skill_2;
  action("OnSkill2_1Start", &S::OnSkill2_1Start)("OnSkill2_1Over", &S::OnSkill2_1Over)(
      "OnSkill2_3Start", &S::OnSkill2_3Start)("OnSkill2_3Over", &S::OnSkill2_3Over)(
      "Skill2DamageLogic", &S::Skill2DamageLogic)("Skill2_1Audio", &S::Skill2_1Audio)(
      "Skill2_3Audio", &S::Skill2_3Audio);
}

void No9Skill_2::Start() {
  SkillBase::Start();
  bossMonsterchild = GetComponent<BossMonsterChild>();
}

// Only sets the trigger and starts the cooldown; the state is claimed later, when the clip calls
// `OnSkill2_1Start`.
void No9Skill_2::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  const BossMonster& boss = *bossMonster;
  if (DistanceToTarget() > SkillRange || boss.CurrentBossState != BossState::Normal || IsSkillCD ||
      !HoldsSword(bossMonsterchild))
    return;
  // Both ends are raised by the same height, so the ray runs from head to head and low ground
  // between them doesn't block it. It also reaches past the target: with the target 10 away, a
  // wall within 25 along the line stops the skill.
  const Vec3 eye = position() + Vec3(0, kEyeHeight, 0);
  const Vec3 aim = boss.PlayerRoleTarget->position() + Vec3(0, kEyeHeight, 0);
  if (Blocked(eye, aim - eye, Distance(eye, aim) + kClearBeyond)) return;
  if (boss_Animator) boss_Animator->SetTrigger("Skill2-1");
  IsSkillCD = true;
  Invoke(&SkillBase::RecoverSkillCD, SkillCDTime);
}

void No9Skill_2::OnSkill2_1Start() {
  SetBossState(BossState::Skill);
  // A repeat of the trigger before this claim must not play the leap a second time.
  if (boss_Animator) boss_Animator->ResetTrigger("Skill2-1");
  PlayParticle(Skill2_1Effect);
}

void No9Skill_2::OnSkill2_1Over() { moveBossPosition(); }

void No9Skill_2::moveBossPosition() {
  if (!bossMonster) return;
  BossMonster& boss = *bossMonster;
  // The landing point is read when the charge-up ends, not when the skill fires, so the leap goes
  // to where the target stands by then. If the target is gone the boss leaps on the spot, which
  // still brings it to `Land` and so to the clip that releases the state.
  TargetPos = boss.PlayerRoleTarget ? boss.PlayerRoleTarget->position() : position();
  object().LookAt({TargetPos.x, position().y, TargetPos.z});
  // With the agent left on, it and the tween would both be moving the boss. `OnSkill2_3Over` turns
  // it on again.
  SetAgent(boss, false);
  if (boss_Animator) boss_Animator->SetTrigger("Skill2-2");
  PlayParticle(Skill2_2Effect);
  TweenPosition(object(), TargetPos, kLeapSeconds).OnComplete(this, &No9Skill_2::Land);
}

// Runs when the tween completes, so the blow's clip can't begin before the boss has arrived.
void No9Skill_2::Land() {
  if (boss_Animator) boss_Animator->SetTrigger("Skill2-3");
}

void No9Skill_2::OnSkill2_3Start() { PlayParticle(Skill2_3Effect); }

void No9Skill_2::OnSkill2_3Over() {
  // The agent comes back before the state does, so the boss is on walkable ground with a working
  // agent by the time `Normal` lets it chase.
  if (bossMonster) Reground(*bossMonster);
  SetBossState(BossState::Normal);
}

// The blow uses the boss's own `AttackNumber` and `Hit_Range`, not the numbers of the skill's row.
// Distance is taken at the moment of the hit, so a target that has stepped away is missed.
void No9Skill_2::Skill2DamageLogic() {
  if (!bossMonster || !bossMonster->PlayerRoleTarget) return;
  Object& target = *bossMonster->PlayerRoleTarget;
  if (Distance(position(), target.position()) <= bossMonster->baseAttribute.Hit_Range)
    HitObject(target, bossMonster->AttackNumber);
}

void No9Skill_2::Skill2_1Audio() { PlaySound(EffectSoundType::boss突进); }

void No9Skill_2::Skill2_3Audio() { PlaySound(EffectSoundType::挥舞风声_大); }

// The whirlwind dash.

void No9Skill_3::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Skill3Effect", Skill3Effect)("IsSkill", IsSkill);
}

void No9Skill_3::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No9Skill_3;
  action("moveBossPosition", &S::moveBossPosition)("OnSkill3Start", &S::OnSkill3Start)(
      "OnSkill3Over", &S::OnSkill3Over);
}

void No9Skill_3::Start() {
  SkillBase::Start();
  bossMonsterchild = GetComponent<BossMonsterChild>();
  DumageTargets.clear();
}

// Unlike the leap, this claims the state and switches the agent off at once, and it fixes the end
// point here. The dash itself waits for the clip to call `moveBossPosition`, so a target that
// moves in the meantime isn't followed.
void No9Skill_3::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  BossMonster& boss = *bossMonster;
  if (DistanceToTarget() > SkillRange || boss.CurrentBossState != BossState::Normal || IsSkillCD ||
      !HoldsSword(bossMonsterchild))
    return;
  const Vec3 target = boss.PlayerRoleTarget->position();
  // Seen from above the boss's head, along the way from its feet to its target's head.
  const Vec3 aim = target + Vec3(0, kEyeHeight, 0);
  if (Blocked(position() + Vec3(0, kEyeHeight, 0), aim - position(), kClearAhead)) return;
  IsSkillCD = true;
  Invoke(&SkillBase::RecoverSkillCD, SkillCDTime);
  // The way is normalized with its height and then flattened. For a target 3 ahead and 4 up, the
  // length is 5 and the level part 0.6, so the dash covers 12 units instead of 20. A target on the
  // same spot would leave nothing to normalize, hence the fixed forward direction.
  const Vec3 way = target - position();
  const Vec3 d = Length(way) > 0 ? glm::normalize(way) : Vec3(0, 0, 1);
  // Only the level part of the way: a target above or below shortens the dash.
  TargetPos = position() + Vec3(d.x, 0, d.z) * kDashLength;
  object().LookAt({TargetPos.x, position().y, TargetPos.z});
  boss.CurrentBossState = BossState::Skill;
  SetAgent(boss, false);
  if (boss_Animator) boss_Animator->SetTrigger("Skill3");
}

void No9Skill_3::moveBossPosition() {
  PlaySound(EffectSoundType::旋风突刺);
  // Opens the hit test in `Update`, so nobody is hurt during the wind-up before the dash.
  IsSkill = true;
  TweenPosition(object(), TargetPos, kDashSeconds).OnComplete(this, &No9Skill_3::EndDash);
}

void No9Skill_3::EndDash() {
  if (bossMonster) Reground(*bossMonster);
  IsSkill = false;
  // Forgets who was hit, so that the next dash can hurt them again.
  DumageTargets.clear();
}

void No9Skill_3::Update() {
  if (!IsSkill || !bossMonster || !bossMonster->PlayerRoleTarget) return;
  // Repeats on each frame of the dash, and reaches whoever is near, not only the target. A member
  // who stays within reach for 30 frames is still hit once, because `DumageTargets` remembers
  // objects; one with two colliders in the sphere is skipped at the second.
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), kReach, kSquadAndTowerMask)) {
    if (!collider) continue;
    Object& hit = collider->object();
    const Ref<Object> who(&hit);
    if (std::ranges::find(DumageTargets, who) != DumageTargets.end()) continue;
    if (const Ref<RoleController> role = hit.GetComponent<RoleController>()) {
      role->HitPlayer(bossMonster->AttackNumber, true);
      DumageTargets.push_back(who);
    } else if (hit.HasTag("DefenseTower")) {
      // The tower has no `RoleController`, so it is known by its tag and hit through `HitObject`.
      // It is remembered like a member, or it would take the damage again on each frame.
      HitObject(hit, bossMonster->AttackNumber);
      DumageTargets.push_back(who);
    }
  }
}

void No9Skill_3::OnSkill3Start() { PlayParticle(Skill3Effect); }

// The clip gives back the state and `EndDash` gives back the agent; the boss can walk again only
// when both have happened.
void No9Skill_3::OnSkill3Over() { SetBossState(BossState::Normal); }

}  // namespace muster
