/*
 * Decides each frame whether a summoned wolf returns to its boss or hunts. MinionLogic first has
 * FindMinionTarget set the target and its distance, then GuardParent may claim the frame, and
 * otherwise HuntTarget acts. Both choose by m_EliteState and give orders in Idle and Run, so a
 * wolf in another state, such as Attack, gets no new order from them.
 */
#include "battle/bosses/newer/minions/wolf_monster_controller.h"

#include "battle/bosses/newer/minions/minion_steps.h"
#include "battle/flow/hud/boss_blood.h"
#include "battle/monsters/elite_animator_controller.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/time/time.h"

namespace muster::BossNew {

using Elite::EliteState;

REGISTER_COMPONENT(WolfMonsterController);

void WolfMonsterController::Fields(FieldList& field) {
  EliteMonsterBase::Fields(field);
  field("m_ShowHP", m_ShowHP)("m_IsProtectedParent", m_IsProtectedParent);
}

void WolfMonsterController::Awake() {
  _mesh_agent = GetComponent<NavMeshAgent>();
  m_Self = &object();
}

void WolfMonsterController::InitAttribute(int MonsterID) {
  // The row has to be read first, because the HP bar below starts from the HP it brings.
  ReadMinionRow(*this, MonsterID);
  if (m_ShowHP) {
    Ref<BossBlood> bar = GetComponent<BossBlood>();
    if (!bar) bar = object().AddComponent<BossBlood>();
    if (!_blood_obj && !bar->Blood_Obj) bar->CloneBlood();
    bar->InitBlood(baseAttribute.HP, false, _blood_obj, BossBlood::kAlwaysShown);
  }
  BindParts(true);
}

void WolfMonsterController::UpdateHp(int64_t Value) { EliteMonsterBase::UpdateHp(Value); }

void WolfMonsterController::Update() { MinionLogic(); }

void WolfMonsterController::MinionLogic() {
  if (!FindMinionTarget(*this)) return;
  if (GuardParent()) return;
  if (HuntTarget()) return;
  CountDownSlowAndDeepen(Time::delta());
}

bool WolfMonsterController::GuardParent() {
  // A wolf whose boss is gone, or was never set, simply hunts.
  if (!m_IsProtectedParent || !m_ParentMonster) return false;
  const Vec3 parent = m_ParentMonster->position();
  // Measured from the target to the boss, not to the wolf. With a radius of 10, a target 12 away
  // from the boss is given up even when the wolf stands next to it.
  if (glm::distance(m_FollowTarget->position(), parent) <= m_ParentAttackRange) return false;
  const float toParent = glm::distance(position(), parent);
  const auto walkBack = [&] {
    m_EliteAnimatorController->SetState(EliteState::Run, false);
    if (m_Agent && m_Agent->enabled()) m_Agent->SetDestination(parent);
  };
  // Setting off and stopping use different ranges. With Hit_Range 3 and Attack_Range 2, an idle
  // wolf waits until the boss is more than 3 away, then runs until it is within 2.
  if (m_EliteState == EliteState::Idle) {
    if (toParent > baseAttribute.Hit_Range) walkBack();
  } else if (m_EliteState == EliteState::Run) {
    if (toParent > baseAttribute.Attack_Range) {
      walkBack();
    } else {
      m_EliteAnimatorController->SetState(EliteState::Idle);
    }
  }
  // Claims the frame even when no order was given, so a target beyond the radius is not hunted.
  return true;
}

bool WolfMonsterController::HuntTarget() {
  const float d = m_DistanceForTarget;
  if (m_EliteState == EliteState::Idle) {
    if (SkillCheck()) return true;
    if (d > baseAttribute.Hit_Range) {
      ChaseMinionTarget(*this, d > baseAttribute.Run_Range);
    } else if (LookToTarget() && m_CanAttack) {
      m_EliteAnimatorController->SetState(EliteState::Attack);
    }
  } else if (m_EliteState == EliteState::Run) {
    if (SkillCheck()) return true;
    if (d > baseAttribute.Attack_Range) {
      ChaseMinionTarget(*this, d > baseAttribute.Run_Range);
    } else {
      // A running wolf does not strike from here; it goes to Idle, whose branch above chooses the
      // attack.
      m_EliteAnimatorController->SetState(EliteState::Idle);
    }
  }
  return false;
}

}  // namespace muster::BossNew
