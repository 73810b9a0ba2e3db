/*
 * Gives one boss a life drain through beams, a spell as an untargetable pool, and a summoning of
 * shadows. The drain links victims once, hits them on a timer and prunes broken beams every frame;
 * when none are left it ends and starts its cooldown. Clip events carry the skills from stage to
 * stage and move the boss between Normal, Skill and StopAttack. The shadows take their strength
 * from the boss as it is when they appear, and the boss stays in the Skill state until the last of
 * them has been removed and the closing clip has run.
 */
#include "battle/bosses/numbered/boss_ten_skills.h"

#include <cmath>
#include <limits>

#include "battle/bosses/numbered/shadow_boss.h"
#include "battle/flow/hud/boss_blood.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "core/effects/effect_helpers.h"
#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "core/ui/screen_parts.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/scene/actions.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "modes/guard/defense_tower_manager.h"

namespace muster {
namespace {

constexpr char kBossTag[] = "MonsterBoss";
constexpr char kNoTag[] = "Untagged";

}  // namespace

// Rounds to the nearest integer with ties to even, so 2.5 gives 2 and 3.5 gives 4. Values outside
// the int64_t range are clamped first, because llrint has no defined result for them.
int64_t RoundHalfEven(float value) {
  // The largest int64_t is not representable as a float and becomes 2^63, one above the limit, so
  // a value equal to kTop has to be clamped as well.
  constexpr float kTop = static_cast<float>(std::numeric_limits<int64_t>::max());
  // Written as a negation so that NaN, which fails every comparison, ends up here too and returns
  // the maximum.
  if (!(value < kTop)) return std::numeric_limits<int64_t>::max();
  if (value <= -kTop) return std::numeric_limits<int64_t>::min();
  // The default rounding mode takes a half to the even neighbour.
  return std::llrint(value);
}

namespace drain {

// Adds one beam for each object not linked yet, so a victim with several colliders has one entry
// and takes one hit a tick. A null prefab adds nothing.
void LinkBeams(Object& owner, const Ref<Object>& beam, float height,
               const std::vector<Ref<Collider>>& found, DrainBeams& beams) {
  if (!beam) return;
  for (const Ref<Collider>& collider : found) {
    if (!collider) continue;
    const Ref<Object> target(&collider->object());
    if (std::ranges::any_of(beams, [&](const auto& entry) { return entry.first == target; }))
      continue;
    const Ref<Object> line = Instantiate(beam, Ref<Object>(&owner));
    line->SetActive(true);
    line->SetLocalPosition({0, height, 0});
    const Ref<FXLine> fx = line->GetComponent<FXLine>();
    if (fx) fx->targetObj = target;
    // The pair is stored even when the prefab has no FXLine: the victim is still drained, just
    // without a line to draw.
    beams.emplace_back(target, fx);
  }
}

namespace {

// Marking is kept apart from erasing because the callers are still looping over the beams;
// DropMarked does the removal afterwards.
void Mark(std::pair<Ref<Object>, Ref<FXLine>>& entry, std::vector<Ref<Object>>& marked) {
  if (entry.second) entry.second->SetEnabled(false);
  marked.push_back(entry.first);
}

// The null test has to come first, as the others read the target. A target without a
// RoleController, such as a tower, has no health test here and breaks by distance alone.
bool Broken(const Ref<Object>& target, Vec3 owner, float breakDistance) {
  if (!target) return true;
  if (Distance(target->position(), owner) >= breakDistance) return true;
  const Ref<RoleController> role = target->GetComponent<RoleController>();
  return role && role->GetHP() <= 0;
}

// Matches entries by target, destroys the line's object where there is one, and empties the marked
// list so the next pass starts fresh.
void DropMarked(DrainBeams& beams, std::vector<Ref<Object>>& marked) {
  std::erase_if(beams, [&](const auto& entry) {
    if (std::ranges::find(marked, entry.first) == marked.end()) return false;
    if (entry.second) Destroy(Ref<Object>(&entry.second->object()));
    return true;
  });
  marked.clear();
}

}  // namespace

// A fallen owner breaks every beam in a single pass; otherwise each one is judged by itself.
void PruneBeams(Vec3 owner, bool ownerFallen, float breakDistance, DrainBeams& beams,
                std::vector<Ref<Object>>& marked) {
  for (auto& entry : beams) {
    if (ownerFallen || Broken(entry.first, owner, breakDistance)) Mark(entry, marked);
  }
  DropMarked(beams, marked);
}

void ClearBeams(DrainBeams& beams, std::vector<Ref<Object>>& marked) {
  // Leftover marks are dropped first, so the list holds just the targets of this pass.
  marked.clear();
  for (auto& entry : beams) Mark(entry, marked);
  DropMarked(beams, marked);
}

// Returns how many victims were really hit, which DamageLogic passes on to Drained. One tower and
// two soldiers give 3; a target that is gone, or lacks the needed component, adds nothing.
int HitLinked(const DrainBeams& beams, int64_t amount) {
  int hits = 0;
  for (const auto& [target, line] : beams) {
    if (!target) continue;
    if (target->HasTag("DefenseTower")) {
      if (const Ref<DefenseTowerManager> tower = target->GetComponent<DefenseTowerManager>()) {
        tower->HitPlayer(amount, true);
        ++hits;
      }
    } else if (const Ref<RoleController> role = target->GetComponent<RoleController>()) {
      // A drain pulls at its victims without the sound of a blow.
      role->HitPlayer(amount, false);
      ++hits;
    }
  }
  return hits;
}

}  // namespace drain

REGISTER_COMPONENT(No10Skill_1);
REGISTER_COMPONENT(No10Skill_2);
REGISTER_COMPONENT(No10Skill_3);

// The life drain.

void DrainSkill::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("xuli", xuli)("baozha", baozha)("xixue", xixue)("jiaxue", jiaxue)("xixuequan", xixuequan)(
      "IsSuckBlood", IsSuckBlood);
}

