/*
 * Lays mines for the engineer and runs both kinds of them. The Attack routine either lays one
 * EngineerWeapon at the engineer's feet or, when the skill is charged, throws a volley of
 * EngineerSkillWeapon. Each mine gets its numbers through SetWeaponData right after it is made and
 * then lives by its own countdowns in Update. Both kinds end in BoomMine, which can be reached by
 * contact or by time and so guards against a second burst.
 */
#include "battle/squad/kinds/engineer_logic.h"

#include <fmt/format.h>

#include "battle/flow/stage_data_manage.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/roles_data_manage.h"

namespace muster {

namespace {

constexpr float kBlastSeconds = 3;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kModelScale = 3;
constexpr float kThrowReach = 3;
constexpr float kThrowLift = 2;
constexpr float kArcHeight = 5;
constexpr float kSeekSeconds = 1;

}  // namespace

void EngineerLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("_skill_weapon_obj", _skill_weapon_obj)("_skill_cd", _skill_cd);
  field("_is_can_skill", _is_can_skill);
}

void EngineerLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // The table's Number comes on top of the base of five: 3 gives 8 mines. Attack is a percentage,
  // so 50 below gives a factor of 1.5.
  _skill_number = skill.Number + kBaseMines;
  _skill_add_attack = 1 + skill.Attack * 0.01f;
}

void EngineerLogic::StartAttack() {
  RoleBase::StartAttack();
  Stop(&EngineerLogic::Attack);
  Run(&EngineerLogic::Attack);
}

void EngineerLogic::Update() {
  // A full charge stops the clock, which starts again from 0 when Skill clears the flag.
  if (_is_can_skill) return;
  _skill_time += Time::delta();
  if (_skill_time > _skill_cd) {
    _is_can_skill = true;
    _skill_time = 0;
  }
}

Routine EngineerLogic::Attack() {
  while (is_attack) {
    if (_is_can_skill && _is_can_used_skill) {
      Skill();
      SetRoleAction(RoleAnimationType::Skill);
      // A skill cycle lays no ordinary mine and waits a fixed three seconds in place of the attack
      // interval. The skill already recharges during that wait.
      co_await Seconds(kSkillPause);
    } else {
      SetRoleAction(RoleAnimationType::Attack);
      LayMine();
      co_await Seconds(_role_data.Attack_Rate);
    }
  }
}

void EngineerLogic::LayMine() {
  if (!_weapon_obj) return;
  const Ref<Object> mine = Instantiate(_weapon_obj, position(), kNoRotation);
  if (const Ref<EngineerWeapon> weapon = mine->GetComponent<EngineerWeapon>()) {
    weapon->SetWeaponData(_role_data);
  }
  if (_bullet_parent) mine->SetParent(_bullet_parent);
}

void EngineerLogic::Skill() {
  ShowSkillUsed();
  PlaySkillEffectSound(1);
  _is_can_skill = false;
  for (int i = 0; i < _skill_number && _skill_weapon_obj; ++i) {
    const Ref<Object> mine = Instantiate(_skill_weapon_obj, position(), kNoRotation);
    if (const Ref<EngineerSkillWeapon> walker = mine->GetComponent<EngineerSkillWeapon>()) {
      // The mine must already stand at the engineer's position here, because this call also starts
      // its throw from where it is.
      walker->SetWeaponData(_role_data);
      walker->_add_attack = _skill_add_attack;
    }
  }
}

void EngineerWeapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("BommParticle", BommParticle)("_duration_time", _duration_time);
  field("_activation_time", _activation_time)("_audioSource", _audioSource);
}

void EngineerWeapon::SetWeaponData(const RolesStruct& _data) {
  // Start empties _struct_data, so whatever the burst needs is kept in fields of its own.
  _struct_data = _data;
  _attack_range = _data.Boom;
  _weapon_attack = _data.Attack;
}

