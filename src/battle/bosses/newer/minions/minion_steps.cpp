/*
 * Shared steps for the boss's minions: loading their attributes, finding a target and running
 * after it. They work on the minion passed in and keep no state of their own. FindMinionTarget
 * comes before ChaseMinionTarget, which relies on the target and the animator controller that a
 * true result guarantees.
 */
#include "battle/bosses/newer/minions/minion_steps.h"

#include "battle/monsters/elite_animator_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/tables/monster_tables.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "modes/guard/defense_static_helper.h"

namespace muster::BossNew {

using Elite::EliteState;

void ReadMinionRow(Elite::EliteMonsterBase& minion, int monsterId) {
  minion.baseAttribute = ReadMonsterTable::Instance().AllMonsterDataDic.at(monsterId);
  minion._is_vanish = false;
  // Current and full health are both set from the row, so calling this on a wounded minion heals
  // it.
  minion.TotleHp = minion.CurrentHp = minion.baseAttribute.HP;
  minion.moveSpeed = minion.baseAttribute.Speed;
  minion.runSpeed = minion.baseAttribute.Run_Speed;
  minion.AttackNumber = minion.baseAttribute.Attack;
}

bool FindMinionTarget(Elite::EliteMonsterBase& minion) {
  minion.DetectionTarget();
  if (!minion.m_FollowTarget) {
    minion.m_DistanceForTarget = Elite::EliteMonsterBase::kNoDistance;
    const Ref<SoldierMgr> squad = SoldierMgr::Find();
    // With nobody detected, the squad's captain becomes the target; only without a captain does
    // the minion go idle.
    if (squad && squad->_captain) minion.m_FollowTarget = &squad->_captain->object();
    if (!minion.m_FollowTarget) {
      if (minion.m_EliteAnimatorController)
        minion.m_EliteAnimatorController->SetState(EliteState::Idle);
      return false;
    }
  }
  // A target may already be set when this returns false, so callers must go by the result and not
  // by m_FollowTarget.
  if (!minion.active_and_enabled() || minion.m_DontMoveAndAttack || !minion.is_ActivationState)
    return false;
  if (!minion.m_EliteAnimatorController) return false;
  minion.m_DistanceForTarget = glm::distance(minion.m_FollowTarget->position(), minion.position());
  return true;
}

void ChaseMinionTarget(Elite::EliteMonsterBase& minion, bool walk) {
  minion.m_EliteAnimatorController->SetState(EliteState::Run, walk);
  // Without an enabled agent the minion only changes its animation state and gets no destination.
  if (minion.m_Agent && minion.m_Agent->enabled()) {
    minion.m_Agent->SetDestination(minion.m_FollowTarget->position());
    // In the guard mode a minion heads for the tower, like every other monster.
    DefenseStaticHelper::SetTowerToDestination(*minion.m_Agent, minion._is_only_one_target);
  }
}

}  // namespace muster::BossNew
