// A squad member's frame: landing, joining, the captain's and the followers' moves, facing,
// timers, and the scan for a target.
#include <algorithm>
#include <cmath>

#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/ui/screen_parts.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/joystick.h"
#include "menu/guide/naval_guide_controler.h"

namespace muster {
namespace {

constexpr int kGuideStickMoved = 2;
constexpr float kDeveloperWalkSeconds = 10;

float Yaw(const Object& object) { return object.euler_angles().y; }

}  // namespace

// --- The frame --------------------------------------------------------------------------------

void RoleController::Update() {
  // A role whose model could not be made has been reported once as it started.
  if (!_role_obj) return;
  // A revived role gets its lower HP through a real hit, and the raised flag makes `HitPlayer`
  // ignore invincibility, so it must be cleared only after the call. With 1000 max HP and a scale
  // of 0.4 the hit is 600, which leaves a full role 400 while `_harm_reduction_pro` is 1.
  if (_is_revive) {
    HitPlayer(static_cast<int64_t>((1 - _revive_scale) * static_cast<float>(_role_max_hp)), false);
    _is_revive = false;
  }
  // A dead role keeps its true HP: beams that let go of a role at HP 0 or less must see it.
  if (!_is_death) GuardOverflow();
  if (_is_death) return;
  // The developer's key walks a member to the middle of the ground.
  if (Input::DeveloperKeyPressed(Key::M)) MoveToPointByTime(Vec3(0), kDeveloperWalkSeconds);
  // While the role lands the rest of the frame is skipped, so its invincibility, damage and speed
  // timers do not run down in the air.
  if (StepLanding()) return;
  JoinOnContact();
  if (_invincible_time > 0) _invincible_time -= Time::delta();
  if (_invincible_time_hd > 0) _invincible_time_hd -= Time::delta();
  // A scripted move overrides stick and formation, and also holds back facing and `StepTimers`.
  // The invincibility times above still run down.
  if (StepScriptedMove()) return;
  // The model's scale is copied from this object, which is how the growth made in `RoleSynthesis`
  // reaches it.
  _role_obj->SetLocalScale(object().local_scale());
  if (_is_join) {
    if (_is_Captain) {
      MoveCaptain();
    } else {
      MoveFollower();
    }
  }
  Face();
  if (_is_show_star) FaceStarsToCamera();
  StepTimers();
}

void RoleController::FaceStarsToCamera() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const Ref<Object>& star : {_star_2_effect, _star_3_effect}) {
    if (star) star->SetRotation(camera->object().rotation());
  }
}

// A live role never keeps HP below zero after a hit, since `HitPlayer` marks it dead first. A
// negative value found here is therefore taken for a sum that wrapped past the 64-bit limit, and
// becomes the largest value instead.
void RoleController::GuardOverflow() {
  for (int64_t* value : {&_role_max_hp, &_role_hp, &_role_attack}) {
    if (*value < 0) *value = kMaxValue;
  }
}

bool RoleController::StepLanding() {
  if (!_is_land) return false;
  _land_time = std::min(_land_time + Time::delta(), kLandSeconds);
  // Each frame closes a tenth of the gap that is left, so 10 units become 9, then 8.1. The model
  // only nears the point, and the clock, not arrival, ends the landing.
  _role_obj->SetPosition(Lerp(_role_obj->position(), _end_land_point, 0.1f));
  if (_parachute_obj && _parachute_obj->parent().get() == &object()) {
    _parachute_obj->SetPosition(_role_obj->position());
  }
  if (_land_time >= kLandSeconds) EndLanding();
  return true;
}

void RoleController::EndLanding() {
  _is_land = false;
  Run(&RoleController::TargetScan);
  SetRoleState(RoleAnimationType::StopParachute);
  if (_parachute_obj) {
    // A role that came down without a canopy to show (one waiting at an escape's end) has none
    // to fold.
    const bool shown = _parachute_obj->active_in_hierarchy();
    // Detached, the canopy no longer follows the role and can fold where it came down until it is
    // destroyed. Whether it was shown is read before this, while it still hangs in the role's
    // hierarchy.
    _parachute_obj->SetParent(nullptr);
    if (Ref<Animator> canopy = _parachute_obj->GetComponent<Animator>(); canopy && shown) {
      canopy->Play("Down");
    }
    Destroy(_parachute_obj, 2.5f);
  }
  if (_is_can_join) SetShown(_synthesis_range, true);
  if (_is_show_sos) SetShown(_sos_obj, true);
  if (_is_no_attack) SetShown(_no_attack_effect, true);
}

