/*
 * Builds the ground for the hero tests out of text resources: object templates, role rows and
 * skill rows that the constructor and WriteTables register under the paths the game loads. SetRow
 * only stores overrides; they reach the tables when MakeHero calls WriteTables, just before it
 * makes the squad, so SetRow has to come first. Zombie and Boss then place enemies whose Start and
 * Update do nothing. Those dummies record the damage handed to them, and the tests read the
 * records after stepping time.
 */
#include "battle/squad/kinds/hero_fixture.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace muster {

namespace {

// Kinds are numbered 1 to 13, and rows_ and skills_ hold kind k at index k - 1. A RoleType with a
// higher number needs this raised before SetRow can take it.
constexpr int kKinds = 13;
constexpr float kGunHeight = 1.4f;

// The heroes under test, with the muzzles and effects that their logics need.
constexpr const char* kHeroTemplates[][2] = {
    {"Prefab/Role/Player/Rank0/role_3.template", R"({"name": "role_3",
        "SniperLogic": {"_launch_point": "Muzzle", "_weapon_obj": "template:Prefab/Bullet/Sniper",
                        "Skill_Bullet": "template:Prefab/Bullet/SniperSkill"},
        "children": {"Muzzle": {"position": [0, 1.4, 1]}}})"},
    {"Prefab/Bullet/Sniper.template", R"({"name": "SniperBullet",
        "SniperWeapon": {"_speed": 100}, "SphereCollider": {"radius": 0.4, "is_trigger": true}})"},
    {"Prefab/Bullet/SniperSkill.template", R"({"name": "SniperSkillBullet",
        "SniperSkillWeapon": {}, "SphereCollider": {"radius": 1, "is_trigger": true}})"},
    {"Prefab/Role/Player/Rank0/role_4.template", R"({"name": "role_4",
        "RocketLogic": {"_launch_point": "Muzzle", "_weapon_obj": "template:Prefab/Bullet/Rocket"},
        "children": {"Muzzle": {"position": [0, 1.4, 1]}}})"},
    {"Prefab/Bullet/Rocket.template", R"({"name": "Rocket",
        "RocketWeapon": {"_speed": 50}, "SphereCollider": {"radius": 0.5, "is_trigger": true}})"},
    {"Prefab/Role/Player/Rank0/role_5.template", R"({"name": "role_5",
        "ShotgunLogic": {"_launch_point": "Gun", "_weapon_obj": "Gun"},
        "children": {"Gun": {"position": [0, 1.4, 0.8], "ShotgunWeapon": {"_weapon_star": "."}}}})"},
    {"Prefab/Role/Player/Rank0/role_11.template", R"({"name": "role_11",
        "NinjaLogic": {"_launch_point": "Hand", "_weapon_obj": "template:Prefab/Bullet/Shuriken",
                       "_skill_0_obj": "template:Prefab/Bullet/BigShuriken",
                       "_skill_1_obj": "template:Prefab/Bullet/NinjaLeap"},
        "children": {"Hand": {"position": [0, 1.4, 0.6]}}})"},
    {"Prefab/Bullet/Shuriken.template", R"({"name": "Shuriken",
        "NinjaWeapon": {"_speed": 30}, "SphereCollider": {"radius": 0.4, "is_trigger": true}})"},
    {"Prefab/Bullet/BigShuriken.template", R"({"name": "BigShuriken",
        "NinjaSkillWeapon": {"_move_obj": "Blade", "_target_obj": "Ring"},
        "children": {"Blade": {"NinjaDFB": {}, "SphereCollider": {"radius": 1, "is_trigger": true}},
                     "Ring": {}}})"},
    {"Prefab/Bullet/NinjaLeap.template", R"({"name": "NinjaLeap",
        "NinjaSkillMove": {"_skill_1_obj": "template:Prefab/Bullet/CloneThrower",
                           "_skill_2_obj": "template:Prefab/Bullet/CloneWhirlwind"}})"},
    {"Prefab/Bullet/CloneThrower.template", R"({"name": "CloneThrower",
        "NinjaSkill1": {"_skill_weapon": "template:Prefab/Bullet/Shuriken"}})"},
    {"Prefab/Bullet/CloneWhirlwind.template", R"({"name": "CloneWhirlwind", "NinjaSkill2": {}})"},
    {"Prefab/Role/Player/Rank0/role_6.template", R"({"name": "role_6",
        "EngineerLogic": {"_weapon_obj": "template:Prefab/Bullet/Mine",
                          "_skill_weapon_obj": "template:Prefab/Bullet/WalkingMine"}})"},
    {"Prefab/Bullet/Mine.template", R"({"name": "Mine",
        "EngineerWeapon": {}, "SphereCollider": {"radius": 0.9, "is_trigger": true}})"},
    {"Prefab/Role/Weapon/006/1.template", R"({"name": "MineLook"})"},
    {"Prefab/Bullet/WalkingMine.template", R"({"name": "WalkingMine",
        "EngineerSkillWeapon": {}, "SphereCollider": {"radius": 0.9, "is_trigger": true}})"},
    {"Prefab/Role/Player/Rank0/role_13.template", R"({"name": "role_13",
        "FrozenLogic": {"_launch_point": "Muzzle", "_weapon_obj": "template:Prefab/Bullet/Frost"},
        "children": {"Muzzle": {"position": [0, 1.4, 1]}}})"},
    {"Prefab/Bullet/Frost.template", R"({"name": "Frost",
        "FrozenWeapon": {"_suck_blood": "template:Prefab/Bullet/Drain"},
        "SphereCollider": {"radius": 0.5, "is_trigger": true}})"},
    {"Prefab/Bullet/Drain.template", R"({"name": "Drain", "Suck_blood": {}})"},
    {"Prefab/Role/Player/Rank0/role_7.template", R"({"name": "role_7",
        "CookerLogic": {"_launch_point": "Hand", "_weapon_obj": "template:Prefab/Bullet/Knife"},
        "children": {"Hand": {"position": [0, 1.4, 1]}}})"},
    {"Prefab/Bullet/Knife.template", R"({"name": "Knife",
        "CookerWeapon": {"_speed": 25}, "SphereCollider": {"radius": 0.4, "is_trigger": true}})"},
    {"Prefab/Role/Player/Rank0/role_8.template", R"({"name": "role_8",
        "ScoutLogic": {"_launch_point": "Muzzle", "_weapon_obj": "template:Prefab/Bullet/Pistol",
                       "_buff_effect": "template:Prefab/Bullet/Mark"},
        "children": {"Muzzle": {"position": [0, 1.4, 1]}}})"},
    {"Prefab/Bullet/Pistol.template", R"({"name": "Pistol",
        "ScoutWeapon": {"_speed": 45}, "SphereCollider": {"radius": 0.3, "is_trigger": true}})"},
    {"Prefab/Bullet/Mark.template", R"({"name": "Mark"})"},
    {"Prefab/Role/Player/Rank0/role_9.template", R"({"name": "role_9",
        "Animator": {"controller": "Animator/Test/OneBow"},
        "HunterLogic": {"_launch_point": "Muzzle", "_weapon_obj": "template:Prefab/Bullet/Arrow",
                        "_scatter_obj": "template:Prefab/Bullet/Arrow",
                        "SkillPrefab": "template:Prefab/Bullet/Trap",
                        "_two_weapon": "Animator/Test/TwoBows"},
        "children": {"Muzzle": {"position": [0, 1.4, 1]}}})"},
    {"Clip/Test/Hold.clip", R"({"length": 1, "loop": true})"},
    {"Animator/Test/OneBow.animator",
     R"({"layers": {"Base": {"states": {"Idle": "Clip/Test/Hold"}}}})"},
    {"Animator/Test/TwoBows.animator",
     R"({"layers": {"Base": {"states": {"Idle": "Clip/Test/Hold"}}}})"},
    {"Prefab/Bullet/Arrow.template", R"({"name": "Arrow",
        "HunterWeapon": {"_speed": 50}, "SphereCollider": {"radius": 0.3, "is_trigger": true}})"},
    {"Prefab/Bullet/Trap.template", R"({"name": "Trap",
        "HunterTrap": {}, "SphereCollider": {"radius": 1, "is_trigger": true}})"},
    {"Prefab/Role/Weapon/009/1.template", R"({"name": "Net"})"},
    {"Prefab/Role/Weapon/009/2.template", R"({"name": "Jaws"})"},
    {"Prefab/Role/Player/Rank0/role_10.template", R"({"name": "role_10",
        "SignalmanLogic": {"_weapon_obj": "template:Prefab/Bullet/Strike"}})"},
    {"Prefab/Bullet/Strike.template", R"({"name": "Strike",
        "SignalmanWeapon": {"_bullet_range": "Range", "_bullet_3": "template:Prefab/Bullet/Shell"},
        "children": {"Range": {}}})"},
    {"Prefab/Bullet/Shell.template", R"({"name": "Shell", "SignalmanBullet": {}})"},
    {"Prefab/Role/Player/Rank0/role_12.template", R"({"name": "role_12",
        "GamerLogic": {"_weapon_obj": "template:Prefab/Bullet/Drone"}})"},
    {"Prefab/Bullet/Drone.template", R"({"name": "Drone", "GamerUAV": {}})"},
    {"Prefab/Bullet/Bubble.template", R"({"name": "Bubble", "Hudun_Logic": {},
        "children": {"skill_03_dun": {}}})"},
};

