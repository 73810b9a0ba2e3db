#pragma once

#include <vector>

#include "battle/bosses/newer/minions/wolf_monster_controller.h"

namespace muster::BossNew {

class BossController;

/// A summoned rabbit: it hunts like a wolf while its boss lives, and goes wild once the boss is
/// gone: stronger, faster and easier to hurt.
class RabbitMonsterController : public WolfMonsterController {
 public:
  void Fields(FieldList& field) override;
  void UpdateHp(int64_t Value) override;
  void MinionLogic() override;
  void Crazy();

  float m_GetHitCrazyOffset = 1.5f;
  float m_AttackCrazyOffset = 1.5f;
  float m_RunCrazyOffset = 1.5f;
  float m_GetHitOffset = 1;
  std::vector<Ref<Object>> m_CrazyEffect;
  std::vector<Ref<Object>> m_ShowCrazyAttackEffects;
  std::vector<float> m_ShowCrazyAttackEffectDelayTimes;
  bool m_IsCrazy = false;
  Ref<BossController> m_ParentBossControler;

 protected:
  void Start() override;
};

}  // namespace muster::BossNew
