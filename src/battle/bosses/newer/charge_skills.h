#pragma once

#include "battle/bosses/newer/boss_controller.h"

namespace muster {
class ParticleSystem;
}

namespace muster::BossNew {

class MaskBullet;

/// A charge at the target at a multiple of the boss's run speed; the clip's move events carry
/// the boss and its hits strike around it.
class MoveAttackSkill : public BossSkillBase {
 public:
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kTurnRate = 15;

  void Fields(FieldList& field) override;
  void Init(BossController& bossController, int id) override;
  void PlaySkill() override;
  /// The clip's action: a quick turn towards the target.
  void LookAtFollowTarget();
  Routine LookAtFollowTargetC();

  bool m_IsLookAt = false;
  float m_SprintSpeed = 1.3f;

 protected:
  void Update() override;
};

/// The same charge; at its action frame it strikes everyone in front, and whoever stands in the
/// zone of the boss's last mask dies.
class MoveKillSkill : public MoveAttackSkill {
 public:
  static constexpr int64_t kKillDamage = 99999999999;

  void Init(BossController& bossController, int id) override;
  void PlaySkill() override;
  void AttackOrKillTarget();

  Ref<MaskBullet> m_MaskBullet;
};

/// A sprint that keeps steering towards the target and shoves the squad members close to the
/// boss along with it.
class SprintAttackSkill : public BossSkillBase {
 public:
  static constexpr float kSteerRate = 5;
  static constexpr float kShoveShare = 0.4f;

  void Fields(FieldList& field) override;
  void Init(BossController& bossController, int id) override;
  void PlaySkill() override;

  Vec3 m_Scale{1, 0, 1};
  float m_SprintSpeed = 20;
  float m_SprintOffset = 1.3f;

 protected:
  void Update() override;

 private:
  void Shove(float step);
};

/// The boss vanishes and reappears just in front of its target; the spot it left is marked a
/// moment after the cast.
class TransferAttackSkill : public BossSkillBase {
 public:
  void Fields(FieldList& field) override;
  void Init(BossController& bossController, int id) override;
  void PlaySkill() override;
  Routine DelaySetPosition();

  float DelayTime = 1;
  Ref<ParticleSystem> m_OldPositionEffect;
};

/// Squad members in a box in front of the boss are stunned and dragged to its feet.
class PullRolesToSelfSkill : public BossSkillBase {
 public:
  static constexpr float kStunSeconds = 2;
  static constexpr float kDragSeconds = 0.1f;
  static constexpr float kDragAhead = 2;

  void Fields(FieldList& field) override;
  void PlaySkill() override;
  void PullTargets();

  Ref<Object> m_GiddinessBoomPrefab;
};

}  // namespace muster::BossNew
