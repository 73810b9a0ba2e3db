#pragma once

#include <vector>

#include "battle/bosses/numbered/skill_base.h"
#include "engine/time/routine.h"

namespace muster {

class Collider;
class ParticleSystem;
class SolidRenderer;

/// Boss 2's vanishing slash: it fades out, comes back a second later beside its target and cuts
/// in a narrow cone in front of it.
class No2Skill_1 : public SkillBase {
 public:
  static constexpr float kHiddenSeconds = 1;
  static constexpr float kRaise = 2;
  /// Spots drawn before the boss gives up on a clear one and comes back where it vanished.
  static constexpr int kMostDraws = 16;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void OnSkill_1Start();
  Routine BossMove(Vec3 point);
  void PlaySkill_1();
  void Skill_1DamageLogic();
  void OnSkill_1Over();
  void Skill1_1Audio();
  void AttackAudio();
  /// Where the boss comes back: 2 to 7 beside the target, in view of where the boss stood.
  Vec3 ReappearancePoint() const;

  float insideRadius = 2;
  float radius = 5;
  /// The body's renderers, hidden while the boss is away.
  std::vector<Ref<SolidRenderer>> meshRender;
  Ref<ParticleSystem> boos_Disappear;
  Ref<ParticleSystem> boos_Appear;
  Ref<ParticleSystem> boos_Skill;
  /// Marks the ground where the boss will come back, while it is away.
  Ref<Object> AppearMark;

 protected:
  void Start() override;

 private:
  void ShowBoss(bool shown);
  /// The boss's objects that the squad aims at by their tag.
  std::vector<Ref<Object>> tagged_;
};

/// Boss 2's thrown knife, straight at its target.
class No2Skill_2 : public SkillBase {
 public:
  static constexpr float kAimHeight = 1;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void InstantiateFlyKnefe();
  void OnSkill_2Over();
  void Skill2Audio();

  Ref<Object> WeawponLaunch;
  Ref<ParticleSystem> ShootParticle;
  Ref<Object> WeawponPrefab;
};

/// Boss 2's fan of flat knives thrown level across its heading.
class No2Skill_3 : public SkillBase {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void DetectionIsCanSkill() override;
  void PlaySkill();
  void OnSkill_3Over();

  float Range = 60;
  float BulletCount_LinerCount = 4;
  Ref<Object> WeawponLaunch;
  Ref<ParticleSystem> ShootParticle;
  Ref<Object> WeawponPrefab;
};

/// A knife in flight: it flies straight along its heading at a fixed speed until it has flown
/// its skill's trigger distance, and ends on the first squad member or tower it meets.
class FlyKnifeLogic : public Component {
 public:
  static constexpr float kEffectSeconds = 2;

  void Fields(FieldList& field) override;

  void SetSkillData(const BossSkillAttribute& data) { skillData = data; }

  Ref<Object> trigger_Effect;
  BossSkillAttribute skillData;
  float UsedFlyDis = 0;
  float FlySpeed = 40;

 protected:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool spent_ = false;
};

}  // namespace muster
