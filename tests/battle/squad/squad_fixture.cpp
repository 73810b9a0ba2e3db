/*
 * Sets up a battle ground out of a few in-memory resources and starts a squad on it. The
 * constructor registers role tables and templates under the paths that the game loads; MakeSquad
 * then opens the stores, unlocks the wanted kinds and wakes the manager. Piece ids tie the parts
 * together: a kind's skill piece is kind x 100 + 1 in the role row, in the equipment table and in
 * the player's record. A further kind needs a row in both tables and a role model as well.
 */
#include "battle/squad/squad_fixture.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_store.h"

namespace muster {

namespace {

/// One level-1 row a kind: HP 1000, attack 100, a shot every 0.5 s at 20 units.
std::string RoleRow(int id, int kind, int skillEq) {
  // Doubled braces are literal braces to fmt. The piece id is used twice, as a string in Common_Eq
  // and as a number in Skill_Eq.
  return fmt::format(
      R"({{"ID": {}, "Type": {}, "Rank": 0, "Level": 1, "Weapon_Level": 1, "Common_Eq": "{}", "Skill_Eq": {},
          "HP": 1000, "Attack": 100, "Attack_Rate": 0.5, "Move_Speed": 6,
          "Attack_Distance": 20, "Shot": 3, "Boom": 4, "Recovery_Pro": 30, "Repel": 1}})",
      id, kind, skillEq, skillEq);
}

}  // namespace

SquadTest::SquadTest() {
  AddResource("Json/role.json", "{\"role\": [" + RoleRow(1, 1, 101) + "," + RoleRow(2, 2, 201) +
                                    "," + RoleRow(4, 4, 401) + "," + RoleRow(8, 8, 801) + "," +
                                    RoleRow(12, 12, 1201) + "," + RoleRow(13, 13, 1301) + "]}");
  AddResource(
      "Settings/Layers.json",
      R"({"Layers": [{"Name": "Default", "Layer": 0}, {"Name": "TransparentObj", "Layer": 11},
                  {"Name": "SceneBounds", "Layer": 12}, {"Name": "Player", "Layer": 14}]})");
  // Both tables exist but hold no rows.
  AddResource("Json/stageData.json", R"({"stageData": []})");
  AddResource("Json/userData.json", R"({"userData": []})");
  AddResource("Json/role_skill.json", R"({"role_skill": [
      {"ID": 1, "Role_Type": 1, "Level": 1, "Attack": 0, "Defense": 0},
      {"ID": 2, "Role_Type": 2, "Level": 1, "Time": 2}]})");
  // Number is 0 in each row, so owning the piece unlocks the skill while the round figures of the
  // role rows stay as they are.
  AddResource("Json/role_eq.json", R"({"role_eq": [
      {"ID": 101, "Role_Type": 1, "Type": 5, "Add_Type": 2, "Number": 0},
      {"ID": 201, "Role_Type": 2, "Type": 5, "Add_Type": 2, "Number": 0},
      {"ID": 401, "Role_Type": 4, "Type": 5, "Add_Type": 2, "Number": 0},
      {"ID": 801, "Role_Type": 8, "Type": 5, "Add_Type": 2, "Number": 0},
      {"ID": 1201, "Role_Type": 12, "Type": 5, "Add_Type": 2, "Number": 0},
      {"ID": 1301, "Role_Type": 13, "Type": 5, "Add_Type": 2, "Number": 0}]})");
  // The values of _leader_tip and _shadow_obj are names of children below and have to match them.
  // The leader mark starts inactive.
  AddResource("Prefab/Role/Member.template", R"({
      "name": "Member", "tag": "Player",
      "Soldier": {}, "SoldierMove": {},
      "RoleController": {"_leader_tip": "Leader", "_shadow_obj": "Shadow"},
      "children": {"CamTarget": {"position": [0, 2, 0]}, "Leader": {"active": false},
                   "Shadow": {}}})");
  AddResource("UIPrefab/Blood/血条.template", R"({
      "name": "Bar", "children": {"绿底": {"SpriteRenderer": {}}, "红底": {"SpriteRenderer": {}}}})");
  AddResource("Prefab/Bullet/Gun.template", R"({
      "name": "GunBullet", "MachineGunWeapon": {"_speed": 50},
      "SphereCollider": {"radius": 0.2, "is_trigger": true}})");
  AddResource("Prefab/Bullet/Arc.template", R"({"name": "Arc"})");
  // The launch points name the two children, which sit 0.3 to either side of the middle; the
  // weapon names the bullet template above.
  AddResource("Prefab/Role/Player/Rank0/role_1.template", R"({
      "name": "role_1", "MachineGun": {"_launch_point": "Muzzle", "_launch_point_2": "Muzzle2",
                                       "_weapon_obj": "template:Prefab/Bullet/Gun"},
      "children": {"Muzzle": {"position": [0.3, 1.5, 0.8]},
                   "Muzzle2": {"position": [-0.3, 1.5, 0.8]}}})");
  AddResource("Prefab/Role/Player/Rank0/role_2.template", R"({
      "name": "role_2", "DoctorLogic": {"_weapon_obj": "template:Prefab/Bullet/Arc"}})");
  // The rocketeer, the scout, the drone operator and the freezer only need a skill to charge.
  for (int kind : {4, 8, 12, 13}) {
    AddResource(fmt::format("Prefab/Role/Player/Rank0/role_{}.template", kind),
                fmt::format(R"({{"name": "role_{}", "RoleBase": {{}}}})", kind));
  }
}