// The comma goes in only once there is text before it, so {"a", "b"} gives "a,b" with none at
// either end. No items give an empty string, which still makes a valid JSON array between
// brackets.
std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

}  // namespace

// Records the full damage before testing for death, so the killing blow is kept and later ones are
// not. With 100 HP and three hits of 60, two are recorded, the HP ends at -20 and the third
// returns at once.
void DummyZombie::MonsterBeHit(int64_t damage, RoleType attacker, float distance) {
  // A test may set _is_death itself, and the dummy then records nothing at all.
  if (_is_death) return;
  hits.push_back({damage, attacker, distance, Time::now()});
  _hp -= damage;
  if (_hp <= 0) _is_death = true;
}

// Adds up the damage as dealt, not the HP lost: two hits of 60 on a zombie of 100 HP give 120.
int64_t DummyZombie::taken() const {
  int64_t sum = 0;
  for (const TakenHit& hit : hits) sum += hit.damage;
  return sum;
}

// Takes a signed change, so damage arrives as a negative number: -100 brings 5000 down to 4900.
// The change that kills is still recorded, and those after it are dropped.
void DummyBoss::UpdateHp(int64_t value) {
  if (_is_death) return;
  changes.push_back(value);
  CurrentHp += value;
  if (CurrentHp <= 0) _is_death = true;
}

