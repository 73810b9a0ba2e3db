#include "battle/squad/squad_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/hud/revive_ui.h"
#include "battle/flow/result/public_settlement.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "core/scene_look/transparent_control.h"
#include "core/static_helper.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/render/view/follow_camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/controls/joystick.h"
#include "modes/escape/escape_game_rule.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/task_data_manage.h"

namespace muster {

namespace {

constexpr float kNearestLanding = 10;
constexpr float kFarthestLanding = 15;
constexpr float kReviveWait = 1.5f;
constexpr float kReviveFlashWait = 2.36f;
constexpr float kReviveEffectSeconds = 9;
constexpr float kNeverAgain = 100;
constexpr int kTopMergeLevel = 3;
/// Squared distance within which two points are the same.
constexpr float kSamePoint = 1e-10f;

std::string ModelPath(const RolesDataSave& record) {
  return fmt::format("Prefab/Role/Player/Rank{}/role_{}", record._role_rank > 0 ? 1 : 0,
                     static_cast<int>(record._role_type));
}

/// The entry of that kind in a list of skill charges, if it has one.
Skill_Pro* EntryOf(std::vector<Skill_Pro>& charges, RoleType type) {
  const auto found = std::ranges::find(charges, type, &Skill_Pro::_type);
  return found == charges.end() ? nullptr : &*found;
}

}  // namespace

int PlayedStage() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->_play_stage_id > 0 ? profile->_play_stage_id : kFirstStage;
}

void SoldierMgr::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("_col", _col)("_soliderGameObject", _soliderGameObject)("_joystick", _joystick);
  field("_follow_camera", _follow_camera)("_merge_count", _merge_count);
  field("_death_count", _death_count);
}

RoleController& SoldierMgr::ControllerOf(const Soldier& soldier) {
  return soldier.Require<RoleController>();
}

// --- Queries ----------------------------------------------------------------------------------

Vec3 SoldierMgr::HandleOnGetCaptainPosition() const {
  return _captain ? _captain->position() : Vec3(0);
}

Vec3 SoldierMgr::HandleOnGetCaptainDir() const { return _captain ? _captain->forward() : Vec3(0); }

Vec3 SoldierMgr::HandleOnGetCaptainTarget() const {
  return _captain ? _captain->_targetPosition : Vec3(0);
}

bool SoldierMgr::InspectRoleType(RoleType type) const {
  return std::ranges::any_of(_soldiers, [&](const Ref<Soldier>& member) {
    return member && ControllerOf(*member)._role_type == type;
  });
}

const std::vector<Skill_Pro>& SoldierMgr::GetSkillPro() {
  std::vector<Skill_Pro> main;
  std::vector<Skill_Pro> late;
  for (const Ref<Soldier>& member : _soldiers) {
    if (!member) continue;
    const RoleController& role = ControllerOf(*member);
    if (role.GetDieState() || !role.GetSKillState() || role._role_type == RoleType::Role_Player) {
      continue;
    }
    const float charge = role.GetSkillPro();
    Skill_Pro* entry = EntryOf(main, role._role_type);
    if (!entry) entry = EntryOf(late, role._role_type);
    if (entry) {
      entry->_pro = std::max(entry->_pro, charge);
    } else {
      const bool goesLast =
          role._role_type == RoleType::Role_Scout || role._role_type == RoleType::Role_Rocketeer;
      (goesLast ? late : main).push_back({role._role_type, charge});
    }
  }
  _skill_pro_list = std::move(main);
  _skill_pro_list.insert(_skill_pro_list.end(), late.begin(), late.end());
  return _skill_pro_list;
}

// --- Waking and creation ----------------------------------------------------------------------

void SoldierMgr::Awake() {
  _is_revive = false;
  Formation::Col = _col;
  _soldiers.clear();
  _land_solid_list.clear();
  _solid_list.clear();
  FindBirthPoint();
}

void SoldierMgr::Start() {
  // A battle scene opened on its own, without the start scene's stores, has no squad to field.
  if (!RolesDataManage::Find()) return;
  LoadModels();
  Init();
}

namespace {

constexpr float kGuardCameraPitch = 70;

bool InGuardMode() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->_play_mode == PlayType::DEFENSE;
}

