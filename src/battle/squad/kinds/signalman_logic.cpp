/*
 * Calls strikes down onto enemies and plays each one out on the ground. The squad member picks the
 * spots and places a strike object there, handing it the role data and an attack factor. The
 * strike then runs by itself, either hitting its area directly at intervals or dropping shells
 * that carry the same factor and do their own damage. Weapon level decides which of these happens,
 * and the strike removes itself when done. Update on the squad member recharges the skill and ends
 * the sustained laser sound.
 */
#include "battle/squad/kinds/signalman_logic.h"

#include <algorithm>

#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kBurstSeconds = 1;
constexpr float kHitLift = 1;
constexpr float kRangeHideDelay = 1;
constexpr float kEndSoundDelay = 0.2f;
constexpr float kStrikeLinger = 0.5f;
constexpr float kShellHeight = 20;
constexpr float kShellBlast = 5;
constexpr float kShellTimeout = 2;
constexpr float kFallStep = 0.02f;
constexpr float kShellLinger = 1;
constexpr float kShellEffectLift = 2;
constexpr float kShellEffectScale = 1.5f;
constexpr float kShellEffectSeconds = 2;

}  // namespace

StrikeBand StrikeBandOf(int weaponLevel) {
  // The division must keep its fraction. Levels up to 6 strafe, 7 to 9 drop shells and 10 upwards
  // use the laser; whole-number division would turn 7 / 3 into 2 and leave level 7 strafing.
  const float band = static_cast<float>(weaponLevel) / 3;
  if (band > 3) return StrikeBand::Laser;
  if (band > 2) return StrikeBand::Shells;
  return StrikeBand::Strafe;
}

void SignalmanLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("is_skill", is_skill)("_skill_cd", _skill_cd);
}

void SignalmanLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  _skill_range = _role_data.Attack_Distance;
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // A table Number of 3 gives 8 strikes, and an Attack of 50 gives a factor of 1.5.
  _skill_number = _max_skill_number = skill.Number + kBaseStrikes;
  _skill_add_attack = 1 + skill.Attack * 0.01f;
}

void SignalmanLogic::StartAttack() {
  RoleBase::StartAttack();
  Stop(&SignalmanLogic::Attack);
  Run(&SignalmanLogic::Attack);
}

void SignalmanLogic::Update() {
  if (!is_skill) {
    _skill_time += Time::delta();
    if (_skill_time >= _skill_cd) {
      is_skill = true;
      _skill_time = 0;
    }
  }
  if (_is_wxjg) {
    // Each laser strike in Attack sets this countdown back to 3 s, so the sound runs on through
    // steady fire and stops once no strike has come for that long.
    _wxjg_time -= Time::delta();
    if (_wxjg_time <= 0) {
      _is_wxjg = false;
      StopWXJGSound();
    }
  }
}

void SignalmanLogic::StopWXJGSound() {
  const Ref<EffectSoundManager> sounds = EffectSoundManager::Find();
  if (_role_controller && sounds) sounds->StopSingleSustainMusic3D(_role_controller->_audioSource);
}

Routine SignalmanLogic::Attack() {
  while (is_attack) {
    if (_launch_target_point) {
      if (is_skill && _is_can_used_skill) {
        Skill();
      } else {
        PlaceStrike(_launch_target_point->position(), 1);
        if (StrikeBandOf(_role_data.Weapon_Level) == StrikeBand::Laser) {
          const Ref<EffectSoundManager> sounds = EffectSoundManager::Find();
          // The sustained sound is started only when it is not already marked as running; later
          // strikes just extend the countdown below.
          if (!_is_wxjg && sounds && _role_controller) {
            sounds->PlaySingleSustainMusic3D(EffectSoundType::武器_卫星激光,
                                             _role_controller->_audioSource);
          }
          _wxjg_time = kLaserSoundSeconds;
          _is_wxjg = true;
        }
        SetRoleAction(RoleAnimationType::Attack);
      }
    }
    co_await Seconds(_role_data.Attack_Rate);
  }
}

