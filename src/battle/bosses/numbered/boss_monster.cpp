/*
 * Moves a numbered boss through its life: it looks for a target on a timer, chases and swings on
 * the physics step, and gains skills as its HP falls. `DetectionTarget` fills `PlayerRoleTarget`,
 * which `FixedUpdate` hands on to `Chase`, and `AttackDamageLogic` later measures against it when
 * the clip reaches its hit. `CurrentBossState` decides whether the boss may move: only `Normal`
 * and `StopAttack` let it chase. `LoadSkills` turns table rows into active skill components, first
 * at start and then after each HP change that leaves the boss alive.
 */
#include "battle/bosses/numbered/boss_monster.h"

#include "battle/bosses/numbered/skill_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/actions.h"
#include "modes/guard/defense_static_helper.h"
#include "modes/guard/defense_tower_manager.h"

namespace muster {

namespace {

/// Boss 10, who melts into a pool and glides.
constexpr int kMeltingBossKey = 3091;

}  // namespace

REGISTER_COMPONENT(BossMonster);

void BossMonster::Fields(FieldList& field) {
  MonsterBase::Fields(field);
  field("AttackParticle", AttackParticle)("CurrentBossState", CurrentBossState);
}

// The strings are the names by which the clips' events reach these methods, so a name changed here
// must change in the clips too.
void BossMonster::Actions(ActionList& action) {
  action("OnAttackAnimationStart", &BossMonster::OnAttackAnimationStart)(
      "AttackDamageLogic", &BossMonster::AttackDamageLogic)("OnAttackAnimationOver",
                                                            &BossMonster::OnAttackAnimationOver);
}

void BossMonster::Awake() {
  MonsterBase::Awake();
  // Has to be filled before `Start`, whose `LoadSkills` call matches table rows against this list.
  skills = object().GetComponents<SkillBase>();
}

void BossMonster::Start() {
  boss_Animator = GetComponent<Animator>();
  CurrentLoadSkills.clear();
  InvokeRepeating(&BossMonster::DetectionTarget, 0, kTargetSearchSeconds);
  // Works on its own list of ids, since `LoadSkills` erases from it and `baseAttribute` must keep
  // the full set.
  _allowload_skill = baseAttribute.AllowLoadSkillID;
  // Rows marked 1.0 belong to full health and are switched on at once; lower marks wait for
  // `UpdateHp`.
  LoadSkills([](const BossSkillAttribute& row) { return row.HP_Pro == 1.0f; });
}

template <class Test>
void BossMonster::LoadSkills(Test passes) {
  const RowsById<BossSkillAttribute>& table = ReadBossSkillTable::Instance().AllBossSkillDataDic;
  for (const int id : _allowload_skill) {
    const BossSkillAttribute& row = table.at(id);
    if (!passes(row)) continue;
    for (const Ref<SkillBase>& skill : skills) {
      // A row finds its component by kind: the row's `Type` must equal the component's
      // `SkillIDMark`. A row that matches no component switches nothing on.
      if (!skill || skill->SkillIDMark != row.Type) continue;
      // The whole row goes in first and `Attack` is then replaced by the scaled value; the other
      // way round, the row would wipe out the scaling. An attack of 200 at a scale of 1.5 becomes
      // 300.
      skill->skillData = row;
      skill->skillData.Attack =
          SaturateToInt64(static_cast<double>(row.Attack) * _skill_attack_scale);
      skill->IsSkillActive = true;
      CurrentLoadSkills.push_back(skill);
    }
  }
  // Ids are dropped by kind, not one by one: once a skill of some `Type` is loaded, the remaining
  // rows of that `Type` go as well. Later HP changes therefore can't load that kind again.
  std::erase_if(_allowload_skill, [&](int id) {
    const int type = table.at(id).Type;
    return std::ranges::any_of(CurrentLoadSkills, [type](const Ref<SkillBase>& skill) {
      return skill && skill->SkillIDMark == type;
    });
  });
}

void BossMonster::UpdateHp(int64_t value) {
  if (_is_death) return;
  MonsterBase::UpdateHp(value);
  if (CurrentHp <= 0) {
    if (boss_Animator) boss_Animator->Play("Death");
    if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
      sound->PlaySingleMusic3D(EffectSoundType::boss死亡1, GetComponent<AudioSource>());
    // Without this a skill already switched on could still fire from a dead boss, as a skill tests
    // `IsSkillActive` before it starts.
    for (const Ref<SkillBase>& skill : CurrentLoadSkills) {
      if (skill) skill->IsSkillActive = false;
    }
    if (_mesh_agent) _mesh_agent->SetEnabled(false);
    return;
  }
  // Keeps `share` from rising above 1. With 400 of 1000 HP left, `share` is 0.4, so a row marked
  // 0.5 loads now and one marked 0.3 goes on waiting.
  if (CurrentHp >= TotleHp) CurrentHp = TotleHp;
  const float share = static_cast<float>(CurrentHp) / static_cast<float>(TotleHp);
  LoadSkills([share](const BossSkillAttribute& row) { return share <= row.HP_Pro; });
}

void BossMonster::ResurrectionBoss() {
  if (_mesh_agent) _mesh_agent->SetEnabled(true);
  CurrentBossState = BossState::Normal;
  MonsterBase::ResurrectionBoss();
  if (boss_Animator) boss_Animator->Play("Idle");
}

// Opens both gates that `FixedUpdate` tests: the state, which begins as `Activation`, and
// `is_ActivationState`. With either one closed the boss doesn't chase.
void BossMonster::ActivationMonster() {
  CurrentBossState = BossState::Normal;
  is_ActivationState = true;
  ShowStunMark(false);
  // A stun may have cut a skill's clip before the end hook that gives the agent back: waking
  // up always lets a living boss walk again.
  if (_mesh_agent && !_is_death) _mesh_agent->SetEnabled(true);
}

void BossMonster::SleepMonster() {
  MonsterBase::SleepMonster();
  if (boss_Animator) boss_Animator->Play("Idle");
}

Ref<Object> BossMonster::NearestMember(float* distance) const {
  // The start value is also a limit: a member farther off than `kNoDistance` is never picked.
  float best = kNoDistance;
  Ref<Object> nearest;
  if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) {
    for (const Ref<Soldier>& member : squad->_soldiers) {
      if (!member) continue;
      const float d = Distance(position(), member->position());
      // A later member at the same distance wins.
      if (d <= best) {
        best = d;
        nearest = Ref<Object>(&member->object());
      }
    }
  }
  if (distance) *distance = best;
  return nearest;
}

