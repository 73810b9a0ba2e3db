/*
 * Runs the ninja's attack pass and the objects it launches. Each pass with a target either spends
 * the charged leap or throws shurikens, and enough throws in a row of counting also send out the
 * big shuriken. The scaled role data is handed down at each step: from the ninja to a shuriken or
 * to the leaping shadow, and from the shadow to the clone it leaves. The big shuriken instead
 * reads its damage from its owner's RoleController, so the owner must be set before its Start
 * runs. Spawned objects run on their own timers and remove themselves or are removed by their
 * spawner.
 */
#include "battle/squad/kinds/ninja_logic.h"

#include <algorithm>

#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kBladeShare = 0.25f;
constexpr float kSkillAttackStep = 0.1f;
constexpr float kBaseCharge = 24;
constexpr float kThrowHeight = 2;
constexpr float kCloneDrop = 1;
constexpr float kSlashSeconds = 2;
constexpr float kLaterVolleyGap = 0.3f;
constexpr float kLaterSlashGap = 0.1f;
constexpr int kVolleyGrowth = 9;

// Shared start of both clones. The animator found is written back through the reference, so the
// caller's field is replaced, with an empty reference if the clone has none. Animator and dress
// are each optional.
void PlayCloneSkill(Component& clone, Ref<RoleAnimatorController>& animator) {
  animator = clone.GetComponent<RoleAnimatorController>();
  if (animator) animator->PlayAnimation(RoleAnimationType::Skill);
  if (const Ref<ChangRoleModel> dress = clone.GetComponent<ChangRoleModel>()) dress->ChangeRole();
}

}  // namespace

void NinjaLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("_launch_number", _launch_number)("_skill_1_obj", _skill_1_obj);
  field("_skill_0_obj", _skill_0_obj)("_is_skill", _is_skill);
  field("_skill_attack_number", _skill_attack_number);
  field("_skill_attack_max_number", _skill_attack_max_number);
}

void NinjaLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // The row's CD is seconds taken off the base charge, not the charge itself: a CD of 4 gives 24 -
  // 4 = 20 seconds.
  _skill_cd = kBaseCharge - skill.CD;
  // Even a ninja without its skill piece throws harder by its level-1 row.
  _role_data.Attack = ScaleAttack(_role_data.Attack, 1 + skill.Attack * kSkillAttackStep);
}

// Stopping the old routine before running a new one keeps a repeated call from leaving two loops
// throwing side by side.
void NinjaLogic::StartAttack() {
  RoleBase::StartAttack();
  Stop(&NinjaLogic::Attack);
  Run(&NinjaLogic::Attack);
}

// Charges the leap whether or not the ninja is attacking. A full charge is held until Skill_1
// clears the flag, and the timer starts from zero again, so waiting longer stores no second
// charge.
void NinjaLogic::Update() {
  if (!_is_skill) {
    _skill_time += Time::delta();
    if (_skill_time >= _skill_cd) {
      _is_skill = true;
      _skill_time = 0;
    }
  }
  // A development build throws a big shuriken on demand, to tune its flight.
  if (Input::DeveloperKeyPressed(Key::S)) Skill_0();
}

// The wait is outside the target check, so a pass without a target also yields for one attack
// interval. Clearing is_attack ends the loop when that wait is over.
Routine NinjaLogic::Attack() {
  while (is_attack) {
    // Every throw aims at the target: without one the pass waits for the next scan.
    if (_launch_target_point) {
      SetRoleAction(RoleAnimationType::Attack);
      if (_is_skill && _is_can_used_skill) {
        Skill_1();
      } else {
        Throw();
      }
    }
    co_await Seconds(_role_data.Attack_Rate);
  }
}

void NinjaLogic::Throw() {
  const Vec3 from = _launch_point ? _launch_point->position() : position();
  const Vec3 target = _launch_target_point->position();
  // A missing shuriken template skips the loop but not the counting below, so the big shuriken
  // still comes round.
  for (int i = 0; i < _launch_number && _weapon_obj; ++i) {
    const Ref<Object> star = Instantiate(_weapon_obj, from, kNoRotation);
    if (const Ref<StraightProjectile> flight = star->GetComponent<StraightProjectile>()) {
      flight->SetWeaponData(_role_data);
    }
    // The random point in the unit circle shifts the aim by up to one unit on x and z. Looking at
    // the launch height keeps the flight level whatever the target's height.
    const Vec2 spread = Random::Shared().InsideUnitCircle();
    star->LookAt(Vec3(target.x + spread.x, from.y, target.z + spread.y));
    if (_bullet_parent) star->SetParent(_bullet_parent);
  }
  // Counts throws, not shurikens: with a maximum of 10, the tenth throw brings the counter to 10,
  // resets it and adds the big shuriken to the normal one.
  if (++_skill_attack_number >= _skill_attack_max_number) {
    _skill_attack_number = 0;
    Skill_0();
  }
  if (_role_controller) PlaySquadSound3D(EffectSoundType::飞镖, _role_controller->_audioSource);
}

