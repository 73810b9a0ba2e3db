#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace muster {

/// Walks its object along the shortest way over the nav mesh to a target object that may move
/// all the time, as squad followers do. It keeps the object's height, never leaves the mesh,
/// and is blocked by no other walker. Without a mesh it walks straight.
class PathMover : public Component {
 public:
  ~PathMover() override;
  void Fields(FieldList& field) override;

  Ref<Object> target;
  /// Off, it stands still.
  bool canMove = true;
  /// Units a second; its owner may change it every frame.
  float maxSpeed = 5;
  /// Game seconds between searches of the way.
  float repathRate = 0.5f;
  /// Degrees a second; 0 keeps its facing.
  float rotationSpeed = 360;
  /// It stops this near the target.
  float endReachedDistance = 0.2f;

  Vec3 velocity() const { return velocity_; }
  bool reached_end() const { return reachedEnd_; }
  /// Searches the way at the next step, without waiting for `repathRate`.
  void SearchPath() { sinceSearch_ = kInfinity; }

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;
  void Walk(float seconds);
  void Search(Vec3 goal);

  std::vector<Vec3> corners_;
  /// Whether the last search reached the target, so that the way's end may follow it.
  bool complete_ = false;
  float sinceSearch_ = kInfinity;
  Vec3 velocity_{0};
  bool reachedEnd_ = false;
};

}  // namespace muster
