#pragma once

#include <cstdint>
#include <vector>

#include "battle/squad/role_animator.h"
#include "battle/squad/role_move_type.h"
#include "core/tables/enums.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace muster {

class AudioSource;
class CharacterController;
class Joystick;
class RoleBase;
class RoleBlood;
class SoldierMove;
class Soldier;

/// A squad member or waiting role: makes the model, keeps stats and HP, moves the captain by the
/// stick and followers to their slots, lands and joins waiting roles, scans for the nearest live
/// enemy and drives the attack logic, and takes every enemy's hits.
class RoleController : public Component {
 public:
  static constexpr int64_t kMaxValue = INT64_MAX;

  void Fields(FieldList& field) override;

  // Set-up, before the role starts.
  void SetRoleModel(RoleType type);
  void SetLandData(Vec3 point);
  void SetSurviveEndPointState();
  void SetRevive() { _is_revive = true; }
  void StopUsedSkill() { _is_can_used_skill = false; }
  void SetRoleData();

  // Driving the logic.
  void SetRoleState(RoleAnimationType state);
  void StartAttack();
  void StopAttack();
  void StopAttackMoster();

  // Captaincy.
  void SetRoleJoystick(Ref<Joystick> stick);
  void CancelRoleJoystick();
  void HideDownJoystick();
  void JoystickHandlerMoving();

  int64_t GetHP() const { return _role_hp; }
  int64_t GetMaxHP() const { return _role_max_hp; }
  bool GetDieState() const { return _is_death; }
  float GetSkillPro() const;
  bool GetSKillState() const;

  // Hits, heals and states: what enemies, skills and items may do to a role.
  void HitPlayer(int64_t _hp, bool _is_play_sound);
  virtual void ContinuousDamage(float _time, int64_t _attack);
  void VertigoState(Ref<Object> effect, float _time);
  void SlowDownBySpeed(float _time, float _speed_scale);
  void MoveToPointByTime(Vec3 point, float _time = 2);
  void AddBuffByObj(Ref<Object> effect, float _time);
  void SetSuperTime(float _time) { _invincible_time = _time; }
  void SetSuperTime_hd(float _time) { _invincible_time_hd = _time; }
  /// Puts the shield bubble round the role, which keeps its HP for that long.
  void Hudun(float invincibleTime);
  void RestoreHP(int64_t _hp_scale);
  void RestoreHPbyVal(int64_t _hp_value);
  void AddAttackRange(float _range_scale) { _role_attack_range *= _range_scale; }
  void GetTmpHP(int64_t& _tmp_hp, bool& _new_attack);
  void RoleSynthesis();
  void RoleSynthesisDisappear();
  void ChangeMaxHP(int64_t _hp);
  void ResetHP(float _hp_rate, bool UI_Show);
  /// Raises max HP by a share of it, once until `HideMaxHp`; the new room is filled.
  void UpMaxHp(float _multiple);
  /// Ends the raise: max HP is the role's own again, and HP stays as it is.
  void HideMaxHp();

  Ref<Joystick> joystick;
  float _role_moeve_speed = 10.5f;
  Ref<SoldierMove> _role_move;
  RoleMoveType _role_move_type = RoleMoveType::RoleMoveType_0;
  int _role_move_x = 0;
  int _role_move_z = 1;
  bool _is_Captain = false;
  bool _is_death = false;
  bool _is_attack_target = false;
  bool _is_attack_state = false;
  float _attack_time = 3;
  float _attack_used_time = 0;
  Ref<Object> _look_target_obj;
  int _role_synthesis_level = 1;
  RoleType _role_type{};
  Ref<RoleBase> _role_base;
  Ref<Object> _role_create_obj;
  Ref<Object> _role_obj;
  int64_t _role_max_hp = 0;
  int64_t _role_hp = 0;
  int64_t _role_attack = 0;
  float _role_attack_rate = 0.5f;
  float _role_attack_range = 20;
  float _role_speed = 0;
  bool _is_land = false;
  Vec3 _start_land_point{0};
  Vec3 _end_land_point{0};
  float _land_time = 0;
  bool _is_join = true;
  float _initY = 0;
  bool _is_can_join = true;
  bool _is_show_arrow = true;
  float _role_angle = 0;
  float _angle_pro = 1;
  Ref<Object> _leader_tip;
  Ref<Object> _star_2_effect;
  Ref<Object> _star_3_effect;
  bool _is_show_star = false;
  Ref<Object> _synthesis_range;
  Ref<Object> _synthesis_effect;
  Ref<Object> _parachute_obj;
  Ref<Object> _arrow_obj;
  float _continuous_all_time = 0;
  int64_t _continuous_attack = 10;
  float _continuous_cd = 0.5f;
  float _continuous_time = 0;
  float _continuous_speed_scale = 1;
  float _continuous_speed_all_time = 0;
  float _invincible_time = 0;
  float _invincible_time_hd = 0;
  bool _max_hp_up = false;
  Ref<Object> _sos_obj;
  bool _is_show_sos = false;
  bool _is_no_attack = false;
  Ref<Object> _no_attack_effect;
  bool _is_Aim = false;
  /// Shown while the sniper aims its skill shot.
  Ref<Object> _miao_zhun_effect;
  float _harm_reduction_pro = 1;
  Ref<Object> _jia_shu_effect;
  bool _is_show_shadow = true;
  Ref<Object> _shadow_obj;
  Ref<AudioSource> _audioSource;
  bool _is_can_used_skill = true;
  bool _move_role_state = false;
  Vec3 _move_role_end_point{0};
  Vec3 _move_role_star_point{0};
  float _move_role_all_time = 2;
  float _move_role_used_time = 0;
  Ref<Object> shield;
  int64_t tmp_hp = 0;
  bool attack_new = true;
  bool _is_revive = false;
  float _revive_scale = 0.4f;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static constexpr float kLandSeconds = 1;
  static constexpr float kLandHeight = 40;
  static constexpr float kJoinDistance = 5;
  static constexpr float kCatchUpDistance = 5;
  static constexpr float kAttackDelay = 0.2f;

  void Update() override;
  // Steps of a frame.
  void GuardOverflow();
  bool StepLanding();
  void EndLanding();
  void JoinOnContact();
  bool StepScriptedMove();
  void MoveCaptain();
  void MoveFollower();
  void Face();
  void FaceStarsToCamera();
  void StepTimers();

  Routine TargetScan();
  void Scan();
  void TurnTowards(Vec3 direction);
  void Death();
  Routine HitFlash();
  void RecoveryNoAttackState() { _is_no_attack = false; }

  Ref<Soldier> soldier() const;
  void AddHealthBar();
  void ShowShadowForDevice();

  std::vector<TaskHandle> listeners_;
  TaskHandle flash_;
  /// The bar over the model, which shows what the HP does.
  Ref<RoleBlood> blood_;
};

/// The share of each hit that a squad member takes in this battle: a tenth in a new player's
/// first guided battle, less on the easy first stages of the map, else `otherwise`. Without the
/// UI data service nothing is known of the stage, and `otherwise` stands.
float StageDamageFactor(float otherwise);

}  // namespace muster
