/*
 * Tests the cavern spawner in two halves. The static rules turn a draw, a level or a difficulty
 * into kinds, counts, a starting level or a score, and are checked at the edges of their bands.
 * The fixture then runs the spawner itself: Rows writes the level table and restarts the engine,
 * MakeCavern builds the spawn points, InitMonsterData loads the first level, and stepping time
 * makes the monsters. Rows has to come first, since its restart clears what was built before.
 */
#include "modes/cavern/cavern_monster_manage.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/monsters/monster_fixture.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "profile/save_store.h"

namespace muster {
namespace {

TEST(CavernRulesTest, AWeightedDrawWalksTheKindsInOrder) {
  const std::map<int, int> weights{{0, 30}, {1, 0}, {2, 70}};
  struct Case {
    int draw, kind;
  };
  // The weights add up to bands: 0 to 29 is kind 0, kind 1 has no width and is never drawn, 30 to
  // 99 is kind 2. A draw of 100 lies past the total and falls back to kind 0.
  for (const Case& c : {Case{0, 0}, Case{29, 0}, Case{30, 2}, Case{99, 2}, Case{100, 0}}) {
    EXPECT_EQ(CavernMonsterManage::WeightedIndex(weights, c.draw), c.kind) << "draw " << c.draw;
  }
  EXPECT_EQ(CavernMonsterManage::WeightedIndex({{0, 0}, {1, 0}}, 0), 0) << "no weight: kind 0";
  EXPECT_EQ(CavernMonsterManage::WeightedIndex({}, 0), 0);
}

TEST(CavernRulesTest, EndlessCountsFollowTheirDrawsAndTheLevelReached) {
  struct Case {
    int draw, elites;
  };
  for (const Case& c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{64, 1}, Case{65, 2}, Case{94, 2},
                        Case{95, 3}, Case{99, 3}}) {
    EXPECT_EQ(CavernMonsterManage::EndlessElites(c.draw), c.elites) << "draw " << c.draw;
  }
  // At level 40 k is 4, so draw 3 is under 20 − 16 = 4 and gives none, while 4 gives one. At level
  // 99 the cap makes k 5: the limits become 0, 80 and 105, so there is at least one boss and never
  // three.
  struct BossCase {
    int draw, level, bosses;
  };
  // k = level / 10, at most 5: below 20 − 4k none, below 2k + 70 one, below 2k + 95 two.
  for (const BossCase& c :
       {BossCase{19, 0, 0}, BossCase{20, 0, 1}, BossCase{69, 0, 1}, BossCase{70, 0, 2},
        BossCase{95, 0, 3}, BossCase{3, 40, 0}, BossCase{4, 40, 1}, BossCase{0, 99, 1},
        BossCase{79, 99, 1}, BossCase{80, 99, 2}, BossCase{99, 99, 2}}) {
    EXPECT_EQ(CavernMonsterManage::EndlessBosses(c.draw, c.level), c.bosses)
        << "draw " << c.draw << " at level " << c.level;
  }
  EXPECT_EQ(CavernMonsterManage::EndlessRescues(64), 0);
  EXPECT_EQ(CavernMonsterManage::EndlessRescues(65), 1);
  EXPECT_EQ(CavernMonsterManage::EndlessRescues(90), 2);
}

TEST(CavernRulesTest, AnEndlessBattleStartsFromItsCheckpointAndScoresPastTheTop) {
  EXPECT_EQ(CavernMonsterManage::EndlessStart(30, 60), 30);
  EXPECT_EQ(CavernMonsterManage::EndlessStart(0, 95), 30) << "no checkpoint, a difficulty of 95";
  EXPECT_EQ(CavernMonsterManage::EndlessStart(0, 60), 0);
  EXPECT_EQ(CavernMonsterManage::EndlessStart(0, 89), 0);
  // The score is the difficulty, capped at 60, plus the second number: 60 + 31 = 91.
  EXPECT_EQ(CavernMonsterManage::EndlessScore(60, 31), 91);
  EXPECT_EQ(CavernMonsterManage::EndlessScore(95, 31), 91) << "the difficulty counts as 60";
}

/// A cavern battle without a battle controller: the flat arena, a monster table in which two
/// ids share one look, and a cavern table written for each test.
class CavernSpawnerTest : public MonsterTest {
 protected:
  CavernSpawnerTest()
      : MonsterTest(MonsterTable({MonsterRow(1001, 1001), MonsterRow(1002, 1001, 1, 200, 300),
                                  MonsterRow(1024, 1024)})) {
    AddResource("Prefab/Monster/Monster_1001.template", kZombie);
  }

