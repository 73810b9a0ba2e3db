// The waiting roles: heroes that stand on the field until the captain walks into them and they
// join the squad.

#include "battle/squad/squad_manager.h"

#include <algorithm>

#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "modes/guard/defense_static_helper.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {

namespace {

constexpr float kNearestLanding = 10;
constexpr float kFarthestLanding = 15;
/// Squared distance within which two points are the same.
constexpr float kSamePoint = 1e-10f;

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

}  // namespace

void SoldierMgr::UpdateRoleCreatePoint() {
  _role_create_point.clear();
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  if (!spawner) return;
  if (IsGuardMode()) {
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
  if (!IsGuardMode() || !_captain || _solid_list.empty()) return;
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

}  // namespace muster
