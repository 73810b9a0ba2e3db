#pragma once

#include <cstdint>
#include <vector>

#include "core/tables/loot_tables.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace muster {

class Animator;
class AudioSource;
class Collider;

/// The turret an airdrop sets down: for a while it fires a shell at the nearest monster in range
/// every half second, then folds up.
class Turret : public Component {
 public:
  static constexpr float kHalfCycle = 0.25f;
  static constexpr float kGuardFactor = 1.5f;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Damage in percent, seconds and range from the row.
  void SetData(const AirdropStruct& data);
  /// Starts firing; the landing clip calls it.
  void StartAttack();
  /// Removes the turret; the end of its folding clip calls it.
  void EndAttack();

  Ref<Animator> _animator;
  float _show_time = 10;
  float _turret_attack = 10;
  float _turret_range = 20;
  Ref<Object> _Bullet_Mode;
  Ref<Object> _Bullet_launch_point;
  Ref<Object> _launch_effect;
  Ref<Object> _launch_effect_1;
  Ref<AudioSource> _audioSource;

 private:
  void Update() override;
  Routine Fire();
  void Shoot(const Object& target);
};

/// The turret's shell: it flies straight and bursts on the first monster or at the end of its
/// reach, killing zombies outright and taking a share of a boss's total HP.
class TurretBullet : public Component {
 public:
  static constexpr float kLingerSeconds = 1;
  static constexpr float kBlastSeconds = 2;
  static constexpr float kGuardFactor = 8;

  void Fields(FieldList& field) override;
  void Boom();

  float _speed = 50;
  float FlyDistance = 0;
  float MaxFlyDistance = 20;
  float _attack_boom = 7;
  float _attack_pro = 10;
  Ref<AudioSource> _audioSource;
  Ref<Object> _show_obj;
  bool _is_boom = false;
  Ref<Object> BoombEffect;

 private:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

/// The lure: zombies and elites far around come for it until it bursts, and what stands near it
/// then takes the blast.
class WarpingPoint : public Component {
 public:
  static constexpr float kPullInterval = 0.1f;
  static constexpr float kSpinDegrees = 0.5f;
  static constexpr float kRemovalSeconds = 3.5f;
  static constexpr float kBlastSeconds = 3;
  static constexpr float kGuardSeconds = 2;
  static constexpr float kGuardAttack = 1.3f;

  void Fields(FieldList& field) override;

  /// Blast radius, seconds and damage in percent from the row.
  void SetWarpingData(const AirdropStruct& data);
  void Boom();

  float _scope_of_attraction = 100;
  float _boom_of_attraction = 10;
  int _hp = 3;
  float _attack_number = 10;
  bool _is_death = false;
  Ref<Object> _boom_effect;
  float _show_time = 10;
  Ref<AudioSource> _audioSource;
  Ref<AudioSource> _audioSource_1;
  Ref<Object> _show_obj;
  Ref<Object> _show_effect;

 private:
  void Start() override;
  void Update() override;
  Routine Attract();
};

/// The incendiary launcher: it fires two or three fire shells onto the monsters' spawn points
/// near it, which burn the ground for a while.
class IncendiaryBomb : public Component {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void SetData(const AirdropStruct& data) { _bomb_data = data; }
  /// Fires the shells; the bomb's clip calls it.
  void LaunchBullet();
  /// Removes the bomb; the bomb's clip calls it.
  void DestroyObj();
  /// Where the shells may fall: spawn points within range.
  std::vector<Vec3> CandidatePoints() const;

  Ref<Object> _incendiary_bullet;
  float _incendiary_range = 30;
  float _incendiary_number = 0;
  AirdropStruct _bomb_data;
  Ref<Object> _launch_effect;
  Ref<Object> _yw_effect;
  Ref<AudioSource> _audioSource;
  std::vector<Ref<Object>> bombBulletPoint;
};

/// A fire shell: it falls from high above onto its point in some fifty steps, bursts and burns
/// what stands there every second until it goes out.
class IncendiaryBombBullet : public Component {
 public:
  static constexpr float kFallHeight = 40;
  static constexpr float kStep = 0.02f;
  static constexpr float kBurnInterval = 1;
  static constexpr float kExtraSeconds = 5;

  void Fields(FieldList& field) override;
  void SetEndPoint(Vec3 end_point, const AirdropStruct& data);

  float _used_time = 0;
  float _move_time = 0.01f;
  Vec3 _target_point{0};
  Vec3 _start_point{0};
  float _move_pro = 0;
  Ref<Object> MoveEffect;
  Ref<Object> BoombEffect;
  bool _is_boom = false;
  bool _is_move = false;
  float _boom_range = 5;
  float _boom_attack = 10;
  float _show_time = 100;
  Ref<AudioSource> _audioSource;

 private:
  void Update() override;
  void Boom();
  Routine Burn();
};

/// The electric field: after its charge it stuns every zombie on the field (in the guard mode
/// bosses and elites too) until its time runs out, then wakes them and folds up.
class ElectronShock : public Component {
 public:
  static constexpr float kChargeSeconds = 1;
  static constexpr float kReach = 1000;
  static constexpr float kStunInterval = 0.1f;
  static constexpr float kRemovalSeconds = 2;

  void Fields(FieldList& field) override;

  /// Seconds from the row; the field starts working a second later.
  void SetData(const AirdropStruct& data);
  void StartWork();

  float _show_time = 6;
  Ref<Object> _show_effect;
  Ref<Object> _open_effect;
  Ref<Animator> _animator;
  Ref<AudioSource> _audioSource;

 private:
  void Start() override;
  void Update() override;
  Routine Stun();
  void EndWork();
  void SetMonstersAsleep(bool asleep);
};

}  // namespace muster
