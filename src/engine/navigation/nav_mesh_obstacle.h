#pragma once

#include "engine/scene/component.h"

namespace muster {

/// Marks an object whose solid colliders come and go after the nav mesh was made, such as a
/// roadblock that a battle raises: switching it on or off has every surface build the mesh anew
/// before the walkers next move, so that they go round it, or through where it stood.
class NavMeshObstacle : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace muster
