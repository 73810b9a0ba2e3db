#pragma once

#include <vector>

#include "battle/bosses/numbered/skill_base.h"

namespace muster {

class ParticleSystem;

/// Boss 1's close strike with its saw.
class No1Skill_1 : public SkillBase {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill_1Start();
  void Skill_1DamageLogic();
  void OnSkill_1Over();
  void PlaySkill1Audio();
  void PlaySkill1_2Audio();

  Ref<ParticleSystem> Skill1Particle;
};

/// Boss 1's whirl: it spins with the saw held out and keeps chasing at half speed.
class No1Skill_2 : public SkillBase {
 public:
  static constexpr float kSpinSpeedFactor = 0.5f;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill_2Start();
  void Skill_2DamageLogic();
  void OnCircleOver();
  void OnSkill_2Over();
  void PlaySkill2Audio();

  Ref<ParticleSystem> Skill2Particle;
};

/// Boss 1's leap: it springs onto the spot where its target stood and smashes the ground there.
class No1Skill_3 : public SkillBase {
 public:
  static constexpr float kJumpDelay = 0.4f;
  static constexpr float kArcHeight = 5;
  static constexpr int kCurveSamples = 40;
  /// The leap moves on one sample for each such slice of game time.
  static constexpr float kSampleSeconds = 1.0f / 60;
  static constexpr float kMarkSeconds = 1.3f;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void StartJump();
  void SetTargetAndMove(Vec3 target);
  void OnSkill3_1Over();
  void OnSkill3_2Start();
  void OnSkill3_2Over();
  void OnSkill3_3Start();
  void Skill3_3DamageLogic();
  void OnSkill3_3Over();
  void PlaySkill3_3Audio();

  float Sprint_Range = 15;
  float SprintTime = 1;
  Ref<ParticleSystem> Skill3_2Particle;
  Ref<ParticleSystem> Skill3_3Particle;
  Vec3 RadianVector{0};
  Vec3 _end_jump_vector{0};
  std::vector<Vec3> Game_Trans;
  float Timer = 0;
  float Time1 = 0.1f;
  int i = 0;
  std::vector<Vec3> Points;
  bool IsJump = false;
  Vec3 TargetPos{0};
  Ref<Object> DamagePos;
  /// Marks the ground where the leap will land, from its start until the blow.
  Ref<Object> LandingMark;

 protected:
  void Update() override;

 private:
  static constexpr float kLeapRange = 20;
  void StepLeap(float seconds);
  void EndLeap();
  void EndRunUp();
};

}  // namespace muster