void DrainSkill::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = DrainSkill;
  action("OnSkill1_1Start", &S::OnSkill1_1Start)("OnSkill1_1Over", &S::OnSkill1_1Over)(
      "OnSkill1_3Over", &S::OnSkill1_3Over);
}

void DrainSkill::DetectionIsCanSkill() {
  if (!bossMonster) return;
  AimAtGuardTower();
  if (!bossMonster->PlayerRoleTarget) return;
  if (DistanceToTarget() > skillData.Attack_Dis) return;
  if (bossMonster->CurrentBossState != BossState::Normal || IsSkillCD || !IsSkillActive) return;
  // The clip's first event claims the boss; until then the call is repeated.
  if (boss_Animator) boss_Animator->SetTrigger("Skill1-1");
  PlaySound(EffectSoundType::boss吸血预备);
}

void DrainSkill::OnSkill1_1Start() {
  SetBossState(BossState::Skill);
  // The check may have set the trigger again after the clip began, since the boss was still Normal
  // then. Clearing it keeps the clip from playing a second time.
  if (boss_Animator) boss_Animator->ResetTrigger("Skill1-1");
  PlayParticle(xuli);
  PlayParticle(baozha);
}

void DrainSkill::OnSkill1_1Over() {
  StopParticle(xuli);
  if (boss_Animator) boss_Animator->SetTrigger("Skill1-2");
  PlaySound(EffectSoundType::boss吸血爆发);
  players = Physics::Instance().OverlapSphere(position(), kReach, kSquadAndTowerMask);
  // With nobody in reach the drain is skipped: the closing clip and the cooldown start here,
  // because EndDrain will not run for it.
  if (players.empty()) {
    if (boss_Animator) boss_Animator->SetTrigger("Skill1-3");
    StartCooldown();
    return;
  }
  // Has to be set before DamageLogic is run, whose loop ends as soon as it finds the flag false.
  IsSuckBlood = true;
  PlayParticle(jiaxue);
  if (xixuequan) {
    xixuequan->SetActive(true);
    xixuequan->SetLocalScale(kCircleScale);
  }
  PlaySustainedSound(EffectSoundType::boss吸血);
  // The routine waits one tick before it reads the beams, so they can be linked just after it
  // starts.
  Run(&DrainSkill::DamageLogic);
  drain::LinkBeams(object(), xixue, kBeamHeight, players, lineRenderers);
}

Routine DrainSkill::DamageLogic() {
  while (IsSuckBlood) {
    co_await Seconds(kTickSeconds);
    Drained(drain::HitLinked(lineRenderers, skillData.Attack));
  }
}

void DrainSkill::Update() {
  if (!IsSuckBlood) return;
  const bool fallen = bossMonster && bossMonster->CurrentHp <= 0;
  // Pruning may empty the list in one frame; the drain then ends in the next. The same path closes
  // a drain for which no beam could be made.
  if (lineRenderers.empty()) {
    EndDrain();
    return;
  }
  drain::PruneBeams(position(), fallen, kBreakDistance, lineRenderers, objects);
}

// Sets the flag first, which stops both Update and the damage loop. The boss is not released here
// but in OnSkill1_3Over, once the closing clip has played.
void DrainSkill::EndDrain() {
  IsSuckBlood = false;
  StopParticle(jiaxue);
  if (boss_Animator) boss_Animator->SetTrigger("Skill1-3");
  SetShown(xixuequan, false);
  StopSustainedSound(EffectSoundType::boss吸血);
  StartCooldown();
  DrainEnded();
}

