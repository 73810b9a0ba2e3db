/*
 * Keeps what a walker is asked to do and leaves the walking to Navigation. A new destination is
 * only noted here, and the next navigation step searches the way. Enabling signs the agent up and
 * disabling or destroying it signs it off, so Navigation never keeps a pointer to a dead agent.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/agent_crowd.h"
#include "engine/navigation/navigation.h"

namespace muster {

REGISTER_COMPONENT(NavMeshAgent);

NavMeshAgent::~NavMeshAgent() {
  if (Navigation* navigation = Navigation::Find()) navigation->Remove(*this);
}

void NavMeshAgent::Fields(FieldList& field) {
  Component::Fields(field);
  field("speed", speed)("acceleration", acceleration)("angular_speed", angularSpeed)(
      "stopping_distance", stoppingDistance)("radius", radius)("height", height)("update_rotation",
                                                                                 updateRotation);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
  if (!active_and_enabled() || !std::isfinite(point.x) || !std::isfinite(point.y) ||
      !std::isfinite(point.z)) {
    return false;
  }
  // Asking again for the same point changes nothing, so repeated calls cause no new search.
  if (!pendingDestination_ && hasPath_ && point == requested_) return slot_ >= 0;
  requested_ = point;
  destination_ = point;
  pendingDestination_ = true;
  hasPath_ = true;
  return slot_ >= 0;
}

void NavMeshAgent::ResetPath() {
  pendingDestination_ = false;
  hasPath_ = false;
  remaining_ = 0;
  Navigation* navigation = Navigation::Find();
  if (slot_ >= 0 && navigation && navigation->crowd_) navigation->crowd_->Halt(slot_);
}

bool NavMeshAgent::Warp(Vec3 point) {
  object().SetPosition(point);
  if (!active_and_enabled()) return false;
  Navigation& navigation = Navigation::Instance();
  // Attach returns at once for an agent that has a slot, so the old slot must go first for the new
  // place to count.
  navigation.Detach(*this);
  return navigation.Attach(*this);
}

bool NavMeshAgent::is_on_nav_mesh() const { return slot_ >= 0; }

void NavMeshAgent::OnEnable() {
  pendingDestination_ = false;
  hasPath_ = false;
  remaining_ = 0;
  velocity_ = Vec3(0);
  Navigation::Instance().Add(*this);
}

void NavMeshAgent::OnDisable() {
  if (Navigation* navigation = Navigation::Find()) navigation->Remove(*this);
  velocity_ = Vec3(0);
}

}  // namespace muster
