#pragma once

#include "battle/monsters/elite_monster_base.h"

namespace muster::BossNew {

/// A summoned wolf: an elite that hunts the squad but keeps to a guard radius around the boss
/// that called it, walking back to the boss whenever its target strays beyond that radius.
class WolfMonsterController : public Elite::EliteMonsterBase {
 public:
  void Fields(FieldList& field) override;

  /// The row as it stands, unscaled by the play mode.
  void InitAttribute(int MonsterID) override;
  void UpdateHp(int64_t Value) override;
  /// The frame's decisions; replaces the elite's.
  virtual void MinionLogic();

  bool m_ShowHP = false;
  bool m_IsProtectedParent = true;
  Ref<Object> m_ParentMonster;
  float m_ParentAttackRange = 0;

 protected:
  void Awake() override;
  void Update() override;

  /// Walks back to the parent while the target is beyond the guard radius; true when it did.
  bool GuardParent();
  /// Idle and run decisions towards the target; true when a skill started.
  bool HuntTarget();
};

}  // namespace muster::BossNew
