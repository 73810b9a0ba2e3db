/*
 * Runs a monster that throws from afar, and the shot it throws. DetectionPlayer chases a target
 * until it is in reach and then awaits Throw, which creates the shot, fills in its damage and
 * radius and calls SetTargetAndMove. That samples an arc, Update steps along it, and Boom bursts
 * the shot at the end. LobbedBurstSounds is shared by all shots: Boom takes a place in it and
 * OnDestroy gives the place back.
 */
#include "battle/monsters/long_range_monster.h"

#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/curve_path.h"
#include "battle/squad/role_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "modes/guard/defense_tower_manager.h"

namespace muster {

REGISTER_COMPONENT(LongRangeMonster);
REGISTER_COMPONENT(LongRangeWeapon);

void LongRangeMonster::Fields(FieldList& field) {
  CommonMonsterBase::Fields(field);
  field("_weapon_obj", _weapon_obj);
}

Routine LongRangeMonster::DetectionPlayer() {
  while (!DetectionOver()) {
    if (WakeFromEscape()) continue;
    if (!is_ActivationState) {
      co_await Seconds(kTickSeconds);
      continue;
    }
    float best = 0;
    // It looks for squad members alone, though in the guard mode its reach is the tower's.
    Ref<Object> target = ChooseTarget(best, false);
    best = ReachDistance(best);
    if (!target) {
      ChaseWithoutTarget();
    } else if (best > _attack_range * _attack_range + DefenseStaticHelper::GetExtScope(1)) {
      // Both sides of the test above are squared distances, with the mode's extra added to the
      // square of the range.
      Play("Run");
      if (_mesh_agent) _mesh_agent->speed = _max_speed + _add_speed;
      _target_obj = target;
    } else if (!_is_can_attack) {
      // In reach but not ready to throw: the target is only remembered, and clip and speed stay as
      // they are.
      _target_obj = target;
    } else {
      co_await Throw(target);
    }
    co_await Seconds(kTickSeconds);
  }
  if (!_is_death) StopMove();
}

Routine LongRangeMonster::Throw(Ref<Object> target) {
  _is_can_attack = false;
  StopMove();
  Play("Attack");
  if (RandomInt(0, 3) == 1) PlaySound(EffectSoundType::僵尸_攻击);
  // It aims where the target stands now; a target that moves on is not followed. In the guard
  // mode its burst hurts the tower alone, when the tower stands within its reach.
  const Vec3 throwPoint = target->position();
  co_await Seconds(kThrowDelay);
  // Target and monster are tested again because either may be gone after the delay. Without a shot
  // the recovery below still runs.
  if (target && !_is_death && _weapon_obj) {
    Vec3 ahead = throwPoint - position();
    // Flattened so that the body turns without tilting towards a higher or lower point.
    ahead.y = 0;
    object().SetForward(ahead);
    Ref<Object> shot = Instantiate(_weapon_obj, position() + Vec3(0, kThrowHeight, 0));
    if (const Ref<LongRangeWeapon> weapon = shot->GetComponent<LongRangeWeapon>()) {
      weapon->_weapon_attack = _attack_number;
      weapon->_boom_range = kBurstRadius;
      weapon->SetTargetAndMove(throwPoint);
      if (_is_only_one_target) {
        weapon->_is_only_one = true;
        weapon->_only_one_obj = target;
      }
    }
  }
  co_await Seconds(kThrowRecovery);
  is_attack = false;
  _target_obj = target;
}

void LongRangeWeapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("_weapon_attack", _weapon_attack)("_boom_range", _boom_range)("BoomParticle", BoomParticle)(
      "_audioSource", _audioSource)("_show_obj", _show_obj);
}

void LongRangeWeapon::SetData(int64_t hit, float range) {
  _weapon_attack = hit;
  _boom_range = range;
}

void LongRangeWeapon::SetTargetAndMove(Vec3 target) {
  _jump_target_position = target;
  const Vec3 start = position();
  RadianVector = start + (target - start) * 0.5f + Vec3(0, kArcHeight, 0);
  Game_Trans = {start, RadianVector, target};
  ThirdOrder();
  // Set last, since Update() reads Points as soon as this is true.
  _is_can_move = true;
}

void LongRangeWeapon::ThirdOrder() { Points = muster::ThirdOrder(Game_Trans, kSamples); }

void LongRangeWeapon::Update() {
  // One sample a frame, and none in a frame without game time.
  if (!_is_can_move || Time::delta() <= 0) return;
  // The index runs one behind the sample shown. With 45 points `last` is 43, and reaching it puts
  // the shot on Points[44], the final one.
  const int last = static_cast<int>(Points.size()) - 2;
  if (_point_index < last) {
    // The time is never set back, so _time_cd holds up only the first step; after that each frame
    // with game time moves one sample.
    _time_number += Time::delta();
    if (_time_number > _time_cd) {
      ++_point_index;
      object().SetPosition(Points[static_cast<size_t>(_point_index) + 1]);
    }
  }
  // Tested in the same frame as the last step, so the shot bursts on arrival. _is_boom keeps it
  // from bursting again while the object lingers.
  if (_point_index >= last && !_is_boom) {
    _is_boom = true;
    Boom();
  }
}

void LongRangeWeapon::Boom() {
  LobbedBurstSounds& sounds = LobbedBurstSounds::Instance();
  if (sounds._sound_number < kMostSounding) {
    if (Ref<EffectSoundManager> sound = EffectSoundManager::Find()) {
      sound->PlaySingleMusic3D(EffectSoundType::吐口水, _audioSource);
    }
    ++sounds._sound_number;
    // Marks that this shot holds one of the five places. A sixth burst at the same time stays
    // silent and must not lower the count later.
    _is_play_sound = true;
  }
  if (BoomParticle) Destroy(Instantiate(BoomParticle, position()), kBurstEffectSeconds);
  if (!_is_only_one) HurtWhatStandsThere();
  // Only the visible part goes now. The object lives on for a second, and its sound place stays
  // taken until then.
  if (_show_obj) _show_obj->SetActive(false);
  Destroy(&object(), kLingerSeconds);
}

void LongRangeWeapon::HurtWhatStandsThere() {
  // In the guard mode only the tower is hurt, and squad members take nothing.
  if (CurrentScalingInputs().playMode == PlayType::DEFENSE) {
    for (const Ref<Collider>& collider : Physics::Instance().OverlapSphere(
             position(), _boom_range, LayerMask::Of("DefenseTower"))) {
      if (!collider || !collider->object().HasTag("DefenseTower")) continue;
      if (const Ref<DefenseTowerManager> tower = GuardTower())
        tower->HitPlayer(_weapon_attack, true);
      // Leaves after the first tower collider, so a tower made of several colliders is hurt once
      // per burst.
      return;
    }
    return;
  }
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), _boom_range, LayerMask::Of("Player"))) {
    if (!collider) continue;
    if (const Ref<RoleController> role = collider->object().GetComponent<RoleController>()) {
      role->HitPlayer(_weapon_attack, true);
    }
  }
}

void LongRangeWeapon::OnDestroy() {
  // Tied to destruction rather than to the end of the burst, so the place is also freed when the
  // shot is removed early.
  if (_is_play_sound) --LobbedBurstSounds::Instance()._sound_number;
}

}  // namespace muster
