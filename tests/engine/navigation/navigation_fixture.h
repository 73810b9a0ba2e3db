#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/path_mover.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace muster {

/// An arena of 90 x 90 with its ground at height 0, centred on the origin, and a wall across
/// the middle that leaves a gap at its east end: from the south half to the north half the way
/// goes round by x = 35.
class NavigationTest : public EngineTest {
 protected:
  static constexpr float kHalf = 45;
  static constexpr int kGroundLayer = 8;

  static Ref<Object> Block(std::string name, Vec3 center, Vec3 size, int layer) {
    Ref<Object> block = Object::Create(std::move(name));
    block->SetPosition(center);
    block->SetLayer(layer);
    block->AddComponent<BoxCollider>()->SetSize(size);
    return block;
  }

  void MakeArena(bool withWall = true) {
    Block("ground", {0, -0.5f, 0}, {2 * kHalf, 1, 2 * kHalf}, kGroundLayer);
    if (withWall) Block("wall", {-10, 2, 0}, {70, 4, 2}, kObstacleLayer);
    Ref<Object> arena = Object::Create("arena");
    NavMeshSurface& surface = *arena->AddComponent<NavMeshSurface>();
    surface.groundLayers = LayerMask{1u << kGroundLayer};
    StepFrames(1);
  }

  static NavMeshAgent& Agent(std::string name, Vec3 at, float speed = 6) {
    Ref<Object> object = Object::Create(std::move(name));
    object->SetPosition(at);
    NavMeshAgent& agent = *object->AddComponent<NavMeshAgent>();
    agent.speed = speed;
    agent.acceleration = 40;
    agent.angularSpeed = 720;
    return agent;
  }

  /// Steps until the agent stands within `within` of `point`, answering whether it did.
  bool WalkTo(NavMeshAgent& agent, Vec3 point, float within = 0.3f, float seconds = 30) {
    return StepUntil([&] { return Distance(agent.position(), point) <= within; }, seconds);
  }

  Navigation& navigation() { return Navigation::Instance(); }
};

}  // namespace muster
