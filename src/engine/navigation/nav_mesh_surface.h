#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace muster {

/// How a scene's nav mesh is made, and the mark that it has one. When the surface starts, the
/// mesh is built from the scene's solid colliders: those on `groundLayers` are walkable ground,
/// and those on `obstacleLayers` cut their footprint, widened by the agents' radius, out of it.
/// Triggers, characters and moving bodies are neither.
class NavMeshSurface : public Component {
 public:
  void Fields(FieldList& field) override;

  /// Builds the mesh anew from the colliders as they stand now.
  void Build();
  /// Builds it anew at the surface's next update, once however often it is asked.
  void BuildSoon() { buildSoon_ = true; }

  LayerMask groundLayers = kAllLayers;
  LayerMask obstacleLayers = kObstacleMask;
  /// The walkers the mesh is made for: it keeps `agentRadius` from obstacles and edges, and
  /// needs `agentHeight` of free room above the ground.
  float agentRadius = 0.5f;
  float agentHeight = 2;
  /// The highest step and the steepest slope that still count as walkable.
  float maxClimb = 0.4f;
  float maxSlope = 45;
  /// The grid the ground is sampled on; finer is slower to build.
  float cellSize = 0.25f;
  float cellHeight = 0.1f;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool buildSoon_ = false;
};

}  // namespace muster
