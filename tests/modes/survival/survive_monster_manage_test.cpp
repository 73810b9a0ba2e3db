/*
 * Drives the survival spawner with small in-memory tables and checks which monsters come, when a
 * level ends and when the battle is won. The fixture supplies two chapters, and Start builds a
 * host with four spawn points and begins the chapter's first level. Tests then step the clock and
 * read the spawner's counters directly. State that affects the first wave, such as the chapter or
 * the count of waves without an elite, has to be set before Start, because Start already rolls
 * that wave.
 */
#include "modes/survival/survive_monster_manage.h"

#include <set>

#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_fixture.h"
#include "modes/survival/survive_stage_data_manage.h"
#include "profile/player_data_manage.h"
#include "profile/save_store.h"

namespace muster {
namespace {

// The store and its holder are made only on demand. A test that never calls Store() runs the
// spawner without them and gets chapter 1's row.
class SurvivalSpawner : public MonsterTest {
 protected:
  /// Two walker ids and two elite tiers, each pair sharing one `Key` and so one template.
  SurvivalSpawner()
      : MonsterTest(MonsterTable({MonsterRow(1001, 1001), MonsterRow(1002, 1001),
                                  MonsterRow(10101, 1051, 2, 50, 1000),
                                  MonsterRow(10102, 1051, 2, 50, 1000)})) {
    AddResource("Prefab/Monster/Monster_1001.template", kZombie);
    // The elite template carries MonsterBase, which the walkers lack, so tests can tell the two
    // kinds apart by component.
    AddResource("Prefab/Monster/Elite/Elite_1051.template",
                R"({"name": "Elite", "layer": "Monster", "tag": "Monster", "MonsterBase": {}})");
    // Chapter 1: both walkers and both elite tiers on every level. Chapter 2: no elites and
    // only a row for level 1, whose one wave line asks for no role (divisor 0).
    AddResource("Json/SurviveStageData.json", R"({"SurviveStageData": [
        {"ID": 101, "Chapter": 1, "Level": "1|30", "Time": "3|1;2|2", "Create_Time": 0.5,
         "Monster_Type": "1001|50;1002|50;1001|999", "Elite_Type": "10101|50;10102|50",
         "BOSS_Type": ""},
        {"ID": 201, "Chapter": 2, "Level": "1|1", "Time": "2|0", "Create_Time": 0.5,
         "Monster_Type": "1001|10", "Elite_Type": "", "BOSS_Type": ""}]})");
    AddResource("Json/stageData.json", R"({"stageData": []})");
    StepFrames(1);
  }

  // Built on first use and then kept, so a counter that a test sets here is still there when Start
  // runs.
  SurviveStageDataManage& Store() {
    if (!store_) {
      holder_ = Object::Create("LoadJsonData");
      holder_->AddComponent<WriteReadDJsonData>();
      store_ = holder_->AddComponent<SurviveStageDataManage>();
      StepFrames(1);
    }
    return *store_;
  }

  /// The chapter the menu chose for the battle.
  void SetSurvivalChapter(int chapter) {
    // Called for its side effect: it creates holder_, to which the profile is added next.
    Store();
    const Ref<PlayerDataManage> profile = holder_->AddComponent<PlayerDataManage>();
    StepFrames(1);
    profile->_survive_chapter = chapter;
  }

  /// A spawner on points that all lie in the near ring, or all in the far one.
  SurviveMonsterManage& Start(bool nearOnly = false) {
    // The host stays inactive until its four points and the spawner are attached, so that it
    // becomes active with everything in place. The points are then sorted around the origin before
    // the monster data is set up.
    const Ref<Object> host = Object::Create("MonsterPoint");
    host->SetActive(false);
    // Measured from the origin, 20 falls in the near ring and 35 in the far one, so one of the two
    // rings is empty in each run.
    const float r = nearOnly ? 20 : 35;
    int index = 0;
    for (const Vec3& point : {Vec3(r, 0, 0), Vec3(-r, 0, 0), Vec3(0, 0, r), Vec3(0, 0, -r)})
      Object::Create(std::to_string(index++), host)->SetPosition(point);
    const Ref<SurviveMonsterManage> spawner = host->AddComponent<SurviveMonsterManage>();
    host->SetActive(true);
    spawner->SortCreatePoints(Vec3(0));
    spawner->InitMonsterData(0);
    return *spawner;
  }

