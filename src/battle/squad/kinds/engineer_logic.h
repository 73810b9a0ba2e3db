#pragma once

#include <vector>

#include "battle/squad/role_base.h"
#include "engine/time/routine.h"

namespace muster {

class Animator;
class AudioSource;
class NavMeshAgent;

/// The engineer: never aims, but drops a mine at its feet every interval while it has a target.
/// Its skill throws a volley of walking mines that wake, run at a random enemy and burst.
class EngineerLogic : public RoleBase {
 public:
  static constexpr float kSkillPause = 3;
  static constexpr int kBaseMines = 5;

  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override { return _is_can_skill ? 1 : _skill_time / _skill_cd; }

  void Skill();

  Ref<Object> _skill_weapon_obj;
  float _skill_cd = 15;
  float _skill_time = 0;
  bool _is_can_skill = true;
  int _skill_number = kBaseMines;
  float _skill_add_attack = 1;

 private:
  void Update() override;
  Routine Attack();
  void LayMine();
};

/// A mine laid on the ground: it arms at once, bursts at the first enemy that steps on it or by
/// itself after a while, and blinks while it waits. Its look follows the engineer's weapon level.
class EngineerWeapon : public Component {
 public:
  static constexpr float kLingerSeconds = 1;

  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& _data);
  void BoomMine();
  Routine BLINGBLING();

  float _attack_range = 10;
  int64_t _weapon_attack = 1;
  int _weapon_critical = 0;
  RolesStruct _struct_data;
  Ref<Object> BommParticle;
  float _duration_time = 15;
  float _activation_time = 0.1f;
  bool _is_activation = false;
  Ref<AudioSource> _audioSource;
  Ref<Object> weapon_obj;
  bool _is_boom = false;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void Blink(float value);
};

/// A walking mine: thrown in an arc, it lands, wakes after a second, chases a random live
/// enemy within reach on the nav mesh and bursts on contact, or by itself in the end.
class EngineerSkillWeapon : public Component {
 public:
  static constexpr int kArcPoints = 30;
  static constexpr float kChaseSpeed = 20;

  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& _data);
  void SetTargetAndMove(Vec3 targetPosition);
  void ThirdOrder();
  Routine SeekMonster();
  void BoomMine();

  float _attack_range = 10;
  int64_t _weapon_attack = 1;
  float _run_range = 10;
  RolesStruct _struct_data;
  Ref<Object> BommParticle;
  float _duration_time = 15;
  float _activation_time = 1;
  bool _is_activation = false;
  Ref<Object> _target_obj;
  Ref<NavMeshAgent> _nav_agent;
  Vec3 _jump_target_position{0};
  Vec3 RadianVector{0};
  std::vector<Vec3> Points;
  std::vector<Vec3> Game_Trans;
  float _time_number = 0;
  float _time_cd = 0.01f;
  int _point_index = 0;
  Ref<Object> _animation_obj;
  Ref<Animator> _animation;
  float _add_attack = 1;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override { Touch(other); }
  void OnTriggerStay(Collider& other) override { Touch(other); }
  void OnTriggerExit(Collider& other) override { Touch(other); }
  void Touch(const Collider& other);
  bool Flying();
  void Chase();
};

}  // namespace muster
