#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"

namespace muster {
namespace {

void AskForNewMesh() {
  // Before the first mesh there is nothing to make again: it will hold the obstacle anyway.
  const Navigation* navigation = Navigation::Find();
  if (!navigation || !navigation->has_mesh()) return;
  for (const Ref<NavMeshSurface>& surface : scenes::FindComponents<NavMeshSurface>())
    surface->BuildSoon();
}

}  // namespace

REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::OnEnable() { AskForNewMesh(); }

void NavMeshObstacle::OnDisable() { AskForNewMesh(); }

}  // namespace muster