void DrainSkill::OnSkill1_3Over() { SetBossState(BossState::Normal); }

void No10Skill_1::Actions(ActionList& action) {
  DrainSkill::Actions(action);
  action("PlayAttackSound", &No10Skill_1::PlayAttackSound);
}

void No10Skill_1::PlayAttackSound() { PlaySound(EffectSoundType::挥舞风声_小); }

// The liquefaction.

void No10Skill_2::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("xuli", xuli)("Disappear_appear", Disappear_appear)("Blood_pool", Blood_pool)(
      "meshRenderer", meshRenderer)("HitBox", HitBox);
}

void No10Skill_2::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No10Skill_2;
  action("OnSkill2_Start", &S::OnSkill2_Start)("OnSkill2_Over", &S::OnSkill2_Over);
}

// There is no distance test, so a free boss off cooldown liquefies wherever its target is.
void No10Skill_2::DetectionIsCanSkill() {
  BossMonster* boss = FreeBoss();
  if (!boss || IsSkillCD) return;
  if (boss_Animator) boss_Animator->SetTrigger("Skill2");
  PlaySound(EffectSoundType::boss液化预备);
  PlayParticle(xuli);
}

void No10Skill_2::OnSkill2_Start() {
  SetBossState(BossState::Skill);
  if (boss_Animator) boss_Animator->ResetTrigger("Skill2");
}

void No10Skill_2::OnSkill2_Over() {
  SetBossState(BossState::StopAttack);
  StopParticle(xuli);
  // The speed change lasts as long as the liquid form itself, so OnSkillOver has no speed to
  // restore.
  if (bossMonster) bossMonster->DownMonsterSpeed(kLiquidSpeedFactor, kLiquidSeconds, {});
  PlaySound(EffectSoundType::boss液化);
  SetTargetable(false);
  if (meshRenderer) meshRenderer->SetEnabled(false);
  PlayParticle(Disappear_appear);
  SetShown(Blood_pool, true);
  Invoke(&No10Skill_2::OnSkillOver, kLiquidSeconds);
}

// Mirrors OnSkill2_Over: tag, mesh and pool all have to be put back, or the boss would stay hidden
// or out of the squad's aim. The cooldown starts here and so does not include the liquid time.
void No10Skill_2::OnSkillOver() {
  SetTargetable(true);
  if (meshRenderer) meshRenderer->SetEnabled(true);
  PlayParticle(Disappear_appear);
  SetShown(Blood_pool, false);
  SetBossState(BossState::Normal);
  PlaySound(EffectSoundType::boss液化);
  StartCooldown();
}

void No10Skill_2::SetTargetable(bool targetable) {
  // The squad's weapons find a boss by this tag alone.
  const char* tag = targetable ? kBossTag : kNoTag;
  // The boss and its hit box carry the tag separately, so both are changed together.
  object().SetTag(tag);
  if (HitBox) HitBox->SetTag(tag);
}

// The shadow summon.

void No10Skill_3::Fields(FieldList& field) {
  SkillBase::Fields(field);
  field("ShadowDisappear", ShadowDisappear)("CommonStayParticle", CommonStayParticle)(
      "Shadow_Obj", Shadow_Obj)("IsPlaySkill", IsPlaySkill);
}

void No10Skill_3::Actions(ActionList& action) {
  SkillBase::Actions(action);
  using S = No10Skill_3;
  action("OnSkill3_1Start", &S::OnSkill3_1Start)("OnSkill3_1Over", &S::OnSkill3_1Over)(
      "OnSkill3_3Over", &S::OnSkill3_3Over);
}

void No10Skill_3::Start() {
  SkillBase::Start();
  ShadowBossList.clear();
}

void No10Skill_3::DetectionIsCanSkill() {
  if (!IsSkillActive || !bossMonster) return;
  AimAtGuardTower();
  // This skill is barred by IsPlaySkill, not by a cooldown. The flag is set once the shadows have
  // been called.
  if (!bossMonster->PlayerRoleTarget || IsPlaySkill) return;
  if (DistanceToTarget() > skillData.Attack_Dis) return;
  if (bossMonster->CurrentBossState != BossState::Normal) return;
  if (boss_Animator) boss_Animator->SetTrigger("Skill3-1");
  PlaySound(EffectSoundType::敌人召唤);
  SetShown(CommonStayParticle, true);
}

void No10Skill_3::OnSkill3_1Start() {
  SetBossState(BossState::Skill);
  if (boss_Animator) boss_Animator->ResetTrigger("Skill3-1");
}

