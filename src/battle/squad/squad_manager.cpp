/*
 * Fields the squad of a battle, keeps its order and captain, and merges members of the same kind
 * and level. Start parks a sleeping model for each unlocked role, and Init then makes the members
 * at the birth point that Awake has found. The vector _soldiers is the shared state: whoever
 * stands first in it is the captain, and a member's _index is meant to equal its place.
 * ChangeCaptain and JoinRole therefore renumber after they have reordered it, and then fire
 * formationChange_ so that the members take up their new places.
 */
#include "battle/squad/squad_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "core/scene_look/transparent_control.h"
#include "core/static_helper.h"
#include "core/tables/stage_tables.h"
#include "engine/animation/tween/tweens.h"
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

// Members at this level no longer merge: JoinRole and RoleSynthesis both pass over them.
constexpr int kTopMergeLevel = 3;

// Any rank above zero uses the Rank1 folder, so a role of type 4 at rank 3 loads
// "Prefab/Role/Player/Rank1/role_4".
std::string ModelPath(const RolesDataSave& record) {
  return fmt::format("Prefab/Role/Player/Rank{}/role_{}", record._role_rank > 0 ? 1 : 0,
                     static_cast<int>(record._role_type));
}

/// The entry of that kind in a list of skill charges, if it has one.
Skill_Pro* EntryOf(std::vector<Skill_Pro>& charges, RoleType type) {
  // The pointer leads into the vector's own storage and holds only until the next push_back.
  // GetSkillPro is done with it before it appends.
  const auto found = std::ranges::find(charges, type, &Skill_Pro::_type);
  return found == charges.end() ? nullptr : &*found;
}

}  // namespace

// A missing profile and a stage id of zero or below both give kFirstStage, so callers need no
// check of their own.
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

// Callers use the result without a check, so an object with a Soldier must carry a RoleController
// too.
RoleController& SoldierMgr::ControllerOf(const Soldier& soldier) {
  return soldier.Require<RoleController>();
}

// --- Queries ----------------------------------------------------------------------------------

Vec3 SoldierMgr::HandleOnGetCaptainPosition() const {
  // With no captain, as between the last death and the revive, the answer is the origin, which a
  // caller cannot tell from a real position there.
  return _captain ? _captain->position() : Vec3(0);
}

Vec3 SoldierMgr::HandleOnGetCaptainDir() const { return _captain ? _captain->forward() : Vec3(0); }

Vec3 SoldierMgr::HandleOnGetCaptainTarget() const {
  return _captain ? _captain->_targetPosition : Vec3(0);
}

// Sees only who is still in _soldiers, which is why the death handlers erase the fallen member
// before they call InspectScout.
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
    // A kind lives in just one of the two lists, so both are searched before a new entry is made.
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
  // Formation keeps its column count in a static member, so it is set here, before Start makes
  // members and fires the first formation change.
  Formation::Col = _col;
  _soldiers.clear();
  _land_solid_list.clear();
  _solid_list.clear();
  // Has to be known before Start, because InitRoleByType places each member at _BirthPoint.
  FindBirthPoint();
}

void SoldierMgr::Start() {
  // A battle scene opened on its own, without the start scene's stores, has no squad to field.
  if (!RolesDataManage::Find()) return;
  // The models are parked before any member is made, the same order that Revive keeps.
  LoadModels();
  Init();
}

namespace {

constexpr float kGuardCameraPitch = 70;

// A scene without "BirthDefense" gives an empty reference: FindBirthPoint then goes on to its
// other sources, and PlaceTower places nothing.
Ref<Object> GuardAnchor(std::string_view name) {
  const Ref<Object> anchors = scenes::FindObject("BirthDefense");
  return anchors ? anchors->Find(name) : Ref<Object>();
}

}  // namespace

// The guard roster decides only who is fielded; LoadModels still parks models for the unlocked
// roles.
std::vector<RoleType> SoldierMgr::BattleRoles() const {
  if (IsGuardMode()) return DefenseStaticHelper::Instance().BuildRoster();
  return RolesDataManage::Instance().GetUnlockRole(1);
}

void SoldierMgr::PlaceTower() {
  const Ref<Object> anchor = GuardAnchor("birthDefenseTower");
  const Ref<Object> tower = LoadTemplate("Prefab/Tower/DefenseTower");
  if (!anchor || !tower) return;
  Instantiate(tower, anchor->position(), kNoRotation);
}

// Tries the sources in order and stops at the first that answers: the guard anchor, the escape
// stage's start, a random child of "BirthPoint", and last the manager's own position.
void SoldierMgr::FindBirthPoint() {
  if (IsGuardMode()) {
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
    // The upper bound is exclusive: with 3 children the index is 0, 1 or 2. The count check above
    // keeps the range from being empty.
    _BirthPoint = births->child(RandomInt(0, births->child_count()))->position();
  } else {
    _BirthPoint = position();
  }
}

// A role without a record or a template gets no entry in _solid_list, and ParkedBattleRoles later
// offers only kinds that have one. Runs again at a revive, so it starts from an empty map.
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

