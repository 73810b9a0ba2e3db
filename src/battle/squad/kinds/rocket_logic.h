#pragma once

#include <vector>

#include "battle/squad/role_base.h"
#include "engine/time/routine.h"

namespace muster {

class AudioSource;
class ParticleSystem;

/// The rocketeer: rockets that burst on the first enemy they touch, or at the end of their
/// range, and hurt all round. Every fifth rocket readies a salvo of harder rockets.
class RocketLogic : public RoleBase {
 public:
  static constexpr float kSalvoGap = 0.1f;
  static constexpr float kSalvoReach = 20;

  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override {
    return _is_can_skill ? 1 : static_cast<float>(_skill_time) / _skill_need_time;
  }

  Ref<ParticleSystem> ShootParticle;
  float SkillAttack_Dis = 10;
  int SkillAttack_MaxTargetCount = 5;
  std::vector<Ref<Object>> SkillTargets;
  bool _is_can_skill = false;
  int _skill_time = 0;
  int _skill_need_time = 5;
  float _skill_attack_scale = 1;

 private:
  Routine Attack();
  Routine Salvo();
  /// One rocket at the current target, with a damage factor; none when the target is gone.
  void FireRocket(float addAttack);
};

/// The rocket: flies straight and bursts once, on contact or at the end of its range.
class RocketWeapon : public StraightProjectile {
 public:
  static constexpr float kLingerSeconds = 1;

  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& data) override;
  void BoomAttack();

  float _attack_boom = 5;
  float _add_attack = 1;
  Ref<AudioSource> _audioSource;
  Ref<Object> _show_obj;
  bool _is_boom = false;
  Ref<Object> BoombEffect;

 private:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace muster
