/*
 * Runs small effect components in a stepped engine and compares what they did with hand-worked
 * figures. Each test builds its objects from JSON, steps a number of frames or seconds, and then
 * reads state such as visibility, axes, line points or recorded clicks. Whether a test steps
 * frames or seconds matters, since the spinner counts in frames and the explosion in time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/effects/effect_helpers.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

using EffectHelpers = EngineTest;

// The wait belongs to the latest showing. After 3 s, a second showing and 3 s more, an unbroken
// count would have ended at 5 s; the new one ends 2 s later, just inside the last step of 2.1 s.
TEST_F(EffectHelpers, AnExplosionHidesFiveSecondsAfterEachShowing) {
  const Ref<Object> boom = Build(R"({"name": "Boom", "FireBoomDelete": {}})");
  StepSeconds(3);
  EXPECT_TRUE(boom->active_self());
  // Shown again before its time, it waits anew.
  boom->SetActive(false);
  boom->SetActive(true);
  StepSeconds(3);
  EXPECT_TRUE(boom->active_self()) << "six seconds after the first showing, three after the last";
  StepSeconds(2.1f);
  EXPECT_FALSE(boom->active_self());
}

// Nine degrees a frame over 10 frames make 90. The object is pitched by 90 degrees first, so its
// own up axis differs from the world's; a turn about the world's axis would move it and fail the
// first check.
TEST_F(EffectHelpers, ASpinnerTurnsByItsSpeedEachFrameAboutItsOwnAxis) {
  const Ref<Object> spinner = Build(R"({"name": "Spinner", "rotation": [90, 0, 0],
      "ModelRotate": {"speed": 9, "direction": [0, 1, 0]}})");
  const Vec3 up = spinner->up();
  const Vec3 forward = spinner->forward();
  StepFrames(10);
  EXPECT_NEAR(Angle(spinner->up(), up), 0, 0.5f) << "its own axis, which points along z";
  EXPECT_NEAR(Angle(spinner->forward(), forward), 90, 0.5f);
}

TEST_F(EffectHelpers, ABeamRunsFromItsObjectToTheTargetWithItsTextureScrolling) {
  const Ref<Object> target = Build(R"({"name": "Target", "position": [4, 1, 9]})");
  const Ref<Object> start = Build(R"({"name": "Start"})");
  const Ref<Object> hit = Build(R"({"name": "Hit"})");
  const Ref<Object> beam = Build(R"({"name": "Beam", "position": [1, 4, 2], "LineRenderer": {}})");
  FXLine& line = *beam->AddComponent<FXLine>();
  line.targetObj = target;
  line.emissionFX = start;
  line.hitFX = hit;
  StepFrames(2);
  const LineRenderer& drawn = beam->Require<LineRenderer>();
  ASSERT_EQ(drawn.points().size(), 2u);
  EXPECT_EQ(drawn.points()[0], Vec3(1, 4, 2));
  EXPECT_EQ(drawn.points()[1], Vec3(4, 1, 9));
  EXPECT_EQ(start->position(), Vec3(1, 4, 2));
  EXPECT_EQ(hit->position(), Vec3(4, 1, 9));
  const float before = line.myShader->GetTextureOffset("_MainTex").x;
  target->SetPosition({-3, 0, 5});
  StepSeconds(0.5f);
  EXPECT_EQ(drawn.points()[1], Vec3(-3, 0, 5));
  EXPECT_NEAR(line.myShader->GetTextureOffset("_MainTex").x, before - 1.5f, 0.1f);
}

TEST_F(EffectHelpers, AClickReachesOnlyTablesAndOnlyAsThePointerGoesDown) {
  const Ref<Object> eye = Build(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 10, 0],
      "rotation": [90, 0, 0], "Camera": {}})");
  const Ref<Object> table =
      Build(R"({"name": "Table", "tag": "ClickTable", "BoxCollider": {"size": [4, 1, 4]}})");
  const Ref<Object> manager = Build(R"({"name": "Mouse", "MouseManager": {}})");
  std::vector<Vec3> clicks;
  manager->Require<MouseManager>().OnClickEnvironment.Add(manager->Require<MouseManager>(),
                                                          [&](Vec3 at) { clicks.push_back(at); });
  // The eye looks straight down at the origin, so this pixel's ray meets the table's middle. The
  // box is 1 high and centred there, which puts the hit at a height of 0.5.
  const Vec2 middle = Vec2(eye->Require<Camera>().WorldToScreenPoint(Vec3(0)));
  Input::Instance().QueuePointerButton(middle, true);
  StepFrames(1);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(clicks[0].y, 0.5f, 0.01f);
  StepFrames(5);
  EXPECT_EQ(clicks.size(), 1u) << "a held pointer clicks once";
  // Without this release the next press would not be a new one, and the untagged table would pass
  // for the wrong reason.
  Input::Instance().QueuePointerButton(middle, false);
  StepFrames(1);

  table->SetTag("Untagged");
  Input::Instance().QueuePointerButton(middle, true);
  StepFrames(1);
  EXPECT_EQ(clicks.size(), 1u) << "what is not a table is not clicked";
}

}  // namespace
}  // namespace muster
