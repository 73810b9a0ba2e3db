/*
 * Runs a boss's three attacks and the knife that two of them throw. One skill hides the boss,
 * brings it back near its target and slashes; the others throw a single aimed knife and a fan of
 * them. Each check method needs the Normal state, a target within Attack_Dis and no cooldown; clip
 * events then call the methods named in Actions, the last of which restores Normal. A knife
 * carries the skill's row and flies straight until it hits or has used up its range.
 */
#include "battle/bosses/numbered/boss_two_skills.h"

#include <cmath>

#include "battle/bosses/numbered/skill_helpers.h"
#include "battle/squad/role_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/actions.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

using boss_skill::FaceFlat;

REGISTER_COMPONENT(No2Skill_1);
REGISTER_COMPONENT(No2Skill_2);
REGISTER_COMPONENT(No2Skill_3);
REGISTER_COMPONENT(FlyKnifeLogic);

namespace {

constexpr const char* kBossTag = "MonsterBoss";
constexpr const char* kHiddenTag = "Untagged";

/// Makes a knife at the launch point that carries the skill's row.
Ref<Object> ThrowKnife(const Ref<Object>& knife, const Ref<Object>& launch, Vec3 fallback,
                       const BossSkillAttribute& row, Quat rotation) {
  if (!knife) return {};
  const Ref<Object> copy = Instantiate(knife, launch ? launch->position() : fallback, rotation);
  if (const Ref<FlyKnifeLogic> flight = copy->GetComponent<FlyKnifeLogic>())
    flight->SetSkillData(row);
  return copy;
}

}  // namespace

// The vanishing slash.

void No2Skill_1::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("insideRadius", insideRadius)("radius", radius)("boos_Disappear", boos_Disappear)(
      "boos_Appear", boos_Appear)("boos_Skill", boos_Skill)("AppearMark", AppearMark);
}

void No2Skill_1::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No2Skill_1;
  action("OnSkill_1Start", &S::OnSkill_1Start)("Skill_1DamageLogic", &S::Skill_1DamageLogic)(
      "OnSkill_1Over", &S::OnSkill_1Over)("Skill1_1Audio", &S::Skill1_1Audio)("AttackAudio",
                                                                              &S::AttackAudio);
}

void No2Skill_1::Start() {
  SkillBase::Start();
  meshRender = object().GetComponentsInChildren<SolidRenderer>();
  // The boss's own object goes in without a tag test, and the loop passes over it so that it is
  // not listed twice. The list is built once, while the tags are still in place: after
  // ShowBoss(false) a search by tag would find none of these parts.
  tagged_.emplace_back(&object());
  for (const Ref<Collider>& collider : object().GetComponentsInChildren<Collider>(true)) {
    if (collider && collider->object().HasTag(kBossTag) && &collider->object() != &object())
      tagged_.emplace_back(&collider->object());
  }
}

void No2Skill_1::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  if (DistanceToTarget() > skillData.Attack_Dis ||
      bossMonster->CurrentBossState != BossState::Normal || IsSkillCD)
    return;
  OnSkill_1Start();
  StartCooldown();
}

Vec3 No2Skill_1::ReappearancePoint() const {
  const Vec3 target = bossMonster->PlayerRoleTarget->position();
  const Vec3 eye = position() + Vec3(0, kRaise, 0);
  // A wall may hide every spot that is drawn: after a few tries the boss comes back where it
  // stood rather than drawing for ever.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec2 v = Random::Shared().InsideUnitCircle() * radius;
    // The draw is pushed outwards to keep clear of the target. With insideRadius 2 and radius 5, v
    // = (3, 4) has length 5 and direction (0.6, 0.8), so the offset is (4.2, 5.6), 7 away; spots
    // fall between 2 and 7.
    const float length = Length(v);
    // A draw at the very centre has no direction, so it takes the x axis and avoids a division by
    // zero.
    const Vec2 way = length > 0 ? v / length : Vec2(1, 0);
    const Vec2 offset = way * (insideRadius + length);
    const Vec3 point{target.x + offset.x, target.y + kRaise, target.z + offset.y};
    // The ray runs from the drawn spot back to the boss, and a spot counts only if no obstacle
    // lies on that line.
    const Vec3 toEye = eye - point;
    const float gap = Length(toEye);
    if (gap <= 0 || !Physics::Instance().Raycast(point, toEye / gap,
                                                 gap + boss_skill::kLineOvershoot, kObstacleMask))
      return point;
  }
  return position();
}

