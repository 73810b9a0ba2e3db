#pragma once

#include "engine/scene/component.h"

namespace muster {

/// Walks its object over the nav mesh to a destination, along the shortest way, avoiding other
/// agents and turning to face where it goes.
///
/// Code may set the object's position at any time (a knock-back, a leap, a teleport): the agent
/// takes the new place as its own and, while the object is off the mesh, lets it be until it
/// comes back within reach. Calls on a disabled agent, or one off the mesh, are harmless.
class NavMeshAgent : public Component {
 public:
  ~NavMeshAgent() override;
  void Fields(FieldList& field) override;

  /// Heads for `point`, or for the nearest point that can be reached. It is cheap to call every
  /// frame: the way is searched afresh only when the point has moved far. Answers false on a
  /// disabled agent, which forgets the call, and on one off the mesh, which heads there once it
  /// is back on.
  bool SetDestination(Vec3 point);
  /// Where it heads: the reachable point nearest to the one asked for, once the way is known.
  Vec3 destination() const { return destination_; }
  bool has_path() const { return hasPath_; }
  /// Forgets the destination; the agent comes to a halt.
  void ResetPath();
  /// Moves the object to `point`, answering whether that is on the mesh.
  bool Warp(Vec3 point);

  bool is_on_nav_mesh() const;
  /// Along the way to the destination; 0 without one.
  float remaining_distance() const { return remaining_; }
  Vec3 velocity() const { return velocity_; }

  /// Top speed in units a second, and how fast it gets there.
  float speed = 3.5f;
  float acceleration = 8;
  /// Degrees a second.
  float angularSpeed = 120;
  /// It stops once the way left is this short.
  float stoppingDistance = 0;
  /// Stands still, keeping its destination.
  bool isStopped = false;
  /// Others keep this far away from it, and it keeps about as far from the mesh's edges, so a
  /// destination on an edge is reached within about this much.
  float radius = 0.5f;
  float height = 2;
  bool updateRotation = true;

 private:
  friend class Navigation;
  friend class AgentCrowd;

  void OnEnable() override;
  void OnDisable() override;

  /// Its slot in the crowd; -1 while it is off the mesh or disabled.
  int slot_ = -1;
  Vec3 destination_{0};
  Vec3 requested_{0};
  bool hasPath_ = false;
  bool pendingDestination_ = false;
  /// Where the agent last put its object, to tell when code moved it.
  Vec3 placed_{0};
  Vec3 velocity_{0};
  float remaining_ = 0;
  /// Game seconds since the way was last searched in full.
  float sincePlan_ = 0;
  /// The crowd's settings last given, to send only changes.
  struct Sent {
    float speed = -1;
    float acceleration = -1;
    float radius = -1;
    float height = -1;
    bool operator==(const Sent&) const = default;
  } sent_;
};

}  // namespace muster