SoldierMgr& SquadTest::MakeSquad(const std::vector<RoleType>& kinds) {
  const Ref<Object> managers = Object::Create("LoadJsonData");
  managers->AddComponent<WriteReadDJsonData>();
  managers->AddComponent<PlayerDataManage>();
  RolesDataManage& roles = *managers->AddComponent<RolesDataManage>();
  // The stores get frames to start before their records are read and changed.
  StepFrames();
  // Clears whatever a new player already owns, so that the squad holds the requested kinds and no
  // others.
  for (RolesDataSave& record : roles._save_data) record._role_level = 0;
  for (RoleType kind : kinds) {
    RolesDataSave& record = *roles.GetRoleDataByType(kind);
    record._role_level = 1;
    // Each owns its skill piece, so that its skill is unlocked.
    record._role_eq = {static_cast<int>(kind) * 100 + 1};
  }
  // Comes after the records are changed and before the squad manager wakes, so the equipment
  // matches the new records.
  roles.InitRoleEq();
  // The parent of bullets in flight, whose children Shots counts.
  Object::Create("AllBullet");
  const Ref<Object> births = Object::Create("BirthPoint");
  Object::Create("Spot", births)->SetPosition({5, 0, 5});

  const Ref<Object> holder = Object::Create("SoldierMgr");
  // Kept inactive so that the manager does not wake before its member template is set.
  holder->SetActive(false);
  // A plain pointer that does not own the manager; it is good for as long as the holder object
  // lives.
  squad_ = holder->AddComponent<SoldierMgr>().get();
  squad_->_soliderGameObject = LoadTemplate("Prefab/Role/Member");
  holder->SetActive(true);
  StepFrames();
  return *squad_;
}

Ref<Object> SquadTest::MakeMonster(Vec3 at) {
  const Ref<Object> monster = Object::Create("Zombie");
  // The tag and the collider are what lets a scan find this object.
  monster->SetTag("Monster");
  monster->SetPosition(at);
  monster->AddComponent<SphereCollider>();
  return monster;
}

RoleController& SquadTest::Role(const Ref<Soldier>& member) {
  return member->Require<RoleController>();
}

// Needs MakeSquad first, as squad_ is null until then.
RoleController& SquadTest::Captain() const { return Role(squad_->_captain); }

// One point more than the HP, dealt through the ordinary hit, so a role made invincible by the
// developer's switch survives this.
void SquadTest::Kill(RoleController& role) { role.HitPlayer(role.GetHP() + 1, false); }

// Counts direct children and needs the AllBullet object that MakeSquad creates.
int SquadTest::Shots() { return scenes::FindObject("AllBullet")->child_count(); }

}  // namespace muster
