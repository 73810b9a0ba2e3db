/*
 * Checks how rectangles are laid out under a canvas, in screen pixels with y growing upwards. Each
 * test builds boxes through the fixture, changes an anchor, size, pivot, scale or parent, and
 * reads the geometry back at once, with no frame stepped in between. The expected numbers rest on
 * a 720 x 1280 screen, whose middle is (360, 640).
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/ui_test.h"

namespace muster {
namespace {

using RectTransformTest = UiTest;

void ExpectRect(const Rect& rect, Vec2 min, Vec2 max) {
  EXPECT_NEAR(rect.min.x, min.x, 1e-3f);
  EXPECT_NEAR(rect.min.y, min.y, 1e-3f);
  EXPECT_NEAR(rect.max.x, max.x, 1e-3f);
  EXPECT_NEAR(rect.max.y, max.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPlaceTheRectangleOnTheScreen) {
  struct Case {
    Anchor anchor;
    Vec2 at;
    Vec2 min;
  };
  // A box meets its anchor with its own matching point. Center gives 360 - 50 = 310 and 640 - 25 =
  // 615, while TopRight hangs the box by its top right corner: 720 - 10 - 100 = 610 and 1280 - 20
  // - 50 = 1210.
  const Case cases[] = {
      {Anchor::Center, {0, 0}, {310, 615}},   {Anchor::TopRight, {-10, -20}, {610, 1210}},
      {Anchor::BottomLeft, {8, 16}, {8, 16}}, {Anchor::Top, {0, -8}, {310, 1222}},
      {Anchor::Right, {0, 0}, {620, 615}},    {Anchor::Bottom, {0, 0}, {310, 0}},
  };
  for (const Case& c : cases) {
    const Ref<Object> box = AddBox("Box", {100, 50}, c.anchor, c.at);
    ExpectRect(RectOf(box).screen_rect(), c.min, c.min + Vec2(100, 50));
    EXPECT_EQ(RectOf(box).anchored_position(), c.at);
  }
}

TEST_F(RectTransformTest, StretchedSidesFollowTheParent) {
  const Ref<Object> parent = AddBox("Parent", {200, 100});
  const Ref<Object> child = AddBox("Child", {0, 0}, Anchor::Fill, Vec2(0), parent);
  // Under a stretched anchor a size is kept as a difference from the parent: 180 x 80 in 200 x 100
  // is 20 short each way, so a parent of 300 x 200 gives 280 x 180.
  RectOf(child).SetSize({180, 80});
  EXPECT_EQ(RectOf(child).size(), Vec2(180, 80));

  RectOf(parent).SetSize({300, 200});
  EXPECT_EQ(RectOf(child).size(), Vec2(280, 180));
  ExpectRect(RectOf(child).screen_rect(), {360 - 140, 640 - 90}, {360 + 140, 640 + 90});

  // A point anchor keeps its distance from its corner as the parent grows.
  const Ref<Object> corner = AddBox("Corner", {20, 20}, Anchor::TopLeft, {5, -5}, parent);
  RectOf(parent).SetSize({400, 200});
  // The parent now spans x 160..560 and y 540..740, so the corner box starts at 160 + 5 and its
  // top is at 740 - 5.
  ExpectRect(RectOf(corner).screen_rect(), {165, 715}, {185, 735});
}

TEST_F(RectTransformTest, APivotChangeKeepsTheAnchoredPosition) {
  const Ref<Object> box = AddBox("Box", {100, 100}, Anchor::Center, {10, 0});
  RectOf(box).SetPivot({0, 0});
  EXPECT_EQ(RectOf(box).anchored_position(), Vec2(10, 0));
  // The anchored position places the pivot, so the bottom left corner now stands at 360 + 10.
  ExpectRect(RectOf(box).screen_rect(), {370, 640}, {470, 740});
}

TEST_F(RectTransformTest, WorldPositionsAreScreenPixelsWhateverTheScaleFactor) {
  canvas_->Require<Canvas>().SetScaleFactor(2);
  EXPECT_EQ(canvas_->Require<Canvas>().rect().size(), Vec2(360, 640));
  const Ref<Object> middle = AddBox("Middle", {10, 10});
  EXPECT_EQ(Vec2(middle->position()), Vec2(360, 640));
  const Ref<Object> low = AddBox("Low", {10, 10}, Anchor::BottomLeft, {10, 10});
  // Offsets and sizes are both doubled: 10 units in from the corner is 20 pixels, and 10 units of
  // size reach to 40.
  ExpectRect(RectOf(low).screen_rect(), {20, 20}, {40, 40});
  // A factor of zero leaves a usable layout rather than dividing by it.
  canvas_->Require<Canvas>().SetScaleFactor(0);
  EXPECT_TRUE(std::isfinite(RectOf(middle).screen_rect().min.x));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPoseAndTheNewParentsFrame) {
  const Ref<Object> left = AddBox("Left", {200, 200}, Anchor::Left, {100, 0});
  const Ref<Object> right = AddBox("Right", {200, 200}, Anchor::Right, {-100, 0});
  const Ref<Object> item = AddBox("Item", {20, 20}, Anchor::Center, Vec2(0), left);
  const Vec3 before = item->position();
  item->SetParent(right);
  EXPECT_EQ(item->position(), before);
  const Vec2 anchored = RectOf(item).anchored_position();
  // Growing the new parent shows that the offset is held against it, not against the old one.
  RectOf(right).SetSize({400, 200});
  EXPECT_EQ(RectOf(item).anchored_position(), anchored);
}

TEST_F(RectTransformTest, AFlatRectangleCatchesNoPoint) {
  const Ref<Object> box = AddBox("Box", {100, 100});
  EXPECT_TRUE(RectOf(box).ContainsScreenPoint({360, 640}));
  for (const Vec3& scale : {Vec3(0, 1, 1), Vec3(1, 0, 1), Vec3(0, 0, 1)}) {
    box->SetLocalScale(scale);
    EXPECT_FALSE(RectOf(box).ContainsScreenPoint({360, 640}));
    EXPECT_TRUE(RectOf(box).screen_rect().empty());
  }
  // Depth has no part in a flat layout, so a zero z scale leaves the box touchable.
  box->SetLocalScale(Vec3(1, 1, 0));
  EXPECT_TRUE(RectOf(box).ContainsScreenPoint({360, 640}));
}

}  // namespace
}  // namespace muster