// Leaves the throw counter alone, so a call from the developer key does not shift the regular
// rhythm. The launch position only lasts until the big shuriken's first Update, which puts it on
// the ninja; the heading set here is what decides where the blade flies.
void NinjaLogic::Skill_0() {
  if (!_skill_0_obj || !_launch_target_point) return;
  const Vec3 from = _launch_point ? _launch_point->position() : position();
  const Ref<Object> big = Instantiate(_skill_0_obj, from, kNoRotation);
  big->LookAt(WithY(_launch_target_point->position(), from.y));
  if (_bullet_parent) big->SetParent(_bullet_parent);
  if (const Ref<NinjaSkillWeapon> blade = big->GetComponent<NinjaSkillWeapon>()) {
    // Without this owner the big shuriken destroys itself in its first Update.
    if (_role_controller) blade->_Ninja_Obj = &_role_controller->object();
  }
}

void NinjaLogic::Skill_1() {
  ShowSkillUsed();
  PlaySkillEffectSound(0);
  // The charge is spent before the checks below, so recharging begins even if no shadow can be
  // made.
  _is_skill = false;
  if (!_skill_1_obj || !_launch_target_point) return;
  const Vec3 from = _launch_point ? _launch_point->position() : position();
  const Vec3 end = WithY(_launch_target_point->position(), from.y);
  const Ref<Object> leap = Instantiate(_skill_1_obj, from, kNoRotation);
  leap->LookAt(end);
  if (_bullet_parent) leap->SetParent(_bullet_parent);
  if (const Ref<NinjaSkillMove> move = leap->GetComponent<NinjaSkillMove>()) {
    // Both ends are fixed here and share one height: the shadow makes a level leap to where the
    // target stood, and does not follow it afterwards.
    move->SetPoint(from, end);
    move->SetWeaponData(_role_data);
  }
}

void NinjaWeapon::Fields(FieldList& field) {
  StraightProjectile::Fields(field);
  field("_weapon_critical", _weapon_critical);
}

void NinjaWeapon::OnTriggerEnter(Collider& other) {
  // Destruction is deferred, so a shuriken touching two enemies in one frame gets here twice. This
  // check lets only the first of them be hit.
  if (object().awaiting_destruction()) return;
  if (HitEnemy(other.object(), _weapon_attack, RoleType::Role_Ninja, 1)) Destroy(object());
}

void NinjaSkillWeapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("_move_range", _move_range)("_move_speed", _move_speed)("_fly_all_time", _fly_all_time);
  field("_target_obj", _target_obj)("_move_obj", _move_obj);
}

void NinjaSkillWeapon::Start() {
  // Moved out to be a sibling, this object no longer goes down with the big shuriken, which is why
  // OnDestroy removes it by hand.
  if (_target_obj) _target_obj->SetParent(object().parent());
  SetData();
}

// Copies the owner's attack once, so later changes to the ninja do not reach a blade already
// flying. The blade gets a quarter of it: an attack of 200 is scaled by 0.25 to 50.
void NinjaSkillWeapon::SetData() {
  if (!_Ninja_Obj) return;
  if (const Ref<RoleController> ninja = _Ninja_Obj->GetComponent<RoleController>()) {
    _skill_attack = ninja->_role_attack;
  }
  if (_move_obj) {
    if (const Ref<NinjaDFB> blade = _move_obj->GetComponent<NinjaDFB>()) {
      blade->_skill_attack = ScaleAttack(_skill_attack, kBladeShare);
    }
  }
}

void NinjaSkillWeapon::Update() {
  // A ninja that died, or that a merge took away, takes its big shuriken with it.
  const Ref<RoleController> ninja =
      _Ninja_Obj ? _Ninja_Obj->GetComponent<RoleController>() : Ref<RoleController>();
  if (!ninja || ninja->GetDieState()) {
    Destroy(object());
    return;
  }
  // Must come before StepBlade, which circles around and flies home to this position.
  object().SetPosition(_Ninja_Obj->position());
  StepBlade();
}

