/*
 * In the Cameras phase, moves each active follow camera behind its target and then turns it to its
 * look-at target. Cameras join a shared list when enabled and stay there when disabled; Step drops
 * null entries and skips inactive cameras.
 */
#include "engine/render/view/follow_camera.h"

#include "engine/animation/property.h"
#include "engine/scene/service.h"

namespace muster {
namespace {

constexpr float kLagLeft = 0.01f;

}  // namespace

/// Moves the cameras once everything that they may follow has moved.
class FollowCameras : public Service<FollowCameras> {
 public:
  void Step(Phase phase) override {
    if (phase != Phase::Cameras) return;
    std::erase(all, nullptr);
    for (const Ref<FollowCamera>& camera : all) {
      if (camera->active_and_enabled()) camera->Track();
    }
  }

  std::vector<Ref<FollowCamera>> all;
};

REGISTER_COMPONENT(FollowCamera);
REGISTER_PROPERTY(FollowCamera, "distance", &FollowCamera::distance, &FollowCamera::SetDistance);

void FollowCamera::Fields(FieldList& field) {
  field("follow", follow_)("look_at", lookAt_)("distance", distance_)("damping", damping);
  field("offset", offset);
}

void FollowCamera::OnEnable() {
  auto& all = FollowCameras::Instance().all;
  // A camera enabled again is still listed, and a second entry would track it twice in one step.
  if (std::ranges::find(all, Ref(this)) == all.end()) all.push_back(this);
}

void FollowCamera::Track() {
  if (follow_) {
    const Vec3 goal = follow_->position() + offset - forward() * distance_;
    // The share of the gap that remains. With damping 0.8, steps adding up to 0.8 seconds leave
    // 0.01 of it, however many there are. A lag of 0 puts the camera right at the goal.
    const float lag = hasFollowed_ && damping > 0 ? std::pow(kLagLeft, Time::delta() / damping) : 0;
    object().SetPosition(Lerp(goal, position(), lag));
    hasFollowed_ = true;
  }
  // Turning comes after moving, so that the camera aims from its new position.
  if (lookAt_ && lookAt_ != follow_) object().LookAt(lookAt_->position());
}

}  // namespace muster
