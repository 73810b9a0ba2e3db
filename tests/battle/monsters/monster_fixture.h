#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/data/files.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace muster {

/// A flat 90 x 90 arena with its nav mesh, a monster table of two zombies (1001, and 1024 that
/// is never called up), "Monster" at the origin and a spawner on "MonsterPoint".
class MonsterTest : public EngineTest {
 protected:
  static constexpr const char* kTable = R"({"monster": [
      {"ID": 1001, "Key": 1001, "Type": 1, "Attack": 100, "HP": 150, "Speed": 5,
       "Run_Speed": 15, "Attack_Rate": 1, "Size": 1, "Attack_Range": 5, "Hit_Range": 1,
       "Run_Range": 20, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0", "Skin": 0},
      {"ID": 1024, "Key": 1024, "Type": 1, "Attack": 100, "HP": 150, "Speed": 5,
       "Run_Speed": 15, "Attack_Rate": 1, "Size": 1, "Attack_Range": 5, "Hit_Range": 1,
       "Run_Range": 20, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0",
       "Skin": 0}]})";

  static constexpr const char* kArena = R"({"name": "Arena", "children": {
      "Ground": {"layer": "Grounds", "position": [0, -0.5, 0],
                 "BoxCollider": {"size": [90, 1, 90]}},
      "Navigation": {"NavMeshSurface": {"ground_layers": "Grounds"}}}})";

  static constexpr const char* kZombie = R"({"name": "Zombie", "layer": "Monster",
      "tag": "Monster",
      "CharacterController": {"radius": 0.6, "height": 3, "center": [0, 1.5, 0]},
      "NavMeshAgent": {"speed": 5, "acceleration": 50, "stopping_distance": 1.5},
      "CommonMonsterBase": {"_monster_id": 1001}})";

  /// A row of a test's monster table: the plain zombie's numbers under another id, look
  /// (`Key`), kind (1 a zombie, 2 an elite), attack, HP and running speed.
  static std::string MonsterRow(int id, int key, int type = 1, int attack = 100, int hp = 150,
                                int runSpeed = 15) {
    return fmt::format(
        R"({{"ID": {}, "Key": {}, "Type": {}, "Attack": {}, "HP": {}, "Speed": 5,
            "Run_Speed": {}, "Attack_Rate": 1, "Size": 1, "Attack_Range": 5, "Hit_Range": 1,
            "Run_Range": 20, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0",
            "Skin": 0}})",
        id, key, type, attack, hp, runSpeed);
  }
  /// The monster table of those rows.
  static std::string MonsterTable(std::initializer_list<std::string> rows) {
    return fmt::format(R"({{"monster": [{}]}})", fmt::join(rows, ", "));
  }

  explicit MonsterTest(std::string_view table = kTable) {
    // A folder of its own, with the layers of the baked one.
    const std::filesystem::path baked = options_.resourceFolder;
    AddResource("Json/monster.json", table);
    AddResource("Settings/Layers.json", ReadFile(baked / "Settings/Layers.json").value_or(""));
    Restart();
    arena_ = Build(kArena);
    Build(R"({"name": "Monster"})");
    StepFrames(1);
  }

  /// A spawner whose points stand at these places.
  MonsterManage& MakeSpawner(const std::vector<Vec3>& points) {
    Ref<Object> holder = Object::Create("MonsterPoint");
    holder->SetActive(false);
    for (size_t i = 0; i < points.size(); ++i) {
      Object::Create(std::to_string(i), holder)->SetPosition(points[i]);
    }
    Ref<MonsterManage> spawner = holder->AddComponent<MonsterManage>();
    holder->SetActive(true);
    return *spawner;
  }

  /// A zombie set up and in play at once, facing +z.
  CommonMonsterBase& MakeZombie(Vec3 at, int id = 1001) {
    Ref<Object> zombie = Build(kZombie);
    zombie->SetPosition(at);
    CommonMonsterBase& base = zombie->Require<CommonMonsterBase>();
    base.SetMonsterData(id);
    base.ActivationMonster();
    return base;
  }

  /// A squad member: what zombies look for.
  static Ref<Object> Member(Vec3 at) {
    Ref<Object> member = Build(R"({"name": "Member", "tag": "Player", "layer": "Player",
        "CapsuleCollider": {"radius": 0.6, "height": 3, "center": [0, 1.5, 0]}})");
    member->SetPosition(at);
    return member;
  }

  /// A squad member with a role and `hp`, standing on its own, outside the squad's list.
  static RoleController& Role(Vec3 at, int64_t hp) {
    Ref<Object> member = Build(R"({"name": "Member", "tag": "Player", "layer": "Player",
        "CapsuleCollider": {"radius": 0.6, "height": 3, "center": [0, 1.5, 0]},
        "RoleController": {}})");
    member->SetPosition(at);
    RoleController& role = member->Require<RoleController>();
    role._role_max_hp = role._role_hp = hp;
    return role;
  }

  /// A squad manager that only lists its members: what elites and bosses look through.
  SoldierMgr& Squad() {
    if (!squad_) {
      const Ref<Object> holder = Object::Create("SoldierMgr");
      holder->SetActive(false);
      squad_ = holder->AddComponent<SoldierMgr>().get();
      holder->SetActive(true);
    }
    return *squad_;
  }

  /// A squad member with a role and `hp`, listed in the squad.
  RoleController& SquadMember(Vec3 at, int64_t hp) {
    RoleController& role = Role(at, hp);
    Squad()._soldiers.push_back(role.object().AddComponent<Soldier>());
    return role;
  }

  /// Puts a boss or an elite, awake and with a target, through a revival sleep, a slow and a
  /// deepened damage factor of a second each, and checks that each ends on time.
  void ExpectTimedStatesToEnd(MonsterBase& monster) {
    monster._is_soldier_revive = true;
    monster._sleep_all_time = 1;
    StepFrames(1);
    EXPECT_FALSE(monster.is_ActivationState) << "the revival puts it to sleep";
    StepSeconds(0.8f);
    EXPECT_FALSE(monster.is_ActivationState);
    StepSeconds(0.3f);
    EXPECT_TRUE(monster.is_ActivationState) << "and it wakes after its second";
    EXPECT_EQ(monster._sleep_all_time, 0);

    const float speed = monster.baseAttribute.Speed;
    monster.DownMonsterSpeed(0.5f, 1, {});
    monster.DeepenDamage(2, 1);
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(monster.moveSpeed, speed * 0.5f);
    EXPECT_EQ(monster._hit_scale, 2);
    StepSeconds(0.3f);
    EXPECT_FALSE(monster.IsSlow);
    EXPECT_FLOAT_EQ(monster.moveSpeed, speed) << "the slow is over";
    EXPECT_EQ(monster._hit_scale, 1) << "and so is the deepened damage";
  }

  Ref<Object> arena_;

 private:
  SoldierMgr* squad_ = nullptr;
};

}  // namespace muster
