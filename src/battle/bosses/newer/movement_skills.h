#pragma once

#include "battle/bosses/newer/boss_controller.h"

namespace muster::BossNew {

/// The boss burrows: the squad no longer takes it for a boss, its body vanishes, it hunts its
/// target under ground, closes in along a shrinking spiral and bursts out beneath it.
class HideInGroundAndSphereShowSkill : public BossSkillBase {
 public:
  static constexpr float kHideDelay = 3;
  static constexpr float kApproachSpeed = 15;
  static constexpr float kChaseShare = 3;
  static constexpr float kBurstDelay = 0.2f;
  static constexpr float kBurrowClipShare = 0.9f;

  void Fields(FieldList& field) override;
  void PlaySkill() override;

  Ref<Object> m_InGroundEffect;
  Ref<Object> m_OutGroundEffect;
  float m_MoveSpeed = 10;
  float m_RadiusSpeed = 1;
  float m_MaxRadius = 3;
  bool m_IsMove = false;

 protected:
  void Update() override;

 private:
  /// Under ground from the cast until the burst; a death meanwhile brings the boss back to view.
  bool m_Burrowed = false;
  Routine HideModel(float time);
  Routine ReadyOutGround(Vec3 center);
  void ShowModel(bool shown);
};

/// The boss dashes ahead; its clip's hits strike the lane it runs along.
class GhostSprintSkill : public BossSkillBase {
 public:
  void PlaySkill() override;
};

/// The boss leaps to just short of its target; its clip's hits strike where it lands.
class JumpDamageSkill : public BossSkillBase {
 public:
  static constexpr float m_JumpDistanceOffset = 2.6f;

  void Fields(FieldList& field) override;
  void Init(BossController& bossController, int id) override;
  void PlaySkill() override;

  float m_JumpSpeed = 20;
};

}  // namespace muster::BossNew