/// In the guard mode a role lands a few steps from the spawner, on a side drawn for each axis:
/// the positive one a third of the time.
Vec3 GuardLandingOffset() {
  constexpr float kNearest = 5;
  constexpr float kFarthest = 8;
  constexpr int kSides = 3;
  const float a = RandomFloat(kNearest, kFarthest);
  const int sa = RandomInt(0, kSides);
  const float b = RandomFloat(kNearest, kFarthest);
  const int sb = RandomInt(0, kSides);
  return {sa == kSides - 1 ? a : -a, 0, sb == kSides - 1 ? b : -b};
}

Ref<Object> GuardAnchor(std::string_view name) {
  const Ref<Object> anchors = scenes::FindObject("BirthDefense");
  return anchors ? anchors->Find(name) : Ref<Object>();
}

}  // namespace

std::vector<RoleType> SoldierMgr::BattleRoles() const {
  if (InGuardMode()) return DefenseStaticHelper::Instance().BuildRoster();
  return RolesDataManage::Instance().GetUnlockRole(1);
}

void SoldierMgr::PlaceTower() {
  const Ref<Object> anchor = GuardAnchor("birthDefenseTower");
  const Ref<Object> tower = LoadTemplate("Prefab/Tower/DefenseTower");
  if (!anchor || !tower) return;
  Instantiate(tower, anchor->position(), kNoRotation);
}

void SoldierMgr::FindBirthPoint() {
  if (InGuardMode()) {
    if (const Ref<Object> start = GuardAnchor("birthDefenseSolider")) {
      _BirthPoint = start->position();
      return;
    }
  }
  // An escape stage names its start among the scene's "PlayerSpawn" in its row.
  if (const std::optional<Vec3> start = EscapeStartPoint(PlayedStage())) {
    _BirthPoint = *start;
    return;
  }
  const Ref<Object> births = scenes::FindObject("BirthPoint");
  if (births && births->child_count() > 0) {
    _BirthPoint = births->child(RandomInt(0, births->child_count()))->position();
  } else {
    _BirthPoint = position();
  }
}

void SoldierMgr::LoadModels() {
  _solid_list.clear();
  const RolesDataManage& roles = RolesDataManage::Instance();
  for (RoleType type : roles.GetUnlockRole(1)) {
    const RolesDataSave* record = roles.GetRoleDataByType(type);
    if (!record) continue;
    const Ref<Object> model = LoadTemplate(ModelPath(*record));
    if (!model) continue;
    // Parked out of sight and asleep: members are copies of it, woken as they are made.
    const Ref<Object> parked = Instantiate(model, Vec3(0, kParkHeight, 0));
    parked->SetActive(false);
    if (Ref<ChangRoleModel> dress = parked->GetComponent<ChangRoleModel>()) dress->ChangeRole();
    _solid_list[type] = parked;
  }
}

void SoldierMgr::Init() {
  const std::vector<RoleType> roles = BattleRoles();
  _soliderCount = static_cast<int>(roles.size());
  for (RoleType type : roles) InitRoleByType(type);
  InstallCaptain();
  RecordCameraPosition();
  formationChange_.Fire(FormationType::Surround);
  ready_ = true;
  if (const Ref<StageDataManage> stage = StageDataManage::Find()) stage->InitStage(PlayedStage());
  InspectScout();
  if (!InGuardMode()) return;
  if (_follow_camera) {
    Object& camera = _follow_camera->object();
    const Vec3 angles = camera.local_euler_angles();
    camera.SetLocalEulerAngles({kGuardCameraPitch, angles.y, angles.z});
  }
  PlaceTower();
}

void SoldierMgr::HandOverQueries(Soldier& soldier) {
  // A member may outlive the manager by a frame as the scene ends: it then hears zeros.
  const Ref<SoldierMgr> self = this;
  soldier._getSoldierCount = [self] { return self ? self->HandleOnGetSoldierCount() : 0; };
  soldier._getCaptainTarget = [self] { return self ? self->HandleOnGetCaptainTarget() : Vec3(0); };
  soldier._getCaptainPosition = [self] {
    return self ? self->HandleOnGetCaptainPosition() : Vec3(0);
  };
  soldier._getCaptainDir = [self] { return self ? self->HandleOnGetCaptainDir() : Vec3(0); };
}

