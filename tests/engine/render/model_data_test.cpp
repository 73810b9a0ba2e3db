#include "engine/render/model/model_data.h"

#include "engine/data/resources.h"

#include "support/engine_test.h"

namespace muster {
namespace {

using ModelDataTest = EngineTest;

/// The side from which a triangle's corners run clockwise, in the engine's left-handed space.
Vec3 FrontOf(const Mesh& mesh, size_t triangle) {
  const auto& v = mesh.vertices();
  const auto& i = mesh.indices();
  const Vec3 a = v[i[triangle * 3]].position, b = v[i[triangle * 3 + 1]].position;
  const Vec3 c = v[i[triangle * 3 + 2]].position;
  return Normalized(Cross(b - a, c - a));
}

TEST_F(ModelDataTest, BakedFiguresComeBackInTheEnginesSpace) {
  const Asset<ModelData> gunner = Load<ModelData>("Model/Role/Gunner");
  ASSERT_TRUE(gunner);
  for (const char* bone : {"root", "hips", "chest", "head", "hand_l", "hand_r", "weapon"}) {
    EXPECT_GE(gunner->FindNode(bone), 0) << bone;
  }
  // The left hand is on the left, -x, once the file's right-handed space is mirrored back.
  const std::vector<Mat4> rest = gunner->NodeMatrices();
  EXPECT_LT(rest[gunner->FindNode("hand_l")][3].x, -0.5f);
  EXPECT_GT(rest[gunner->FindNode("hand_r")][3].x, 0.5f);
  EXPECT_NEAR(rest[gunner->FindNode("head")][3].y, 1.96f, 1e-4);

  const Mesh& mesh = *gunner->WholeMesh();
  ASSERT_FALSE(mesh.joints().empty());
  EXPECT_EQ(mesh.joints_per_vertex(), 1);
  EXPECT_NEAR(mesh.extent().max.y, 3.2f, 0.15f);
  EXPECT_LE(mesh.indices().size() / 3, 1500u);
  // Flat faces: the stored normal is the side whose corners run clockwise.
  for (size_t triangle = 0; triangle < mesh.indices().size() / 3; ++triangle) {
    const Vertex& corner = mesh.vertices()[mesh.indices()[triangle * 3]];
    ASSERT_GT(Dot(FrontOf(mesh, triangle), corner.normal), 0.99f) << triangle;
  }

  for (const char* clip :
       {"IdleB", "Move", "Attack", "Skill", "Die", "Parachute", "LevUp", "ChangeWeapon"}) {
    EXPECT_GE(gunner->FindClip(clip), 0) << clip;
  }
  EXPECT_TRUE(gunner->clips[gunner->FindClip("Move")].loop);
  EXPECT_FALSE(gunner->clips[gunner->FindClip("Die")].loop);
  EXPECT_NEAR(gunner->clips[gunner->FindClip("Attack")].length, 0.5f, 1e-5);
}

TEST_F(ModelDataTest, ClipsBendTheSkeleton) {
  const Asset<ModelData> zombie = Load<ModelData>("Model/Monster/Zombie");
  ASSERT_TRUE(zombie);
  const int die = zombie->FindClip("Die1");
  ASSERT_GE(die, 0);
  // Knocked backwards: the head ends near the ground behind where the feet stood.
  const int head = zombie->FindNode("head");
  const Vec3 standing = zombie->NodeMatrices(die, 0)[head][3];
  const Vec3 fallen = zombie->NodeMatrices(die, zombie->clips[die].length)[head][3];
  EXPECT_GT(standing.y, 1.5f);
  EXPECT_LT(fallen.y, 0.8f);
  EXPECT_LT(fallen.z, standing.z - 1);

  // The attack's blow lands at half a second: the hands are lower then than while raised.
  const int attack = zombie->FindClip("Attack");
  const int hand = zombie->FindNode("hand_r");
  EXPECT_GT(zombie->NodeMatrices(attack, 0.34f)[hand][3].y,
            zombie->NodeMatrices(attack, 0.5f)[hand][3].y + 1);
}

TEST_F(ModelDataTest, CrowdZombiesKeepToTheirBudget) {
  for (const char* look : {"Zombie", "ZombieOffice", "ZombieHoodie", "ZombieWorker", "ZombiePale",
                           "ZombieTracksuit"}) {
    SCOPED_TRACE(look);
    const Asset<ModelData> zombie = Load<ModelData>(std::string("Model/Monster/") + look);
    ASSERT_TRUE(zombie);
    EXPECT_LE(zombie->WholeMesh()->indices().size() / 3, 370u);
    EXPECT_GE(zombie->FindClip("Attack"), 0);
  }
}

TEST_F(ModelDataTest, PropsAreOneRigidMeshStandingOnTheGround) {
  for (const char* path :
       {"Model/Street/Road", "Model/Street/Car", "Model/Street/ShopFront", "Model/Street/Lamp"}) {
    SCOPED_TRACE(path);
    const Asset<ModelData> prop = Load<ModelData>(path);
    ASSERT_TRUE(prop);
    const Mesh& mesh = *prop->WholeMesh();
    EXPECT_TRUE(mesh.joints().empty());
    EXPECT_NEAR(mesh.extent().min.y, 0, 0.11f);
  }
}

}  // namespace
}  // namespace muster