void RoleController::JoinOnContact() {
  if (_is_join || !_is_can_join) return;
  SoldierMgr& squad = SoldierMgr::Instance();
  if (!squad._captain) return;
  // Both sides are squared, which saves a root. The limit itself is outside: a captain 3 and 4
  // units away on the two ground axes gives 25, which is not below 25, so the role keeps waiting.
  if (SqrDistance(_role_obj->position(), squad._captain->position()) >=
      kJoinDistance * kJoinDistance) {
    return;
  }
  SetShown(_synthesis_range, false);
  _is_join = true;
  if (_role_base) _role_base->_is_join = true;
  if (_role_move) _role_move->canMove = true;
  // Found: its portrait at the screen's edge has done its work.
  if (const Ref<EnemyDirectTip> tip = _role_obj->GetComponent<EnemyDirectTip>())
    tip->DestroyDirect();
  squad.JoinRole(Ref<Object>(&object()));
  if (_is_no_attack) {
    _is_no_attack = false;
    object().SetTag("Player");
    object().SetLayer("Player");
    SetShown(_no_attack_effect, false);
  }
  if (_is_show_sos) SetShown(_sos_obj, false);
}

bool RoleController::StepScriptedMove() {
  if (!_move_role_state) return false;
  _move_role_used_time += Time::delta();
  const float progress = _move_role_used_time / _move_role_all_time;
  // Progress is capped at 1, so a long last frame ends exactly on the point instead of past it.
  // With the default 2 seconds, 0.5 seconds in gives a quarter of the way.
  object().SetPosition(Lerp(_move_role_star_point, _move_role_end_point, std::min(progress, 1.0f)));
  _role_obj->SetPosition(position());
  if (progress >= 1) _move_role_state = false;
  return true;
}

void RoleController::MoveCaptain() {
  // The height is set back every frame before the move, so nothing that lifted or sank the captain
  // in the last frame adds up.
  object().SetPosition(WithY(position(), _initY));
  if (const Ref<StageDataManage> stage = StageDataManage::Find()) {
    _role_move_type = stage->_player_move_type;
  }
  // The two signs, with the axis swap below, turn the stick by the camera's yaw. A stick of (h, v)
  // becomes (h, v) at 0, (v, -h) at 90, (-h, -v) at 180 and (-v, h) at 270 on world x and z.
  switch (_role_move_type) {
    case RoleMoveType::RoleMoveType_0:
      _role_move_x = 1, _role_move_z = 1;
      break;
    case RoleMoveType::RoleMoveType_90:
      _role_move_x = 1, _role_move_z = -1;
      break;
    case RoleMoveType::RoleMoveType_180:
      _role_move_x = -1, _role_move_z = -1;
      break;
    case RoleMoveType::RoleMoveType_270:
      _role_move_x = -1, _role_move_z = 1;
      break;
  }
  const float h = joystick ? joystick->Axis("Horizontal") : 0;
  const float v = joystick ? joystick->Axis("Vertical") : 0;
  if (h == 0 && v == 0) {
    SetRoleState(RoleAnimationType::StopRun);
  } else {
    // The first move of a new player's stick is what the guide waits for to send the waves.
    if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
      guide->StartGuideStep(kGuideStickMoved);
    // At speed 10.5, a frame of 0.02 seconds and a scale of 1, a full push moves the captain 0.21
    // units. A stunned captain has scale 0, so the stick is still read but moves nothing, and the
    // branch below keeps the run animation off.
    const float k = _role_moeve_speed * Time::delta() * _continuous_speed_scale;
    const float a = k * h;
    const float b = k * v;
    const bool upright = _role_move_type == RoleMoveType::RoleMoveType_0 ||
                         _role_move_type == RoleMoveType::RoleMoveType_180;
    const Vec3 move = upright ? Vec3(a * _role_move_x, 0, b * _role_move_z)
                              : Vec3(b * _role_move_x, 0, a * _role_move_z);
    if (Ref<CharacterController> body = GetComponent<CharacterController>()) {
      body->Move(move);
    } else {
      object().MoveBy(move);
    }
    if (_continuous_speed_scale > 0) {
      SetRoleState(RoleAnimationType::StartRun);
      JoystickHandlerMoving();
    } else {
      SetRoleState(RoleAnimationType::StopRun);
    }
  }
  if (_arrow_obj) {
    _arrow_obj->SetActive(true);
    _arrow_obj->SetRotation(object().rotation());
  }
}

void RoleController::MoveFollower() {
  SetShown(_arrow_obj, false);
  const Ref<Soldier> place = soldier();
  if (!place) return;
  // The gap is a squared distance to the slot that `Soldier::Update` sets. Up to 5 units away (25)
  // the follower walks at its own speed, beyond that it takes the captain's base speed to catch
  // up, and nearer than 1 unit it stands still.
  const float gap = SqrLength(place->_targetPosition - position());
  if (_role_move) {
    _role_move->maxSpeed =
        (gap <= kCatchUpDistance * kCatchUpDistance ? _role_speed : _role_moeve_speed) *
        _continuous_speed_scale;
  }
  const bool walking = gap >= 1 && _continuous_speed_scale > 0;
  SetRoleState(walking ? RoleAnimationType::StartRun : RoleAnimationType::StopRun);
}

