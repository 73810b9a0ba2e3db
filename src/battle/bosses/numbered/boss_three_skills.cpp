/*
 * Runs a boss's three attacks and the weapon that two of them throw. Each check method waits for a
 * boss in the Normal state with a target in reach, changes that state, begins the cooldown and
 * triggers a clip, which the charge puts off until it strikes. Clip events then call the methods
 * named in Actions, which throw or hurt and at last set the state back to Normal. A thrown weapon
 * carries its own row and landing spot and needs nothing more from the boss.
 */
#include "battle/bosses/numbered/boss_three_skills.h"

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

REGISTER_COMPONENT(No3Skill_1);
REGISTER_COMPONENT(No3Skill_2);
REGISTER_COMPONENT(No3Skill_3);
REGISTER_COMPONENT(Skill3Weapon);

namespace {

/// Throws the weapon from the launch point at where the target stands now.
void ThrowWeapon(const SkillBase& skill, const Ref<Object>& weapon, const Ref<Object>& launch) {
  if (!weapon || !skill.bossMonster || !skill.bossMonster->PlayerRoleTarget) return;
  const Vec3 from = launch ? launch->position() : skill.position();
  const Ref<Object> copy = Instantiate(weapon, from);
  if (const Ref<Skill3Weapon> flight = copy->GetComponent<Skill3Weapon>())
    flight->SetWeaponData(skill.skillData, skill.bossMonster->PlayerRoleTarget->position());
}

// The caller must have tested bossMonster, which is read here without a test. The limit itself
// counts as in reach: with Attack_Dis 12, a target exactly 12 away is thrown at.
bool ReadyToThrow(const SkillBase& skill, float distance) {
  return distance <= skill.skillData.Attack_Dis &&
         skill.bossMonster->CurrentBossState == NumberedBossState::Normal && !skill.IsSkillCD;
}

}  // namespace

// The first lob.

void No3Skill_1::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("WeawponLaunch", WeawponLaunch)("ShootParticle", ShootParticle)("WeawponPrefab",
                                                                        WeawponPrefab);
}

void No3Skill_1::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No3Skill_1;
  action("InstatiateWeapon", &S::InstatiateWeapon)("OnSkill_1Over", &S::OnSkill_1Over)(
      "AttackAudio_1", &S::AttackAudio_1)("AttackAudio_2", &S::AttackAudio_2)("Skill1_Audio",
                                                                              &S::Skill1_Audio);
}

void No3Skill_1::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  if (!ReadyToThrow(*this, DistanceToTarget())) return;
  if (boss_Animator) boss_Animator->SetTrigger("Skill1");
  FaceFlat(object(), bossMonster->PlayerRoleTarget->position());
  // Leaving Normal holds back the other skills here, whose checks ask for that state, until
  // OnSkill_1Over restores it.
  bossMonster->CurrentBossState = BossState::Skill;
  StartCooldown();
}

void No3Skill_1::InstatiateWeapon() {
  PlayParticle(ShootParticle);
  ThrowWeapon(*this, WeawponPrefab, WeawponLaunch);
}

void No3Skill_1::OnSkill_1Over() { SetBossState(BossState::Normal); }

void No3Skill_1::AttackAudio_1() { PlaySound(EffectSoundType::挥舞沉重_大); }

void No3Skill_1::AttackAudio_2() { PlaySound(EffectSoundType::boss重击2); }

void No3Skill_1::Skill1_Audio() { PlaySound(EffectSoundType::飞刀); }

// The charge.

void No3Skill_2::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Speed_Up_Des", Speed_Up_Des)("Skill_Des", Skill_Des)("SpeedUp_Effect", SpeedUp_Effect)(
      "Skill_Effect", Skill_Effect)("BoombEffect", BoombEffect);
}

void No3Skill_2::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No3Skill_2;
  action("OnSkill_2Start", &S::OnSkill_2Start)("Skill_2DamageLogic", &S::Skill_2DamageLogic)(
      "OnSkill_2Over", &S::OnSkill_2Over);
}

// Holds both halves of the charge, so it has to be called again while the boss runs. With the
// default distances, a target 12 away is within Speed_Up_Des (15) and starts the run; the strike
// follows once the gap is down to Skill_Des (5), or when PlaySkill2 forces it.
void No3Skill_2::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  BossMonster& boss = *bossMonster;
  if (DistanceToTarget() <= Speed_Up_Des && boss.CurrentBossState == BossState::Normal &&
      !IsSkillCD) {
    // It keeps chasing, twice as fast and without its plain attack, until it strikes.
    boss.CurrentBossState = BossState::StopAttack;
    PlayParticle(SpeedUp_Effect);
    PlaySound(EffectSoundType::boss冲锋);
    // For all its name, the call speeds the boss up when the factor is 2. It gets the same
    // Duration as the delayed PlaySkill2 below, so the fast run and its forced end fall together.
    boss.DownMonsterSpeed(kChargeSpeedFactor, skillData.Duration, {});
    StartCooldown();
    Invoke(&No3Skill_2::PlaySkill2, skillData.Duration);
    if (SpeedUp_Effect) boss.AddBuffByObj(Ref<Object>(&SpeedUp_Effect->object()));
  }
  if (IsSkillCD && boss.CurrentBossState == BossState::StopAttack &&
      DistanceToTarget() <= Skill_Des)
    Strike();
}

// Ends a run that never got close. If the strike has already come, the state is no longer
// StopAttack and this late call does nothing.
void No3Skill_2::PlaySkill2() {
  if (bossMonster && bossMonster->CurrentBossState == BossState::StopAttack) Strike();
}