  /// Rows of difficulty 1 at the given levels, each "Time|Monster_Type|Elite_Type|BOSS_Type".
  void Rows(const std::vector<std::tuple<int, std::string, std::string, std::string, std::string>>&
                rows) {
    std::string text = R"({"CavernStageData": [)";
    for (size_t i = 0; i < rows.size(); ++i) {
      // The time text holds counts: zombies, elites and bosses come first, in that order. Each
      // type text lists id|weight pairs parted by semicolons.
      const auto& [level, time, normal, elite, boss] = rows[i];
      text += fmt::format(
          R"({}{{"ID": {}, "Difficulty": 1, "Level": {}, "Type": 11, "Brightness": 20,
              "Degrees": 0, "Time": "{}", "Monster_Type": "{}", "Elite_Type": "{}",
              "BOSS_Type": "{}", "Attack_Multiple": 1, "Hp_Multiple": 1, "Create_Time": 0.5}})",
          i ? "," : "", 1000 + level, level, time, normal, elite, boss);
    }
    AddResource("Json/CavernStageData.json", text + "]}");
    Restart();
    arena_ = Build(kArena);
    Build(R"({"name": "Monster"})");
    StepFrames(1);
  }

  CavernMonsterManage& MakeCavern(const std::vector<Vec3>& points) {
    const Ref<Object> holder = Object::Create("MonsterPoint");
    // The holder stays off until its points and the spawner are in place, so the spawner wakes
    // with every point under it.
    holder->SetActive(false);
    for (size_t i = 0; i < points.size(); ++i) {
      Object::Create(std::to_string(i), holder)->SetPosition(points[i]);
    }
    Ref<CavernMonsterManage> spawner = holder->AddComponent<CavernMonsterManage>();
    holder->SetActive(true);
    // The captain stands at the origin.
    spawner->_target_obj = Object::Create("Captain");
    return *spawner;
  }

  static std::vector<Ref<Object>> Monsters() {
    const Ref<Object> parent = scenes::FindObject("Monster");
    return parent ? parent->children() : std::vector<Ref<Object>>{};
  }
};

TEST_F(CavernSpawnerTest, TwoIdsOfOneLookEachSpawnAsThemselvesAndTheTemplateKeepsItsOwn) {
  // The second 1001 is dropped together with its weight of 10, which is why the total below is 100
  // and not 110.
  Rows({{1, "40|0|0|0", "1001|50;1002|50;1001|10", "", "0|100"}});
  CavernMonsterManage& cavern = MakeCavern({{40, 0, 0}, {0, 0, 40}, {-40, 0, 0}});
  cavern.InitMonsterData(0);
  ASSERT_EQ(cavern._n_monster_id, (std::vector<int>{1001, 1002})) << "the repeat is one kind";
  EXPECT_EQ(cavern._n_weight_list, (std::map<int, int>{{0, 50}, {1, 50}}));
  EXPECT_EQ(cavern._all_weight_n, 100);
  EXPECT_TRUE(cavern._b_monster.empty()) << "boss id 0 is no kind";
  StepSeconds(30);
  std::set<int> ids;
  std::set<int64_t> hp;
  for (const Ref<Object>& monster : Monsters()) {
    const CommonMonsterBase& zombie = monster->Require<CommonMonsterBase>();
    ids.insert(zombie._monster_id);
    hp.insert(zombie._max_hp);
  }
  EXPECT_EQ(ids, (std::set<int>{1001, 1002}));
  EXPECT_EQ(hp, (std::set<int64_t>{150, 300})) << "each copy takes its own row";
  EXPECT_EQ(cavern._n_monster[0]->Require<CommonMonsterBase>()._monster_id, 1001)
      << "the shared template is left alone";
}

TEST_F(CavernSpawnerTest, OnlyNearPointsStillServeAndTheFirstTickWaitsOneInterval) {
  Rows({{1, "6|0|0|0", "1001|100", "", ""}});
  // Both points lie between 13 and 30 from the captain: no far point at all.
  CavernMonsterManage& cavern = MakeCavern({{20, 0, 0}, {0, 0, 20}});
  cavern.InitMonsterData(0);
  // Create_Time is 0.5, so 0.4 seconds ends just before the first tick.
  StepSeconds(0.4f);
  EXPECT_EQ(cavern.monster_life_number(), 0) << "nothing before the first interval";
  StepSeconds(4);
  EXPECT_EQ(cavern.monster_life_number(), 6);
  EXPECT_EQ(cavern._n_number, 0) << "every draw of a far point took a near one";
}

TEST_F(CavernSpawnerTest, ACountOfAClassWithoutKindsIsDroppedAndAMissingLevelKeepsTheLastRow) {
  // Elites counted but none listed; level 2 missing, level 3 present.
  Rows({{1, "3|2|1|0", "1001|100", "", ""}, {3, "5|0|0|0", "1001|100", "", ""}});
  CavernMonsterManage& cavern = MakeCavern({{40, 0, 0}});
  cavern.InitMonsterData(0);
  // The row asks for 3 zombies, 2 elites and 1 boss; the last two classes list no ids, so their
  // counts go to 0 and the wave can still finish.
  EXPECT_EQ(cavern._n_number, 3);
  EXPECT_EQ(cavern._e_number, 0);
  EXPECT_EQ(cavern._b_number, 0);
  ASSERT_TRUE(StepUntil([&] { return cavern.is_create_over; }, 10));
  for (const Ref<Object>& monster : Monsters()) Destroy(monster);
  // The live count is cleared by hand along with the monsters, so the spawner sees an empty field
  // and moves on.
  cavern._monster_life_number = 0;
  ASSERT_TRUE(StepUntil([&] { return cavern._play_level == 2; }, 5));
  // Some may have spawned by now, so those left and those alive are added; 3 is level 1's count,
  // where level 3 would give 5.
  EXPECT_EQ(cavern._n_number + (cavern.monster_life_number()), 3)
      << "level 2 has no row: level 1's counts again";
}

}  // namespace
}  // namespace muster
