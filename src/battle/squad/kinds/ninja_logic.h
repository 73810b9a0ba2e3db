#pragma once

#include "battle/squad/role_base.h"
#include "engine/time/routine.h"

namespace muster {

/// The ninja: shurikens thrown with a little spread, a big circling shuriken every tenth throw,
/// and for its skill a shadow that leaps onto the target and leaves a clone there.
class NinjaLogic : public RoleBase {
 public:
  void Fields(FieldList& field) override;
  void SetRoleData(RoleType _role_type) override;
  void StartAttack() override;
  float GetSkillPro() override { return _is_skill ? 1 : _skill_time / _skill_cd; }

  /// Throws a big shuriken at the target.
  void Skill_0();
  /// The shadow's leap.
  void Skill_1();

  int _launch_number = 1;
  Ref<Object> _skill_1_obj;
  Ref<Object> _skill_0_obj;
  float _skill_time = 0;
  float _skill_cd = 30;
  bool _is_skill = false;
  int _skill_attack_number = 0;
  int _skill_attack_max_number = 10;

 private:
  void Update() override;
  Routine Attack();
  void Throw();
};

/// A shuriken: straight, removed at its first hit or at the end of its range.
class NinjaWeapon : public StraightProjectile {
 public:
  void Fields(FieldList& field) override;

  int _weapon_critical = 0;

 private:
  void Start() override { _struct_data = {}; }
  void OnTriggerEnter(Collider& other) override;
};

/// The big shuriken: its blade flies out, circles the ninja for a while, cutting whatever it
/// passes, and comes back. It travels with the ninja and goes when the ninja does.
class NinjaSkillWeapon : public Component {
 public:
  static constexpr float kTurnPerFrame = 3;
  static constexpr float kReturnSeconds = 0.2f;

  void Fields(FieldList& field) override;
  void SetData();

  float _move_range = 10;
  float _move_speed = 50;
  float _fly_distance = 0;
  int _fly_state = 0;
  float _fly_time = 0;
  float _fly_all_time = 5;
  Ref<Object> _Ninja_Obj;
  Ref<Object> _target_obj;
  Ref<Object> _move_obj;
  int64_t _skill_attack = 1;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void StepBlade();
};

/// The big shuriken's blade: every enemy that enters it is cut.
class NinjaDFB : public Component {
 public:
  int64_t _skill_attack = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// The shadow's leap onto the target; there it raises smoke and leaves one of two clones.
class NinjaSkillMove : public Component {
 public:
  static constexpr float kLeapPerSecond = 10;
  static constexpr float kSmokeSeconds = 0.7f;
  static constexpr float kThrowerSeconds = 1.2f;
  static constexpr float kWhirlwindSeconds = 1.5f;
  static constexpr float kLingerSeconds = 2;

  void Fields(FieldList& field) override;
  void SetPoint(Vec3 _start, Vec3 _end);
  void SetWeaponData(const RolesStruct& _data);
  Routine Boom();

  Vec3 _start_point{0};
  Vec3 _end_point{0};
  float _point_pro = 0;
  Ref<Object> _skill_effect;
  Ref<Object> _skill_1_obj;
  Ref<Object> _skill_2_obj;
  bool _is_boom = false;
  bool _is_start = false;
  Vec3 _move_point{0};
  float _attack_range = 10;
  int64_t _weapon_attack = 1;
  RolesStruct _struct_data;

 private:
  void Update() override;
};

/// The clone that throws two rings of shurikens all round it.
class NinjaSkill1 : public Component {
 public:
  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& _data);
  void UsedSkill();

  Ref<RoleAnimatorController> _animator;
  Ref<Object> _skill_weapon;
  float _skill_dis = 0.5f;
  float _skill_time = 0;
  int _skill_number = 2;
  int _skill_weapon_number = 9;
  float _attack_range = 10;
  int64_t _weapon_attack = 1;
  RolesStruct _struct_data;

 private:
  void Start() override;
  void Update() override;
};

/// The clone that slashes everything round it twice.
class NinjaSkill2 : public Component {
 public:
  static constexpr float kSlashRadius = 5;

  void Fields(FieldList& field) override;
  void SetWeaponData(const RolesStruct& _data);
  void UsedSkill();
  void SkillAttack();

  Ref<RoleAnimatorController> _animator;
  Ref<Object> _skill_effect;
  float _skill_dis = 0.2f;
  float _skill_time = 0;
  int _skill_number = 2;
  float _attack_range = 10;
  int64_t _weapon_attack = 1;
  RolesStruct _struct_data;
  bool _is_skill_attack = false;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace muster
