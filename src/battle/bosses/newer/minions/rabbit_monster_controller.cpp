/*
 * Gives the wolf minion a one-way rage that begins when its boss is gone. Start runs the wolf's
 * own first, then takes the boss controller from m_ParentMonster. MinionLogic lets the wolf logic
 * act, then tests that controller and calls Crazy once it is absent or in its Die state. Crazy
 * rewrites inherited attributes and effect lists in place, and UpdateHp scales HP changes by the
 * m_GetHitOffset it sets.
 */
#include "battle/bosses/newer/minions/rabbit_monster_controller.h"

#include "battle/bosses/newer/boss_controller.h"
#include "battle/monsters/elite_animator_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/scalar.h"

namespace muster::BossNew {

REGISTER_COMPONENT(RabbitMonsterController);

void RabbitMonsterController::Fields(FieldList& field) {
  WolfMonsterController::Fields(field);
  field("m_GetHitCrazyOffset", m_GetHitCrazyOffset)("m_AttackCrazyOffset", m_AttackCrazyOffset)(
      "m_RunCrazyOffset", m_RunCrazyOffset)("m_CrazyEffect", m_CrazyEffect)(
      "m_ShowCrazyAttackEffects", m_ShowCrazyAttackEffects)("m_ShowCrazyAttackEffectDelayTimes",
                                                            m_ShowCrazyAttackEffectDelayTimes);
}

void RabbitMonsterController::Start() {
  WolfMonsterController::Start();
  // Without a parent, or with one that carries no BossController, this stays empty and the first
  // MinionLogic turns the rabbit wild.
  if (m_ParentMonster) m_ParentBossControler = m_ParentMonster->GetComponent<BossController>();
}

void RabbitMonsterController::MinionLogic() {
  WolfMonsterController::MinionLogic();
  if (m_EliteState == Elite::EliteState::Die) return;
  if (!m_ParentBossControler || m_ParentBossControler->m_BossState == BossState::Die) Crazy();
}

void RabbitMonsterController::Crazy() {
  // MinionLogic keeps calling this after the boss is gone. Without the guard the factors would
  // compound: a run speed of 4 would become 6, then 9.
  if (m_IsCrazy) return;
  m_IsCrazy = true;
  m_GetHitOffset = m_GetHitCrazyOffset;
  // It runs faster at once, not only after its next slow wears off.
  baseAttribute.Run_Speed *= m_RunCrazyOffset;
  runSpeed = baseAttribute.Run_Speed;
  if (!IsSlow) m_RunSpeed = runSpeed;
  baseAttribute.Attack = SaturateToInt64(
      static_cast<double>(m_AttackCrazyOffset * static_cast<float>(baseAttribute.Attack)));
  for (size_t i = 0; i < m_ShowAttackEffects.size() && i < m_ShowCrazyAttackEffects.size(); ++i) {
    m_ShowAttackEffects[i] = m_ShowCrazyAttackEffects[i];
    if (i < m_ShowAttackEffectDelayTimes.size() && i < m_ShowCrazyAttackEffectDelayTimes.size())
      m_ShowAttackEffectDelayTimes[i] = m_ShowCrazyAttackEffectDelayTimes[i];
  }
  const Ref<Animator> animator =
      m_EliteAnimatorController ? m_EliteAnimatorController->m_Animator : Ref<Animator>{};
  if (animator) animator->Play("Skill");
  for (const Ref<Object>& effect : m_CrazyEffect) {
    if (!effect) {
      LogError("疯狂模式特效未挂载");
      break;
    }
    effect->SetActive(true);
  }
  if (animator) animator->SetBool("IsSkill", true);
}

void RabbitMonsterController::UpdateHp(int64_t Value) {
  // The offset is 1 until Crazy, and 1.5 by default after it, so -100 becomes -150. Gains are
  // scaled alike, and the float step rounds very large values.
  EliteMonsterBase::UpdateHp(
      SaturateToInt64(static_cast<double>(m_GetHitOffset * static_cast<float>(Value))));
}

}  // namespace muster::BossNew