Ref<Object> SignalmanLogic::PlaceStrike(Vec3 at, float addAttack) {
  if (!_weapon_obj) return {};
  const Ref<Object> strike = Instantiate(_weapon_obj, at, kNoRotation);
  if (const Ref<SignalmanWeapon> weapon = strike->GetComponent<SignalmanWeapon>()) {
    // The factor has to be in place before SetWeaponData, because that call starts the routine
    // whose hits read it.
    weapon->_add_attack = addAttack;
    weapon->SetWeaponData(_role_data);
  }
  if (_bullet_parent) strike->SetParent(_bullet_parent);
  return strike;
}

void SignalmanLogic::Skill() {
  PlaySkillEffectSound(0);
  _skill_target = EnemiesInSphere(position(), _skill_range, true);
  // With no one in range the skill stays ready, since is_skill is cleared only after this test.
  if (_skill_target.empty()) return;
  is_skill = false;
  std::vector<Ref<Object>> distinct;
  for (const Ref<Object>& candidate : _skill_target) {
    if (std::ranges::find(distinct, candidate) == distinct.end()) distinct.push_back(candidate);
  }
  // Capping by the distinct enemies lets the drawing loop below end, as it accepts each enemy
  // once. With 8 strikes and a list of A, A, B the count is 2. A negative number is raised to 0
  // before the cast, which would otherwise turn it into a huge value.
  const size_t count = std::min(static_cast<size_t>(std::max(0, _skill_number)), distinct.size());
  std::vector<Ref<Object>> chosen;
  while (chosen.size() < count) {
    // The draw is made from the full list, so an enemy listed twice is twice as likely to come up
    // in a draw; repeats of one already chosen are thrown away.
    const Ref<Object> pick = RandomItem(_skill_target);
    if (std::ranges::find(chosen, pick) == chosen.end()) chosen.push_back(pick);
  }
  SetRoleAction(RoleAnimationType::Skill);
  for (const Ref<Object>& enemy : chosen) {
    if (enemy) PlaceStrike(enemy->position(), _skill_add_attack);
  }
  _skill_number = _max_skill_number;
  ShowSkillUsed();
}

void SignalmanWeapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("_bullet_range", _bullet_range)("_bullet_1", _bullet_1)("_bullet_2", _bullet_2);
  field("_bullet_3", _bullet_3)("_bullet_4", _bullet_4)("_audioSource", _audioSource);
}

void SignalmanWeapon::SetWeaponData(const RolesStruct& _data) {
  _struct_data = _data;
  _attack_range = _data.Boom;
  _weapon_attack = _data.Attack;
  const float band = static_cast<float>(_data.Weapon_Level) / 3;
  // The effect has four steps where the strike has three bands: levels up to 3 use _bullet_1, 4 to
  // 6 use _bullet_2, 7 to 9 use _bullet_3 and higher ones _bullet_4. Strafing therefore covers the
  // first two.
  _bullet_obj = band <= 1 ? _bullet_1 : band <= 2 ? _bullet_2 : band <= 3 ? _bullet_3 : _bullet_4;
  switch (StrikeBandOf(_data.Weapon_Level)) {
    case StrikeBand::Strafe:
      Run(&SignalmanWeapon::StartAttack_JQ);
      break;
    case StrikeBand::Shells:
      Run(&SignalmanWeapon::StartAttack);
      break;
    case StrikeBand::Laser:
      Run(&SignalmanWeapon::StartAttack_JG);
      break;
  }
}

Routine SignalmanWeapon::StartAttack_JQ() { co_await Burst(true); }

Routine SignalmanWeapon::StartAttack_JG() { co_await Burst(false); }

// Spreads Shot hits evenly over kStrikeSeconds: 6 hits come 0.5 s apart. With a Shot of 0 the
// loop, and with it the division, is skipped, and the strike goes after the linger alone.
Routine SignalmanWeapon::Burst(bool strafe) {
  const int hits = _struct_data.Shot;
  for (int i = 0; i < hits; ++i) {
    SpawnEffect(_bullet_obj, position(), position(), kBurstSeconds);
    Boom();
    if (strafe) PlaySquadSound3D(EffectSoundType::武器_火神机枪1, _audioSource);
    if (i >= hits - 1) {
      Invoke(&SignalmanWeapon::HideRange, kRangeHideDelay);
      // The closing sound comes 0.2 s after the last hit, inside the 0.5 s linger that precedes
      // the removal.
      Invoke(&SignalmanWeapon::EndEffectSound, kEndSoundDelay);
    }
    co_await Seconds(kStrikeSeconds / static_cast<float>(hits));
  }
  co_await Seconds(kStrikeLinger);
  Destroy(object());
}

