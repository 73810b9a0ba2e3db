#pragma once

#include <vector>

#include "battle/squad/role_base.h"
#include "engine/time/routine.h"

namespace muster {

class Animator;
class AudioSource;
class ParticleSystem;

/// The drone operator: it never fires, but launches a drone, and with its skill more of them,
/// that hover over it, fly to a random live enemy near it, shoot it twice a second and gather
/// the drops they pass. The skill is passive: nothing charges or uses it.
class GamerLogic : public RoleBase {
 public:
  static constexpr float kOperatorRate = 0.2f;
  static constexpr float kHoverHeight = 4;

  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void RoleDeath() override;

  std::vector<Ref<Object>> _UAV_list;
  int _skill_UAV_number = 1;
  float _skill_add_attack = 1;

 private:
  void LaunchDrone();
};

/// One drone: its states are -2 made, -1 easing out to its circle, 0 hovering over the operator,
/// 1 flying to a target, 2 over the target and 3 coming home.
class GamerUAV : public Component {
 public:
  static constexpr float kNear = 5;
  static constexpr float kOver = 2;
  static constexpr float kStep = 0.25f;
  static constexpr float kEase = 0.1f;
  static constexpr float kTurn = 3;
  static constexpr float kCircle = 1.5f;
  static constexpr float kSearchSeconds = 0.2f;
  static constexpr float kShotSeconds = 0.5f;
  static constexpr float kPickupReach = 14;

  void Fields(FieldList& field) override;
  void SetAttackTarget(Ref<Object> _target);
  void ChangeUAVState(int _state);
  void UAVDeath();
  /// Points the beam at the target, for the model's animation events.
  void Attack();
  void SetWeaponData(const RolesStruct& _data) { _struct_data = _data; }

  Ref<Object> _move_target;
  Ref<Object> _rotate_target;
  Vec3 _rotate_move_target{0};
  Ref<Object> _point_target;
  int _move_state = -2;
  RolesStruct _struct_data;
  Ref<ParticleSystem> _bullet_effect;
  Ref<Object> _bullet_target;
  bool _is_open_attack = false;
  bool _is_death = false;
  Ref<Animator> _UAV_Animator;
  float _add_attack = 1;
  Ref<AudioSource> _audioSource;

 private:
  void Start() override;
  void Update() override;
  Routine FindTarget();
  Routine AttackTarget();
  void StartShooting();
  void StopShooting();
  Vec3 Home() const;
  Vec3 FlatTarget() const;
  void EaseModel();
  void Circle();
  void StepTowards(Vec3 point);
  void GatherDrops();

  TaskHandle shooting_;
};

/// A drone's bullet, of the straight family; the drones shoot without it.
class UAVWeapon : public StraightProjectile {
 public:
  int _weapon_critical = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace muster
