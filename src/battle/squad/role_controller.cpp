/*
 * Controls one squad member: it creates the visible model from a parked one, ties it to its attack
 * logic, and turns it by the joystick while the member is captain. The kind, and any landing
 * point, must be set before Start, which builds the model and then loads the stats, the health bar
 * and the shadow. A member that stands on the ground begins to scan for targets there, while one
 * that lands starts under its parachute. Attack and skill calls are passed on to the model's
 * RoleBase.
 */
#include "battle/squad/role_controller.h"

#include <cmath>

#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/hud/role_blood.h"
#include "battle/squad/role_base.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/device/device_settings.h"
#include "core/scene_look/interaction_grass.h"
#include "core/tables/stage_tables.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/controls/joystick.h"
#include "menu/guide/naval_guide_controler.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {

namespace {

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

// Both the saved guide step and the running guide's step must be 0; a missing profile or guide
// means no.
bool InFirstGuidedBattle() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  return profile && profile->_save_data._guideStep == 0 && guide && guide->GuideStep == 0;
}

}  // namespace

float StageDamageFactor(float otherwise) {
  const Ref<UIDatamManager> data = UIDatamManager::Find();
  if (!data) return otherwise;
  // The guided battle goes before the stage table: stage 1002 gives 0.2, but 0.1 while the guide
  // leads. Without the UI data the caller's own value is returned before either is looked at.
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
  // The template's own factor serves as the fallback for stages that have no special share.
  _harm_reduction_pro = StageDamageFactor(_harm_reduction_pro);
}

Ref<Soldier> RoleController::soldier() const { return GetComponent<Soldier>(); }

// Has to run before Start, which copies the model chosen here. A kind with no parked model leaves
// null, and Start throws for it unless the kind is 0.
void RoleController::SetRoleModel(RoleType type) {
  _role_type = type;
  const auto parked = SoldierMgr::Instance()._solid_list.find(type);
  _role_create_obj = parked == SoldierMgr::Instance()._solid_list.end() ? nullptr : parked->second;
}

// Must come before Start, which reads _is_land to choose between the landing and the ground setup.
// The model begins kLandHeight straight above the point.
void RoleController::SetLandData(Vec3 point) {
  _is_land = true;
  _is_join = false;
  _end_land_point = point;
  _start_land_point = point + Vec3(0, kLandHeight, 0);
}

// Clearing the flag matters as well as hiding the parachute: Start shows the parachute by this
// flag and skips the arrow tip when it is false.
void RoleController::SetSurviveEndPointState() {
  _is_can_join = false;
  SetShown(_parachute_obj, false);
}

// Fills the controller's own copy of the stats, apart from the one in RoleBase, and sets HP to
// full, so a later call also heals. _role_moeve_speed is not touched here.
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
  // The model is created beside this object, under the same parent, and not as its child, so it
  // does not follow this object through the hierarchy.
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
    // RoleBase::Awake clears _is_join, so the value is copied only after the model has been
    // created and activated.
    _role_base->_is_join = _is_join;
    _role_base->_role_controller = this;
  }
  if (_is_land) {
    // Walking is held while the role comes down. _initY takes the height of the landing point and
    // not the model's present height, which is still kLandHeight above it.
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
      // Without its own tag and layer the role is no longer matched by searches that go by them.
      object().SetTag("Untagged");
      object().SetLayer("Default");
    }
  } else {
    _initY = position().y;
    // Only a role that starts on the ground scans for targets from here; a landing one does not
    // yet.
    Run(&RoleController::TargetScan);
  }
  // On the guided first stage a waiting role calls for help.
  if (PlayedStage() == kFirstStage) _is_show_sos = true;
  // This has to follow _role_base->SetRoleData, which sets the unlock again from the equipment and
  // would undo the stop.
  if (!_is_can_used_skill && _role_base) _role_base->StopUsedSkill();
  AddHealthBar();
  ShowShadowForDevice();
}

