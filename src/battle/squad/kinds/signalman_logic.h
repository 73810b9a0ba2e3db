#pragma once

#include <vector>

#include "battle/squad/role_base.h"
#include "engine/time/routine.h"

namespace muster {

class AudioSource;

/// The signalman: calls down a strike where its target stands, strafing, shells or a satellite
/// laser by its weapon level. Its skill calls a strike onto each of several enemies round it.
class SignalmanLogic : public RoleBase {
 public:
  static constexpr int kBaseStrikes = 5;
  static constexpr float kLaserSoundSeconds = 3;

  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override { return is_skill ? 1 : _skill_time / _skill_cd; }

  void Skill();
  void StopWXJGSound();

  bool is_skill = true;
  float _skill_cd = 15;
  float _skill_time = 0;
  std::vector<Ref<Object>> _skill_target;
  int _skill_number = kBaseStrikes;
  int _max_skill_number = kBaseStrikes;
  float _skill_range = 10;
  float _skill_add_attack = 1;
  bool _is_wxjg = false;
  float _wxjg_time = kLaserSoundSeconds;

 private:
  void Update() override;
  void OnDestroy() override { StopWXJGSound(); }
  Routine Attack();
  Ref<Object> PlaceStrike(Vec3 at, float addAttack);
};

/// The band of a strike by the signalman's weapon level.
enum class StrikeBand { Strafe, Shells, Laser };
StrikeBand StrikeBandOf(int weaponLevel);

/// One strike on the ground: a series of area hits over three seconds, then it goes.
class SignalmanWeapon : public Component {
 public:
  static constexpr float kStrikeSeconds = 3;

  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& _data);
  Routine StartAttack();
  Routine StartAttack_JQ();
  Routine StartAttack_JG();
  void CreateBoomBullet();
  void Boom();
  void HideRange();
  void EndEffectSound();

  float _attack_range = 10;
  int64_t _weapon_attack = 1;
  RolesStruct _struct_data;
  Ref<Object> _bullet_range;
  Ref<Object> _bullet_1;
  Ref<Object> _bullet_2;
  Ref<Object> _bullet_3;
  Ref<Object> _bullet_4;
  Ref<Object> _bullet_obj;
  Ref<AudioSource> _audioSource;
  float _add_attack = 1;

 private:
  Routine Burst(bool strafe);
};

/// One shell of an artillery strike, falling from on high onto the strike's spot.
class SignalmanBullet : public Component {
 public:
  void Fields(FieldList& field) override;
  void SetBullet(const RolesStruct& _data);
  /// Sends the shell down onto the point; until then it hangs where it was made.
  void FallOn(Vec3 point);
  void Boom();

  float _used_time = 0;
  float _move_time = 0.01f;
  Vec3 _target_point{0};
  Vec3 _start_point{0};
  float _move_pro = 0;
  Ref<Object> BoombEffect;
  bool _is_boom = false;
  float _bullet_range = 1;
  int64_t _bullet_attack = 1;
  Ref<Object> _weapon_range;
  float _add_attack = 1;
  Ref<AudioSource> _audioSource;
  Ref<Object> _show_obj;
  bool _is_move = false;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace muster