Ref<Soldier> SoldierMgr::InitRoleByType(RoleType type) {
  const Ref<Object> member =
      Instantiate(_soliderGameObject, _BirthPoint, kNoRotation, Ref<Object>(&object()));
  Soldier& soldier = member->Require<Soldier>();
  _soldiers.push_back(soldier);
  soldier.Init(static_cast<int>(_soldiers.size()) - 1);
  HandOverQueries(soldier);
  formationChange_.Add(&soldier, &Soldier::HandleOnFormationChange);
  ControllerOf(soldier).SetRoleModel(type);
  return soldier;
}

void SoldierMgr::InstallCaptain() {
  if (_soldiers.empty()) {
    _captain = nullptr;
    return;
  }
  _captain = _soldiers.front();
  _captain->_isCaptain = true;
  if (_captain->_move) _captain->_move->canMove = false;
  ControllerOf(*_captain).SetRoleJoystick(_joystick);
  if (_follow_camera) {
    const Ref<Object> camTarget = _captain->object().Find("CamTarget");
    _follow_camera->SetFollow(camTarget ? camTarget : Ref<Object>(&_captain->object()));
  }
  if (const Ref<GamingUI> hud = GamingUI::Find())
    hud->UpdataRoleIcon(ControllerOf(*_captain)._role_type);
  // Buildings that hide the new captain fade.
  if (const Ref<TransparentControl> fade = TransparentControl::Find())
    fade->targetObject = Ref<Object>(&_captain->object());
}

void SoldierMgr::RecordCameraPosition() {
  if (!_captain) return;
  if (const Ref<Object> camTarget = _captain->object().Find("CamTarget"))
    _CameraPosition = camTarget->local_position();
}

void SoldierMgr::InspectScout() {
  _Scout_life = InspectRoleType(RoleType::Role_Scout);
  if (InspectRoleType(RoleType::Role_Doc)) _is_can_revive = true;
  ShowSwitchButton();
}

void SoldierMgr::ShowSwitchButton() {
  const Ref<GamingUI> hud = GamingUI::Find();
  if (!hud) return;
  if (_soldiers.size() >= 2) {
    hud->OpenSwitchRole();
  } else {
    hud->CloseSwitchRole();
  }
}

void SoldierMgr::RenumberFrom(size_t first) {
  for (size_t place = first; place < _soldiers.size(); ++place) {
    if (_soldiers[place]) _soldiers[place]->_index = static_cast<int>(place);
  }
}

// --- Changes of the squad ---------------------------------------------------------------------

void SoldierMgr::ChangeCaptain() {
  if (_soldiers.empty()) return;
  if (_captain) {
    _captain->_isCaptain = false;
    if (_captain->_move) _captain->_move->canMove = true;
    ControllerOf(*_captain).CancelRoleJoystick();
  }
  std::rotate(_soldiers.begin(), _soldiers.begin() + 1, _soldiers.end());
  RenumberFrom(0);
  InstallCaptain();
  formationChange_.Fire(FormationType::Surround);
}

void SoldierMgr::DOShakePosition() {
  // Nothing to shake while the squad is being revived.
  if (!_captain) return;
  const Ref<Object> camTarget = _captain->object().Find("CamTarget");
  if (!camTarget) return;
  Stop(_CameraReset);
  ShakePosition(camTarget, kShakeSeconds, 10, 1000, 180, false);
  _CameraReset = Run(&SoldierMgr::CameraReset);
}

Routine SoldierMgr::CameraReset() {
  co_await Seconds(kShakeSeconds);
  if (_captain) {
    if (Ref<Object> camTarget = _captain->object().Find("CamTarget")) {
      camTarget->SetLocalPosition(_CameraPosition);
    }
  }
  _CameraReset = {};
}

void SoldierMgr::UpStarAllRole() {
  for (const Ref<Soldier>& member : _soldiers) {
    if (member) ControllerOf(*member).RoleSynthesis();
  }
}

void SoldierMgr::OpenUIOver() {
  if (_captain) ControllerOf(*_captain).HideDownJoystick();
}