// A missing device setting counts as level 0, which leaves _is_show_shadow as it was.
void RoleController::ShowShadowForDevice() {
  // The weakest devices go without the blob under each role; an unknown level keeps the
  // template's choice.
  const int level = InitDeviceSetting::Find() ? InitDeviceSetting::Find()->RetrunLevelLv() : 0;
  if (level == 1 || level == 2) _is_show_shadow = true;
  if (level == 3) _is_show_shadow = false;
  SetShown(_shadow_obj, _is_show_shadow);
}

// Needs the model and the maximum HP, so Start calls it after SetRoleData.
void RoleController::AddHealthBar() {
  blood_ = _role_obj->AddComponent<RoleBlood>();
  blood_->InitBlood(_role_max_hp, false);
}

void RoleController::SetRoleState(RoleAnimationType state) {
  if (_role_base) _role_base->SetRoleAction(state);
}

// Does nothing without a target, after death, or before Start has found the attack logic.
// StopAttack asks only for the logic, so a dead role can still be stopped.
void RoleController::StartAttack() {
  if (_look_target_obj && !_is_death && _role_base) _role_base->StartAttack();
}

void RoleController::StopAttack() {
  if (_role_base) _role_base->StopAttack();
}

// Ending the attack alone would leave TargetScan running, so the scan is stopped too and has to be
// run anew before the role looks for targets again.
void RoleController::StopAttackMoster() {
  StopAttack();
  Stop(&RoleController::TargetScan);
}

// Answers 0 until Start has linked the model's logic, and also for a model that has none.
float RoleController::GetSkillPro() const { return _role_base ? _role_base->GetSkillPro() : 0; }

bool RoleController::GetSKillState() const { return _role_base && _role_base->GetSKillState(); }

// --- Captaincy --------------------------------------------------------------------------------

void RoleController::SetRoleJoystick(Ref<Joystick> stick) {
  // Call CancelRoleJoystick before giving a different stick, since it removes the handlers only
  // from the stick held at that time. A null stick still makes the role captain, but without
  // steering.
  joystick = stick;
  if (joystick) {
    for (Signal<>* event : {&joystick->on_pressed_up, &joystick->on_pressed_down,
                            &joystick->on_down_left, &joystick->on_down_right}) {
      // One handler serves all four events, because it reads both axes itself and does not need to
      // know which event fired.
      event->Add(this, &RoleController::JoystickHandlerMoving);
    }
  }
  _is_Captain = true;
  SetShown(_leader_tip, true);
}

// The joystick reference is kept after the handlers are removed, so HideDownJoystick still reaches
// the stick.
void RoleController::CancelRoleJoystick() {
  if (joystick) {
    for (Signal<>* event : {&joystick->on_pressed_up, &joystick->on_pressed_down,
                            &joystick->on_down_left, &joystick->on_down_right}) {
      event->Remove(this);
    }
  }
  _is_Captain = false;
  SetShown(_leader_tip, false);
}

void RoleController::HideDownJoystick() {
  if (joystick) joystick->SetEnabled(false);
}

void RoleController::JoystickHandlerMoving() {
  if (!joystick) return;
  const float h = joystick->Axis("Horizontal");
  const float v = joystick->Axis("Vertical");
  Vec3 direction{0};
  // The stick is turned clockwise, seen from above, by the angle in the name. Pushed fully up (h
  // 0, v 1) it gives +z at 0, +x at 90, -z at 180 and -x at 270.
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
  // A centred stick gives a zero vector, which has no direction to look along, so the role keeps
  // its facing.
  if (SqrLength(direction) == 0) return;
  // The factor of frame time x 360 reaches 1 in any frame longer than 3 ms: the turn is immediate.
  object().SetRotation(
      Slerp(object().rotation(), LookRotation(direction), std::min(1.0f, Time::delta() * 360)));
}

REGISTER_COMPONENT(RoleController);

}  // namespace muster
