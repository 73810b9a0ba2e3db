#pragma once

#include <vector>

#include "battle/squad/role_base.h"
#include "engine/data/resources.h"
#include "engine/time/routine.h"

namespace muster {

class AnimatorController;
class ParticleSystem;

/// How a sprung trap holds the enemies round it.
NAMED_ENUM(TrapType, None = 0, Slow, Stop);

/// The hunter: arrows that pass through two enemies, a fan of three faster arrows every seven
/// seconds, and for its skill a trap at its feet that slows or roots everyone round it.
class HunterLogic : public RoleBase {
 public:
  static constexpr int kPassThrough = 2;
  static constexpr float kFanReach = 20;
  static constexpr float kFanSpeed = 100;

  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override { return is_skill ? 1 : _skill_used_time / SkillCDTime; }

  void UsedScatterSkill();
  /// Called by a trap as it goes.
  void ForgetTrap(const Object& trap);

  Ref<ParticleSystem> ShootParticle;
  float SkillCDTime = 12;
  int MaxSkillTarpCount = 100;
  float _tarp_show_time = 30;
  float _skill_used_time = 0;
  bool is_skill = false;
  Ref<Object> SkillPrefab;
  std::vector<Ref<Object>> TempSkillObj;
  Asset<AnimatorController> _two_weapon;
  float _scatter_cd = 7;
  float _scatter_time = 0;
  bool _is_can_used_scatter = false;
  float _scatter_number = 3;
  float _scatter_angle = 30;
  Ref<Object> _scatter_obj;

 private:
  void Update() override;
  Routine Attack();
  float LayTrap();
  void Shoot();
};

/// The hunter's arrow: it passes through two enemies and knocks back by 1 whatever the table says.
class HunterWeapon : public StraightProjectile {
 public:
  void Fields(FieldList& field) override;

  int _penetrate_number = HunterLogic::kPassThrough;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// The hunter's trap: it arms in a second; the first enemy that touches it then springs it, and
/// every live enemy within reach is slowed to half speed or rooted.
class HunterTrap : public Component {
 public:
  void Fields(FieldList& field) override;
  void BoomTarp();
  void DestorySelfOnTime();

  Ref<HunterLogic> hunterLogic;
  float TrapSustainTime = 1;
  float SlowValue = 0.5f;
  float EffectSustainTime = 5;
  TrapType CurrentTrapType = TrapType::None;
  Ref<Object> Slow_buffeffect;
  Ref<Object> Stop_buffeffect;
  Ref<Object> Trigger_buffeffect;
  Ref<Object> Range_buffeffect;
  Ref<Object> _buffeffect_obj;
  float _trigger_time = 1;
  float _trigger_range = 10;

 private:
  static constexpr float kLookScale = 3;
  static constexpr float kEffectSeconds = 2;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;
};

}  // namespace muster
