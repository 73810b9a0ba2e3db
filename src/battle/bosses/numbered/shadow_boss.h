#pragma once

#include <vector>

#include "battle/bosses/numbered/boss_ten_skills.h"

namespace muster {

class Collider;

/// A shadow of boss 10, called up by its summon: a boss of its own that chases the nearest squad
/// member and strikes, and drains the squad for its master. It falls with boss 10.
class ShadowMonster : public BossMonster {
 public:
  static constexpr float kFallSeconds = 2;
  static constexpr float kFallWithMasterSeconds = 1;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  Routine RecoverAttack_Rate() override { return MonsterBase::RecoverAttack_Rate(); }
  void UpdateHp(int64_t value) override;
  void DetectionTarget() override;
  void AttackDamageLogic() override;
  void PlayAttackSound();

  Ref<No10Skill_3> no10_3;
  Ref<BossMonster> MainBodymonster;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void FallWithMaster();
};

/// The shadow's drain: beams to the squad members near it; what it drains flies back to boss 10
/// and heals it.
class ShadowSkill : public DrainSkill {
 public:
  static constexpr float kHealFlightSeconds = 1;
  static constexpr float kHealHeight = 2;
  static constexpr float kEffectSeconds = 3;

  void Fields(FieldList& field) override;

  void ClearBloodLine();

  Ref<ShadowMonster> shadowmonster;
  Ref<Object> zhutijiaxue_fly;
  Ref<Object> zhutijiaxue;
  float TempSuckBloodNumber = 0;

 protected:
  void Start() override;
  void Drained(int hits) override;
  void DrainEnded() override;

 private:
  void SendHeal();
};

}  // namespace muster
