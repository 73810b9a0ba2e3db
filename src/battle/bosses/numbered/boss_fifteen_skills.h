#pragma once

#include <vector>

#include "battle/bosses/numbered/skill_base.h"

namespace muster {

class ParticleSystem;

/// Boss 15's mine throw: a mine flies straight at the target and bursts where it lands, or on
/// the first squad member it touches on the way.
class No15Skill_1 : public SkillBase {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill_1Start();
  void OnSkill_1Over();
  void PlayAttackAudio();

  Ref<ParticleSystem> Skill1Particle;
  Ref<Object> LandMineObj;
  Ref<Object> LaunchPos;
};

/// Boss 15's mine lob: a mine arcs high to land beyond the target and goes off two seconds later.
class No15Skill_2 : public SkillBase {
 public:
  static constexpr float kBeyondTarget = 5;
  static constexpr float kClearBeyond = 10;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkil_2Start();
  void OnSkill_2Over();

  Ref<ParticleSystem> Skill2Particle;
  Ref<Object> LandMineObj;
  Ref<Object> LaunchPos;
  Vec3 TargetPos{0};
};

/// Boss 15's leap: it springs high onto its target, smashes the ground and scatters three mines.
class No15Skill_3 : public SkillBase {
 public:
  static constexpr float kClearBeyond = 10;
  static constexpr int kCurveSamples = 40;
  static constexpr int kScatteredMines = 3;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void SetTargetAndMove(Vec3 targetPosition);
  void ThirdOrder();
  void JumpDumage();
  void SecondDumage();
  void OnSkill3_2Over();

  Ref<Object> PerpareJumpSmoke;
  Ref<Object> JumpOverSmoke;
  Ref<Object> LandMine;
  /// Marks the ground where the leap will land until it comes down.
  Ref<Object> LandingMark;
  Vec3 RadianVector{0};
  std::vector<Vec3> Game_Trans;
  float Timer = 0;
  float Time1 = 0.03f;
  int i = 0;
  std::vector<Vec3> Points;
  bool IsSetMove = false;

 protected:
  void Update() override;

 private:
  void Land();
};

/// The thrown mine.
class Skill1LandMineMove : public Component {
 public:
  static constexpr float kFlightSeconds = 0.5f;

  void Fields(FieldList& field) override;
  void StartMove(Vec3 TargetPos);

  BossSkillAttribute skillData;
  Ref<Object> BoombParticle;

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  void Burst();
  void Explode();
  bool burst_ = false;
};

/// The lobbed mine: it lies ticking for two seconds where it lands.
class Skill2LandMineMove : public Component {
 public:
  static constexpr int kCurveSamples = 40;
  static constexpr float kFuseSeconds = 2;

  void Fields(FieldList& field) override;
  void SetTargetAndMove(Vec3 targetPosition);
  void ThirdOrder();
  void DelayBoomb();

  BossSkillAttribute skillData;
  Ref<Object> BoombParticle;
  Ref<Object> TimeCountParticle;
  Vec3 RadianVector{0};
  std::vector<Vec3> Game_Trans;
  float Timer = 0;
  float Time1 = 0.03f;
  int i = 0;
  std::vector<Vec3> Points;

 protected:
  void Update() override;
};

/// A mine scattered by the leap. Its attack and radius are its own, set in its template; each
/// burst deals a third of that attack.
class Skill3LandMineMove : public Component {
 public:
  static constexpr int kCurveSamples = 40;
  static constexpr float kFuseSeconds = 2;
  static constexpr int64_t kShare = 3;

  void Fields(FieldList& field) override;
  void SetTargetAndMove(Vec3 targetPosition);
  void ThirdOrder();
  void BoombDumage();

  BossSkillAttribute skillAttribute;
  Ref<Object> TimeCount;
  Ref<Object> BoombParticle;
  Vec3 RadianVector{0};
  std::vector<Vec3> Game_Trans;
  float Timer = 0;
  float Time1 = 0.03f;
  int i = 0;
  std::vector<Vec3> Points;
  bool IsSetMove = false;

 protected:
  void Update() override;
};

}  // namespace muster
