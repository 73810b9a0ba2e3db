/*
 * Runs a placed gun and the shells it fires. Firing begins with StartAttack, which is registered
 * as a named action along with EndAttack; SetData alone starts nothing. Update and the Fire
 * routine share _show_time: one counts it down, the other loops until it runs out. Each shell is
 * given the turret's attack value, flies on by itself and bursts on an enemy or at its maximum
 * distance.
 */
#include "battle/airdrop/battle_items.h"
#include "battle/airdrop/item_box_manager.h"
#include "battle/airdrop/item_hits.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(Turret);
REGISTER_COMPONENT(TurretBullet);

namespace {

// Attack values are whole percents, so 5 becomes a share of 0.05.
constexpr float kPercent = 0.01f;

void PlayOn(EffectSoundType kind, const Ref<AudioSource>& source) {
  if (const Ref<EffectSoundManager> sounds = EffectSoundManager::Find()) {
    sounds->PlaySingleMusic3D(kind, source);
  }
}

}  // namespace

void Turret::Fields(FieldList& field) {
  Component::Fields(field);
  field("_animator", _animator)("_show_time", _show_time)("_turret_attack", _turret_attack);
  field("_turret_range", _turret_range)("_Bullet_Mode", _Bullet_Mode);
  field("_Bullet_launch_point", _Bullet_launch_point)("_launch_effect", _launch_effect);
  field("_launch_effect_1", _launch_effect_1)("_audioSource", _audioSource);
}

void Turret::Actions(ActionList& action) {
  Component::Actions(action);
  action("StartAttack", &Turret::StartAttack)("EndAttack", &Turret::EndAttack);
}

// The numbers are attack, seconds and range, in that order; a missing one leaves the field's
// present value. Guard mode scales only time and range here, because the shell applies its factor
// to the attack when it bursts.
void Turret::SetData(const AirdropStruct& data) {
  const std::vector<int>& n = data._number_list;
  const float guard = IsGuardMode() ? kGuardFactor : 1;
  if (!n.empty()) _turret_attack = static_cast<float>(n[0]);
  if (n.size() > 1) _show_time = static_cast<float>(n[1]) * guard;
  if (n.size() > 2) _turret_range = static_cast<float>(n[2]) * guard;
}

void Turret::StartAttack() {
  // Stopping first keeps a repeated call from leaving two firing loops running.
  Stop(&Turret::Fire);
  Run(&Turret::Fire);
}

void Turret::EndAttack() { Destroy(object()); }

void Turret::Update() {
  // Once the time is used up this return stops the count, so "die" is started only once.
  if (_show_time <= 0) return;
  _show_time -= Time::delta();
  if (_show_time <= 0 && _animator) _animator->Play("die");
}

Routine Turret::Fire() {
  while (_show_time > 0) {
    if (const Ref<Object> target = NearestLiveEnemy(position(), _turret_range)) Shoot(*target);
    co_await Seconds(kHalfCycle);
    // The time is checked again after the wait, since it may have run out meanwhile and "idle"
    // would then replace the "die" animation.
    if (_show_time > 0 && _animator) _animator->Play("idle");
    co_await Seconds(kHalfCycle);
  }
}

void Turret::Shoot(const Object& target) {
  ShowEffect(_launch_effect);
  ShowEffect(_launch_effect_1);
  const Vec3 aim = target.position();
  // Aiming at the turret's own height turns it sideways without tilting it.
  object().LookAt({aim.x, position().y, aim.z});
  if (_animator) _animator->Play("attack");
  if (_Bullet_Mode) {
    const Vec3 from = _Bullet_launch_point ? _Bullet_launch_point->position() : position();
    const Ref<Object> shell = Instantiate(_Bullet_Mode, from, kNoRotation);
    shell->SetActive(true);
    if (const Ref<TurretBullet> bullet = shell->GetComponent<TurretBullet>()) {
      bullet->_attack_pro = _turret_attack;
    }
    const Vec3 level(aim.x, from.y, aim.z);
    // The shell aims at its launch height so that it flies level. If the target is straight above
    // or below, there is no direction to look in and the spawn rotation stays.
    if (level != from) shell->LookAt(level);
  }
  PlayOn(EffectSoundType::空投_炮塔开火, _audioSource);
}

void TurretBullet::Fields(FieldList& field) {
  Component::Fields(field);
  field("_speed", _speed)("MaxFlyDistance", MaxFlyDistance)("_attack_boom", _attack_boom);
  field("_attack_pro", _attack_pro)("_audioSource", _audioSource)("_show_obj", _show_obj);
  field("BoombEffect", BoombEffect);
}

void TurretBullet::Update() {
  if (_is_boom) return;
  const float step = _speed * Time::delta();
  object().Translate({0, 0, step});
  FlyDistance += step;
  if (FlyDistance >= MaxFlyDistance) Boom();
}

void TurretBullet::OnTriggerEnter(Collider& other) {
  if (!_is_boom && IsEnemy(other.object())) Boom();
}

// Both the distance check and the trigger can lead here, and the shell lingers after the burst, so
// _is_boom limits it to one blast and also stops its movement.
void TurretBullet::Boom() {
  if (_is_boom) return;
  _is_boom = true;
  if (_show_obj) _show_obj->SetActive(false);
  SpawnEffect(BoombEffect, position(), position(), kBlastSeconds);
  PlayOn(EffectSoundType::空投_炮塔爆炸, _audioSource);
  const float guard = IsGuardMode() ? kGuardFactor : 1;
  ForEachMonsterInSphere(
      position(), _attack_boom,
      [](CommonMonsterBase& zombie) { StrikeZombie(zombie, zombie._max_hp); },
      [&](MonsterBase& boss) {
        StrikeBoss(boss, PercentOfHp(_attack_pro, boss.TotleHp, kPercent, guard));
      });
  Destroy(object(), kLingerSeconds);
}

}  // namespace muster
