/*
 * Owns the mesh and the crowd, and moves agents and movers once a frame. A step first takes in
 * what code did to the agents' objects, plans ways and sends settings, then runs the crowd, then
 * writes the crowd's places back to the objects; movers walk last. An agent's slot ties it to the
 * crowd and is -1 off the mesh, so whatever replaces the crowd must detach the agents first and
 * attach them again after.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/agent_crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/path_mover.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace muster {
namespace {

/// An agent is on the mesh while the mesh lies within this much of its feet, across and up.
constexpr float kReachAcross = 1;
// Larger than the reach across.
constexpr float kReachUp = 1.5f;
/// A move by code longer than this puts the agent down afresh instead of sliding it there.
constexpr float kLongestSlide = 3;
/// Full searches of the way a step, beyond which the rest wait for the next step.
constexpr int kSearchesPerStep = 24;
/// An agent whose goal keeps moving searches its way in full at least this often.
constexpr float kReplanSeconds = 1;
/// Below this speed an agent does not turn.
constexpr float kTurningSpeed = 0.1f;
/// How far from the mesh a path may start.
constexpr float kPathStartReach = 2;

template <class T>
void SortById(std::vector<T*>& items) {
  // Ordering by id makes the order of steps, and so who gets a search first, independent of the
  // order of enabling and of addresses.
  std::sort(items.begin(), items.end(), [](const T* a, const T* b) { return a->id() < b->id(); });
}

void TurnTowards(Object& object, Vec3 direction, float degreesPerSecond, float seconds) {
  const Vec3 flat = WithY(direction, 0);
  // A direction near zero has no heading to face, so the object keeps its rotation.
  if (Length(flat) < kTurningSpeed || degreesPerSecond <= 0) return;
  const Quat wanted = LookRotation(flat);
  object.SetRotation(RotateTowards(object.rotation(), wanted, degreesPerSecond * seconds));
}

bool IsBuildingBlock(const Collider& collider) {
  return !collider.is_trigger() && !dynamic_cast<const CharacterController*>(&collider) &&
         !collider.GetComponent<Rigidbody>();
}

}  // namespace

Navigation::Navigation() = default;

Navigation::~Navigation() {
  // Agents may outlive this, and their slots mean nothing once the crowd is gone.
  for (NavMeshAgent* agent : agents_) agent->slot_ = -1;
}

// The mesh.

void Navigation::Build(const NavMeshSurface& surface) {
  NavMeshInput input;
  for (const Ref<Collider>& collider : Physics::Instance().AllColliders()) {
    if (!IsBuildingBlock(*collider)) continue;
    const int layer = collider->object().layer();
    // Obstacles are tested first, so a layer in both masks counts as an obstacle. The default
    // ground mask holds all layers, which makes this order matter.
    if (surface.obstacleLayers.Has(layer)) {
      input.obstacles.push_back(collider->bounding_box());
    } else if (surface.groundLayers.Has(layer)) {
      input.AddGround(collider->bounding_box());
    }
  }
  const NavMeshSettings settings{surface.agentRadius, surface.agentHeight, surface.maxClimb,
                                 surface.maxSlope,    surface.cellSize,    surface.cellHeight};
  // Built before the old mesh is cleared: if this throws, the agents go on walking on the old one.
  std::unique_ptr<NavMesh> built = NavMesh::Build(input, settings);
  Clear();
  mesh_ = std::move(built);
  crowd_ = std::make_unique<AgentCrowd>(*mesh_);
  for (NavMeshAgent* agent : agents_) Attach(*agent);
}

void Navigation::Clear() {
  for (NavMeshAgent* agent : agents_) Detach(*agent);
  // The crowd refers to the mesh, so it goes first.
  crowd_.reset();
  mesh_.reset();
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) const {
  // Written this way round, the test turns away NaN as well as negative distances.
  if (!mesh_ || !(maxDistance >= 0)) return std::nullopt;
  const NavPlace place = mesh_->Nearest(point, Vec3(maxDistance));
  // The search covers a box, whose corners reach further than the distance asked for: with 2, a
  // corner is about 3.46 away.
  if (!place || Distance(place.point, point) > maxDistance) return std::nullopt;
  return place.point;
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) const {
  if (!mesh_) return {};
  const NavPlace start =
      mesh_->Nearest(from, Vec3(kPathStartReach, kPathStartReach * 2, kPathStartReach));
  // The end may be far off the mesh, unlike the start, so a way towards an unreachable goal still
  // leads as near as it can.
  NavPlace end = mesh_->NearestAnywhere(to);
  if (!start || !end) return {};
  const std::vector<dtPolyRef> polys = mesh_->FindPolys(start, end);
  return mesh_->Corners(start.point, end.point, polys);
}

std::optional<Vec3> Navigation::Raycast(Vec3 from, Vec3 to) const {
  if (!mesh_) return std::nullopt;
  const NavPlace start = mesh_->Nearest(from, Vec3(kReachAcross, kReachUp, kReachAcross));
  if (!start) return std::nullopt;
  return mesh_->Raycast(start, to).point;
}

NavMeshTriangulation Navigation::Triangulate() const {
  return mesh_ ? mesh_->Triangulate() : NavMeshTriangulation{};
}

// Agents.

void Navigation::Add(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
  agents_.push_back(&agent);
  SortById(agents_);
  Attach(agent);
}

void Navigation::Remove(NavMeshAgent& agent) {
  Detach(agent);
  std::erase(agents_, &agent);
}

bool Navigation::Attach(NavMeshAgent& agent) {
  if (agent.slot_ >= 0) return true;
  if (!crowd_) return false;
  const Vec3 feet = agent.position();
  const NavPlace place = mesh_->Nearest(feet, Vec3(kReachAcross, kReachUp, kReachAcross));
  // The search tests the bounds of polygons, so the point it finds on a slope can still be too far
  // up or down.
  if (!place || std::abs(place.point.y - feet.y) > kReachUp) return false;
  // Forgets what the previous slot was told, so that the next Configure sends everything to the
  // new one.
  agent.sent_ = {};
  agent.slot_ = crowd_->Add(place, agent);
  if (agent.slot_ < 0) return false;
  agent.placed_ = feet;
  // A way that it had before it left the mesh goes on from where it came back.
  if (agent.hasPath_) {
    agent.pendingDestination_ = true;
    // Counts the last search as too old, so that PlanWay searches in full: the old way belonged to
    // the slot it lost.
    agent.sincePlan_ = kReplanSeconds;
  }
  return true;
}

void Navigation::Detach(NavMeshAgent& agent) {
  if (agent.slot_ >= 0 && crowd_) crowd_->Remove(agent.slot_);
  agent.slot_ = -1;
  agent.velocity_ = Vec3(0);
}

void Navigation::PlanWay(NavMeshAgent& agent, int& searches) {
  Vec3 end{0};
  // Stretching a way again and again can leave a detour, so once a second has passed since the
  // last full search it is no longer allowed.
  const bool mayStretch = agent.hasPath_ && agent.sincePlan_ < kReplanSeconds;
  switch (crowd_->PlanWay(agent.slot_, agent.requested_, mayStretch, searches < kSearchesPerStep,
                          end)) {
    case AgentCrowd::Plan::Deferred:
      // The destination stays pending, so the next step tries again.
      return;
    case AgentCrowd::Plan::Searched:
      ++searches;
      agent.sincePlan_ = 0;
      [[fallthrough]];
    case AgentCrowd::Plan::Stretched:
      agent.hasPath_ = true;
      agent.destination_ = end;
      // Until the crowd measures the way, the straight line is a fair guess.
      agent.remaining_ = Distance(agent.position(), end);
      break;
    case AgentCrowd::Plan::Failed:
      agent.hasPath_ = false;
      break;
  }
  agent.pendingDestination_ = false;
}

void Navigation::StepAgents(float seconds) {
  if (!crowd_) return;
  // Works on a copy of references, so that agents that come or go during the step do not upset the
  // loop; the last loop skips those that died.
  std::vector<Ref<NavMeshAgent>> agents(agents_.begin(), agents_.end());
  // Agents whose object code moved this frame keep that place; the rest are put where the crowd
  // takes them.
  std::vector<bool> moved(agents.size(), false);
  int searches = 0;

  for (size_t i = 0; i < agents.size(); ++i) {
    NavMeshAgent& agent = *agents[i];
    const Vec3 feet = agent.position();
    if (agent.slot_ < 0) {
      // An agent just put on the mesh counts as moved, so its object is not shifted to the crowd's
      // place in this step.
      moved[i] = Attach(agent);
    } else if (feet != agent.placed_) {
      moved[i] = true;
      const NavPlace place = crowd_->Follow(agent.slot_, feet);
      const bool far = Distance(WithY(place.point, 0), WithY(feet, 0)) > kLongestSlide;
      if (far || std::abs(place.point.y - feet.y) > kReachUp) {
        // Too far to slide, so the agent is put down afresh. If no mesh is near, it ends without a
        // slot and is tried again each step.
        Detach(agent);
        Attach(agent);
      }
      agent.placed_ = feet;
    }
    if (agent.slot_ < 0) continue;

    agent.sincePlan_ += seconds;
    if (agent.pendingDestination_) PlanWay(agent, searches);
    // With a stopping distance of 0 this is never true, and the crowd itself brings the agent to
    // rest at the end.
    const bool arrived =
        agent.hasPath_ && agent.remaining_ <= agent.stoppingDistance && agent.stoppingDistance > 0;
    crowd_->Configure(agent, agent.isStopped || arrived);
  }

  if (seconds > 0) crowd_->Update(seconds);

  for (size_t i = 0; i < agents.size(); ++i) {
    if (!agents[i]) continue;
    NavMeshAgent& agent = *agents[i];
    if (agent.slot_ < 0) continue;
    agent.velocity_ = crowd_->velocity(agent.slot_);
    agent.remaining_ = agent.hasPath_ ? crowd_->Remaining(agent.slot_) : 0;
    if (moved[i]) continue;
    Object& object = agent.object();
    object.SetPosition(crowd_->position(agent.slot_));
    // Read back from the object, not taken from the crowd, because the next step compares the two
    // exactly and a rounding difference would look like a move by code.
    agent.placed_ = object.position();
    if (agent.updateRotation) TurnTowards(object, agent.velocity_, agent.angularSpeed, seconds);
  }
}

// Movers.

void Navigation::Add(PathMover& mover) {
  if (std::find(movers_.begin(), movers_.end(), &mover) != movers_.end()) return;
  movers_.push_back(&mover);
  SortById(movers_);
}

void Navigation::Remove(PathMover& mover) { std::erase(movers_, &mover); }

void Navigation::StepMovers(float seconds) {
  // Walking may run code that removes or destroys movers, so the loop goes over a copy and checks
  // each one.
  std::vector<Ref<PathMover>> movers(movers_.begin(), movers_.end());
  for (const Ref<PathMover>& mover : movers) {
    if (mover) Guarded(mover.get(), [&] { mover->Walk(seconds); });
  }
}

void Navigation::Step(Phase phase) {
  if (phase != Phase::Navigation) return;
  const float seconds = Time::delta();
  StepAgents(seconds);
  StepMovers(seconds);
}

}  // namespace muster
