#pragma once

#include <cstdint>

#include "battle/bosses/newer/boss_controller.h"

namespace muster::BossNew {

/// Plays the skill's clip, whose hit events do the damage; it may keep the boss facing its target.
class OnlySetAttackSkill : public BossSkillBase {
 public:
  void Fields(FieldList& field) override;
  void PlaySkill() override;

  bool m_IsFollowTarget = false;

 protected:
  void Update() override;
};

/// Plays the skill's clip with its hits centred a share of the skill's reach ahead of the boss.
class OriginAttackSkill : public BossSkillBase {
 public:
  void Fields(FieldList& field) override;
  void PlaySkill() override;

  float m_HitCenterForwardOffset = 0;
};

class ResetCDBuff;

/// Without a clip of its own: for a while the boss's first skill has no cooldown.
class ResetCDSkill : public BossSkillBase {
 public:
  void PlaySkill() override;

  Ref<ResetCDBuff> m_HasResetCDBuff;
};

/// Holds the cooldown of one skill at zero while it lasts.
class ResetCDBuff : public BossBuffBase {
 public:
  Ref<BossSkillBase> m_BossSkillBase;

 protected:
  void FixedUpdate() override;
};

/// While it lasts the boss drops a trail piece at its feet every little while; each piece hurts
/// and slows the squad members standing in it for a while of its own.
class TrailDamageBuff : public BossBuffBase {
 public:
  static constexpr float kTrailSlow = 0.7f;

  void Fields(FieldList& field) override;
  void Init(BossController& bossController, float duration, BossState skill) override;

  Ref<Object> m_TrailPrefab;
  int64_t m_Damage = 1;
  float m_TrailHideTime = 2;
  float m_TrailBirthTime = 0.2f;
  float m_LastTrailBirthTime = 0;

 protected:
  void FixedUpdate() override;

 private:
  void DropPiece();
};

}  // namespace muster::BossNew