void No2Skill_1::OnSkill_1Start() {
  if (!bossMonster || !bossMonster->PlayerRoleTarget) return;
  // The ring is set afresh at each firing, so these two values are the ones every draw uses.
  insideRadius = 2;
  radius = 5;
  const Vec3 point = ReappearancePoint();
  bossMonster->CurrentBossState = BossState::Skill;
  PlayParticle(boos_Disappear);
  ShowBoss(false);
  // A drawn point stands kRaise over the target's height, and the mark is lowered by as much. It
  // outlasts the hiding by 0.2 seconds, so it is still there when the boss appears.
  if (AppearMark)
    Destroy(Instantiate(AppearMark, point - Vec3(0, kRaise, 0)), kHiddenSeconds + 0.2f);
  Skill1_1Audio();
  Run(&No2Skill_1::BossMove, point);
}

// The point is taken by value because the routine goes on after its caller has returned, when a
// reference could point at nothing. It was chosen before the boss vanished, so the target may have
// moved away from it since.
Routine No2Skill_1::BossMove(Vec3 point) {
  co_await Seconds(kHiddenSeconds);
  PlayParticle(boos_Appear);
  // The move comes before ShowBoss, or the boss would show at its old place, and before FaceFlat,
  // which has to turn it from the new one.
  object().SetPosition(point);
  ShowBoss(true);
  PlaySkill_1();
  if (bossMonster && bossMonster->PlayerRoleTarget)
    FaceFlat(object(), bossMonster->PlayerRoleTarget->position());
}

// Tags change along with the renderers and the _blood_obj, so whatever looks for the boss by its
// tag finds nothing while it is hidden.
void No2Skill_1::ShowBoss(bool shown) {
  if (bossMonster && bossMonster->_blood_obj) bossMonster->_blood_obj->SetActive(shown);
  for (const Ref<Object>& part : tagged_) {
    if (part) part->SetTag(shown ? kBossTag : kHiddenTag);
  }
  for (const Ref<SolidRenderer>& renderer : meshRender) {
    if (renderer) renderer->SetEnabled(shown);
  }
}

void No2Skill_1::PlaySkill_1() {
  if (boss_Animator) boss_Animator->SetTrigger("Skill1");
  PlayParticle(boos_Skill);
}

void No2Skill_1::Skill_1DamageLogic() {
  PlaySound(EffectSoundType::挥舞沉重_大);
  // The row's reach is both the slash's radius and its cone in degrees.
  const float reach = skillData.Attack_Range;
  for (const Ref<Collider>& collider : Physics::Instance().OverlapSphere(position(), reach)) {
    if (!collider || !collider->object().HasTag("Player")) continue;
    Object& member = collider->object();
    if (!boss_skill::InCone(object(), member.position(), reach)) continue;
    if (const Ref<RoleController> role = member.GetComponent<RoleController>())
      role->HitPlayer(skillData.Attack, true);
  }
}

void No2Skill_1::OnSkill_1Over() { SetBossState(BossState::Normal); }

void No2Skill_1::Skill1_1Audio() { PlaySound(EffectSoundType::僵尸新娘瞬移); }

void No2Skill_1::AttackAudio() { PlaySound(EffectSoundType::挥舞沉重_小); }

// The knife.

void No2Skill_2::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("WeawponLaunch", WeawponLaunch)("ShootParticle", ShootParticle)("WeawponPrefab",
                                                                        WeawponPrefab);
}

void No2Skill_2::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No2Skill_2;
  action("InstantiateFlyKnefe", &S::InstantiateFlyKnefe)("OnSkill_2Over", &S::OnSkill_2Over)(
      "Skill2Audio", &S::Skill2Audio);
}

void No2Skill_2::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  if (DistanceToTarget() > skillData.Attack_Dis ||
      bossMonster->CurrentBossState != BossState::Normal || IsSkillCD)
    return;
  if (boss_Animator) boss_Animator->SetTrigger("Skill2");
  bossMonster->CurrentBossState = BossState::Skill;
  StartCooldown();
}