void EngineerWeapon::Start() {
  _struct_data = {};
  // The mine shows the engineer's weapon level.
  int level = 1;
  if (const Ref<RolesDataManage> roles = RolesDataManage::Find()) {
    level = roles->GetRoleStaticData(RoleType::Role_Engineer).Weapon_Level;
  }
  weapon_obj = Instantiate(fmt::format("Prefab/Role/Weapon/006/{}", level), Ref<Object>(&object()));
  weapon_obj->SetPosition(position());
  weapon_obj->SetLocalScale(kModelScale);
  if (const Ref<StageDataManage> battle = StageDataManage::Find()) {
    // The move type counts quarter turns, so a value of 2 turns the model by 180 degrees.
    const int quarter = static_cast<int>(battle->_player_move_type);
    if (quarter != 0) weapon_obj->SetLocalEulerAngles({0, 90.0f * static_cast<float>(quarter), 0});
  }
  Run(&EngineerWeapon::BLINGBLING);
}

Routine EngineerWeapon::BLINGBLING() {
  // The loop has no end of its own; BoomMine stops it.
  while (true) {
    Blink(1);
    co_await Seconds(kBlinkSeconds);
    Blink(0);
    co_await Seconds(kBlinkSeconds);
  }
}

void EngineerWeapon::Blink(float value) {
  if (!weapon_obj) return;
  for (const Ref<MaterialRenderer>& renderer :
       weapon_obj->GetComponentsInChildren<MaterialRenderer>()) {
    // Takes the renderer's present values, changes the one entry and hands the whole set back, so
    // that its other shader values survive the blink.
    ShaderValues values = renderer->values();
    values.SetFloat("_HitRole", value);
    renderer->SetValues(std::move(values));
  }
}

void EngineerWeapon::Update() {
  // Both countdowns act once: after reaching 0 or less they are not entered again. The life runs
  // from the start, not from the moment of arming.
  if (_duration_time > 0) {
    _duration_time -= Time::delta();
    if (_duration_time <= 0) BoomMine();
  }
  if (_activation_time > 0) {
    _activation_time -= Time::delta();
    if (_activation_time <= 0) _is_activation = true;
  }
}

void EngineerWeapon::OnTriggerEnter(Collider& other) {
  if (_is_activation && IsEnemy(other.object())) BoomMine();
}

void EngineerWeapon::BoomMine() {
  // The object outlives its burst by a second, during which its countdown can run out or another
  // enemy can step in. The flag keeps the damage to one burst.
  if (_is_boom) return;
  _is_boom = true;
  Stop(&EngineerWeapon::BLINGBLING);
  if (weapon_obj) weapon_obj->SetActive(false);
  PlaySquadSound3D(EffectSoundType::爆炸_小, _audioSource);
  // Removal is delayed because the sound is played through the mine's own _audioSource; the model
  // is already hidden.
  Destroy(object(), kLingerSeconds);
  SpawnEffect(BommParticle, position(), position(), kBlastSeconds);
  HitEnemiesInSphere(position(), _attack_range, _weapon_attack, RoleType::Role_Engineer, 1);
}

void EngineerSkillWeapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("BommParticle", BommParticle)("_duration_time", _duration_time);
  field("_activation_time", _activation_time)("_animation_obj", _animation_obj);
}

void EngineerSkillWeapon::SetWeaponData(const RolesStruct& _data) {
  _struct_data = _data;
  _attack_range = _data.Boom;
  _weapon_attack = _data.Attack;
  _run_range = _data.Attack_Distance;
  // Kept before the lift, so the throw starts 2 above the ground but lands at the engineer's
  // height. The random spot's y serves as z: (1, -2) lands 1 along x and -2 along z.
  const Vec3 from = position();
  const Vec2 spot = Random::Shared().InsideUnitCircle() * kThrowReach;
  object().SetPosition(from + Vec3(0, kThrowLift, 0));
  SetTargetAndMove(from + Vec3(spot.x, 0, spot.y));
}

void EngineerSkillWeapon::SetTargetAndMove(Vec3 targetPosition) {
  _jump_target_position = targetPosition;
  const Vec3 start = position();
  // The middle control point is halfway along and 5 higher: from (0, 2, 0) to (2, 0, 0) it is (1,
  // 6, 0).
  RadianVector = start + (targetPosition - start) * 0.5f + Vec3(0, kArcHeight, 0);
  Game_Trans.push_back(start);
  Game_Trans.push_back(RadianVector);
  Game_Trans.push_back(targetPosition);
  ThirdOrder();
}

void EngineerSkillWeapon::ThirdOrder() {
  // Reads the last three entries, so points added by earlier calls do no harm. With fewer than
  // three the index would wrap round.
  const size_t last = Game_Trans.size();
  Points =
      CurvePoints(Game_Trans[last - 3], Game_Trans[last - 2], Game_Trans[last - 1], kArcPoints);
}

