#include "engine/navigation/agent_crowd.h"

#include <DetourCommon.h>

#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace muster {
namespace {

/// Room for the largest crowd that a fight holds alive (400), and for the bodies of those that fell
/// in the last three seconds and still stand in the way: a squad of thirteen fells some 65 a
/// second of such a crowd, so that some 600 agents stand at once.
constexpr int kMaxAgents = 1024;
/// Larger agents are kept apart as if they were this large.
constexpr float kLargestRadius = 2;
/// The corridor holds this many polygons; longer ways are cut and searched again on the way.
constexpr int kCorridorPolygons = 255;
/// Stretching a way to a moved goal must land this near it, or the way is searched in full.
constexpr float kStretchTolerance = 0.1f;
/// How far around itself an agent looks for others and for the way ahead, in radii.
constexpr float kNeighbourRadii = 12;
constexpr float kLookAheadRadii = 30;
constexpr float kSeparationWeight = 2;
/// The cheapest avoidance that still looks natural: few samples, one refinement.
constexpr int kAvoidance = 0;

void ConfigureAvoidance(dtCrowd& crowd) {
  dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(kAvoidance);
  params.velBias = 0.5f;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 1;
  crowd.setObstacleAvoidanceParams(kAvoidance, &params);
}

dtCrowdAgentParams MakeParams(const NavMeshAgent& agent, bool halted) {
  dtCrowdAgentParams params{};
  params.radius = std::clamp(agent.radius, 0.05f, kLargestRadius);
  params.height = std::max(agent.height, 0.1f);
  params.maxAcceleration = std::max(agent.acceleration, 0.0f);
  params.maxSpeed = halted ? 0 : std::max(agent.speed, 0.0f);
  params.collisionQueryRange = params.radius * kNeighbourRadii;
  params.pathOptimizationRange = params.radius * kLookAheadRadii;
  params.separationWeight = kSeparationWeight;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                       DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS;
  params.obstacleAvoidanceType = kAvoidance;
  params.queryFilterType = 0;
  return params;
}

float FlatDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

AgentCrowd::AgentCrowd(const NavMesh& mesh) : mesh_(mesh), crowd_(dtAllocCrowd()) {
  crowd_->init(kMaxAgents, kLargestRadius, &mesh.mesh());
  *crowd_->getEditableFilter(0) = mesh.filter();
  ConfigureAvoidance(*crowd_);
}

AgentCrowd::~AgentCrowd() { dtFreeCrowd(crowd_); }

int AgentCrowd::Add(const NavPlace& place, NavMeshAgent& agent) {
  const bool halted = agent.isStopped || agent.speed <= 0;
  const dtCrowdAgentParams params = MakeParams(agent, halted);
  const int slot = crowd_->addAgent(Data(place.point), &params);
  if (slot < 0) {
    LogWarning("navigation: more than {} agents; {} stands still", kMaxAgents,
               agent.object().path());
  }
  return slot;
}

void AgentCrowd::Remove(int slot) { crowd_->removeAgent(slot); }

void AgentCrowd::Configure(NavMeshAgent& agent, bool halted) {
  const NavMeshAgent::Sent wanted{halted ? 0 : agent.speed, agent.acceleration, agent.radius,
                                  agent.height};
  if (wanted == agent.sent_) return;
  agent.sent_ = wanted;
  const dtCrowdAgentParams params = MakeParams(agent, halted);
  crowd_->updateAgentParameters(agent.slot_, &params);
}

AgentCrowd::Plan AgentCrowd::PlanWay(int slot, Vec3 goal, bool mayStretch, bool maySearch,
                                     Vec3& end) {
  dtCrowdAgent& agent = *crowd_->getEditableAgent(slot);
  dtNavMeshQuery& query = mesh_.query();

  if (mayStretch && agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
      agent.corridor.getPathCount() > 0) {
    // A stretch that falls short, stopped by a wall, still heads the right way until the way
    // is searched in full.
    agent.corridor.moveTargetPosition(Data(goal), &query, &mesh_.filter());
    const Vec3 reached = ToVec3(agent.corridor.getTarget());
    agent.targetRef = agent.corridor.getLastPoly();
    dtVcopy(agent.targetPos, Data(reached));
    end = reached;
    if (FlatDistance(reached, goal) <= kStretchTolerance) return Plan::Stretched;
  }
  if (!maySearch) return Plan::Deferred;

  const NavPlace start{agent.corridor.getFirstPoly(), ToVec3(agent.npos)};
  NavPlace goalPlace = mesh_.NearestAnywhere(goal);
  if (!start || !goalPlace) return Plan::Failed;
  std::vector<dtPolyRef> polys = mesh_.FindPolys(start, goalPlace);
  if (polys.empty()) return Plan::Failed;
  if (polys.size() > kCorridorPolygons) {
    polys.resize(kCorridorPolygons);
    goalPlace.poly = polys.back();
    query.closestPointOnPoly(goalPlace.poly, Data(goal), Data(goalPlace.point), nullptr);
  }

  agent.corridor.setCorridor(Data(goalPlace.point), polys.data(), static_cast<int>(polys.size()));
  agent.boundary.reset();
  agent.partial = false;
  agent.targetRef = goalPlace.poly;
  dtVcopy(agent.targetPos, Data(goalPlace.point));
  agent.targetState = DT_CROWDAGENT_TARGET_VALID;
  agent.targetReplan = false;
  agent.targetPathqRef = DT_PATHQ_INVALID;
  agent.targetReplanTime = 0;
  end = goalPlace.point;
  return Plan::Searched;
}

void AgentCrowd::Halt(int slot) { crowd_->resetMoveTarget(slot); }

NavPlace AgentCrowd::Follow(int slot, Vec3 point) {
  dtCrowdAgent& agent = *crowd_->getEditableAgent(slot);
  agent.corridor.movePosition(Data(point), &mesh_.query(), &mesh_.filter());
  dtVcopy(agent.npos, agent.corridor.getPos());
  dtVset(agent.vel, 0, 0, 0);
  dtVset(agent.dvel, 0, 0, 0);
  dtVset(agent.nvel, 0, 0, 0);
  agent.ncorners = 0;
  return {agent.corridor.getFirstPoly(), ToVec3(agent.npos)};
}

void AgentCrowd::Update(float seconds) { crowd_->update(seconds, nullptr); }

Vec3 AgentCrowd::position(int slot) const { return ToVec3(crowd_->getAgent(slot)->npos); }

Vec3 AgentCrowd::velocity(int slot) const { return ToVec3(crowd_->getAgent(slot)->vel); }

float AgentCrowd::Remaining(int slot) const {
  const dtCrowdAgent& agent = *crowd_->getAgent(slot);
  if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
  Vec3 from = ToVec3(agent.npos);
  float distance = 0;
  for (int i = 0; i < agent.ncorners; ++i) {
    const Vec3 corner = ToVec3(&agent.cornerVerts[i * 3]);
    distance += Distance(from, corner);
    from = corner;
  }
  const bool reachesEnd =
      agent.ncorners > 0 && (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  if (!reachesEnd) distance += Distance(from, ToVec3(agent.targetPos));
  return distance;
}

}  // namespace muster
