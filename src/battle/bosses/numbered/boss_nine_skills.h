#pragma once

#include <vector>

#include "battle/bosses/numbered/skill_base.h"
#include "engine/animation/animator_controller.h"

namespace muster {

class BossMonsterChild;
class ParticleSystem;

/// Boss 9's weapon change from bow to sword, and the speed-up it calls on again and again.
/// The row only switches it on; its numbers are its own.
class No9Skill_1 : public SkillBase {
 public:
  static constexpr float kSpeedUpFactor = 2;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;
  void RecoverSkillCD() override;

  void DetectionIsCanSkill() override;
  void OnSkill1_Start();
  void OnSkill1_Over();
  void PlayArrowAudio();
  void PlaySwordAudio();

  Ref<ParticleSystem> SpeedUp_Effect;
  Asset<AnimatorController> Skill2_Ani;
  Ref<BossMonsterChild> bossMonsterchild;
  bool IsChangeWeapon = false;
  bool IsSpeedUp = false;
  float SpeedUp_CDTime = 15;
  float SustainTime = 5;
  float SpeedUp_usedtime = 0;

 protected:
  void Start() override;
  void Update() override;
};

/// Boss 9's leap strike: a charge-up, a short leap onto its target and a blow of the sword.
class No9Skill_2 : public SkillBase {
 public:
  static constexpr float kLeapSeconds = 0.5f;
  /// How far past the target the line must be clear of walls.
  static constexpr float kClearBeyond = 15;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill2_1Start();
  void OnSkill2_1Over();
  void OnSkill2_3Start();
  void OnSkill2_3Over();
  void Skill2DamageLogic();
  void Skill2_1Audio();
  void Skill2_3Audio();
  /// The leap itself. Its own clip calls it through `OnSkill2_1Over`; the dash clip's event of
  /// this name belongs to the dash alone.
  void moveBossPosition();

  Ref<ParticleSystem> Skill2_1Effect;
  Ref<ParticleSystem> Skill2_2Effect;
  Ref<ParticleSystem> Skill2_3Effect;
  Vec3 TargetPos{0};
  float SkillRange = 15;
  float SkillCDTime = 15;
  Ref<BossMonsterChild> bossMonsterchild;

 protected:
  void Start() override;

 private:
  void Land();
};

/// Boss 9's whirlwind dash: 20 units straight through the squad, hurting whoever it touches once.
class No9Skill_3 : public SkillBase {
 public:
  static constexpr float kDashLength = 20;
  static constexpr float kDashSeconds = 1;
  static constexpr float kReach = 3;
  /// The wall test looks only this far ahead.
  static constexpr float kClearAhead = 3;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void moveBossPosition();
  void OnSkill3Start();
  void OnSkill3Over();

  Vec3 TargetPos{0};
  float SkillRange = 15;
  float SkillCDTime = 15;
  Ref<BossMonsterChild> bossMonsterchild;
  Ref<ParticleSystem> Skill3Effect;
  bool IsSkill = false;
  std::vector<Ref<Object>> DumageTargets;

 protected:
  void Start() override;
  void Update() override;

 private:
  void EndDash();
};

}  // namespace muster