  // Destroying the object and reporting the death are separate steps: MonsterDeath lowers the
  // living count, which decides when a level may follow or the battle ends.
  static void KillAll(SurviveMonsterManage& spawner) {
    for (const Ref<Object>& monster : spawner._monster_parent->children()) {
      Destroy(monster);
      spawner.MonsterDeath();
    }
  }

  Ref<Object> holder_;
  Ref<SurviveStageDataManage> store_;
};

// A block is finished only at its tenth level: best level 9 still gives 1 to 10, while 10 gives 11
// to 20. After 30 no block is left, so the whole range 1 to 30 comes back.
TEST(SurvivalRules, TheBlockFollowsTheBestLevel) {
  const std::pair<int, std::pair<int, int>> cases[] = {
      {1, {1, 10}}, {9, {1, 10}}, {10, {11, 20}}, {19, {11, 20}}, {29, {21, 30}}, {30, {1, 30}}};
  for (const auto& [best, block] : cases)
    EXPECT_EQ(SurviveMonsterManage::BlockAfter(best), block) << "best level " << best;
}

TEST(SurvivalRules, ARoleDropNeedsADivisorOfTheLevel) {
  EXPECT_TRUE(SurviveMonsterManage::AsksForRole(6, 3));
  EXPECT_FALSE(SurviveMonsterManage::AsksForRole(7, 3));
  // A divisor of 0 is a table fault: no drop, and no division by it.
  EXPECT_FALSE(SurviveMonsterManage::AsksForRole(6, 0));
  // Both sides of the threshold are checked: an elite is certain at 23 and not yet at 22, a boss
  // at 48 and not yet at 47.
  EXPECT_GE(SurviveMonsterManage::EliteChance(23), 1.0f);
  EXPECT_LT(SurviveMonsterManage::EliteChance(22), 1.0f);
  EXPECT_GE(SurviveMonsterManage::BossChance(48), 1.0f);
  EXPECT_LT(SurviveMonsterManage::BossChance(47), 1.0f);
}

// The row lists 1001 twice, with 50 and then 999. Only the first counts, so the sum is 50 + 50 =
// 100; adding the repeat would give 1099.
TEST_F(SurvivalSpawner, ARepeatedIdCountsItsFirstWeightOnly) {
  SurviveMonsterManage& spawner = Start();
  EXPECT_EQ(spawner._all_weight_n, 100);
  EXPECT_EQ(spawner._n_monster_id, (std::vector<int>{1001, 1002}));
  EXPECT_EQ(spawner._e_monster_id, (std::vector<int>{10101, 10102}));
}

TEST_F(SurvivalSpawner, IdsThatShareATemplateEachSpawnAsThemselves) {
  Store()._no_create_wave_elite = 100;  // an elite on every wave line
  SurviveMonsterManage& spawner = Start();
  std::set<int> zombies;
  std::set<int> elites;
  // Each round outlasts the 0.5 s creation interval. Nothing is killed, so the walkers pile up,
  // and with weights of 50 and 50 it is next to impossible for dozens of them to share one id.
  for (int round = 0; round < 40; ++round) {
    StepSeconds(0.55f);
    for (const Ref<Object>& monster : spawner._monster_parent->children()) {
      if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>())
        zombies.insert(zombie->_monster_id);
      if (const Ref<MonsterBase> elite = monster->GetComponent<MonsterBase>())
        elites.insert(elite->baseAttribute.ID);
    }
  }
  EXPECT_EQ(zombies, (std::set<int>{1001, 1002}));
  EXPECT_FALSE(elites.empty());
  // Far fewer elites than walkers come, so the test asks only that each has a listed id, not that
  // both tiers turn up.
  for (const int id : elites) EXPECT_TRUE(id == 10101 || id == 10102) << id;
}

TEST_F(SurvivalSpawner, WithOnlyNearPointsElitesStillCome) {
  Store()._no_create_wave_elite = 100;
  // With all points at radius 20 the far ring is empty, and the elite must still find a place.
  // _e_number holds the elites yet to be created, so 0 means it was not left waiting.
  SurviveMonsterManage& spawner = Start(true);
  StepSeconds(0.55f);
  EXPECT_EQ(spawner.monster_life_number(), 2) << "a walker and an elite on the first tick";
  EXPECT_EQ(spawner._e_number, 0);
}