// Picks the nearest member, or the tower if it is no farther away: with both at 12 the tower wins.
// With neither in reach the target is cleared, which also halts `FixedUpdate` until a later search
// finds one.
void BossMonster::DetectionTarget() {
  if (_is_death) return;
  float best = kNoDistance;
  Ref<Object> candidate = NearestMember(&best);
  if (const Ref<DefenseTowerManager> tower = GuardTower()) {
    if (Distance(position(), tower->position()) <= best) candidate = Ref<Object>(&tower->object());
  }
  PlayerRoleTarget = candidate;
}

void BossMonster::FixedUpdate() {
  if (_is_death || !PlayerRoleTarget) return;
  // While there is a tower, it replaces whatever target the search chose, even a nearer member.
  // The swap comes after the null test, so it needs a search that has found something.
  if (const Ref<DefenseTowerManager> tower = GuardTower())
    PlayerRoleTarget = Ref<Object>(&tower->object());
  if (!is_ActivationState) return;
  // Any other state means that a skill or an attack has claimed the boss, so it is held still.
  if (CurrentBossState != BossState::Normal && CurrentBossState != BossState::StopAttack) {
    StopMove();
    return;
  }
  Chase();
}

void BossMonster::Chase() {
  const Vec3 target = PlayerRoleTarget->position();
  // Skills switch the agent off while they move the boss themselves, so its path is set only while
  // it is enabled.
  if (_mesh_agent && _mesh_agent->enabled()) {
    if (_mesh_agent->is_on_nav_mesh()) _mesh_agent->SetDestination(target);
    DefenseStaticHelper::SetTowerToDestination(*_mesh_agent, _is_only_one_target);
    // The melted boss glides with its sound: once for each melt, not once a physics step,
    // which would stack some fifty copies of it a second.
    const bool gliding =
        CurrentBossState == BossState::StopAttack && baseAttribute.Key == kMeltingBossKey;
    // True only on the step where gliding begins: for the steps no, yes, yes, no, yes it holds on
    // the second and the fifth.
    const bool starts = gliding && !meltMoveSounded_;
    meltMoveSounded_ = gliding;
    if (starts)
      if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
        sound->PlaySingleMusic(EffectSoundType::boss液化移动);
  }
  const float d = Distance(position(), target);
  if (_mesh_agent) _mesh_agent->speed = d <= baseAttribute.Run_Range ? runSpeed : moveSpeed;
  if (boss_Animator) boss_Animator->SetTrigger("Run");
  // In `StopAttack` the boss keeps following its target but gets no further than this test, so it
  // never swings.
  if (d > baseAttribute.Attack_Range + DefenseStaticHelper::GetExtScope(kTowerReachKind) ||
      IsAttack_Rate || CurrentBossState == BossState::StopAttack)
    return;
  // Looks at a point at its own height, so that a target above or below doesn't tilt it.
  object().LookAt({target.x, position().y, target.z});
  if (AttackParticle) AttackParticle->Play();
  if (boss_Animator) boss_Animator->SetTrigger("Attack");
  IsAttack_Rate = true;
  Run(&MonsterBase::RecoverAttack_Rate);
}

void BossMonster::OnAttackAnimationStart() {
  if (CurrentBossState == BossState::Attack && AttackParticle) AttackParticle->Play();
}

void BossMonster::AttackDamageLogic() {
  if (!PlayerRoleTarget) return;
  // Measured afresh when the hit lands, so a target that has left `Hit_Range` since the swing
  // began takes nothing. The tower gets the extra reach here as it does in `Chase`; otherwise a
  // swing begun at the edge could fall short.
  const float d = Distance(position(), PlayerRoleTarget->position());
  if (GuardTower() && PlayerRoleTarget->HasTag("DefenseTower")) {
    const Ref<DefenseTowerManager> tower = PlayerRoleTarget->GetComponent<DefenseTowerManager>();
    if (tower && d <= baseAttribute.Hit_Range + DefenseStaticHelper::GetExtScope(kTowerReachKind))
      tower->HitPlayer(AttackNumber, true);
    return;
  }
  if (d > baseAttribute.Hit_Range) return;
  if (const Ref<RoleController> role = PlayerRoleTarget->GetComponent<RoleController>())
    role->HitPlayer(AttackNumber, true);
}

void BossMonster::OnAttackAnimationOver() { CurrentBossState = BossState::Normal; }

}  // namespace muster