Routine SignalmanWeapon::StartAttack() {
  // A random start of up to a second keeps strikes placed together by Skill from dropping their
  // shells in step.
  co_await Seconds(RandomFloat(0, 1));
  const int shells = _struct_data.Shot;
  for (int i = 0; i < shells; ++i) {
    CreateBoomBullet();
    co_await Seconds(kStrikeSeconds / static_cast<float>(shells));
  }
  co_await Seconds(kStrikeLinger);
  Destroy(object());
}

void SignalmanWeapon::CreateBoomBullet() {
  if (!_bullet_obj) return;
  const Ref<Object> shell =
      Instantiate(_bullet_obj, position() + Vec3(0, kShellHeight, 0), kNoRotation);
  if (const Ref<SignalmanBullet> fall = shell->GetComponent<SignalmanBullet>()) {
    fall->FallOn(position());
    // The shell gets the strike's range marker, so the first shell to burst hides it for the whole
    // strike.
    fall->_weapon_range = _bullet_range;
    fall->_bullet_range = kShellBlast;
    fall->_bullet_attack = _struct_data.Attack;
    fall->_add_attack = _add_attack;
  }
}

// The attack factor is applied at each hit: an attack of 100 with a factor of 1.5 strikes for 150.
void SignalmanWeapon::Boom() {
  HitEnemiesInSphere(position() + Vec3(0, kHitLift, 0), _attack_range,
                     ScaleAttack(_weapon_attack, _add_attack), RoleType::Role_Signalman, 1);
}

void SignalmanWeapon::HideRange() {
  if (_bullet_range) _bullet_range->SetActive(false);
}

void SignalmanWeapon::EndEffectSound() {
  PlaySquadSound3D(EffectSoundType::武器_火神机枪2, _audioSource);
}

void SignalmanBullet::Fields(FieldList& field) {
  Component::Fields(field);
  field("_move_time", _move_time)("BoombEffect", BoombEffect)("_audioSource", _audioSource);
  field("_show_obj", _show_obj);
}

void SignalmanBullet::SetBullet(const RolesStruct& _data) {
  _bullet_range = kShellBlast;
  _bullet_attack = _data.Attack;
}

void SignalmanBullet::Start() {
  _start_point = position();
  // A shell bursts 2 s after its start wherever it is, even if it has not landed or was never sent
  // down.
  Invoke(&SignalmanBullet::Boom, kShellTimeout);
}

void SignalmanBullet::FallOn(Vec3 point) {
  _target_point = point;
  _is_move = true;
}

void SignalmanBullet::Update() {
  if (!_is_move) return;
  _used_time += Time::delta();
  if (_used_time < _move_time || _is_boom) return;
  _used_time = 0;
  // At most one step of 0.02 is made per frame, so the fall takes about 50 frames, some 0.83 s at
  // 60 frames a second. Time beyond _move_time is dropped, not carried over.
  _move_pro = std::min(1.0f, _move_pro + kFallStep);
  object().SetPosition(Lerp(_start_point, _target_point, _move_pro));
  if (_move_pro >= 1) Boom();
}

void SignalmanBullet::Boom() {
  // Both the landing and the timeout call this, and the shell lingers afterwards, so the flag
  // makes sure it does damage once.
  if (_is_boom) return;
  if (_show_obj) _show_obj->SetActive(false);
  PlaySquadSound3D(EffectSoundType::爆炸_中, _audioSource);
  _is_boom = true;
  if (_weapon_range) _weapon_range->SetActive(false);
  HitEnemiesInSphere(position() + Vec3(0, kHitLift, 0), _bullet_range,
                     ScaleAttack(_bullet_attack, _add_attack), RoleType::Role_Signalman, 1);
  if (const Ref<Object> blast = SpawnEffect(BoombEffect, position() + Vec3(0, kShellEffectLift, 0),
                                            position(), kShellEffectSeconds)) {
    blast->SetLocalScale(kShellEffectScale);
  }
  Destroy(object(), kShellLinger);
}

REGISTER_COMPONENT(SignalmanLogic);
REGISTER_COMPONENT(SignalmanWeapon);
REGISTER_COMPONENT(SignalmanBullet);

}  // namespace muster
