/*
 * Walks NavMeshAgents through a test arena and checks where they go, how fast, and when they
 * refuse. The NavigationTest fixture supplies the scene: an agent needs a built mesh under it
 * before SetDestination succeeds, and the frames stepped afterwards move it. Walking is checked
 * with tolerances, since agents brake and steer round each other, while positions written by code
 * must be kept exactly. The last test also limits the time a frame may take with a large crowd.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/navigation/navigation_fixture.h"

namespace muster {
namespace {

using NavAgents = NavigationTest;

TEST_F(NavAgents, WalkRoundObstaclesToTheirDestinationAndFaceTheirWay) {
  MakeArena();
  NavMeshAgent& agent = Agent("walker", {0, 0, -10});
  ASSERT_TRUE(agent.is_on_nav_mesh());
  EXPECT_TRUE(agent.SetDestination({0, 0, 10}));
  StepFrames(1);
  // The goal is only 20 away in a straight line, so a value above 50 shows that the distance is
  // measured along the way round the wall.
  EXPECT_GT(agent.remaining_distance(), 50);
  EXPECT_TRUE(agent.has_path());

  StepFrames(30);
  EXPECT_NEAR(Length(agent.velocity()), 6, 0.5f);
  // It heads east, round the wall, and faces that way.
  EXPECT_GT(agent.velocity().x, 0);
  EXPECT_GT(agent.object().forward().x, 0.5f);

  // Reaching the goal and coming to rest are checked apart: the 30 frames after the walk give the
  // agent time to brake.
  ASSERT_TRUE(WalkTo(agent, {0, 0, 10}));
  EXPECT_NEAR(agent.position().y, 0, 0.05f);
  StepFrames(30);
  EXPECT_LT(agent.remaining_distance(), 0.3f);
  EXPECT_LT(Length(agent.velocity()), 0.5f);
}

TEST_F(NavAgents, StopShortByTheirStoppingDistanceAndWhenStopped) {
  MakeArena(false);
  NavMeshAgent& agent = Agent("walker", {0, 0, 0});
  agent.stoppingDistance = 5;
  agent.SetDestination({0, 0, 20});
  StepSeconds(8);
  // The goal at 20 less the stopping distance of 5 leaves 15.
  EXPECT_NEAR(agent.position().z, 15, 1.5f);
  EXPECT_LT(Length(agent.velocity()), 0.1f);

  // With the stopping distance back at 0 there are about 5 units left to walk, so it is isStopped
  // alone that holds the agent. The 0.3 allowed below leaves room for braking.
  agent.stoppingDistance = 0;
  agent.isStopped = true;
  const Vec3 held = agent.position();
  StepSeconds(1);
  EXPECT_LT(Distance(agent.position(), held), 0.3f);
  agent.isStopped = false;
  EXPECT_TRUE(WalkTo(agent, {0, 0, 20}));
}

TEST_F(NavAgents, FollowADestinationSetEveryFrame) {
  MakeArena(false);
  NavMeshAgent& agent = Agent("chaser", {0, 0, -30});
  agent.stoppingDistance = 1;
  Vec3 quarry{-30, 0, 30};
  for (int frame = 0; frame < 60 * 12; ++frame) {
    // The quarry moves 3 units a second, from -30 to about 6 over the 12 seconds, while the agent
    // has some 60 units of z to cover. An agent that lost its speed at each new destination would
    // fall far behind.
    quarry.x = std::min(quarry.x + 3 * kFrame, 30.0f);
    agent.SetDestination(quarry);
    StepFrames(1);
  }
  EXPECT_LT(Distance(agent.position(), quarry), 2);
}

TEST_F(NavAgents, HeadForTheNearestReachablePointOfAGoalOutOfReach) {
  MakeArena();
  // Inside the wall.
  NavMeshAgent& agent = Agent("walker", {10, 0, -10});
  agent.SetDestination({10, 0, 0});
  StepSeconds(5);
  EXPECT_TRUE(agent.has_path());
  // The destination may be shifted from the goal onto the mesh, so the agent's own place is
  // measured against destination() and not against the goal inside the wall.
  EXPECT_LT(Distance(agent.destination(), {10, 0, 0}), 2.5f);
  // Agents keep about their radius from the mesh's edges.
  EXPECT_LT(Distance(agent.position(), agent.destination()), 1.2f);

  // Beyond the ground's north edge.
  agent.SetDestination({30, 0, 200});
  StepSeconds(20);
  EXPECT_NEAR(agent.position().z, 44, 0.6f);
  // The nearest ground lies due south of the goal, so x must stay at 30.
  EXPECT_NEAR(agent.position().x, 30, 0.6f);
}

TEST_F(NavAgents, KeepApartFromEachOther) {
  MakeArena(false);
  NavMeshAgent& west = Agent("west", {-10, 0, 0});
  NavMeshAgent& east = Agent("east", {10, 0, 0});
  west.SetDestination({10, 0, 0});
  east.SetDestination({-10, 0, 0});
  float closest = kInfinity;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    StepFrames(1);
    // The two are closest somewhere midway, so the least distance has to be gathered on each
    // frame; at the end they are far apart again.
    closest = std::min(closest, Distance(west.position(), east.position()));
  }
  EXPECT_GT(closest, 0.8f);
  EXPECT_LT(Distance(west.position(), {10, 0, 0}), 1);
  EXPECT_LT(Distance(east.position(), {-10, 0, 0}), 1);
}

TEST_F(NavAgents, HonourPositionsThatCodeWrites) {
  MakeArena(false);
  NavMeshAgent& agent = Agent("zombie", {0, 0, 0});
  agent.SetDestination({0, 0, 30});
  StepSeconds(1);

  // A knock-back of ten frames: the agent keeps each place written, then walks on from there.
  const Vec3 start = agent.position();
  for (int frame = 1; frame <= 10; ++frame) {
    agent.object().SetPosition(start - Vec3(0, 0, 0.3f * frame));
    StepFrames(1);
    // The comparison is exact, so an agent that added its own step to the written place, or eased
    // towards it, would fail.
    EXPECT_EQ(agent.position(), start - Vec3(0, 0, 0.3f * frame));
  }
  StepFrames(5);
  // The knock-back ended 3 behind the start, so being past that point shows that the agent is
  // walking forward again.
  EXPECT_GT(agent.position().z, start.z - 3);
  EXPECT_TRUE(agent.is_on_nav_mesh());

  // A leap 9 high: off the mesh the agent leaves its object alone, and back on it walks on.
  const Vec3 takeOff = agent.position();
  for (int frame = 1; frame <= 30; ++frame) {
    const float t = frame / 30.0f;
    // The height 36t(1 - t) peaks at 36 / 4 = 9 when t is one half and returns to 0 at t = 1, by
    // which time x has moved 10.
    const Vec3 place = takeOff + Vec3(10 * t, 36 * t * (1 - t), 0);
    agent.object().SetPosition(place);
    StepFrames(1);
    EXPECT_EQ(agent.position(), place);
    // Below a height of 2 the test leaves open whether the agent still counts as on the mesh.
    if (place.y > 2) {
      EXPECT_FALSE(agent.is_on_nav_mesh());
      EXPECT_FALSE(agent.SetDestination({0, 0, 30}));
    }
  }
  StepFrames(1);
  EXPECT_TRUE(agent.is_on_nav_mesh());
  EXPECT_TRUE(WalkTo(agent, {0, 0, 30}));

  // A teleport far across the arena.
  agent.object().SetPosition({-30, 0, -30});
  StepFrames(2);
  EXPECT_TRUE(agent.is_on_nav_mesh());
  // An agent pulled back towards its old place would be well north of -29.
  EXPECT_LT(agent.position().z, -29);
  EXPECT_TRUE(WalkTo(agent, {0, 0, 30}));
}

TEST_F(NavAgents, CallsOnDisabledOrStrandedAgentsAreHarmless) {
  MakeArena(false);
  NavMeshAgent& off = Agent("off", {0, 0, 0});
  off.SetEnabled(false);
  EXPECT_FALSE(off.is_on_nav_mesh());
  EXPECT_FALSE(off.SetDestination({10, 0, 0}));
  off.ResetPath();
  // Fields can be written while the agent is off; the speed is set back to 6 below, before it has
  // to walk.
  off.speed = 0;
  StepSeconds(1);
  EXPECT_EQ(off.position(), Vec3(0));
  EXPECT_EQ(off.velocity(), Vec3(0));

  // This is far outside the ground. The agent is not moved to the nearest mesh but stays exactly
  // where it was put.
  NavMeshAgent& stranded = Agent("stranded", {200, 0, 0});
  EXPECT_FALSE(stranded.is_on_nav_mesh());
  EXPECT_FALSE(stranded.SetDestination({10, 0, 0}));
  StepSeconds(1);
  EXPECT_EQ(stranded.position(), Vec3(200, 0, 0));
  EXPECT_FALSE(stranded.SetDestination({NAN, 0, 0}));

  // Switched on again, an agent has no way until it is given one.
  off.SetEnabled(true);
  off.speed = 6;
  EXPECT_TRUE(off.is_on_nav_mesh());
  EXPECT_FALSE(off.has_path());
  EXPECT_TRUE(off.SetDestination({10, 0, 0}));
  EXPECT_TRUE(WalkTo(off, {10, 0, 0}));
}

TEST_F(NavAgents, AgentsWaitingForTheMeshTakeItWhenItIsBuilt) {
  Block("ground", {0, -0.5f, 0}, {20, 1, 20}, kGroundLayer);
  // The agent exists before any surface does, so it starts off the mesh. One frame after the
  // surface is added it must have found its place without a further call.
  NavMeshAgent& early = Agent("early", {0, 0, 0});
  EXPECT_FALSE(early.is_on_nav_mesh());
  Object::Create("arena")->AddComponent<NavMeshSurface>()->groundLayers =
      LayerMask{1u << kGroundLayer};
  StepFrames(1);
  EXPECT_TRUE(early.is_on_nav_mesh());
}

TEST_F(NavAgents, AHundredAndFiftyStepWithinAFewMilliseconds) {
  MakeArena();
  std::vector<NavMeshAgent*> horde;
  horde.reserve(150);
  for (int i = 0; i < 150; ++i) {
    // The horde stands in 10 rows of 15, with x from -40 to 37 and z from -40 to -8.5, all south
    // of the wall that lies between it and the captain.
    const float x = -40 + (i % 15) * 5.5f;
    const int row = i / 15;
    const float z = -40 + row * 3.5f;
    horde.push_back(&Agent(fmt::format("zombie{}", i), {x, 0, z}, 5));
    horde.back()->stoppingDistance = 1;
  }
  std::vector<Vec3> starts;
  starts.reserve(horde.size());
  for (NavMeshAgent* zombie : horde) starts.push_back(zombie->position());
  Vec3 captain{20, 0, 20};
  std::vector<double> milliseconds;
  milliseconds.reserve(240);
  for (int frame = 0; frame < 240; ++frame) {
    // The captain keeps moving between x = 20 and about -15, so the paths sought earlier go out of
    // date.
    captain.x = 20 * std::cos(frame * 0.01f);
    // Each zombie seeks every 0.1 s, as they do in battle.
    for (size_t i = frame % 6; i < horde.size(); i += 6) horde[i]->SetDestination(captain);
    // The clock covers StepFrames alone; time spent inside the SetDestination calls is not part of
    // the figure.
    const auto begin = std::chrono::steady_clock::now();
    StepFrames(1);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  // The median lets a few frames slowed by other work on the machine pass without failing the
  // test.
  std::sort(milliseconds.begin(), milliseconds.end());
  const double median = milliseconds[milliseconds.size() / 2];
  RecordProperty("median_frame_ms", std::to_string(median));
  EXPECT_LT(median, 4.0);
  // They make their way, crowding at the wall's end as they go.
  int walked = 0;
  // Each comparison adds 1 or 0, so this counts the zombies now more than 8 from their start. The
  // limit below allows at most 9 of the 150 to be held up in the crowd.
  for (size_t i = 0; i < horde.size(); ++i) walked += Distance(horde[i]->position(), starts[i]) > 8;
  EXPECT_GT(walked, 140);
}

}  // namespace
}  // namespace muster