void SoldierMgr::JoinRole(Ref<Object> obj) {
  Soldier& newcomer = obj->Require<Soldier>();
  RoleController& role = obj->Require<RoleController>();
  const auto equal = std::ranges::find_if(_soldiers, [&](const Ref<Soldier>& member) {
    if (!member) return false;
    const RoleController& other = ControllerOf(*member);
    return other._role_type == role._role_type &&
           other._role_synthesis_level == role._role_synthesis_level &&
           other._role_synthesis_level != kTopMergeLevel;
  });
  std::erase(_land_solid_list, Ref<Soldier>(newcomer));
  if (equal != _soldiers.end()) {
    formationChange_.Remove(&newcomer);
    ControllerOf(**equal).RoleSynthesis();
    role.RoleSynthesisDisappear();
    ++_merge_count;
    RoleSynthesis(role._role_type);
  } else {
    _soldiers.push_back(newcomer);
  }
  RenumberFrom(0);
  formationChange_.Fire(FormationType::Surround);
  if (InGuardMode()) {
    StaticHelper::DebugInfoGreen("守塔模式更新空投数量");
    DefenseStaticHelper::Instance().UpdateTimesAirDrop();
  }
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(TaskType::JoIn_In_Number, 1, 0, true);
  if (const Ref<AchievementManager> achievements = AchievementManager::Find())
    achievements->CompleteAchievementByType(AchievementType::JoIn_In_Number, 1, 0, true);
  ShowSwitchButton();
}

void SoldierMgr::RoleSynthesis(RoleType type) {
  std::vector<size_t> places;
  for (size_t place = 0; place < _soldiers.size(); ++place) {
    if (!_soldiers[place]) continue;
    const RoleController& role = ControllerOf(*_soldiers[place]);
    if (role._role_type == type && role._role_synthesis_level != kTopMergeLevel) {
      places.push_back(place);
    }
  }
  for (size_t i = 0; i < places.size(); ++i) {
    for (size_t j = i + 1; j < places.size(); ++j) {
      RoleController& first = ControllerOf(*_soldiers[places[i]]);
      RoleController& second = ControllerOf(*_soldiers[places[j]]);
      if (first._role_synthesis_level != second._role_synthesis_level) continue;
      first.RoleSynthesis();
      second.RoleSynthesisDisappear();
      ++_merge_count;
      formationChange_.Remove(_soldiers[places[j]].get());
      _soldiers.erase(_soldiers.begin() + static_cast<std::ptrdiff_t>(places[j]));
      return;
    }
  }
}

// --- Waiting roles ----------------------------------------------------------------------------

void SoldierMgr::UpdateRoleCreatePoint() {
  _role_create_point.clear();
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  if (!spawner) return;
  if (InGuardMode()) {
    _role_create_point.push_back(spawner->position() + GuardLandingOffset());
    return;
  }
  const Vec3 captain = HandleOnGetCaptainPosition();
  for (const Vec3& point : spawner->_monster_create_point) {
    const float gap = SqrDistance(point, captain);
    if (gap < kFarthestLanding * kFarthestLanding && gap > kNearestLanding * kNearestLanding) {
      _role_create_point.push_back(point);
    }
  }
}

std::optional<Vec3> SoldierMgr::FreeLandingPoint() {
  UpdateRoleCreatePoint();
  if (_role_create_point.empty()) return std::nullopt;
  const Vec3 point = RandomItem(_role_create_point);
  // The point drawn may hold a waiting role already: then none lands this time.
  const bool taken = std::ranges::any_of(_land_solid_list, [&](const Ref<Soldier>& waiting) {
    return waiting && SqrDistance(waiting->position(), point) < kSamePoint;
  });
  if (taken) return std::nullopt;
  return point;
}

Ref<Soldier> SoldierMgr::PlaceWaitingRole(Vec3 point) {
  const Ref<Object> member =
      Instantiate(_soliderGameObject, point, kNoRotation, Ref<Object>(&object()));
  Soldier& soldier = member->Require<Soldier>();
  _land_solid_list.push_back(soldier);
  soldier.Init(static_cast<int>(_land_solid_list.size()) - 1);
  HandOverQueries(soldier);
  ControllerOf(soldier).SetLandData(point);
  return soldier;
}

std::vector<RoleType> SoldierMgr::ParkedBattleRoles() const {
  // The battle's roles were parked when it began; once it has been left for the menu, the
  // profile no longer names the stage, and its roles would be every one unlocked.
  std::vector<RoleType> roles = RolesDataManage::Instance().GetUnlockRole(1);
  std::erase_if(roles, [&](RoleType type) { return !_solid_list.contains(type); });
  return roles;
}