// Called by the clip as the knife leaves the hand. The check did not turn the boss, so it turns
// here, towards where the target is now.
void No2Skill_2::InstantiateFlyKnefe() {
  PlayParticle(ShootParticle);
  if (!bossMonster || !bossMonster->PlayerRoleTarget) return;
  const Vec3 target = bossMonster->PlayerRoleTarget->position();
  FaceFlat(object(), target);
  const Ref<Object> knife =
      ThrowKnife(WeawponPrefab, WeawponLaunch, position(), skillData, kNoRotation);
  // The knife flies along its own forward direction, so this one turn fixes its whole path. Aiming
  // kAimHeight up keeps it from heading for the target's base.
  if (knife) knife->LookAt(target + Vec3(0, kAimHeight, 0));
}

void No2Skill_2::OnSkill_2Over() { SetBossState(BossState::Normal); }

void No2Skill_2::Skill2Audio() { PlaySound(EffectSoundType::飞镖); }

// The fan.

void No2Skill_3::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("Range", Range)("BulletCount_LinerCount", BulletCount_LinerCount)(
      "WeawponLaunch", WeawponLaunch)("ShootParticle", ShootParticle)("WeawponPrefab",
                                                                      WeawponPrefab);
}

void No2Skill_3::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No2Skill_3;
  action("PlaySkill", &S::PlaySkill)("OnSkill_3Over", &S::OnSkill_3Over);
}

void No2Skill_3::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  if (DistanceToTarget() > skillData.Attack_Dis ||
      bossMonster->CurrentBossState != BossState::Normal || IsSkillCD)
    return;
  if (boss_Animator) boss_Animator->SetTrigger("Skill3");
  FaceFlat(object(), bossMonster->PlayerRoleTarget->position());
  bossMonster->CurrentBossState = BossState::Skill;
  StartCooldown();
}

// Spreads the knives evenly about the boss's heading, which was set when the skill fired, and
// reads no target. With Range 60, five knives and a heading of 90 the step is 15, and the yaws are
// 60, 75, 90, 105 and 120.
void No2Skill_3::PlaySkill() {
  PlayParticle(ShootParticle);
  const float heading = object().euler_angles().y;
  // A fan needs two knives at least, one at each edge.
  const float count = std::max(BulletCount_LinerCount, 2.0f);
  const float step = Range / (count - 1);
  for (int k = 0; static_cast<float>(k) < count; ++k) {
    const float yaw = heading - Range / 2 + static_cast<float>(k) * step;
    ThrowKnife(WeawponPrefab, WeawponLaunch, position(), skillData, Euler(0, yaw, 0));
  }
  PlaySound(EffectSoundType::飞镖);
}

void No2Skill_3::OnSkill_3Over() { SetBossState(BossState::Normal); }

// The knife in flight.

void FlyKnifeLogic::Fields(FieldList& field) {
  Component::Fields(field);
  field("trigger_Effect", trigger_Effect)("FlySpeed", FlySpeed);
}

void FlyKnifeLogic::Update() {
  if (spent_) return;
  const float step = FlySpeed * Time::delta();
  UsedFlyDis += step;
  object().MoveBy(forward() * step);
  // Attack_Dis serves twice: it is the distance at which the skill fires and the length of the
  // knife's flight. With FlySpeed 20 and Attack_Dis 10 a knife that hits nothing lasts about half
  // a second.
  if (UsedFlyDis >= skillData.Attack_Dis) {
    spent_ = true;
    Destroy(Ref<Object>(&object()));
  }
}

void FlyKnifeLogic::OnTriggerEnter(Collider& other) {
  if (spent_) return;
  Object& hit = other.object();
  // Anything without one of these tags neither stops the knife nor uses it up.
  if (!hit.HasTag("Player") && !hit.HasTag("DefenseTower")) return;
  if (trigger_Effect) Destroy(Instantiate(trigger_Effect, position()), kEffectSeconds);
  SkillBase::HitSquadOrTower(hit, skillData.Attack);
  // One knife, one hit: it ends on the first member it meets.
  spent_ = true;
  Destroy(Ref<Object>(&object()));
}

}  // namespace muster