void EngineerSkillWeapon::Start() {
  _struct_data = {};
  _target_obj = {};
  _nav_agent = GetComponent<NavMeshAgent>();
  // The agent stands still through flight and sleep; Chase gives it speed once there is a target.
  if (_nav_agent) _nav_agent->speed = 0;
  if (_animation_obj) _animation = _animation_obj->GetComponent<Animator>();
}

bool EngineerSkillWeapon::Flying() {
  // The cast to int matters: with no points the bound is -2 and the mine counts as landed, where
  // an unsigned size would wrap to a huge number. For 30 points the index stops at 28, which has
  // placed the mine on the last one, 29.
  if (_point_index >= static_cast<int>(Points.size()) - 2) return false;
  _time_number += Time::delta();
  // The time adds up and is not reset, so after the first hundredth of a second each update moves
  // the mine on by one point.
  if (_time_number > _time_cd) {
    ++_point_index;
    object().SetPosition(Points[static_cast<size_t>(_point_index) + 1]);
  }
  return true;
}

void EngineerSkillWeapon::Update() {
  // Neither countdown moves in the air. With the defaults the mine wakes 1 second after landing
  // and has up to 14 seconds left to chase.
  if (Flying()) return;
  if (_duration_time > 0) {
    _duration_time -= Time::delta();
    if (_duration_time <= 0) {
      BoomMine();
      // A mine that has burst must not go on to wake or chase in the same update.
      return;
    }
  }
  if (_activation_time > 0) {
    _activation_time -= Time::delta();
    if (_activation_time <= 0) {
      _is_activation = true;
      if (_animation) _animation->Play("idle");
      Run(&EngineerSkillWeapon::SeekMonster);
    }
  }
  if (_is_activation) Chase();
}

void EngineerSkillWeapon::Chase() {
  if (_target_obj && IsDeadEnemy(*_target_obj)) {
    _target_obj = {};
    // SeekMonster still sleeps for up to a second after finding a target. If that target dies
    // meanwhile, starting anew without the stop would leave two searches running.
    Stop(&EngineerSkillWeapon::SeekMonster);
    Run(&EngineerSkillWeapon::SeekMonster);
  }
  if (!_nav_agent) return;
  const float speed = _target_obj ? kChaseSpeed : 0;
  // Compared before the new speed is stored, so the animation is started on a change between
  // standing and running and not restarted in each update.
  if (_nav_agent->speed != speed && _animation) _animation->Play(_target_obj ? "turn" : "idle");
  _nav_agent->speed = speed;
  // Set again in each update because the target moves.
  if (_target_obj) _nav_agent->SetDestination(_target_obj->position());
}

Routine EngineerSkillWeapon::SeekMonster() {
  while (!_target_obj) {
    // Live zombies, bosses and elites only: a boss burrowed under ground is no target.
    std::vector<Ref<Object>> live = EnemiesInSphere(position(), _run_range, false);
    if (!live.empty()) _target_obj = RandomItem(live);
    co_await Seconds(kSeekSeconds);
  }
}

// Serves enter, stay and exit alike. Stay matters for an enemy already touching the mine while it
// sleeps: it sets the mine off once it is awake.
void EngineerSkillWeapon::Touch(const Collider& other) {
  if (!_is_activation || object().awaiting_destruction() || !IsEnemy(other.object())) return;
  BoomMine();
}

void EngineerSkillWeapon::BoomMine() {
  // Contact can be reported several times before the object is gone, so a mine already marked for
  // destruction does not burst again.
  if (object().awaiting_destruction()) return;
  PlaySquadSound(EffectSoundType::爆炸_小);
  SpawnEffect(BommParticle, position(), position(), kBlastSeconds);
  // The skill's factor is applied here, at the burst: it must be set on the mine before then, as
  // Skill does right after SetWeaponData.
  HitEnemiesInSphere(position(), _attack_range, ScaleAttack(_weapon_attack, _add_attack),
                     RoleType::Role_Engineer, 1);
  Destroy(object());
}

REGISTER_COMPONENT(EngineerLogic);
REGISTER_COMPONENT(EngineerWeapon);
REGISTER_COMPONENT(EngineerSkillWeapon);

}  // namespace muster
