/*
 * Moves an object towards a target along corners found on the nav mesh, searching again at
 * intervals and letting the last corner follow the target in between. A mover is registered with
 * Navigation while enabled. Each Walk spends one step's distance on the corners, holds the result
 * to the mesh, then writes position, velocity and facing. Distances ignore height, and the object
 * keeps its own.
 */
#include "engine/navigation/path_mover.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"

namespace muster {
namespace {

/// A search whose end lies this near the target reached it.
constexpr float kCompleteWithin = 0.3f;
/// How far from the mesh the mover looks for it under its feet.
constexpr Vec3 kFootReach{2, 4, 2};

float FlatDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

REGISTER_COMPONENT(PathMover);

PathMover::~PathMover() {
  if (Navigation* navigation = Navigation::Find()) navigation->Remove(*this);
}

void PathMover::Fields(FieldList& field) {
  Component::Fields(field);
  field("target", target)("can_move", canMove)("max_speed", maxSpeed)("repath_rate", repathRate)(
      "rotation_speed", rotationSpeed)("end_reached_distance", endReachedDistance);
}

void PathMover::OnEnable() {
  // Corners from an earlier spell may be stale, and the infinite age makes the first walking step
  // search at once.
  corners_.clear();
  sinceSearch_ = kInfinity;
  Navigation::Instance().Add(*this);
}

void PathMover::OnDisable() {
  velocity_ = Vec3(0);
  if (Navigation* navigation = Navigation::Find()) navigation->Remove(*this);
}

void PathMover::Search(Vec3 goal) {
  sinceSearch_ = 0;
  const Navigation& navigation = Navigation::Instance();
  corners_ = navigation.has_mesh() ? navigation.FindPath(position(), goal) : std::vector<Vec3>{};
  if (corners_.empty()) {
    // Without a way the goal becomes the only corner, so corners_ is never empty after a search
    // and Walk may call back() on it.
    corners_ = {goal};
    complete_ = true;
    return;
  }
  complete_ = FlatDistance(corners_.back(), goal) <= kCompleteWithin;
}

void PathMover::Walk(float seconds) {
  velocity_ = Vec3(0);
  if (!canMove || !target || !(seconds > 0)) return;
  const Vec3 here = position();
  const Vec3 goal = target->position();

  sinceSearch_ += seconds;
  if (sinceSearch_ >= repathRate || corners_.empty()) Search(goal);
  // Between searches the way's end follows the target.
  if (complete_) corners_.back() = goal;

  reachedEnd_ = FlatDistance(here, goal) <= endReachedDistance;
  if (reachedEnd_) return;

  Vec3 spot = here;
  float step = std::max(maxSpeed, 0.0f) * seconds;
  // At speed 5 and 0.1 seconds the step is 0.5: a corner 0.2 away is reached and dropped, and the
  // other 0.3 goes towards the next.
  while (step > 0 && !corners_.empty()) {
    const Vec3 corner = WithY(corners_.front(), here.y);
    const bool last = corners_.size() == 1;
    const float distance = FlatDistance(spot, corner) - (last ? endReachedDistance : 0);
    if (distance <= step) {
      const Vec3 towards = Normalized(WithY(corner - spot, 0));
      spot += towards * std::max(distance, 0.0f);
      step -= std::max(distance, 0.0f);
      // The last corner stays in the list, so without this break a leftover step would loop for
      // ever.
      if (last) break;
      corners_.erase(corners_.begin());
    } else {
      spot += Normalized(WithY(corner - spot, 0)) * step;
      step = 0;
    }
  }

  Navigation& navigation = Navigation::Instance();
  if (navigation.mesh_) {
    // Whatever the way says, the mover never leaves the mesh.
    if (const NavPlace foot = navigation.mesh_->Nearest(here, kFootReach)) {
      spot =
          WithY(navigation.mesh_->MoveAlongSurface(foot, WithY(spot, foot.point.y)).point, here.y);
    }
  }
  object().SetPosition(spot);
  // Taken from the move really made, so a mover held back at an edge reports its lower speed.
  velocity_ = (spot - here) / seconds;
  const Vec3 flat = WithY(velocity_, 0);
  if (rotationSpeed > 0 && SqrLength(flat) > 1e-6f) {
    object().SetRotation(
        RotateTowards(object().rotation(), LookRotation(flat), rotationSpeed * seconds));
  }
}

}  // namespace muster
