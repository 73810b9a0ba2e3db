#pragma once

#include <cstdint>
#include <vector>

#include "battle/bosses/newer/boss_controller.h"

namespace muster {

class Collider;

namespace BossNew {

class EffectMoveAndCheckTarget;
class TrailDamageBuff;

/// For a while the boss leaves burning pieces of trail that hurt and slow whoever stands in them.
class BuffAddSkill : public BossSkillBase {
 public:
  void Fields(FieldList& field) override;
  void PlaySkill() override;

  Ref<Object> m_TrailBuffPrefab;
  Ref<TrailDamageBuff> m_HasTrailDamageBuff;

 protected:
  void Update() override;

 private:
  bool m_TrailPutOut = false;
};

/// A ring of fire that grows outward from the boss; whoever its band passes over burns.
class FireCircleBuff : public BossBuffBase {
 public:
  void Fields(FieldList& field) override;
  using BossBuffBase::Init;
  FireCircleBuff& Init(BossController& bossController, float duration, int64_t damage,
                       float damageRadius, float nodamageRadius, float deltaTime, float speed);

  std::vector<Ref<Collider>> m_Checked;
  float m_LastDamageTime = 0;
  int64_t m_Damage = 0;
  float m_DamageDeltaTime = 0.2f;
  float m_Speed = 1;
  float m_DamageRange = 0;
  float m_NoDamageRange = 0;

 protected:
  void Update() override;
};

/// The boss plants its feet and a ring of fire, five units wide, rolls out from it.
class FireCircleSkill : public BossSkillBase {
 public:
  static constexpr float kBandWidth = 5;

  void Fields(FieldList& field) override;
  void PlaySkill() override;
  /// The clip's action frame: the ring starts.
  void AddFireBuff();

  float m_DamageDeltaTime = 0.2f;
  float m_Speed = 1;
  Ref<FireCircleBuff> m_Buff;

 protected:
  void Update() override;
};

/// A sustained cone attack in front of the boss, which the boss's clip switches on; it hits
/// several times a second for its duration while the boss turns, and walks, after its target.
class KeepDamageBuff : public BossBuffBase {
 public:
  static constexpr float kWalkStopDistance = 5;

  void Fields(FieldList& field) override;
  using BossBuffBase::Init;
  KeepDamageBuff& Init(BossController& bossController, float duration, int64_t damage, float angle,
                       float damageRadius, Ref<Object> damageTarget, bool rotateFlag,
                       float moveSpeed);

  Ref<SkillEffectBase> m_Effect;
  float m_DamageTime = 0.2f;
  float m_DamageRadius = 5;
  Ref<Object> m_DamageTarget;
  int64_t m_Damage = 0;
  float m_LastDamageTime = 0;
  float m_Angle = 60;
  float m_DurationBase = 0;
  float m_MoveSpeed = 0;
  bool m_RotateFlag = true;
  std::vector<Ref<Collider>> m_DamageTargets;

 protected:
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Turn(float rate);
  void Strike();
};

/// The boss stands and sweeps a cone in front of it for a while.
class KeepDamageSkill : public BossSkillBase {
 public:
  void Fields(FieldList& field) override;
  void PlaySkill() override;

  Ref<SkillEffectBase> m_BuffEffect;
  Ref<KeepDamageBuff> m_HasKeepDamageBuff;

 protected:
  void Update() override;
  /// The walking speed that the cone attack gives its boss; 0 stands.
  virtual float MoveSpeed() const { return 0; }
  virtual const char* SustainSound() const { return "僵尸新娘飓风"; }
};

/// The same cone of fire, breathed while the boss walks on towards its target.
class KeepFireSkill : public KeepDamageSkill {
 public:
  static constexpr float kWalkShare = 0.8f;

 protected:
  float MoveSpeed() const override;
  const char* SustainSound() const override { return "boss喷火"; }
};

/// A fire ball flies to where the target stood, bursts and leaves burning ground; a weakened boss
/// may raise a smaller shadow of itself at the blast.
class FireBallSkill : public BossSkillBase {
 public:
  static constexpr float kShadowScale = 0.75f;
  static constexpr int kShadowShare = 3;
  static constexpr float kSinkSpeed = 1;
  static constexpr float kSunkHeight = -5;
  static constexpr float kShadowRemovalDelay = 2;

  void Fields(FieldList& field) override;
  void Init(BossController& bossController, int id) override;
  void PlaySkill() override;
  /// Where the ball burst: the blast, and perhaps a shadow.
  void BirthShadow(Vec3 position);

  int m_SpawnSkillId = 3073;
  bool m_ReadyDestroy = false;
  Ref<BossController> m_Shadow;
  Ref<EffectMoveAndCheckTarget> m_EffectMoveAndCheckTarget;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Routine DestroyShadow();
  Routine SetShadowPosition(Vec3 p);
};

}  // namespace BossNew
}  // namespace muster