void No10Skill_3::OnSkill3_1Over() {
  for (int n = 0; n < kShadows; ++n) OnSkill3Start();
  IsPlaySkill = true;
}

void No10Skill_3::OnSkill3_3Over() { SetBossState(BossState::Normal); }

// Draws spots in a ring around the boss until one has a clear line to it, raised by kRise. With an
// inner radius of 2 and a radius of 5, a draw of (3, 4) has length 5 and is pushed out to length
// 7, giving (4.2, 5.6), so spots lie 2 to 7 away.
Vec3 No10Skill_3::SpawnPoint() const {
  const Vec3 boss = position();
  const Vec3 eye = boss + Vec3(0, kRise, 0);
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec2 v = Random::Shared().InsideUnitCircle() * radius;
    const float length = Length(v);
    // A draw at the exact centre has no direction, so it is put on the x axis instead of being
    // divided by zero.
    const Vec2 p = length > 0 ? v / length * (insideRadius + length) : Vec2(insideRadius, 0);
    const Vec3 candidate{boss.x + p.x, boss.y + kRise, boss.z + p.y};
    const float gap = Distance(candidate, eye);
    // A gap of zero is accepted before the ray is cast, since its direction is divided by the gap.
    if (gap <= 0 ||
        !Physics::Instance().Raycast(candidate, (eye - candidate) / gap, gap, kObstacleMask))
      return candidate;
  }
  // Walled in on every side: the shadow comes up where the boss stands.
  return eye;
}

void No10Skill_3::OnSkill3Start() {
  // SpawnPoint reads both radii, so they are set before it is called.
  insideRadius = 2;
  radius = 5;
  if (!Shadow_Obj || !bossMonster) return;
  BossMonster& boss = *bossMonster;
  Vec3 at = SpawnPoint();
  // The spot is tested 2 above the ground; the shadow stands on the ground below it, where its
  // agent can take hold.
  if (const Navigation* navigation = Navigation::Find(); navigation && navigation->has_mesh())
    at = navigation->SamplePosition(at, kGroundSearch).value_or(position());
  if (ShadowDisappear) Destroy(Instantiate(ShadowDisappear, at), kEffectSeconds);
  const Ref<Object> made = Instantiate(Shadow_Obj, at);
  made->SetActive(true);
  const Ref<ShadowMonster> shadow = made->GetComponent<ShadowMonster>();
  if (!shadow) return;
  // Comes before the attack and health below, so that the boss's shares stand over whatever this
  // fills in.
  shadow->InitAttribute(boss.baseAttribute.ID);
  shadow->no10_3 = Ref<No10Skill_3>(this);
  shadow->is_ActivationState = true;
  shadow->CurrentBossState = BossState::Normal;
  shadow->MainBodymonster = bossMonster;
  shadow->baseAttribute.Attack =
      RoundHalfEven(kShadowShare * static_cast<float>(boss.baseAttribute.Attack));
  // Taken from the boss's current health, not its full health, so a wounded boss calls weaker
  // shadows. Both fields get the same value, so a shadow starts with a full bar.
  shadow->TotleHp = shadow->CurrentHp =
      RoundHalfEven(kShadowHpFactor * static_cast<float>(boss.CurrentHp));
  if (const Ref<BossBlood> bar = made->GetComponent<BossBlood>())
    bar->InitBlood(shadow->TotleHp, false, {}, BossBlood::kAlwaysShown);
  if (const Ref<ShadowSkill> drain = made->GetComponent<ShadowSkill>()) {
    drain->skillData = skillData;
    // The whole row is copied first and its attack then cut down. The floor of 1 keeps a small
    // attack from rounding to a drain that does nothing.
    drain->skillData.Attack =
        std::max<int64_t>(1, RoundHalfEven(kShadowShare * static_cast<float>(skillData.Attack)));
    drain->IsSkillActive = true;
  }
  shadow->_is_reward = false;
  ShadowBossList.push_back(made);
  // The shadow is added to the spawner's count here because it was made directly by this skill.
  if (const Ref<MonsterManage> spawner = MonsterManage::Find()) ++spawner->_monster_life_number;
}

// Takes the reference by value, so it stays intact while the list is being erased from. When the
// list is empty it triggers the closing clip, whose OnSkill3_3Over sets the boss back to Normal.
void No10Skill_3::RemoveShadowBoss(Ref<Object> ShadowBoss) {
  std::erase(ShadowBossList, ShadowBoss);
  if (!ShadowBossList.empty()) return;
  if (boss_Animator) boss_Animator->SetTrigger("Skill3-3");
  SetShown(CommonStayParticle, false);
}

}  // namespace muster
