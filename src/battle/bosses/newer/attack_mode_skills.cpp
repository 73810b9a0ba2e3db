/*
 * Holds boss skills that mainly request an animation state, and buffs that act on each fixed step
 * while attached. The skills run the base PlaySkill first and add their own part after it.
 * ResetCDSkill instead attaches a ResetCDBuff to the boss, and TrailDamageBuff leaves pooled
 * damage areas behind the boss as it moves.
 */
#include "battle/bosses/newer/attack_mode_skills.h"

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/monsters/area_damage.h"
#include "core/pool/object_pool.h"

namespace muster::BossNew {

REGISTER_COMPONENT(OnlySetAttackSkill);
REGISTER_COMPONENT(OriginAttackSkill);
REGISTER_COMPONENT(ResetCDSkill);
REGISTER_COMPONENT(ResetCDBuff);
REGISTER_COMPONENT(TrailDamageBuff);

void OnlySetAttackSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_IsFollowTarget", m_IsFollowTarget);
}

void OnlySetAttackSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  RequestState();
}

void OnlySetAttackSkill::Update() {
  BossSkillBase::Update();
  if (!m_IsFollowTarget || !Playing() || !m_BossController->m_FollowTarget) return;
  // Repeated on each update while the skill plays, so the boss keeps facing a moving target.
  m_BossController->object().LookAt(m_BossController->m_FollowTarget->position());
}

void OriginAttackSkill::Fields(FieldList& field) {
  BossSkillBase::Fields(field);
  field("m_HitCenterForwardOffset", m_HitCenterForwardOffset);
}

void OriginAttackSkill::PlaySkill() {
  BossSkillBase::PlaySkill();
  // The hit origin settings are written before the state is requested, so they are already in
  // place when it begins.
  if (BossAnimatorController* driver = Driver()) {
    driver->m_HitCenterForwardOffset = m_HitCenterForwardOffset;
    driver->m_IsSelfOriginPoint = true;
  }
  RequestState();
}

void ResetCDSkill::PlaySkill() {
  // The handle to the attached buff doubles as the running flag: while it is set, a further play
  // returns before even the base PlaySkill.
  if (m_HasResetCDBuff || !m_BossController) return;
  BossSkillBase::PlaySkill();
  BossController& boss = *m_BossController;
  m_HasResetCDBuff = boss.object().AddComponent<ResetCDBuff>();
  m_HasResetCDBuff->Init(boss, Data().Duration, m_SkillState);
  m_HasResetCDBuff->m_BossSkillBase = boss.SkillOf(BossState::Skill_1);
  m_HasResetCDBuff->m_Duration = Data().Duration;
}

void ResetCDBuff::FixedUpdate() {
  BossBuffBase::FixedUpdate();
  // Cleared on every fixed step, not once, so a value the Skill_1 skill sets again does not last
  // while the buff runs.
  if (m_BossSkillBase) m_BossSkillBase->m_NeedTime = 0;
}

void TrailDamageBuff::Fields(FieldList& field) {
  BossBuffBase::Fields(field);
  field("m_TrailPrefab", m_TrailPrefab)("m_Damage", m_Damage)("m_TrailHideTime", m_TrailHideTime)(
      "m_TrailBirthTime", m_TrailBirthTime);
}

void TrailDamageBuff::Init(BossController& bossController, float duration, BossState skill) {
  BossBuffBase::Init(bossController, duration, skill);
  // Starting from the full duration makes the first piece wait one whole interval.
  m_LastTrailBirthTime = duration;
}

void TrailDamageBuff::FixedUpdate() {
  BossBuffBase::FixedUpdate();
  // m_Duration is read as time left, so the difference is the time since the last piece. With
  // duration 5 and interval 0.5, the first piece falls once 4.5 or less remains.
  if (m_LastTrailBirthTime - m_Duration < m_TrailBirthTime) return;
  m_LastTrailBirthTime = m_Duration;
  DropPiece();
}

void TrailDamageBuff::DropPiece() {
  if (!m_BossController || !m_TrailPrefab) return;
  const BossController& boss = *m_BossController;
  // The piece is parented to the boss's parent, not to the boss, so it stays where it was dropped.
  const Ref<Object> piece = ObjectPool::Instance().Instantiate(
      m_TrailPrefab->name(), m_TrailPrefab, boss.object().parent(), boss.position(), kNoRotation,
      true, ObjectPool::kUntilReturned);
  const Ref<TrailDamageCheckCatch> area = piece->GetComponent<TrailDamageCheckCatch>();
  // A prefab without the damage component is a setup error and throws instead of leaving a
  // harmless piece.
  if (!area) throw Error("{}: a trail piece without its damage area", m_TrailPrefab->name());
  // Without data for the skill the area gets a range of 0.
  const BossSkillData* data = boss.DataOf(m_BossSkill);
  area->Init(m_TrailHideTime, m_Damage, data ? data->Attack_Range : 0, kTrailSlow,
             Ref<Object>(&m_BossController->object()));
}

}  // namespace muster::BossNew
