#include "battle/squad/role_controller.h"

#include <cmath>

#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/hud/role_blood.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_base.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/device/device_settings.h"
#include "core/scene_look/interaction_grass.h"
#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/controls/joystick.h"
#include "menu/guide/naval_guide_controler.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {

namespace {

constexpr int kGuideStickMoved = 2;
constexpr float kDeveloperWalkSeconds = 10;

/// The easier first stages of the map: the share of each hit that a role takes there.
float DamageFactorOfStage(int stageId, float otherwise) {
  if (stageId >= 1002 && stageId <= 1005) return 0.2f;
  if (stageId == 1006 || stageId == 1007) return 0.3f;
  if (stageId == 1008) return 0.6f;
  if (stageId == 10001) return 0.5f;
  return otherwise;
}

/// A new player's first battle, while the guide leads it, hurts the squad a tenth as much.
constexpr float kFirstBattleDamageFactor = 0.1f;

bool InFirstGuidedBattle() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  return profile && profile->_save_data._guideStep == 0 && guide && guide->GuideStep == 0;
}

float Yaw(const Object& object) { return object.euler_angles().y; }

}  // namespace

float StageDamageFactor(float otherwise) {
  const Ref<UIDatamManager> data = UIDatamManager::Find();
  if (!data) return otherwise;
  if (InFirstGuidedBattle()) return kFirstBattleDamageFactor;
  return DamageFactorOfStage(data->Now_Select_Map._id, otherwise);
}

void RoleController::Fields(FieldList& field) {
  Component::Fields(field);
  field("_role_moeve_speed", _role_moeve_speed)("_attack_time", _attack_time);
  field("_leader_tip", _leader_tip)("_star_2_effect", _star_2_effect);
  field("_star_3_effect", _star_3_effect)("_synthesis_range", _synthesis_range);
  field("_synthesis_effect", _synthesis_effect)("_parachute_obj", _parachute_obj);
  field("_arrow_obj", _arrow_obj)("_sos_obj", _sos_obj)("_no_attack_effect", _no_attack_effect);
  field("_jia_shu_effect", _jia_shu_effect)("_is_show_shadow", _is_show_shadow);
  field("_miao_zhun_effect", _miao_zhun_effect);
  field("_shadow_obj", _shadow_obj)("_audioSource", _audioSource)("shield", shield);
  field("_revive_scale", _revive_scale);
}

void RoleController::Awake() {
  _role_move = GetComponent<SoldierMove>();
  _harm_reduction_pro = StageDamageFactor(_harm_reduction_pro);
}

Ref<Soldier> RoleController::soldier() const { return GetComponent<Soldier>(); }

void RoleController::SetRoleModel(RoleType type) {
  _role_type = type;
  const auto parked = SoldierMgr::Instance()._solid_list.find(type);
  _role_create_obj = parked == SoldierMgr::Instance()._solid_list.end() ? nullptr : parked->second;
}

void RoleController::SetLandData(Vec3 point) {
  _is_land = true;
  _is_join = false;
  _end_land_point = point;
  _start_land_point = point + Vec3(0, kLandHeight, 0);
}

void RoleController::SetSurviveEndPointState() {
  _is_can_join = false;
  ShowOnly(_parachute_obj, false);
}

void RoleController::SetRoleData() {
  const RolesStruct row = RolesDataManage::Instance().GetRoleAddEqData(_role_type);
  _role_max_hp = _role_hp = row.HP;
  _role_attack = row.Attack;
  _role_attack_rate = row.Attack_Rate;
  _role_speed = row.Move_Speed;
  _role_attack_range = row.Attack_Distance;
}

void RoleController::Start() {
  // A member that was never given a role (the bare template, seen on its own) has nothing to
  // show; one that was given a role must have had its model parked first.
  if (!_role_create_obj && static_cast<int>(_role_type) == 0) return;
  if (!_role_create_obj)
    throw Error("no parked model of role kind {}", static_cast<int>(_role_type));
  _role_obj = Instantiate(_role_create_obj, object().parent());
  _role_obj->SetActive(true);
  _role_obj->SetPosition(_is_land ? _start_land_point : position());
  _role_obj->SetRotation(object().rotation());
  _role_base = _role_obj->GetComponent<RoleBase>();
  // The grass bends away from the model as it walks through.
  if (const Ref<InteractionGrass> grass = InteractionGrass::Find())
    grass->AddNewObjectTransform(_role_obj);
  SetRoleData();
  if (_role_base) {
    _role_base->SetRoleData(_role_type);
    _role_base->_is_join = _is_join;
    _role_base->_role_controller = this;
  }
  if (_is_land) {
    if (_role_move) _role_move->canMove = false;
    _initY = _end_land_point.y;
    SetRoleState(RoleAnimationType::StartParachute);
    if (_parachute_obj) {
      _parachute_obj->SetActive(_is_can_join);
      _parachute_obj->SetPosition(_role_obj->position());
    }
    if (_is_can_join && _is_show_arrow) {
      if (const Ref<ArrowUITipControl> tips = ArrowUITipControl::Find())
        tips->AddRoleIconTip(_role_obj, _role_type);
    }
    if (_is_no_attack) {
      object().SetTag("Untagged");
      object().SetLayer("Default");
    }
  } else {
    _initY = position().y;
    Run(&RoleController::TargetScan);
  }
  // On the guided first stage a waiting role calls for help.
  if (PlayedStage() == kFirstStage) _is_show_sos = true;
  if (!_is_can_used_skill && _role_base) _role_base->StopUsedSkill();
  AddHealthBar();
  ShowShadowForDevice();
}