// Both vectors get their full size here so that SetRow can write by index. An empty string means
// that the kind keeps its defaults.
HeroTest::HeroTest() : rows_(kKinds), skills_(kKinds) {
  // Every kind's skill piece is k x 100 + 1, which the squad fixture hands to each hero.
  std::vector<std::string> pieces;
  // WriteTables computes the same number for Common_Eq and Skill_Eq, so the two formulas must
  // change together. Kind 3 gets piece 301 here and refers to 301 there.
  for (int kind = 1; kind <= kKinds; ++kind) {
    // Doubled braces are how fmt writes a literal brace; the single pairs are the places it fills
    // in.
    pieces.push_back(
        fmt::format(R"({{"ID": {}, "Role_Type": {}, "Type": 5, "Add_Type": 2, "Number": 0}})",
                    kind * 100 + 1, kind));
  }
  AddResource("Json/role_eq.json", R"({"role_eq": [)" + Join(pieces) + "]}");
  // All the models go in for each test, whichever hero it makes, so a test can also instantiate a
  // lone bullet or clone by its path.
  for (const auto& [path, text] : kHeroTemplates) AddResource(path, text);
}

// The texts are bare members such as "Attack": 5, with no braces and no leading comma, since
// WriteTables adds both. A second call for the same kind replaces both texts, so leaving out
// `skill` clears an earlier one.
void HeroTest::SetRow(RoleType kind, const std::string& row, const std::string& skill) {
  // The kind must be 1 to 13, as the index is not checked: a kind of 0 would wrap round to the
  // largest size_t.
  const auto index = static_cast<size_t>(kind) - 1;
  rows_[index] = row;
  skills_[index] = skill;
}