// The order matters. The members must exist before InstallCaptain takes the first of them, and the
// captain must stand before its camera target is recorded and the formation is fired. ready_ is
// set before InitStage, so whatever the stage asks while it starts already finds the squad ready.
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
  if (!IsGuardMode()) return;
  if (_follow_camera) {
    Object& camera = _follow_camera->object();
    const Vec3 angles = camera.local_euler_angles();
    // Only the pitch is replaced: angles of (40, 15, 0) become (70, 15, 0).
    camera.SetLocalEulerAngles({kGuardCameraPitch, angles.y, angles.z});
  }
  PlaceTower();
}

// Used for waiting roles as well as members, so a role can ask about the captain before it has
// joined.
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
  // The index is the place just taken at the end: the third member made gets 2.
  soldier.Init(static_cast<int>(_soldiers.size()) - 1);
  HandOverQueries(soldier);
  // Registered by pointer, so a member that dies or is merged away must be taken off the signal
  // with the same pointer.
  formationChange_.Add(&soldier, &Soldier::HandleOnFormationChange);
  ControllerOf(soldier).SetRoleModel(type);
  return soldier;
}

// Makes the first member captain and ties the joystick, camera, HUD icon and building fade to it.
// It does not release an earlier captain; ChangeCaptain does that before calling it.
void SoldierMgr::InstallCaptain() {
  if (_soldiers.empty()) {
    _captain = nullptr;
    return;
  }
  _captain = _soldiers.front();
  _captain->_isCaptain = true;
  // The joystick steers the captain, so its own mover is held still until ChangeCaptain lets it go
  // again.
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

// Taken when a squad is created or revived, not at a change of captain, so CameraReset applies
// this one offset to whoever is captain then.
void SoldierMgr::RecordCameraPosition() {
  if (!_captain) return;
  if (const Ref<Object> camTarget = _captain->object().Find("CamTarget"))
    _CameraPosition = camTarget->local_position();
}

// _Scout_life follows the present squad, while _is_can_revive is only switched on here: it
// outlasts the fall of the Role_Doc member and is cleared when DieCaptain spends it.
void SoldierMgr::InspectScout() {
  _Scout_life = InspectRoleType(RoleType::Role_Scout);
  if (InspectRoleType(RoleType::Role_Doc)) _is_can_revive = true;
  ShowSwitchButton();
}

// A squad of one has nobody to switch to, so the button needs at least two members.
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
  // An empty vector has no second place, so the rotation below would step past its end.
  if (_soldiers.empty()) return;
  if (_captain) {
    // The old captain is released while _captain still points to it. In a squad of one,
    // InstallCaptain then gives the same member everything back.
    _captain->_isCaptain = false;
    if (_captain->_move) _captain->_move->canMove = true;
    ControllerOf(*_captain).CancelRoleJoystick();
  }
  // The front goes to the back and the rest keep their order: A, B, C becomes B, C, A, so repeated
  // calls pass the captaincy round the whole squad.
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
  // The reset of an earlier shake is stopped first, or it would put the target back in the middle
  // of the new one.
  Stop(_CameraReset);
  ShakePosition(camTarget, kShakeSeconds, 10, 1000, 180, false);
  _CameraReset = Run(&SoldierMgr::CameraReset);
}

Routine SoldierMgr::CameraReset() {
  co_await Seconds(kShakeSeconds);
  // The captain is looked up afresh, since it may have changed or fallen during the wait.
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

// Takes a waiting role into the squad. If a member of its kind and level is below the top level,
// that member is raised and the newcomer disappears; otherwise the newcomer goes to the end.
// Either way it counts as a join for tasks and achievements.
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
  // Leaves the waiting list however the join ends.
  std::erase(_land_solid_list, Ref<Soldier>(newcomer));
  if (equal != _soldiers.end()) {
    // The newcomer was put on the signal when it landed. It comes off only if it is merged away;
    // one that joins keeps that registration, so the branch below adds none.
    formationChange_.Remove(&newcomer);
    ControllerOf(**equal).RoleSynthesis();
    role.RoleSynthesisDisappear();
    ++_merge_count;
    // The raised member may now match another of its kind, so the squad is searched for one
    // further pair.
    RoleSynthesis(role._role_type);
  } else {
    _soldiers.push_back(newcomer);
  }
  // Replaces the index the newcomer had in the waiting list, and closes the gap that a merge may
  // have left.
  RenumberFrom(0);
  formationChange_.Fire(FormationType::Surround);
  if (IsGuardMode()) {
    StaticHelper::DebugInfoGreen("守塔模式更新空投数量");
    DefenseStaticHelper::Instance().UpdateTimesAirDrop();
  }
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(TaskType::JoIn_In_Number, 1, 0, true);
  if (const Ref<AchievementManager> achievements = AchievementManager::Find())
    achievements->CompleteAchievementByType(AchievementType::JoIn_In_Number, 1, 0, true);
  ShowSwitchButton();
}

// Merges at most one pair of the given kind. The later of the two is the one removed, so the
// captain at place 0 is never merged away. It does not renumber; JoinRole does so afterwards.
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
      // The erase has shifted the members behind it, so the collected places no longer hold and
      // the search must end.
      return;
    }
  }
}

REGISTER_COMPONENT(SoldierMgr);

}  // namespace muster