void RoleController::ShowShadowForDevice() {
  // The weakest devices go without the blob under each role; an unknown level keeps the
  // template's choice.
  const int level = InitDeviceSetting::Find() ? InitDeviceSetting::Find()->RetrunLevelLv() : 0;
  if (level == 1 || level == 2) _is_show_shadow = true;
  if (level == 3) _is_show_shadow = false;
  ShowOnly(_shadow_obj, _is_show_shadow);
}

void RoleController::AddHealthBar() {
  blood_ = _role_obj->AddComponent<RoleBlood>();
  blood_->InitBlood(_role_max_hp, false);
}

void RoleController::SetRoleState(RoleAnimationType state) {
  if (_role_base) _role_base->SetRoleAction(state);
}

void RoleController::StartAttack() {
  if (_look_target_obj && !_is_death && _role_base) _role_base->StartAttack();
}

void RoleController::StopAttack() {
  if (_role_base) _role_base->StopAttack();
}

void RoleController::StopAttackMoster() {
  StopAttack();
  Stop(&RoleController::TargetScan);
}

float RoleController::GetSkillPro() const { return _role_base ? _role_base->GetSkillPro() : 0; }

bool RoleController::GetSKillState() const { return _role_base && _role_base->GetSKillState(); }

// --- Captaincy --------------------------------------------------------------------------------

void RoleController::SetRoleJoystick(Ref<Joystick> stick) {
  joystick = stick;
  if (joystick) {
    for (Signal<>* event : {&joystick->on_pressed_up, &joystick->on_pressed_down,
                            &joystick->on_down_left, &joystick->on_down_right}) {
      event->Add(this, &RoleController::JoystickHandlerMoving);
    }
  }
  _is_Captain = true;
  ShowOnly(_leader_tip, true);
}

void RoleController::CancelRoleJoystick() {
  if (joystick) {
    for (Signal<>* event : {&joystick->on_pressed_up, &joystick->on_pressed_down,
                            &joystick->on_down_left, &joystick->on_down_right}) {
      event->Remove(this);
    }
  }
  _is_Captain = false;
  ShowOnly(_leader_tip, false);
}

void RoleController::HideDownJoystick() {
  if (joystick) joystick->SetEnabled(false);
}

void RoleController::JoystickHandlerMoving() {
  if (!joystick) return;
  const float h = joystick->Axis("Horizontal");
  const float v = joystick->Axis("Vertical");
  Vec3 direction{0};
  switch (_role_move_type) {
    case RoleMoveType::RoleMoveType_0:
      direction = {h, 0, v};
      break;
    case RoleMoveType::RoleMoveType_90:
      direction = {v, 0, -h};
      break;
    case RoleMoveType::RoleMoveType_180:
      direction = {-h, 0, -v};
      break;
    case RoleMoveType::RoleMoveType_270:
      direction = {-v, 0, h};
      break;
  }
  TurnTowards(direction);
}

void RoleController::TurnTowards(Vec3 direction) {
  if (SqrLength(direction) == 0) return;
  // The factor of frame time x 360 reaches 1 in any frame longer than 3 ms: the turn is immediate.
  object().SetRotation(
      Slerp(object().rotation(), LookRotation(direction), std::min(1.0f, Time::delta() * 360)));
}

// --- The frame --------------------------------------------------------------------------------

