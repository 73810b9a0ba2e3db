// Deaths in the squad, the captaincy handed on, and the one revive that a freezer brings.

#include "battle/squad/squad_manager.h"

#include <algorithm>

#include "battle/flow/hud/revive_ui.h"
#include "battle/flow/result/public_settlement.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kReviveWait = 1.5f;
constexpr float kReviveFlashWait = 2.36f;
constexpr float kReviveEffectSeconds = 9;
// Far longer than the 9 seconds an effect runs, so the countdown cannot reach zero again within
// the same effect.
constexpr float kNeverAgain = 100;

}  // namespace

// Takes the front of _soldiers as the fallen captain. What follows depends on who is left: the
// next member takes over, an empty squad is revived, or the battle is lost.
void SoldierMgr::DieCaptain() {
  if (_soldiers.empty()) return;
  Soldier& dead = *_soldiers.front();
  ++_death_count;
  formationChange_.Remove(&dead);
  // The revived squad and its effect appear where the captain fell.
  _BirthPoint = dead.position();
  _soldiers.erase(_soldiers.begin());
  if (!_soldiers.empty()) {
    Destroy(dead.holder(), kMemberRemovalDelay);
    RenumberFrom(0);
    InstallCaptain();
    formationChange_.Fire(FormationType::Surround);
    InspectScout();
  } else if (_is_can_revive && _revive_num > 0) {
    // Both are spent: a revived Role_Doc switches the flag on again, but _revive_num at 0 still
    // rules out a second revive.
    _is_can_revive = false;
    --_revive_num;
    _is_revive = true;
    Destroy(dead.holder(), kMemberRemovalDelay);
    _captain = nullptr;
    Run(&SoldierMgr::Revive);
  } else {
    LogInfo("GameOver Defeated");
    if (const Ref<PublicSettlement> result = PublicSettlement::Find()) {
      result->SetData(GameSettlementState::Defeated, 0);
    }
  }
}

void SoldierMgr::DiePlayer(Ref<Object> obj) {
  Soldier& dead = obj->Require<Soldier>();
  ++_death_count;
  formationChange_.Remove(&dead);
  Destroy(dead.holder(), kMemberRemovalDelay);
  std::erase(_soldiers, Ref<Soldier>(dead));
  // The captain keeps place 0, so numbering starts behind it.
  RenumberFrom(1);
  formationChange_.Fire(FormationType::Surround);
  InspectScout();
}

void SoldierMgr::DieLandSolid(Ref<Object> obj) {
  Soldier& dead = obj->Require<Soldier>();
  Destroy(dead.holder(), kMemberRemovalDelay);
  std::erase(_land_solid_list, Ref<Soldier>(dead));
}

// The waits add up to 3.86 seconds, longer than the 3 before the fallen captain is destroyed.
Routine SoldierMgr::Revive() {
  co_await Seconds(kReviveWait);
  if (const Ref<ReviveUI> flash = ReviveUI::Find()) flash->PlayReviveFlash();
  co_await Seconds(kReviveFlashWait);
  LoadModels();
  ReviveInit();
  if (const Ref<ReviveUI> flash = ReviveUI::Find()) flash->SetIdle();
}

// Repeats the squad part of Init; the stage, tower and camera pitch still stand from the start.
void SoldierMgr::ReviveInit() {
  const std::vector<RoleType> roles = BattleRoles();
  _soliderCount = static_cast<int>(roles.size());
  for (RoleType type : roles) ControllerOf(*InitRoleByType(type)).SetRevive();
  InstallCaptain();
  RecordCameraPosition();
  formationChange_.Fire(FormationType::Surround);
  InspectScout();
}

void SoldierMgr::SetReviveEffectObj(Ref<Object> effect) {
  _revive_effect_time = kReviveEffectSeconds;
  _revive_effect_obj = effect;
  _is_bang = true;
}

void SoldierMgr::Update() {
  if (_revive_effect_time <= 0) {
    if (_revive_obj) Destroy(_revive_obj);
    _revive_obj = nullptr;
    return;
  }
  // _bang_time begins at 0.2 and runs down only while an effect is timed, so the object appears
  // about 0.2 seconds after SetReviveEffectObj.
  if (_is_bang && _bang_time <= 0 && _revive_effect_obj) {
    _revive_obj = Instantiate(_revive_effect_obj, _BirthPoint);
    _is_bang = false;
    _bang_time += kNeverAgain;
  }
  _bang_time -= Time::delta();
  _revive_effect_time -= Time::delta();
}

}  // namespace muster
