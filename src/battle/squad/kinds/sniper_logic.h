#pragma once

#include "battle/squad/role_base.h"
#include "engine/time/routine.h"

namespace muster {

class ParticleSystem;

/// The sniper: a fast bullet that passes through two enemies. Its skill is an aimed shot at the
/// strongest kind of enemy near it, three seconds of aim and then a bullet that kills every
/// zombie on its way and takes a share of a boss's whole HP.
class SniperLogic : public RoleBase {
 public:
  static constexpr float kSkillCharge = 30;
  static constexpr float kSkillReach = 30;
  static constexpr float kAimSeconds = 3;
  static constexpr float kRecoverySeconds = 1;

  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override { return is_skill ? SkillCDTime / kSkillCharge : 1; }

  /// A random one of the bosses within reach, else of the elites, else of the zombies.
  Ref<Object> GetSkillTarget() const;
  void UsedSkill();
  void LaunchBullet();
  void RecoveryState();
  bool is_aiming() const { return _is_used_skill; }

  Ref<ParticleSystem> ShootParticle;
  float SkillCDTime = 3;
  bool is_skill = false;
  Ref<Object> Skill_Bullet;
  bool _is_used_skill = false;
  Ref<Object> _skill_target_obj;
  Ref<Object> _skill_effect;
  float _skill_attack_pro = 0.1f;

 private:
  void Update() override;
  Routine Attack();
  void Shoot();

  /// Where the aimed target stood when last seen, so that the aim holds when it is gone.
  Vec3 _target_point{0};
};

/// The sniper's bullet: it passes through as many enemies as its count allows.
class SniperWeapon : public StraightProjectile {
 public:
  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& data) override;

  int _weapon_penetrated_number = 2;
  float _weapon_repel_number = 1;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// The aimed shot's bullet: it kills every zombie it passes and takes at least `_skill_pro` of a
/// boss's or elite's whole HP; only its range ends it.
class SniperSkillWeapon : public Component {
 public:
  void Fields(FieldList& field) override;

  float _speed = 100;
  float FlyDistance = 0;
  float _attack_range = 100;
  int64_t _skill_attack = 0;
  float _skill_pro = 0.1f;

 private:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace muster
