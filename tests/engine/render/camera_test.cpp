/*
 * Checks a camera's conversions between world and screen, and the component that makes a camera
 * follow an object. The conversions are tested as round trips, with x and y in screen pixels and z
 * as the depth in front of the camera. The follow tests step frames and compare the camera's
 * position with its place behind the target.
 */
#include "engine/render/view/camera.h"

#include "engine/render/view/follow_camera.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using CameraTest = EngineTest;

void ExpectNear(Vec3 actual, Vec3 expected, float within = 1e-3f) {
  EXPECT_LT(Distance(actual, expected), within) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraTest, ScreenPointsLeadBackToTheWorld) {
  const Ref<Object> eye = Object::Create("Camera");
  eye->SetPosition({3, 40, -25});
  eye->SetEulerAngles({56, 10, 0});
  const Ref<Camera> camera = eye->AddComponent<Camera>();
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic);
    camera->orthographic = orthographic;
    for (const Vec3& point : {Vec3(0), Vec3(5, 0, 8), Vec3(-7, 3, 20)}) {
      // The depth in z must be kept: it is what lets ScreenToWorldPoint find one point on the
      // pixel's line of sight.
      const Vec3 screen = camera->WorldToScreenPoint(point);
      EXPECT_GT(screen.z, 0);
      ExpectNear(camera->ScreenToWorldPoint(screen), point);
      const Camera::Ray ray = camera->ScreenPointToRay(Vec2(screen));
      // Projects the point onto the ray; if the ray passes through it, the projection is the point
      // itself.
      const float along = Dot(point - ray.origin, ray.direction);
      ExpectNear(ray.origin + ray.direction * along, point);
    }
  }
  // The middle of the screen looks along the camera's forward axis; what is behind it is behind.
  camera->orthographic = false;
  ExpectNear(camera->WorldToScreenPoint(eye->position() + eye->forward() * 10.0f),
             Vec3(kScreenSize / 2.0f, 10));
  EXPECT_LT(camera->WorldToScreenPoint(eye->position() - eye->forward()).z, 0.0f);
}

TEST_F(CameraTest, AFollowCameraJumpsFirstThenGlides) {
  const Ref<Object> captain = Object::Create("Captain");
  const Ref<Object> eye = Object::Create("Camera");
  eye->SetEulerAngles({56, 0, 0});
  eye->AddComponent<Camera>();
  const Ref<FollowCamera> follow = eye->AddComponent<FollowCamera>();
  follow->damping = 0.5f;
  follow->SetFollow(captain);
  StepFrames();
  // The captain stands at the origin, so this offset is also the expected position.
  const Vec3 behind = -eye->forward() * follow->distance();
  ExpectNear(eye->position(), behind);

  // All but a hundredth of a lag is made up in `damping` seconds.
  captain->SetPosition({0, 0, 10});
  StepFrames(30);
  // A hundredth of the lag of 10 is 0.1. The lower bound below shows that the camera is still
  // gliding and did not jump.
  ExpectNear(eye->position(), captain->position() + behind, 0.1f + 1e-3f);
  EXPECT_GT(Distance(eye->position(), captain->position() + behind), 0.05f);

  // Let go of, or lost, the target leaves the camera where it is.
  follow->SetFollow({});
  captain->SetPosition({0, 0, 30});
  StepFrames(10);
  // Halfway between 10, where the target was let go of, and 30, where it went.
  EXPECT_LT(eye->position().z, 20 + behind.z);
  follow->SetFollow(captain);
  Destroy(captain);
  StepFrames();
  const Vec3 held = eye->position();
  StepFrames(10);
  ExpectNear(eye->position(), held);
}

}  // namespace
}  // namespace muster