bool SoldierMgr::InitLandRole() {
  // During a revive there is no captain to land near, nor models to make the role from.
  if (!_captain || _solid_list.empty()) return false;
  const std::optional<Vec3> point = FreeLandingPoint();
  if (!point) return false;
  const std::vector<RoleType> roles = ParkedBattleRoles();
  if (roles.empty()) return false;
  Soldier& soldier = *PlaceWaitingRole(*point);
  RoleController& role = ControllerOf(soldier);
  role.SetRoleModel(RandomItem(roles));
  role._is_no_attack = true;
  formationChange_.Add(&soldier, &Soldier::HandleOnFormationChange);
  return true;
}

void SoldierMgr::InitLandRoleInDefense() {
  if (!InGuardMode() || !_captain || _solid_list.empty()) return;
  DefenseStaticHelper& rules = DefenseStaticHelper::Instance();
  const RoleType type =
      RolesDataManage::Instance().GetUnLockRoleButNotBattle(rules.currLayer, rules.listBattledRole);
  if (type == RoleType::No_Role || !_solid_list.contains(type)) return;
  const std::optional<Vec3> point = FreeLandingPoint();
  if (!point) return;
  Soldier& soldier = *PlaceWaitingRole(*point);
  RoleController& role = ControllerOf(soldier);
  rules.AddBattledRole(type);
  role.SetRoleModel(type);
  role._is_no_attack = true;
  formationChange_.Add(&soldier, &Soldier::HandleOnFormationChange);
}

void SoldierMgr::InitLandRoleByPoint(Vec3 point) {
  const std::vector<RoleType> roles = ParkedBattleRoles();
  if (roles.empty() || _solid_list.empty()) return;
  Soldier& soldier = *PlaceWaitingRole(point);
  RoleController& role = ControllerOf(soldier);
  role._is_show_arrow = false;
  role.SetRoleModel(RandomItem(roles));
  formationChange_.Add(&soldier, &Soldier::HandleOnFormationChange);
}

Ref<Soldier> SoldierMgr::InitEndPointRoleByPoint(Vec3 point) {
  const std::vector<RoleType> roles = ParkedBattleRoles();
  if (roles.empty() || _solid_list.empty()) return nullptr;
  const Ref<Object> member = Instantiate(_soliderGameObject, point, kNoRotation);
  Soldier& soldier = member->Require<Soldier>();
  soldier.Init(0);
  HandOverQueries(soldier);
  RoleController& role = ControllerOf(soldier);
  role.SetLandData(point);
  role.SetRoleModel(RandomItem(roles));
  role.SetSurviveEndPointState();
  role.StopUsedSkill();
  return soldier;
}

// --- Deaths and the revive --------------------------------------------------------------------

void SoldierMgr::DieCaptain() {
  if (_soldiers.empty()) return;
  Soldier& dead = *_soldiers.front();
  ++_death_count;
  formationChange_.Remove(&dead);
  _BirthPoint = dead.position();
  _soldiers.erase(_soldiers.begin());
  if (!_soldiers.empty()) {
    Destroy(dead.holder(), kMemberRemovalDelay);
    RenumberFrom(0);
    InstallCaptain();
    formationChange_.Fire(FormationType::Surround);
    InspectScout();
  } else if (_is_can_revive && _revive_num > 0) {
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
  RenumberFrom(1);
  formationChange_.Fire(FormationType::Surround);
  InspectScout();
}

void SoldierMgr::DieLandSolid(Ref<Object> obj) {
  Soldier& dead = obj->Require<Soldier>();
  Destroy(dead.holder(), kMemberRemovalDelay);
  std::erase(_land_solid_list, Ref<Soldier>(dead));
}

Routine SoldierMgr::Revive() {
  co_await Seconds(kReviveWait);
  if (const Ref<ReviveUI> flash = ReviveUI::Find()) flash->PlayReviveFlash();
  co_await Seconds(kReviveFlashWait);
  LoadModels();
  ReviveInit();
  if (const Ref<ReviveUI> flash = ReviveUI::Find()) flash->SetIdle();
}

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
  if (_is_bang && _bang_time <= 0 && _revive_effect_obj) {
    _revive_obj = Instantiate(_revive_effect_obj, _BirthPoint);
    _is_bang = false;
    _bang_time += kNeverAgain;
  }
  _bang_time -= Time::delta();
  _revive_effect_time -= Time::delta();
}

REGISTER_COMPONENT(SoldierMgr);

}  // namespace muster
