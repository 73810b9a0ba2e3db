/*
 * Loads the baked city scene and checks that a battle can run in it. The first tests look for the
 * objects a battle finds by name or tag, and measure how the spawn points lie round each place
 * where the captain can stand. The last two add a MonsterManage to "MonsterPoint" themselves, fill
 * its `_n_monster` list with templates and only then create zombies, once for a picture and once
 * for a chase across the nav mesh.
 */
#include <cstdlib>

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_manage.h"
#include "engine/navigation/navigation.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace muster {
namespace {

constexpr float kHalf = 45;
constexpr float kFarRing = 30;

class CityArena : public EngineTest {
 protected:
  CityArena() {
    scenes::Load("Scene_city_01");
    StepFrames(2);
  }

  // Returns the positions of the direct children of "MonsterPoint". The object is not checked for
  // null, so the scene has to contain it.
  static std::vector<Vec3> SpawnPoints() {
    std::vector<Vec3> points;
    for (const Ref<Object>& point : scenes::FindObject("MonsterPoint")->children()) {
      points.push_back(point->position());
    }
    return points;
  }
};

TEST_F(CityArena, HasWhatABattleLooksFor) {
  for (const char* name : {"MonsterPoint", "BirthPoint", "Monster", "AllBullet",
                           "SceneDesignManager", "PostProcess", "Camera"}) {
    EXPECT_TRUE(scenes::FindObject(name)) << name;
  }
  EXPECT_EQ(scenes::FindObject("Monster")->position(), Vec3(0));
  EXPECT_EQ(scenes::FindObject("Monster")->local_scale(), Vec3(1));
  EXPECT_TRUE(scenes::FindWithTag("MainCamera"));
  EXPECT_TRUE(scenes::FindWithTag("MainLight"));
  ASSERT_TRUE(Navigation::Instance().has_mesh());
}

TEST_F(CityArena, EverySpotHasAFarSpawnPointOnTheMesh) {
  const std::vector<Vec3> points = SpawnPoints();
  // A looser floor than the chase test's, which puts two zombies at each point and needs 98, so at
  // least 49 points.
  ASSERT_GE(points.size(), 24u);
  for (const Vec3& point : points) {
    EXPECT_TRUE(Navigation::Instance().SamplePosition(point, 0.5f))
        << "off the mesh: " << point.x << ", " << point.z;
  }
  // Wherever the captain can stand, zombies can climb out of sight, beyond the near ring.
  for (float x = -kHalf + 3; x <= kHalf - 3; x += 6) {
    // The two loops visit 15 x 15 spots, from -42 to 42 in steps of 6, which keeps them 3 inside
    // the edge.
    for (float z = -kHalf + 3; z <= kHalf - 3; z += 6) {
      const Vec3 spot{x, 0, z};
      // A spot with no mesh within 0.2 is taken as blocked, and no spawn points are asked of it.
      if (!Navigation::Instance().SamplePosition(spot, 0.2f)) continue;
      int near = 0;
      int far = 0;
      for (const Vec3& point : points) {
        float d = Distance(point, spot);
        // Each comparison adds 0 or 1. The near ring runs from 13 to 30 with both ends left out,
        // so a point at exactly 30 counts for neither ring.
        near += d > 13 && d < kFarRing;
        far += d > kFarRing;
      }
      EXPECT_GT(far, 0) << x << ", " << z;
      EXPECT_GT(near, 0) << x << ", " << z;
    }
  }
}

// Draws the arena with a crowd of zombies climbing out round the middle, at the size a player
// sees it, into pictures/city_arena.png beside the baked resources ($MUSTER_PICTURES moves it).
TEST_F(CityArena, Picture) {
  // Declared before the renderer, so the GL context is there when the renderer is made and is
  // destroyed after it.
  OffscreenContext context;
  Renderer renderer;
  MonsterManage& spawner = *scenes::FindObject("MonsterPoint")->AddComponent<MonsterManage>();
  for (int key : {1, 2, 3, 4, 5, 6}) {
    spawner._n_monster.push_back(LoadTemplate(fmt::format("Prefab/Monster/Monster_{}", key)));
  }
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 8; ++row) {
      // Five columns from x -12 to 12 and eight rows from z -10 to 18 make the 40 zombies counted
      // below.
      Vec3 around{static_cast<float>(column * 6 - 12), 0, static_cast<float>(row * 4 - 10)};
      ASSERT_TRUE(spawner.CreateMonsterByNormal(around));
    }
  }
  EXPECT_EQ(spawner.monster_life_number(), 40);
  StepSeconds(1.5f);
  const char* folder = std::getenv("MUSTER_PICTURES");
  const std::filesystem::path out =
      folder ? folder : World::Current().options().resourceFolder.parent_path() / "pictures";
  renderer.Capture(720, 1280).SavePng(out / "city_arena.png");
}

TEST_F(CityArena, AHundredZombiesChaseAMember) {
  MonsterManage& spawner = *scenes::FindObject("MonsterPoint")->AddComponent<MonsterManage>();
  spawner._n_monster.push_back(LoadTemplate("Prefab/Monster/Monster_1"));
  // The member is only a tagged collider without a controller, so the horde has to do all the
  // moving.
  const Ref<Object> member = Build(R"({"name": "Member", "tag": "Player", "layer": "Player",
      "CapsuleCollider": {"radius": 0.6, "height": 3, "center": [0, 1.5, 0]}})");
  for (const Vec3& point : SpawnPoints()) {
    for (int i = 0; i < 2; ++i) {
      Ref<Object> zombie = spawner.CreateMonsterByNormal(point);
      ASSERT_TRUE(zombie);
      // The target is handed over directly, so the result does not hang on a zombie finding the
      // member by itself.
      zombie->Require<CommonMonsterBase>().SetTargetObj(member);
    }
  }
  ASSERT_GE(spawner.monster_life_number(), 98);
  StepSeconds(8);
  int near = 0;
  for (const Ref<Object>& zombie : scenes::FindObject("Monster")->children()) {
    near += Distance(zombie->position(), member->position()) < 25;
  }
  EXPECT_GT(near, 40) << "the horde closes in";
}

}  // namespace
}  // namespace muster