// Writes a row and a skill row for each of the 13 kinds, not only for the hero under test. It runs
// on each MakeHero, so a test that makes several heroes in a loop writes the tables again each
// time.
void HeroTest::WriteTables() {
  std::vector<std::string> rows;
  std::vector<std::string> skills;
  for (int kind = 1; kind <= kKinds; ++kind) {
    const auto index = static_cast<size_t>(kind) - 1;
    // The override follows the defaults, so an overridden key stands twice in the row and the
    // later value has to win. With "Attack_Distance": 30 the row holds 20 first and then 30.
    const std::string extra = rows_[index].empty() ? "" : ", " + rows_[index];
    // The numbered places let one argument serve several members: for kind 3, {0} fills ID and
    // Type with 3, and {1} gives Common_Eq the string "301" and Skill_Eq the number 301.
    rows.push_back(fmt::format(
        R"({{"ID": {0}, "Type": {0}, "Rank": 0, "Level": 1, "Weapon_Level": 1,
            "Common_Eq": "{1}", "Skill_Eq": {1}, "HP": 1000, "Attack": 100,
            "Attack_Rate": 0.5, "Move_Speed": 6, "Attack_Distance": 20, "Shot": 3, "Boom": 4,
            "Recovery_Pro": 30, "Repel": 1{2}}})",
        kind, kind * 100 + 1, extra));
    // A skill row has no defaults beyond its ID, kind and level, so a member that the test does
    // not set is absent from the JSON.
    const std::string skillExtra = skills_[index].empty() ? "" : ", " + skills_[index];
    skills.push_back(
        fmt::format(R"({{"ID": {0}, "Role_Type": {0}, "Level": 1{1}}})", kind, skillExtra));
  }
  AddResource("Json/role.json", R"({"role": [)" + Join(rows) + "]}");
  AddResource("Json/role_skill.json", R"({"role_skill": [)" + Join(skills) + "]}");
}

// The reference points into an object that lives in the scene, so it must not be used once that
// object has been destroyed.
DummyZombie& HeroTest::Zombie(Vec3 at, int64_t hp) {
  const Ref<Object> zombie = Object::Create("Zombie");
  zombie->SetTag("Monster");
  // A caller that wants the body at ground level passes a height of -1.4, which cancels the gun
  // height.
  zombie->SetPosition(at + Vec3(0, kGunHeight, 0));
  // The radius decides when a bullet touches: a shuriken of radius 0.4 reaches this body once
  // their centres are 1 unit apart.
  zombie->AddComponent<SphereCollider>()->SetRadius(0.6f);
  DummyZombie& body = *zombie->AddComponent<DummyZombie>();
  // Both values are set so that the zombie starts at full health.
  body._max_hp = body._hp = hp;
  return body;
}

// Bosses keep their health in other fields than zombies and take damage through UpdateHp, so tests
// read `changes` here instead of `hits`. Passing another type gives an elite with the same body.
DummyBoss& HeroTest::Boss(Vec3 at, int64_t hp, MonsterType type) {
  const Ref<Object> boss = Object::Create("Boss");
  boss->SetTag("MonsterBoss");
  boss->SetPosition(at + Vec3(0, kGunHeight, 0));
  boss->AddComponent<SphereCollider>()->SetRadius(1.5f);
  DummyBoss& body = *boss->AddComponent<DummyBoss>();
  body.TotleHp = body.CurrentHp = hp;
  body.baseAttribute.Type = type;
  return body;
}

// Needs a squad, so MakeHero has to run first. Tests place enemies relative to this point, which
// makes their distances those from the hero.
Vec3 HeroTest::Home() const { return squad_->HandleOnGetCaptainPosition(); }

}  // namespace muster