TEST_F(SurvivalSpawner, ARowWithoutElitesDropsTheEliteTheRollAskedFor) {
  Store()._no_create_wave_elite = 100;
  SetSurvivalChapter(2);
  SurviveMonsterManage& spawner = Start();
  // The roll asks for an elite before the row's empty elite list is consulted. That request must
  // be dropped, or the level would wait for a monster that can't come.
  EXPECT_EQ(spawner._e_number, 1);
  EXPECT_EQ(spawner._down_number, 0) << "divisor 0 asks for no role";
  // 1.1 s covers the creation ticks at 0.5 and 1.0 s, one for each of the two walkers.
  StepSeconds(1.1f);
  EXPECT_EQ(spawner.monster_life_number(), 2) << "the two walkers, and no elite";
  for (const Ref<Object>& monster : spawner._monster_parent->children())
    EXPECT_FALSE(monster->GetComponent<MonsterBase>());
  EXPECT_EQ(spawner._play_level, 2) << "the level's creation ended all the same";
}

TEST_F(SurvivalSpawner, ALevelWithoutARowGoesOnWithTheLastRow) {
  SetSurvivalChapter(2);
  SurviveMonsterManage& spawner = Start();
  StepSeconds(1.1f);
  ASSERT_EQ(spawner._play_level, 2);
  EXPECT_EQ(spawner._max_wave, 1) << "level 2 takes level 1's row";
  StepSeconds(1.1f);
  // Two walkers from level 1 and two from level 2, since nothing was killed in between.
  EXPECT_EQ(spawner.monster_life_number(), 4);
}

TEST_F(SurvivalSpawner, TheBlockIsWonOnceItsLastLevelIsEmpty) {
  SurviveMonsterManage& spawner = Start();
  EXPECT_EQ(spawner._start_level, 1);
  // The 60 steps are only a bound, so a spawner that gets stuck fails the asserts below instead of
  // looping forever.
  EXPECT_EQ(spawner._end_level, 10);
  // Each level brings five walkers, and any elite its rolls bring.
  for (int step = 0; step < 60 && !(spawner._play_level == 10 && spawner.is_create_over); ++step) {
    StepSeconds(2);
    // Level 10 is left alive on purpose, because the test goes on to check that living monsters
    // hold back the win.
    if (spawner._play_level < 10) KillAll(spawner);
  }
  ASSERT_EQ(spawner._play_level, 10);
  ASSERT_TRUE(spawner.is_create_over);
  StepSeconds(2);
  EXPECT_FALSE(spawner.is_game_over) << "the last level must be emptied";
  KillAll(spawner);
  StepSeconds(1.1f);
  EXPECT_TRUE(spawner.is_game_over);
  // On a win the level moves one past the block's last, so 11 stands for ten cleared levels.
  EXPECT_EQ(spawner._play_level, 11);
  EXPECT_EQ(spawner.ShowSurviveLevel(), 11);
}

TEST_F(SurvivalSpawner, EightRescuedRolesAtMostInOneBattle) {
  SurviveMonsterManage& spawner = Start();
  EXPECT_EQ(spawner._down_number, 1) << "the first line's divisor 1 divides every level";
  int asked = spawner._down_number;
  for (int line = 0; line < 12; ++line) {
    // Going back to wave 0 makes SetCreateNumber read the first line again, whose divisor 1 asks
    // for a role each time. The start and twelve repeats make thirteen requests, but the sum stops
    // at kRoleDrops.
    spawner._wave = 0;
    spawner.SetCreateNumber();
    asked += spawner._down_number;
  }
  EXPECT_EQ(asked, SurviveMonsterManage::kRoleDrops);
  EXPECT_EQ(spawner._max_role_number, 0);
  EXPECT_EQ(spawner._down_number, 0);
}

TEST_F(SurvivalSpawner, TheNextLevelWaitsWhileMoreThanFiftyLive) {
  SurviveMonsterManage& spawner = Start();
  // 46 plus the level's five walkers makes 51, just over the limit, even if no elite is rolled.
  spawner._monster_life_number += 46;  // stragglers of the level before
  StepSeconds(9);
  ASSERT_TRUE(spawner.is_create_over);
  EXPECT_EQ(spawner._play_level, 1) << spawner.monster_life_number() << " alive";
  // Only the count is lowered here; the monster objects stay. Stopping at exactly kNextLevelAlive
  // shows that the limit itself no longer holds the next level back.
  while (spawner.monster_life_number() > SurviveMonsterManage::kNextLevelAlive)
    spawner.MonsterDeath();
  StepSeconds(1.1f);
  EXPECT_EQ(spawner._play_level, 2);
}

}  // namespace
}  // namespace muster
