#include <gmock/gmock.h>

#include "engine/navigation/navigation_fixture.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"

namespace muster {
namespace {

using SceneData = NavigationTest;

// An arena as a scene gives it: ground and obstacles marked by their colliders' layers.
constexpr const char* kArena = R"({"name": "Arena", "children": {
    "Ground": {"layer": "Grounds", "position": [0, -0.5, 0], "BoxCollider": {"size": [60, 1, 60]}},
    "Shop": {"layer": "Obstacle", "position": [0, 3, 0], "rotation": [0, 45, 0],
             "BoxCollider": {"size": [8, 6, 8]}},
    "Navigation": {"NavMeshSurface": {"ground_layers": "Grounds", "agent_radius": 0.6}},
    "Zombie": {"active": false, "layer": "Monster",
               "CapsuleCollider": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]},
               "NavMeshAgent": {"speed": 5, "acceleration": 50, "stopping_distance": 1.5}}}})";

TEST_F(SceneData, ArenasAndMonstersComeFromData) {
  const Ref<Object> arena = Build(kArena);
  StepFrames(1);
  ASSERT_TRUE(navigation().has_mesh());
  // The turned shop stands on its corner: its diagonal reaches 5.66 from the middle.
  EXPECT_FALSE(navigation().SamplePosition({5.2f, 0, 0}, 0.1f));
  EXPECT_TRUE(navigation().SamplePosition({5.2f, 0, 5.2f}, 0.1f));

  const Ref<Object> zombie = Instantiate(arena->Find("Zombie"), Vec3(-20, 0, -20));
  zombie->SetActive(true);
  NavMeshAgent& agent = zombie->Require<NavMeshAgent>();
  EXPECT_EQ(agent.speed, 5);
  EXPECT_TRUE(agent.is_on_nav_mesh());
  agent.SetDestination({20, 0, 20});
  StepSeconds(1);
  EXPECT_NEAR(Length(agent.velocity()), 5, 0.2f);

  // Its capsule goes with it and is seen by queries on its layer.
  const LayerMask monsters = LayerMask::Of("Monster");
  EXPECT_EQ(Physics::Instance()
                .OverlapSphere(zombie->position() + Vec3(0, 1.5f, 0), 0.2f, monsters)
                .size(),
            1u);
  EXPECT_TRUE(StepUntil([&] { return agent.remaining_distance() <= 1.5f; }, 20));
  StepSeconds(1);
  EXPECT_GT(Distance(zombie->position(), {20, 0, 20}), 1);
  EXPECT_LT(Length(agent.velocity()), 0.2f);
}

}  // namespace
}  // namespace muster
