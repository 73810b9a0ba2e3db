/*
 * Passes a surface's settings to Navigation: it builds the mesh at the start and again on request,
 * and clears it when destroyed.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/navigation.h"

namespace muster {

REGISTER_COMPONENT(NavMeshSurface);

void NavMeshSurface::Fields(FieldList& field) {
  Component::Fields(field);
  field("ground_layers", groundLayers)("obstacle_layers", obstacleLayers)(
      "agent_radius", agentRadius)("agent_height", agentHeight)("max_climb", maxClimb)(
      "max_slope", maxSlope)("cell_size", cellSize)("cell_height", cellHeight);
}

void NavMeshSurface::Build() { Navigation::Instance().Build(*this); }

void NavMeshSurface::Start() { Build(); }

void NavMeshSurface::Update() {
  if (!buildSoon_) return;
  // Cleared before building, so that a build that throws is not tried again at every update.
  buildSoon_ = false;
  Build();
}

void NavMeshSurface::OnDestroy() {
  if (Navigation* navigation = Navigation::Find()) navigation->Clear();
}

}  // namespace muster
