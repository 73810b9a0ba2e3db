#pragma once

#include <vector>

#include "battle/bosses/numbered/skill_base.h"

namespace muster {

class Collider;
class ParticleSystem;

/// What boss 24's two leaps share: the arc onto a spot, stepped in game time, and the smash
/// that ends it. Every clip event reaches both leaps, so each only answers its own hooks.
class No24Leap : public SkillBase {
 public:
  /// The arc's top stands this much, a whole number drawn from both ends, over its middle.
  static constexpr int kLowestRaise = 5;
  static constexpr int kHighestRaise = 7;
  /// A clip cut short (by a stun) never calls its end hook; the cooldown then ends this much
  /// later than it would have, so the skill is never lost for good.
  static constexpr float kLongestClip = 6;

  void SetTargetAndMove(Vec3 targetPosition);
  void ThirdOrder();
  void JumpDumage();

  Vec3 RadianVector{0};
  std::vector<Vec3> Game_Trans;
  float Timer = 0;
  float Time1 = 0.03f;
  int i = 0;
  std::vector<Vec3> Points;
  bool IsSetMove = false;
  /// Marks the ground where the leap will come down, until it does.
  Ref<Object> LandingMark;

 protected:
  explicit No24Leap(int samples) : samples_(samples) {}
  void Update() override;
  /// Whether the target is within reach and in view, and the skill is free to fire.
  bool ReadyToLeap() const;
  /// Marks the cooldown, with the fallback that ends it should the clip never end.
  void ClaimCooldown();
  /// The clip's end: the cooldown starts, the boss is free.
  void EndClip();
  virtual Ref<ParticleSystem> SmashParticle() const = 0;

 private:
  int samples_;
  TaskHandle fallback_;
  Ref<Object> mark_;
};

/// Boss 24's leap: a wind-up, then an arc onto the spot where its target stood when it fired.
class No24Skill_1 : public No24Leap {
 public:
  static constexpr int kSamples = 40;

  No24Skill_1() : No24Leap(kSamples) {}
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnStayAniOver();
  void OnSkill_1Over();
  void PlayAttackAudio();
  void PlayEffectSound();

  Ref<ParticleSystem> Skill1Particle;
  Vec3 Skill_1TargetPos{0};

 protected:
  Ref<ParticleSystem> SmashParticle() const override { return Skill1Particle; }
};

/// Boss 24's barrage: shells lobbed high, one each physics step, onto spots round its target.
class No24Skill_2 : public SkillBase {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void StartShoot();
  void OnSkill_2Over();

  Ref<Object> Bullet;
  Ref<Object> ShootPos;
  int TotalBulletCount = 0;
  int CurrentCount = 0;
  Vec3 TargetPos{0};
  Ref<ParticleSystem> Skill1Particle;
  bool IsStartShoot = false;

 protected:
  void FixedUpdate() override;

 private:
  void FireShell();
  TaskHandle fallback_;
};

/// Boss 24's quick leap: no wind-up, and a longer, flatter-timed arc onto its target.
class No24Skill_3 : public No24Leap {
 public:
  static constexpr int kSamples = 60;

  No24Skill_3() : No24Leap(kSamples) {}
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill_3Over();
  void PlayEffectSound();

  Ref<ParticleSystem> SkillParticle;

 protected:
  Ref<ParticleSystem> SmashParticle() const override { return SkillParticle; }
};

/// A shell of boss 24's barrage: a high arc that bursts where it lands, or on the first squad
/// member it touches on the way.
class Skill1BulletMove : public Component {
 public:
  static constexpr int kSamples = 100;
  static constexpr float kEffectSeconds = 3;

  void Fields(FieldList& field) override;

  void SetTargetAndMove(Vec3 targetPosition);
  void ThirdOrder();
  void Boomb();

  BossSkillAttribute skillData;
  Ref<Object> BoombParticle;
  Vec3 RadianVector{0};
  std::vector<Vec3> Game_Trans;
  float Timer = 0;
  float Time1 = 0.03f;
  int i = 0;
  std::vector<Vec3> Points;
  /// Marks the ground where the shell will come down, until it does.
  Ref<Object> LandingMark;

 protected:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void BurstEffect();
  bool spent_ = false;
  Ref<Object> mark_;
};

}  // namespace muster