// Goes through three states in order: 0 flies out, 1 circles, and anything else returns. With the
// default range of 10 and speed of 50 the way out takes about 0.2 seconds.
void NinjaSkillWeapon::StepBlade() {
  if (!_move_obj) return;
  Object& blade = *_move_obj;
  const float dt = Time::delta();
  switch (_fly_state) {
    case 0: {
      const float step = _move_speed * dt;
      blade.MoveBy(blade.forward() * step);
      _fly_distance += step;
      if (_fly_distance >= _move_range) {
        _fly_state = 1;
        _fly_time = 0;
      }
      break;
    }
    case 1:
      _fly_time += dt;
      if (_fly_time >= _fly_all_time) {
        _fly_state = 2;
        _fly_time = 0;
      }
      blade.RotateAround(position(), kUp, kTurnPerFrame);
      break;
    default: {
      // Home to where the ninja is now, arriving within the return time.
      const float left = kReturnSeconds - _fly_time;
      _fly_time += dt;
      if (_fly_time >= kReturnSeconds || left <= 0) {
        Destroy(object());
        return;
      }
      const float share = std::min(1.0f, dt / left);
      blade.SetPosition(blade.position() + (position() - blade.position()) * share);
      break;
    }
  }
}

void NinjaSkillWeapon::OnDestroy() {
  if (_target_obj) Destroy(_target_obj);
}

// The blade is not destroyed by a hit, so it cuts through a crowd, and an enemy it leaves and
// enters again is hit again.
void NinjaDFB::OnTriggerEnter(Collider& other) {
  HitEnemy(other.object(), _skill_attack, RoleType::Role_Ninja, 1);
}

void NinjaSkillMove::Fields(FieldList& field) {
  Component::Fields(field);
  field("_skill_effect", _skill_effect)("_skill_1_obj", _skill_1_obj)("_skill_2_obj", _skill_2_obj);
}

// Also starts the movement: Update does nothing until this has been called.
void NinjaSkillMove::SetPoint(Vec3 _start, Vec3 _end) {
  _start_point = _start;
  _end_point = _end;
  _move_point = _end - _start;
  _is_start = true;
}

void NinjaSkillMove::SetWeaponData(const RolesStruct& _data) {
  _struct_data = _data;
  _attack_range = _data.Attack_Distance;
  _weapon_attack = _data.Attack;
}

void NinjaSkillMove::Update() {
  if (!_is_start) return;
  // Progress grows by time, not by distance, so any leap takes about 0.1 seconds. The cap at 1
  // keeps a long frame from carrying the shadow past its end point.
  _point_pro = std::min(1.0f, _point_pro + Time::delta() * kLeapPerSecond);
  object().SetPosition(_start_point + _move_point * _point_pro);
  if (_point_pro >= 1) {
    // Cleared before Boom starts, otherwise every later frame would start another Boom.
    _is_start = false;
    Run(&NinjaSkillMove::Boom);
  }
}

// Plays out the landing: 0.7 seconds of smoke, then a clone for 1.2 or 1.5 seconds, then a closing
// effect. The shadow itself has to stay alive throughout, since this routine runs on it and
// removes the clone.
Routine NinjaSkillMove::Boom() {
  const Vec3 spot = position() - Vec3(0, kCloneDrop, 0);
  const Ref<Object> smoke = SpawnEffect(_skill_effect, position(), position(), kSmokeSeconds);
  co_await Seconds(kSmokeSeconds);
  if (smoke) Destroy(smoke);
  Ref<Object> clone;
  // A roll of 1 leaves the slashing clone, any other the throwing one. Each gets its data right
  // after being made, before its first volley or slash can use it.
  if (RandomInt(0, 2) == 1) {
    clone = _skill_2_obj ? Instantiate(_skill_2_obj, spot, kNoRotation) : Ref<Object>();
    if (clone) {
      if (const Ref<NinjaSkill2> whirl = clone->GetComponent<NinjaSkill2>()) {
        whirl->SetWeaponData(_struct_data);
      }
    }
    co_await Seconds(kWhirlwindSeconds);
  } else {
    clone = _skill_1_obj ? Instantiate(_skill_1_obj, spot, kNoRotation) : Ref<Object>();
    if (clone) {
      if (const Ref<NinjaSkill1> thrower = clone->GetComponent<NinjaSkill1>()) {
        thrower->SetWeaponData(_struct_data);
      }
    }
    // The clone's lifetime must outlast its timers. By default the volleys come at about 0.5 and
    // 0.8 seconds, inside these 1.2; a volley due later would be lost.
    co_await Seconds(kThrowerSeconds);
  }
  if (clone) Destroy(clone);
  SpawnEffect(_skill_effect, position(), position(), kLingerSeconds);
  Destroy(object(), kLingerSeconds);
}

