#include "battle/flow/spawners/normal_monster_manage.h"

#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_fixture.h"

namespace muster {
namespace {

/// A stage row with its waves and each wave's zombie and elite ids.
std::string StageRow(int id, std::string_view waves, std::string_view monsters,
                     std::string_view elites = "0") {
  std::string row = fmt::format(
      R"({{"ID": {}, "Play_Type": 1, "Create_Time": 1, "Time": "{}", "Monster_Type": "{}",)"
      R"( "Elite_Type": "{}")",
      id, waves, monsters, elites);
  for (const char* packed :
       {"Position", "BOSS_Type", "Normal_Point", "Move_Point", "Jump_Point", "Move_Time",
        "Jump_Time", "LandingPoint", "RewardPoint", "RewardList"}) {
    row += fmt::format(R"(, "{}": "0")", packed);
  }
  return row + "}";
}

class ChapterSpawner : public MonsterTest {
 protected:
  /// The fixture's zombies and one elite kind at two tiers.
  ChapterSpawner()
      : MonsterTest(MonsterTable({MonsterRow(1001, 1001), MonsterRow(1024, 1024),
                                  MonsterRow(10101, 1051, 2, 50, 1000),
                                  MonsterRow(10102, 1051, 2, 50, 1000)})) {
    AddResource("Prefab/Monster/Monster_1001.template", kZombie);
    AddResource("Prefab/Monster/Elite/Elite_1051.template",
                R"({"name": "Elite", "layer": "Monster", "tag": "Monster", "MonsterBase": {}})");
    // Three waves: three zombies, a malformed item that is an empty wave, two zombies; and a
    // stage whose zombie has no template.
    AddResource(
        "Json/stageData.json",
        fmt::format(R"({{"stageData": [{}, {}, {}, {}]}})",
                    StageRow(1001, "3|0|0|0;1|2|3;2|0|0|0", "1001;1001;1001"),
                    StageRow(1002, "2|0|0|0", "1024"), StageRow(1003, "0|1|0|0", "0", "10101"),
                    StageRow(1004, "0|1|0|0", "0", "10102")));
  }

  /// The spawner of the stage; by default three points lie far from the origin and one near.
  NormalMonsterManage& Start(int stage, const std::vector<Vec3>& points = {
                                            {35, 0, 0}, {-35, 0, 0}, {0, 0, 35}, {0, 0, -20}}) {
    const Ref<Object> host = Object::Create("MonsterPoint");
    host->SetActive(false);
    int index = 0;
    for (const Vec3& point : points)
      Object::Create(std::to_string(index++), host)->SetPosition(point);
    const Ref<NormalMonsterManage> spawner = host->AddComponent<NormalMonsterManage>();
    host->SetActive(true);
    spawner->SortCreatePoints(Vec3(0));
    spawner->InitMonsterData(stage);
    return *spawner;
  }

  void KillAll(NormalMonsterManage& spawner) {
    for (const Ref<Object>& zombie : spawner._monster_parent->children()) {
      Destroy(zombie);
      spawner.MonsterDeath();
    }
    StepFrames();
  }
};

TEST_F(ChapterSpawner, WavesComeATickAtATimeWithAPauseBetween) {
  NormalMonsterManage& spawner = Start(1001);
  EXPECT_EQ(spawner._max_wave, 3);
  EXPECT_EQ(spawner.remaining_monsters(), 5);
  StepSeconds(1.05f);
  EXPECT_EQ(spawner.monster_life_number(), 1);
  StepSeconds(2);
  EXPECT_EQ(spawner.monster_life_number(), 3);
  EXPECT_EQ(spawner._wave, 1);
  // The pause, then the empty wave's one tick, then the pause again.
  StepSeconds(21.5f);
  EXPECT_EQ(spawner.monster_life_number(), 3);
  EXPECT_EQ(spawner._wave, 2);
  StepSeconds(1);
  EXPECT_EQ(spawner.monster_life_number(), 4);
  for (const Ref<Object>& zombie : spawner._monster_parent->children())
    EXPECT_GT(glm::length(zombie->position()), 30) << "nine in ten come from afar, here all";
}

TEST_F(ChapterSpawner, KillingEverythingWinsOnlyOnceTheLastWaveIsOut) {
  NormalMonsterManage& spawner = Start(1001);
  StepSeconds(3.05f);
  KillAll(spawner);
  EXPECT_EQ(spawner.remaining_monsters(), 2);
  StepSeconds(5);
  EXPECT_FALSE(spawner.is_game_over);
  StepSeconds(20);
  EXPECT_TRUE(spawner.is_create_over);
  EXPECT_FALSE(spawner.is_game_over);
  KillAll(spawner);
  StepSeconds(1.05f);
  EXPECT_TRUE(spawner.is_game_over);
  EXPECT_EQ(spawner.remaining_monsters(), 0);
}

TEST_F(ChapterSpawner, AnEliteFightsAtTheTierItsStageNames) {
  // Both tiers share one template; each stage's copy must still read its own row.
  for (const auto& [stage, elite] : {std::pair{1003, 10101}, std::pair{1004, 10102}}) {
    NormalMonsterManage& spawner = Start(stage);
    StepSeconds(1.05f);
    ASSERT_EQ(spawner._monster_parent->children().size(), 1u) << "stage " << stage;
    EXPECT_EQ(spawner._monster_parent->children()[0]->Require<MonsterBase>().baseAttribute.ID,
              elite);
    KillAll(spawner);
    Destroy(spawner.object());
    StepFrames();
  }
}

TEST_F(ChapterSpawner, WithoutAFarPointEveryoneComesFromANearOne) {
  // A small arena, or a captain in its middle: no point lies beyond 30.
  for (const int stage : {1001, 1003}) {
    NormalMonsterManage& spawner = Start(stage, {{20, 0, 0}, {0, 0, -20}});
    StepSeconds(1.05f);
    ASSERT_EQ(spawner._monster_parent->children().size(), 1u) << "stage " << stage;
    EXPECT_NEAR(glm::length(spawner._monster_parent->children()[0]->position()), 20, 0.01f);
    KillAll(spawner);
    Destroy(spawner.object());
    StepFrames();
  }
}

TEST_F(ChapterSpawner, AZombieWithoutATemplateIsCountedSoTheStageCanEnd) {
  NormalMonsterManage& spawner = Start(1002);
  StepSeconds(2.05f);
  EXPECT_EQ(spawner.monster_life_number(), 0);
  EXPECT_TRUE(spawner.is_create_over);
  StepFrames();
  EXPECT_TRUE(spawner.is_game_over);
}

}  // namespace
}  // namespace muster