// Callers have tested bossMonster. It only starts the clip; the damage waits for the clip's call
// to Skill_2DamageLogic.
void No3Skill_2::Strike() {
  StopParticle(SpeedUp_Effect);
  bossMonster->CurrentBossState = BossState::Skill;
  if (bossMonster->PlayerRoleTarget) FaceFlat(object(), bossMonster->PlayerRoleTarget->position());
  if (boss_Animator) boss_Animator->SetTrigger("Skill2");
  PlayParticle(Skill_Effect);
}

void No3Skill_2::OnSkill_2Start() { SetBossState(BossState::Skill); }

void No3Skill_2::Skill_2DamageLogic() {
  PlaySound(EffectSoundType::挥舞沉重_大);
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), skillData.Attack_Range)) {
    if (!collider || !collider->object().HasTag("Player")) continue;
    Object& member = collider->object();
    // The sphere takes in members on every side, so the cone keeps just those the boss faces.
    if (!boss_skill::InCone(object(), member.position(), kStrikeCone)) continue;
    const Ref<RoleController> role = member.GetComponent<RoleController>();
    if (!role) continue;
    role->HitPlayer(skillData.Attack, true);
    if (BoombEffect) Destroy(Instantiate(BoombEffect, member.position()), kEffectSeconds);
  }
}

void No3Skill_2::OnSkill_2Over() { SetBossState(BossState::Normal); }

// The second lob.

void No3Skill_3::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("WeawponLaunch", WeawponLaunch)("ShootParticle", ShootParticle)("WeawponPrefab",
                                                                        WeawponPrefab);
}

void No3Skill_3::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No3Skill_3;
  action("Skill3_InstatiateWeapon", &S::Skill3_InstatiateWeapon)("OnSkill_3Over",
                                                                 &S::OnSkill_3Over);
}

void No3Skill_3::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  if (!ReadyToThrow(*this, DistanceToTarget())) return;
  if (boss_Animator) boss_Animator->SetTrigger("Skill3");
  FaceFlat(object(), bossMonster->PlayerRoleTarget->position());
  bossMonster->CurrentBossState = BossState::Skill;
  StartCooldown();
}

void No3Skill_3::Skill3_InstatiateWeapon() {
  PlaySound(EffectSoundType::飞镖);
  PlayParticle(ShootParticle);
  // The target may have moved since the clip began, so the boss turns again before it throws.
  if (bossMonster && bossMonster->PlayerRoleTarget)
    FaceFlat(object(), bossMonster->PlayerRoleTarget->position());
  ThrowWeapon(*this, WeawponPrefab, WeawponLaunch);
}

void No3Skill_3::OnSkill_3Over() { SetBossState(BossState::Normal); }

// The weapon in flight.

void Skill3Weapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("BoombEffect", BoombEffect)("LandingMark", LandingMark);
}

// The row is copied, so the weapon's damage and range stay as they were at the throw.
void Skill3Weapon::SetWeaponData(const BossSkillAttribute& row, Vec3 target) {
  bossSkillData = row;
  SetTargetAndMove(target);
}

void Skill3Weapon::SetTargetAndMove(Vec3 target) {
  const Vec3 start = object().local_position();
  Random& random = Random::Shared();
  const float x = static_cast<float>(random.Int(-3, 5));
  const float y = static_cast<float>(random.Int(3, 5));
  const float z = static_cast<float>(random.Int(-3, 5));
  // Int leaves out its upper bound, so x and z shift by -3 to 4 and y by 3 or 4. From (0, 0, 0) to
  // (10, 0, 0) with draws 1, 4 and -2, the middle control point is (6, 4, -2).
  RadianVector = (start + target) * 0.5f + Vec3(x, y, z);
  Game_Trans.push_back(start);
  Game_Trans.push_back(RadianVector);
  Game_Trans.push_back(target);
  ThirdOrder();
  if (LandingMark) mark_ = Instantiate(LandingMark, target);
}

// The muster:: is needed: inside the class the bare name finds this member, which takes no
// arguments.
void Skill3Weapon::ThirdOrder() { Points = muster::ThirdOrder(Game_Trans, kSamples); }

void Skill3Weapon::Update() {
  if (burst_ || Points.empty()) return;
  const float seconds = Time::delta();
  if (seconds <= 0) return;
  // The sample is picked from the total time flown, so a slow frame skips samples and does not
  // lengthen the flight.
  Timer += seconds;
  i = boss_skill::CurveIndex(Timer, Time1);
  // It bursts one sample short of the last, a little before the aimed spot.
  if (i >= static_cast<int>(Points.size()) - 1) {
    Game_Trans.clear();
    Points.clear();
    i = 0;
    Timer = 0;
    Burst();
    return;
  }
  if (i > 0) object().SetPosition(Points[static_cast<size_t>(i)]);
}

void Skill3Weapon::OnTriggerEnter(Collider& other) {
  if (!burst_ && other.object().HasTag("Player")) Burst();
}

void Skill3Weapon::Burst() {
  // Set first, so neither a touch nor another update can burst the weapon a second time.
  burst_ = true;
  if (mark_) Destroy(mark_);
  BoobDumage();
  Destroy(Ref<Object>(&object()));
}

// The blast is centred on the weapon and not on the aimed spot, so a burst on contact hurts those
// around the contact. The effect is an object of its own and outlives the weapon.
void Skill3Weapon::BoobDumage() {
  if (BoombEffect) Destroy(Instantiate(BoombEffect, position()), kEffectSeconds);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlaySingleMusic(EffectSoundType::爆炸_小);
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), bossSkillData.Attack_Range)) {
    if (collider) SkillBase::HitSquadOrTower(collider->object(), bossSkillData.Attack);
  }
}

}  // namespace muster
