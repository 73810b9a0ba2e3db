/*
 * Checks how the spawner sorts its points by distance, picks a template and a place for a new
 * zombie, and keeps its counts. The tests fill the spawner's lists by hand and read the results at
 * once, with no frames stepped between. Points stand at chosen distances from the origin, so the
 * position of a new zombie tells which rule placed it.
 */
#include "monster_fixture.h"

namespace muster {
namespace {

class MonsterSpawner : public MonsterTest {
 protected:
  MonsterSpawner() { AddResource("Prefab/Monster/Monster_1001.template", kZombie); }

  Ref<Object> Template(int id) {
    AddResource(
        fmt::format("Prefab/Monster/Monster_{}.template", id),
        fmt::format(R"({{"name": "Zombie", "CommonMonsterBase": {{"_monster_id": {}}}}})", id));
    return LoadTemplate(fmt::format("Prefab/Monster/Monster_{}", id));
  }
};

TEST_F(MonsterSpawner, RingsExcludeTheirBounds) {
  // The distances are 13, 20, 30, 30.01 and 40. The points at exactly 13 and 30 land in neither
  // ring, 20 is near, and 30.01 and 40 are far.
  MonsterManage& spawner =
      MakeSpawner({{13, 0, 0}, {0, 0, 20}, {-30, 0, 0}, {0, 0, -30.01f}, {40, 0, 0}});
  ASSERT_EQ(MonsterManage::Find().get(), &spawner);
  ASSERT_EQ(spawner._monster_create_point.size(), 5u);
  spawner.SortCreatePoints(Vec3(0));
  EXPECT_EQ(spawner._monster_point_near, (std::vector<Vec3>{{0, 0, 20}}));
  EXPECT_EQ(spawner._monster_point_far, (std::vector<Vec3>{{0, 0, -30.01f}, {40, 0, 0}}));
}

TEST_F(MonsterSpawner, WithoutACaptainTheRingsStay) {
  MonsterManage& spawner = MakeSpawner({{20, 0, 0}});
  spawner.SortCreatePoints(Vec3(0));
  spawner.UpdateCreatePoint();
  EXPECT_EQ(spawner._monster_point_near.size(), 1u);
}

TEST_F(MonsterSpawner, CallsUpOnlyZombiesThatMayBeCalledUp) {
  MonsterManage& spawner = MakeSpawner({{10, 0, 0}, {30, 0, 0}});
  spawner._n_monster = {Template(1024)};
  EXPECT_FALSE(spawner.CreateMonsterByType(0, Vec3(0))) << "only 1024 on offer: nothing";
  EXPECT_EQ(spawner.monster_life_number(), 0);

  spawner._n_monster = {Template(1024), Template(1001)};
  // Were both templates drawn at even odds, eight calls would all miss 1024 about once in 256
  // runs, so a single call would prove little.
  for (int i = 0; i < 8; ++i) {
    Ref<Object> zombie = spawner.CreateMonsterByType(0, Vec3(0));
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->Require<CommonMonsterBase>()._monster_id, 1001);
    EXPECT_EQ(zombie->position(), Vec3(10, 0, 0)) << "the one point 4 to 20 away";
    EXPECT_EQ(zombie->parent()->name(), "Monster");
  }
  EXPECT_EQ(spawner.monster_life_number(), 8);
  EXPECT_EQ(spawner._create_number, 0);
  EXPECT_FALSE(spawner.CreateMonsterByType(1, Vec3(0)));
}

TEST_F(MonsterSpawner, FallsBackToTheNearestPoint) {
  // At 30 and 40 away, both points lie outside the 4 to 20 band, so the nearer one is taken.
  MonsterManage& spawner = MakeSpawner({{30, 0, 0}, {-40, 0, 0}});
  spawner._n_monster = {Template(1001)};
  Ref<Object> zombie = spawner.CreateMonsterByNormal(Vec3(0));
  ASSERT_TRUE(zombie);
  EXPECT_EQ(zombie->position(), Vec3(30, 0, 0));
}

TEST_F(MonsterSpawner, ClonesByIdOnAFarPointOrTheFarthest) {
  MonsterManage& spawner = MakeSpawner({{20, 0, 0}, {-25, 0, 0}});
  spawner.SortCreatePoints(Vec3(0));
  // No point lies beyond 30, so the far ring is empty and the farthest point, 25 away, is used.
  Ref<Object> clone = spawner.CreateMonsterByID(1001);
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->position(), Vec3(-25, 0, 0));
  EXPECT_EQ(spawner.monster_life_number(), 1);
  spawner.MonsterDeath();
  EXPECT_EQ(spawner.monster_life_number(), 0);
}

TEST_F(MonsterSpawner, RemainingCountsWhatIsToComeAndWhatLives) {
  MonsterManage& spawner = MakeSpawner({});
  spawner._all_create_number = 30;
  spawner._create_number = 12;
  spawner._monster_life_number = 5;
  EXPECT_EQ(spawner.remaining_monsters(), 23);
}

}  // namespace
}  // namespace muster
