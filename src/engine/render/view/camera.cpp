/*
 * Turns a camera's pose and lens settings into a view for drawing, and converts points between
 * world, viewport and screen. The conversions and the projection rest on HalfSizeAt, which is
 * constant for an orthographic camera and grows with depth for a perspective one. Enabled cameras
 * list themselves in a shared service, which Main searches.
 */
#include "engine/render/view/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/animation/property.h"
#include "engine/scene/service.h"

namespace muster {
namespace {

struct EnabledCameras : Service<EnabledCameras> {
  std::vector<Camera*> all;
};

}  // namespace

REGISTER_COMPONENT(Camera);
REGISTER_PROPERTY(Camera, "fov", &Camera::field_of_view, &Camera::SetFieldOfView);

Ref<Camera> Camera::Main() {
  // The list is in the order of enabling, so among several tagged cameras the one enabled first
  // wins.
  for (Camera* camera : EnabledCameras::Instance().all) {
    if (camera->object().HasTag("MainCamera")) return camera;
  }
  return {};
}

void Camera::Fields(FieldList& field) {
  field("field_of_view", fieldOfView_)("orthographic", orthographic)("size", orthographicSize);
  field("near", nearPlane)("far", farPlane)("background", background)("layers", layers);
  field("order", order);
}

void Camera::OnEnable() { EnabledCameras::Instance().all.push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras::Instance().all, this); }

Vec2 Camera::HalfSizeAt(float depth) const {
  // In perspective, 60 degrees at depth 10 give 10 * tan(30°), about 5.77. The width follows from
  // the screen's proportions.
  const float height =
      orthographic ? orthographicSize : depth * std::tan(fieldOfView_ * kDegToRad / 2);
  return kScreenSize * (height / kScreenSize.y);
}

View Camera::MakeView() const {
  // A frustum is given by its edges on the near plane, so the half size is measured there.
  const Vec2 half = HalfSizeAt(nearPlane);
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  const Mat4 projection = project(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  return {position(), object().rotation(), projection};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = object().InverseTransformDirection(world - position());
  const Vec2 half = HalfSizeAt(local.z);
  // A perspective picture has no size at depth 0; the middle is returned instead of dividing by
  // zero.
  if (half.y == 0) return {0.5f, 0.5f, local.z};
  // With a half width of 10, a local x of 5 becomes 5 / 10 * 0.5 + 0.5 = 0.75.
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  // Undoes WorldToViewportPoint: 0.75 becomes 0.5 of the half size at that depth.
  const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z);
  return position() + object().TransformDirection({across, point.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(kScreenSize, 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(kScreenSize, 1));
}

Camera::Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearPlane});
  // Two points under the same pixel give the direction for both projections; in an orthographic
  // one the rays come out parallel.
  return {origin, Normalized(ScreenToWorldPoint({point, farPlane}) - origin)};
}

}  // namespace muster