void RoleController::Face() {
  // This flag outlasts the target: each successful `Scan` sets the clock back to 0, so the attack
  // pose is dropped only after `_attack_time` seconds without one. Meanwhile the model turns back
  // to the heading of its object.
  if (_is_attack_target) {
    _attack_used_time += Time::delta();
    if (_attack_used_time > _attack_time) {
      _is_attack_target = false;
      SetRoleState(RoleAnimationType::StopAttackState);
    }
    _role_obj->SetPosition(position());
    float heading = Yaw(object());
    if (_look_target_obj) {
      // The point is taken at the model's own height, so the model turns without tilting. `LookAt`
      // serves here to find the yaw, and the blend below then sets the rotation really shown.
      if (!_is_Aim) _role_obj->LookAt(WithY(_look_target_obj->position(), _role_obj->position().y));
      heading = Yaw(*_role_obj);
    }
    // Brings both angles to the same side of 0 so that the blend takes the short way. From 350 to
    // 10 the start becomes -10, and the turn covers 20 degrees instead of 340.
    if (std::abs(_role_angle - heading) > 180) {
      if (heading > 180) heading -= 360;
      if (_role_angle > 180) _role_angle -= 360;
    }
    _angle_pro = std::min(_angle_pro + Time::delta() * 10, 1.0f);
    _role_obj->SetRotation(Euler(0, Lerp(_role_angle, heading, _angle_pro), 0));
    // A turn takes nine tenths of its way in blends and then snaps.
    if (_angle_pro >= 0.9) _angle_pro = 1;
  } else {
    _role_obj->SetPosition(position());
    _role_obj->SetRotation(object().rotation());
  }
}

void RoleController::StepTimers() {
  // Damage comes once per `_continuous_cd` and goes through `HitPlayer`, so invincibility and harm
  // reduction apply to each tick.
  if (_continuous_all_time > 0) {
    _continuous_all_time -= Time::delta();
    _continuous_time += Time::delta();
    if (_continuous_time >= _continuous_cd) {
      _continuous_time = 0;
      HitPlayer(_continuous_attack, true);
    }
  }
  // One timer serves slowing, speeding up and the stun of `VertigoState`; when it runs out, the
  // scale returns to 1 whichever of them set it.
  if (_continuous_speed_all_time > 0) {
    _continuous_speed_all_time -= Time::delta();
    if (_continuous_speed_all_time <= 0) {
      _continuous_speed_scale = 1;
      SetShown(_jia_shu_effect, false);
    }
  }
}

// --- Targets ----------------------------------------------------------------------------------

Routine RoleController::TargetScan() {
  while (true) {
    // A role that cannot join, as at the escape's end point, keeps scanning.
    if ((_is_death || BattleIsOver()) && _is_can_join) {
      // Firing is stopped before the routine ends, because no later scan would do it.
      StopAttack();
      co_return;
    }
    // A stunned or still helpless role only looks again each second, and neither takes nor drops a
    // target meanwhile.
    if (_is_no_attack) {
      co_await Seconds(1);
      continue;
    }
    co_await Seconds(_role_attack_rate);
    Scan();
  }
}

void RoleController::Scan() {
  const Ref<Object> target = NearestLiveEnemy(position(), _role_attack_range);
  if (target) {
    _attack_used_time = 0;
    // Two flags are kept because pose and firing end at different times. Firing stops at the first
    // empty scan, the pose later in `Face`. A target found in between restarts the fire after
    // `kAttackDelay` without playing the start of the pose again.
    if (!_is_attack_target) SetRoleState(RoleAnimationType::StartAttackState);
    if (!_is_attack_state) Invoke(&RoleController::StartAttack, kAttackDelay);
    _is_attack_target = _is_attack_state = true;
    // The turn restarts only for a new target, from the yaw the model has now; doing so on every
    // scan would keep throwing the blend back to its start.
    if (target != _look_target_obj) {
      _look_target_obj = target;
      if (_role_base) _role_base->_launch_target_point = target;
      _angle_pro = 0;
      _role_angle = Yaw(*_role_obj);
    }
    return;
  }
  _look_target_obj = nullptr;
  // Runs once per lost target, so that later empty scans do not restart the turn back.
  if (_is_attack_state) {
    _is_attack_state = false;
    StopAttack();
    _angle_pro = 0;
    _role_angle = Yaw(*_role_obj);
  }
}

}  // namespace muster