void NinjaSkill1::Fields(FieldList& field) {
  Component::Fields(field);
  field("_skill_weapon", _skill_weapon)("_skill_dis", _skill_dis)("_skill_number", _skill_number);
  field("_skill_weapon_number", _skill_weapon_number);
}

void NinjaSkill1::SetWeaponData(const RolesStruct& _data) {
  _struct_data = _data;
  _attack_range = _data.Attack_Distance;
  _weapon_attack = _data.Attack;
}

void NinjaSkill1::Start() { PlayCloneSkill(*this, _animator); }

void NinjaSkill1::Update() {
  _skill_time += Time::delta();
  // The timer restarts from zero, so one frame gives at most one volley, however long it was.
  if (_skill_time >= _skill_dis && _skill_number > 0) {
    UsedSkill();
    _skill_dis = kLaterVolleyGap;
    _skill_time = 0;
    --_skill_number;
    // Raised after the volley, so by default the first ring has 9 shurikens and the second 18.
    _skill_weapon_number += kVolleyGrowth;
  }
}

void NinjaSkill1::UsedSkill() {
  const int count = _skill_weapon_number;
  const Ref<Object> bullets = scenes::FindObject("AllBullet");
  const float yaw = object().euler_angles().y;
  // A step of a whole turn over one less than the count: the first and last fly alike.
  const float step = count > 1 ? 360.0f / static_cast<float>(count - 1) : 0;
  for (int i = 0; i < count && _skill_weapon; ++i) {
    const Ref<Object> star =
        Instantiate(_skill_weapon, position() + Vec3(0, kThrowHeight, 0), kNoRotation);
    if (const Ref<StraightProjectile> flight = star->GetComponent<StraightProjectile>()) {
      flight->SetWeaponData(_struct_data);
    }
    star->SetEulerAngles({0, static_cast<float>(i) * step + (yaw - 180), 0});
    if (bullets) star->SetParent(bullets);
  }
  PlaySquadSound(EffectSoundType::飞镖);
}

void NinjaSkill2::Fields(FieldList& field) {
  Component::Fields(field);
  field("_skill_effect", _skill_effect)("_skill_dis", _skill_dis)("_skill_number", _skill_number);
}

void NinjaSkill2::SetWeaponData(const RolesStruct& _data) {
  _struct_data = _data;
  // The slash has its own fixed reach of 5 and ignores the role's attack distance, unlike the
  // throwing clone.
  _attack_range = kSlashRadius;
  _weapon_attack = _data.Attack;
}

void NinjaSkill2::Start() { PlayCloneSkill(*this, _animator); }

void NinjaSkill2::Update() {
  _skill_time += Time::delta();
  if (_skill_time >= _skill_dis && _skill_number > 0) {
    UsedSkill();
    _skill_time = 0;
    _skill_dis = kLaterSlashGap;
    --_skill_number;
  }
  // UsedSkill raises the flag just above, so the damage falls in the same frame as the effect.
  // SkillAttack lowers it again, giving one sweep of damage per slash.
  if (_is_skill_attack) SkillAttack();
}

void NinjaSkill2::UsedSkill() {
  _is_skill_attack = true;
  const Vec3 at = position() + Vec3(0, kThrowHeight, 0);
  SpawnEffect(_skill_effect, at, at, kSlashSeconds);
}

void NinjaSkill2::SkillAttack() {
  _is_skill_attack = false;
  HitEnemiesInSphere(position(), _attack_range, _weapon_attack, RoleType::Role_Ninja, 1);
  PlaySquadSound(EffectSoundType::旋风突刺);
}

REGISTER_COMPONENT(NinjaLogic);
REGISTER_COMPONENT(NinjaWeapon);
REGISTER_COMPONENT(NinjaSkillWeapon);
REGISTER_COMPONENT(NinjaDFB);
REGISTER_COMPONENT(NinjaSkillMove);
REGISTER_COMPONENT(NinjaSkill1);
REGISTER_COMPONENT(NinjaSkill2);

}  // namespace muster
