#pragma once

#include <vector>

#include "battle/bosses/numbered/skill_base.h"

namespace muster {

class Collider;
class ParticleSystem;

/// Boss 3's lob: it throws its weapon in an arc onto the spot where its target stands.
class No3Skill_1 : public SkillBase {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void InstatiateWeapon();
  void OnSkill_1Over();
  void AttackAudio_1();
  void AttackAudio_2();
  void Skill1_Audio();

  Ref<Object> WeawponLaunch;
  Ref<ParticleSystem> ShootParticle;
  Ref<Object> WeawponPrefab;
};

/// Boss 3's charge: it runs at double speed for the row's `Duration` and strikes in a narrow
/// cone once it is close, or where it stands when the run is over.
class No3Skill_2 : public SkillBase {
 public:
  static constexpr float kChargeSpeedFactor = 2;
  static constexpr float kStrikeCone = 60;
  static constexpr float kEffectSeconds = 2;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void PlaySkill2();
  void OnSkill_2Start();
  void Skill_2DamageLogic();
  void OnSkill_2Over();

  float Speed_Up_Des = 15;
  float Skill_Des = 5;
  Ref<ParticleSystem> SpeedUp_Effect;
  Ref<ParticleSystem> Skill_Effect;
  Ref<Object> BoombEffect;

 private:
  void Strike();
};

/// Boss 3's second lob, thrown with a turn towards the target.
class No3Skill_3 : public SkillBase {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void Skill3_InstatiateWeapon();
  void OnSkill_3Over();

  Ref<Object> WeawponLaunch;
  Ref<ParticleSystem> ShootParticle;
  Ref<Object> WeawponPrefab;
};

/// The thrown weapon: it flies an arc to the aimed spot and bursts there, or on the first squad
/// member it touches.
class Skill3Weapon : public Component {
 public:
  static constexpr int kSamples = 40;
  static constexpr float kEffectSeconds = 3;

  void Fields(FieldList& field) override;

  void SetWeaponData(const BossSkillAttribute& row, Vec3 target);
  void SetTargetAndMove(Vec3 target);
  void ThirdOrder();
  void BoobDumage();

  BossSkillAttribute bossSkillData;
  Ref<Object> BoombEffect;
  /// Marks the ground where the weapon will come down, until it does.
  Ref<Object> LandingMark;
  Vec3 RadianVector{0};
  std::vector<Vec3> Game_Trans;
  float Timer = 0;
  float Time1 = 0.03f;
  int i = 0;
  std::vector<Vec3> Points;

 protected:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Burst();
  bool burst_ = false;
  Ref<Object> mark_;
};

}  // namespace muster
