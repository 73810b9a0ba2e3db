/*
 * Moves a monster in bursts and lets it bite when close. DetectionPlayer picks a target on each
 * pass and awaits Leap or Bite to its end, so no new decision interrupts either. Leap takes its
 * timing from the running clip through ClipBelow and sets the agent's speed by hand.
 */
#include "battle/monsters/jump_monster.h"

#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "engine/animation/crowd_player.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "modes/guard/defense_stage_data_manage.h"

namespace muster {
namespace {
constexpr float kEscapeLeash = 30;
}

REGISTER_COMPONENT(JumpMonster);

void JumpMonster::StartDetectionPlayer() {
  CommonMonsterBase::StartDetectionPlayer();
  // It steers only inside its own lunges.
  StopFind();
}

// False without an animation, so the waits in Leap() end at once instead of hanging.
bool JumpMonster::ClipBelow(float share) const {
  return _animation && _animation->frame() < share * _animation->frame_count();
}

Routine JumpMonster::DetectionPlayer() {
  while (!DetectionOver()) {
    if (WakeFromEscape()) continue;
    if (!is_ActivationState) {
      co_await Seconds(kTickSeconds);
      continue;
    }
    float best = 0;
    Ref<Object> target = ChooseTarget(best);
    best = ReachDistance(best);
    // Compared as squares: a range of 2 gives 4, and the mode's extra is added to that square.
    const float reach = _attack_range * _attack_range + DefenseStaticHelper::GetExtScope(1);
    if (target) {
      if (best > reach) {
        co_await Leap();
      } else if (_is_can_attack) {
        co_await Bite(target, reach);
        // Skips the tick below, as Bite() ends with one of its own.
        continue;
      }
      _target_obj = target;
    } else {
      Ref<Object> captain = CaptainObject();
      if (captain && CurrentScalingInputs().playType == PlayType::ESCAPE &&
          glm::distance(captain->position(), position()) > kEscapeLeash) {
        _is_InEscape_Suspend = true;
        is_ActivationState = false;
        // No endless spin: the monster is now inactive, so a pass that does not wake it waits a
        // tick.
        continue;
      }
      co_await Leap();
    }
    co_await Seconds(kTickSeconds);
  }
  if (!_is_death) StopMove();
}

Routine JumpMonster::Bite(Ref<Object> target, float reach) {
  _is_can_attack = false;
  StopMove();
  Play("Attack");
  if (RandomInt(0, 3) == 1) PlaySound(EffectSoundType::僵尸_攻击);
  co_await Seconds(kBiteDelay);
  // The bite lands only on a target still within reach after the delay.
  if (target && !_is_only_one_target) {
    Vec3 d = target->position() - position();
    if (ReachDistance(glm::dot(d, d)) <= reach) HitTarget(*target, _attack_number);
  }
  co_await Seconds(kBiteRecovery);
  is_attack = false;
  _target_obj = target;
  co_await Seconds(kTickSeconds);
}

Routine JumpMonster::Leap() {
  FindPlayer();
  Play("Run");
  // Gives the new clip a frame to start before its progress is read.
  co_await NextFrame();
  while (!_is_death && ClipBelow(kClipDone)) co_await NextFrame();
  if (!_is_death) {
    if (_mesh_agent) _mesh_agent->speed = _max_speed * kLungeFactor + _add_speed;
    Play("Run2");
  }
  co_await Seconds(kLungeHold);
  while (!_is_death && ClipBelow(kClipDone)) {
    // Halves on each frame: 60 becomes 30, then 15.
    if (_mesh_agent) _mesh_agent->speed *= 0.5f;
    co_await NextFrame();
  }
  if (!_is_death) {
    Play("Run3");
    if (_mesh_agent) _mesh_agent->speed = 0;
  } else if (_mesh_agent && _mesh_agent->enabled()) {
    // Dying in mid-lunge cancels the way still ahead.
    _mesh_agent->SetDestination(position());
  }
  co_await Seconds(kLandingPause);
}

}  // namespace muster
