/*
 * Prepares the tables, the arena and the builders that tests of the newer bosses share. The
 * constructor writes both JSON tables, restarts, and then builds the arena with its holder
 * objects. MakeBoss assembles a boss from BossJson plus the skill components of the test, places
 * it, assigns its row and activates it, so that it is ready when returned. Member and Role supply
 * the targets with a fixed HP.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "battle/bosses/newer/boss_animator_controller.h"
#include "battle/bosses/newer/boss_controller.h"
#include "battle/monsters/monster_fixture.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"

namespace muster {

/// A flat arena with a small monster table (the boss 40101 with the skill rows 4011 to 4013, of
/// kinds 901 to 903), a squad manager that lists its members, and newer bosses built from JSON.
class NewerBossTest : public MonsterTest {
 protected:
  // The skills come before the types in the parameters, but Skill_Type is written before Skill_ID,
  // hence the swapped order of the last two arguments.
  static std::string BossRow(int id, const char* skills, const char* types = "0") {
    return fmt::format(
        R"({{"ID": {}, "Key": 4001, "Type": 3, "Attack": 90, "HP": 9000, "Speed": 2,
            "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 3, "Hit_Range": 4,
            "Run_Range": 10, "Drop_Pro": 0, "Reward": "", "Skill_Type": "{}", "Skill_ID": "{}",
            "Skin": 0}})",
        id, types, skills);
  }
  // The hp is a share, not a number of points: 0.5 on a boss of 9000 HP means 4500. No comma is
  // written around a row, so the caller adds it.
  static std::string SkillRow(int id, int type, double hp, int attack, float dis, float range,
                              float duration = 3, float cd = 8) {
    return fmt::format(
        R"({{"ID": {}, "Type": {}, "HP_Pro": {}, "Attack": {}, "Attack_Dis": {},
            "Attack_Range": {}, "Attack_Width": 2, "Duration": {}, "CD_Time": {}}})",
        id, type, hp, attack, dis, range, duration, cd);
  }

  // Extra rows are appended straight after the last built-in row, so a string that is not empty
  // must begin with a comma.
  NewerBossTest(const std::string& extraMonsters = "", const std::string& extraSkills = "") {
    AddResource("Json/monster.json",
                R"({"monster": [)" + BossRow(40101, "4011|4012|4013") +
                    R"(, {"ID": 1001, "Key": 1, "Type": 1, "Attack": 1, "HP": 1, "Speed": 1,
                    "Run_Speed": 1, "Attack_Rate": 1, "Size": 1, "Attack_Range": 1,
                    "Hit_Range": 1, "Run_Range": 1, "Drop_Pro": 0, "Reward": "",
                    "Skill_Type": "0", "Skill_ID": "0", "Skin": 0})" +
                    extraMonsters + "]}");
    AddResource("Json/monster_skill.json",
                R"({"monster_skill": [)" + SkillRow(4011, 901, 1, 100, 0, 5) + "," +
                    SkillRow(4012, 902, 0.5, 200, 10, 6) + "," + SkillRow(4013, 903, 1, 300, 0, 7) +
                    extraSkills + "]}");
    Restart();
    arena_ = Build(kArena);
    Build(R"({"name": "Monster"})");
    Build(R"({"name": "AllBullet"})");
    StepFrames(1);
  }

  /// The boss's JSON with components spliced in beside the controller.
  static std::string BossJson(std::string_view extra) {
    std::string json = R"({"name": "40101", "tag": "MonsterBoss", "layer": "Monster",
      "CharacterController": {"radius": 0.8, "height": 3, "center": [0, 1.5, 0]},
      "NavMeshAgent": {"speed": 0, "acceleration": 30, "stopping_distance": 1},
      "BossController": {"_blood_obj": "Bar"},
      "children": {"Bar": {}, "Collider": {"CapsuleCollider": {"radius": 0.8, "height": 3, "is_trigger": true}},
                   "Figure": {"BossAnimatorController": {}, "children": {"Body": {}}}}})";
    // The components go in before the first "children" key, which is the boss's own, so they
    // become its members and not those of Figure. The comma is added here, so the extra text must
    // not end with one; for an empty text the lone comma would spoil the JSON.
    if (!extra.empty()) json.insert(json.find(R"("children")"), std::string(extra) + ", ");
    return json;
  }

  // The id chooses the table row, while the object keeps the name 40101.
  BossNew::BossController& MakeBoss(Vec3 at, std::string_view extra = "", int id = 40101) {
    Ref<Object> boss = Build(BossJson(extra), Object::Create("Monster"));
    boss->SetPosition(at);
    BossNew::BossController& base = boss->Require<BossNew::BossController>();
    base.InitAttribute(id);
    base.ActivationMonster();
    return base;
  }

  /// Squad members, listed in the squad or standing on their own.
  static constexpr int64_t kRoleHp = 10000;
  RoleController& Member(Vec3 at) { return SquadMember(at, kRoleHp); }
  static RoleController& Role(Vec3 at) { return MonsterTest::Role(at, kRoleHp); }
};

}  // namespace muster
