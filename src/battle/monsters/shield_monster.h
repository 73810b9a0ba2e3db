#pragma once

#include "battle/monsters/common_monster_base.h"

namespace muster {

class BossBlood;

/// A zombie behind a shield of charges that takes every hit while it holds: heavy attackers
/// break a charge a hit, everything else a charge per 200 hits. Shielded, it walks slowly.
class ShieldMonster : public CommonMonsterBase {
 public:
  static constexpr int kCharges = 5;
  static constexpr int kLightHitsPerCharge = 200;
  /// A signalman breaks charges once its weapon level, divided by 3, is above this.
  static constexpr int kHeavySignalTier = 2;
  static constexpr float kShieldedPace = 0.7f;
  static constexpr float kBiteDelay = 0.5f;
  static constexpr float kBiteRecovery = 1;

  void Fields(FieldList& field) override;
  void SetMonsterData() override;
  void SetMonsterData(int monsterId) override;
  void MonsterBeHit(int64_t damage, RoleType attacker, float distance) override;
  Routine DetectionPlayer() override;
  /// Whether a hit of this hero kind breaks a charge by itself.
  static bool BreaksCharge(RoleType attacker);

  Ref<Object> m_BloodUI;
  Ref<Object> m_DiscardShieldEffect;
  /// The shield as the player sees it, put away when the shield falls.
  Ref<Object> m_ShieldModel;
  Ref<BossBlood> m_Blood;
  bool m_HasShield = true;
  int _shield_number = kCharges;
  int _other_attack_number = 0;

 protected:
  void Awake() override;

 private:
  void InitBars();
  void BreakCharge();
  void CountLightHit();
  Routine Bite(Ref<Object> target, float best, float reach);
  void MoveWithoutTarget();
};

}  // namespace muster
