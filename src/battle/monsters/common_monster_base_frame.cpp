// An ordinary zombie's leap in and its frame: sleep, timers, the leap, groans and the speed-up.
#include <algorithm>
#include <array>
#include <limits>

#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/curve_path.h"
#include "battle/monsters/monster_manage.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/time/time.h"

namespace muster {
namespace {

constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();
constexpr float kLeapStartDelay = 0.1f;
constexpr float kSpeedStep = 2;
constexpr float kSpeedCap = 15;

}  // namespace

// The leap in.

void CommonMonsterBase::SetTargetAndMove(Vec3 target) {
  _is_jump = true;
  _jump_target_position = target;
  RadianVector = LeapControlPoint(position(), target);
  Game_Trans.push_back(position());
  Game_Trans.push_back(RadianVector);
  Game_Trans.push_back(target);
  Points = ThirdOrder(Game_Trans, kLeapSamples);
}

void CommonMonsterBase::StartMoveJump() {
  // Begin switched the agent and the body off for the leap. The agent comes back before detection
  // starts because FindPlayer passes over a disabled one.
  if (_mesh_agent) _mesh_agent->SetEnabled(true);
  Play("Run");
  SetBodyEnabled(true);
  StartDetectionPlayer();
}

// The frame.

bool CommonMonsterBase::FrameStands() { return Time::delta() <= 0; }

void CommonMonsterBase::Update() {
  float seconds = Time::delta();
  // Sleep comes first and ends the frame, so the slow, the cool-down and the speed-up all stand
  // still while the zombie sleeps.
  if (!StepSleep(seconds)) return;
  if (!StepFlight()) return;
  if (_is_death) return;
  // A negative figure is taken for an overflowed one and pinned to the largest value. This has to
  // stay below the death check, or a killed zombie's negative HP would be refilled.
  for (int64_t* value : {&_max_hp, &_hp, &_attack_number}) {
    if (*value < 0) *value = kMaxInt64;
  }
  StepTimers(seconds);
  StepJump(seconds);
  StepWanderSound(seconds);
  StepSpeedUp(seconds);
}

bool CommonMonsterBase::StepSleep(float seconds) {
  if (_sleep_all_time <= 0) return true;
  // The flag is used up on the first sleeping frame, so SleepMonster is called once and not every
  // frame.
  if (_is_revive) {
    _is_revive = false;
    SleepMonster();
  }
  _sleep_all_time -= seconds;
  if (_sleep_all_time <= 0) {
    ActivationMonster();
    if (_revive_effect) Destroy(_revive_effect);
  }
  return false;
}

void CommonMonsterBase::StepTimers(float seconds) {
  if (_no_attack_time > 0) _no_attack_time -= seconds;
  BeHitTimePass += seconds;
  if (is_down_speed) {
    _down_time -= seconds;
    if (_down_time <= 0) {
      _min_speed = _old_min_speed;
      _max_speed = _old_max_speed;
      is_down_speed = false;
      if (_down_speed_obj) Destroy(_down_speed_obj);
    }
  }
  if (is_Repel) {
    StepRepel();
  } else if (_repel_time > 0) {
    _repel_time = std::max(0.0f, _repel_time - seconds);
  }
  if (!_is_can_attack) {
    // Blows are at least _attack_rate seconds apart, counted from the start of the last one; the
    // first blow also has to wait out this time.
    _attack_cd += seconds;
    if (_attack_cd >= _attack_rate) {
      _is_can_attack = true;
      _attack_cd = 0;
    }
  }
  if (_is_hit_scale) {
    _hit_scale_time += seconds;
    if (_hit_scale_time >= _hit_scale_cd) {
      _hit_scale = 1;
      _is_hit_scale = false;
    }
  }
}

void CommonMonsterBase::StepJump(float seconds) {
  if (!_is_jump || FrameStands()) return;
  _time_number += seconds;
  if (_time_number <= _time_cd) return;
  Play("Drop");
  ++_point_index;
  // With 60 samples, index 58 places the zombie on the last one, Points[59], and index 59 ends the
  // leap.
  if (_point_index >= static_cast<int>(Points.size()) - 1) {
    _is_jump = false;
    Invoke(&CommonMonsterBase::StartMoveJump, kLeapStartDelay);
  } else {
    object().SetPosition(Points[static_cast<size_t>(_point_index) + 1]);
  }
}

void CommonMonsterBase::StepWanderSound(float seconds) {
  _sound_time -= seconds;
  if (_sound_time > 0) return;
  _sound_time = RandomFloat(5, 10);
  Ref<MonsterManage> spawner = MonsterManage::Find();
  int living = spawner ? spawner->monster_life_number() : 0;
  int m = living > 0 ? RandomInt(0, living) : 0;
  int k = m > 0 ? RandomInt(0, m) : 0;
  constexpr std::array kGroans{EffectSoundType::僵尸_游走1, EffectSoundType::僵尸_游走2,
                               EffectSoundType::僵尸_游走3};
  // Thins the groans out as the crowd grows: with up to 4 zombies living k cannot pass 4 and each
  // one groans, while in a large crowd many turns stay silent.
  if (k <= 4) PlaySound(RandomItem(kGroans));
}

void CommonMonsterBase::StepSpeedUp(float seconds) {
  PlayType mode = CurrentScalingInputs().playMode;
  if (mode == PlayType::NORMAL || mode == PlayType::ESCAPE) return;
  _add_speed_time += seconds;
  if (_add_speed_time >= _add_speed_cd) {
    _add_speed_time = 0;
    // Climbs 2, 4 and so on to 14, then 15: eight steps, or 160 s at the default interval of 20 s.
    _add_speed = std::min(_add_speed + kSpeedStep, kSpeedCap);
  }
}

}  // namespace muster
