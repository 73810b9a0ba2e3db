#pragma once

#include "battle/bosses/numbered/skill_base.h"
#include "engine/time/routine.h"

namespace muster {

class NavMeshAgent;
class ParticleSystem;

/// Boss 7's roar: when the clip ends the boss runs at double speed for a while.
class No7Skill_1 : public SkillBase {
 public:
  static constexpr float kCheckSeconds = 0.5f;
  static constexpr float kSpeedFactor = 2;

  No7Skill_1() : SkillBase(kCheckSeconds) {}

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill_1Start();
  void OnSkill_1Over();
  void Attack_Audio();
  void Skill1_Audio();

  float Skill_CD_Time = 15;
  float Run_Stay_Time = 8;
  Ref<ParticleSystem> Prepare_Effect;
  Ref<ParticleSystem> SpeedUp_Effect;
  float SpeedUp_UsedTime = 0;
  bool Is_SpeedUp = false;

 protected:
  void Update() override;
};

/// Boss 7's sprint: from afar it dashes straight at its target and strikes in a cone there.
class No7Skill_2 : public SkillBase {
 public:
  static constexpr float kSprintSeconds = 0.5f;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill_2Start();
  void DumageLogic();
  void OnSkill_2Over();
  void Skill2_2Audio();
  void Skill2_3Audio();

  float Sprint_Des = 18;
  Vec3 TargetPos{0};
  float DamageAngle = 60;
  Ref<ParticleSystem> SkillAttack_Effect;

 private:
  void EndSprint();
};

/// Boss 7's tornado, set loose in front of it to hunt its target.
class No7Skill_3 : public SkillBase {
 public:
  static constexpr float kCheckSeconds = 0.5f;
  static constexpr float kAhead = 8;

  No7Skill_3() : SkillBase(kCheckSeconds) {}

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill_3Start();
  void InstantiatetTornado();
  void OnSkill_3Over();
  void Skill3_1Audio();

  Ref<Object> TornadoParticle;
};

/// A tornado: for its life it runs after its boss's target on the nav mesh and hits everyone
/// within its reach twice a second.
class Skill3WeaponLogic : public Component {
 public:
  static constexpr float kHitSeconds = 0.5f;

  void Fields(FieldList& field) override;

  void SetWeaponData(const BossSkillAttribute& row, Ref<BossMonster> boss);
  void HitDetection();
  Routine CloseInvoke();

  BossSkillAttribute bossSkillData;
  Ref<BossMonster> bossMonster;
  Ref<NavMeshAgent> _agent;
  float agent_Speed = 20;
  bool IsHitOver = false;
  float SurvivalTime = 8;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace muster