void RoleController::Update() {
  // A role whose model could not be made has been reported once as it started.
  if (!_role_obj) return;
  if (_is_revive) {
    HitPlayer(static_cast<int64_t>((1 - _revive_scale) * static_cast<float>(_role_max_hp)), false);
    _is_revive = false;
  }
  // A dead role keeps its true HP: beams that let go of a role at HP 0 or less must see it.
  if (!_is_death) GuardOverflow();
  if (_is_death) return;
  // The developer's key walks a member to the middle of the ground.
  if (Input::DeveloperKeyPressed(Key::M)) MoveToPointByTime(Vec3(0), kDeveloperWalkSeconds);
  if (StepLanding()) return;
  JoinOnContact();
  if (_invincible_time > 0) _invincible_time -= Time::delta();
  if (_invincible_time_hd > 0) _invincible_time_hd -= Time::delta();
  if (StepScriptedMove()) return;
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

void RoleController::GuardOverflow() {
  for (int64_t* value : {&_role_max_hp, &_role_hp, &_role_attack}) {
    if (*value < 0) *value = kMaxValue;
  }
}

bool RoleController::StepLanding() {
  if (!_is_land) return false;
  _land_time = std::min(_land_time + Time::delta(), kLandSeconds);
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
    _parachute_obj->SetParent(nullptr);
    if (Ref<Animator> canopy = _parachute_obj->GetComponent<Animator>(); canopy && shown) {
      canopy->Play("Down");
    }
    Destroy(_parachute_obj, 2.5f);
  }
  if (_is_can_join) ShowOnly(_synthesis_range, true);
  if (_is_show_sos) ShowOnly(_sos_obj, true);
  if (_is_no_attack) ShowOnly(_no_attack_effect, true);
}

void RoleController::JoinOnContact() {
  if (_is_join || !_is_can_join) return;
  SoldierMgr& squad = SoldierMgr::Instance();
  if (!squad._captain) return;
  if (SqrDistance(_role_obj->position(), squad._captain->position()) >=
      kJoinDistance * kJoinDistance) {
    return;
  }
  ShowOnly(_synthesis_range, false);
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
    ShowOnly(_no_attack_effect, false);
  }
  if (_is_show_sos) ShowOnly(_sos_obj, false);
}

bool RoleController::StepScriptedMove() {
  if (!_move_role_state) return false;
  _move_role_used_time += Time::delta();
  const float progress = _move_role_used_time / _move_role_all_time;
  object().SetPosition(Lerp(_move_role_star_point, _move_role_end_point, std::min(progress, 1.0f)));
  _role_obj->SetPosition(position());
  if (progress >= 1) _move_role_state = false;
  return true;
}

void RoleController::MoveCaptain() {
  object().SetPosition(WithY(position(), _initY));
  if (const Ref<StageDataManage> stage = StageDataManage::Find()) {
    _role_move_type = stage->_player_move_type;
  }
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
  ShowOnly(_arrow_obj, false);
  const Ref<Soldier> place = soldier();
  if (!place) return;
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
  if (_is_attack_target) {
    _attack_used_time += Time::delta();
    if (_attack_used_time > _attack_time) {
      _is_attack_target = false;
      SetRoleState(RoleAnimationType::StopAttackState);
    }
    _role_obj->SetPosition(position());
    float heading = Yaw(object());
    if (_look_target_obj) {
      if (!_is_Aim) _role_obj->LookAt(WithY(_look_target_obj->position(), _role_obj->position().y));
      heading = Yaw(*_role_obj);
    }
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
  if (_continuous_all_time > 0) {
    _continuous_all_time -= Time::delta();
    _continuous_time += Time::delta();
    if (_continuous_time >= _continuous_cd) {
      _continuous_time = 0;
      HitPlayer(_continuous_attack, true);
    }
  }
  if (_continuous_speed_all_time > 0) {
    _continuous_speed_all_time -= Time::delta();
    if (_continuous_speed_all_time <= 0) {
      _continuous_speed_scale = 1;
      ShowOnly(_jia_shu_effect, false);
    }
  }
}

// --- Targets ----------------------------------------------------------------------------------

Routine RoleController::TargetScan() {
  while (true) {
    // A role that cannot join, as at the escape's end point, keeps scanning.
    if ((_is_death || BattleIsOver()) && _is_can_join) {
      StopAttack();
      co_return;
    }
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
    if (!_is_attack_target) SetRoleState(RoleAnimationType::StartAttackState);
    if (!_is_attack_state) Invoke(&RoleController::StartAttack, kAttackDelay);
    _is_attack_target = _is_attack_state = true;
    if (target != _look_target_obj) {
      _look_target_obj = target;
      if (_role_base) _role_base->_launch_target_point = target;
      _angle_pro = 0;
      _role_angle = Yaw(*_role_obj);
    }
    return;
  }
  _look_target_obj = nullptr;
  if (_is_attack_state) {
    _is_attack_state = false;
    StopAttack();
    _angle_pro = 0;
    _role_angle = Yaw(*_role_obj);
  }
}

void RoleController::ShowOnly(Ref<Object> shown, bool show) {
  if (shown) shown->SetActive(show);
}

REGISTER_COMPONENT(RoleController);

}  // namespace muster
