/*
 * Checks how an upright game screen is fitted into drawables of other shapes, and how points are
 * carried between window and screen. The viewport counts drawable pixels from the bottom left,
 * ToWindow and ToScreen work in window points counted from the top left, and the two units differ
 * on dense displays.
 */
#include "engine/platform/letterbox.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace muster {
namespace {

struct Shape {
  const char* name;
  Vec2 drawable;
  Vec2 window;
  Viewport expected;
};

class LetterboxShapes : public testing::TestWithParam<Shape> {};

TEST_P(LetterboxShapes, KeepsTheUprightScreenWholeAndCentred) {
  const Shape& shape = GetParam();
  const Letterbox box(shape.drawable, shape.window);
  EXPECT_EQ(box.viewport().x, shape.expected.x);
  EXPECT_EQ(box.viewport().y, shape.expected.y);
  EXPECT_EQ(box.viewport().width, shape.expected.width);
  EXPECT_EQ(box.viewport().height, shape.expected.height);

  // The game's corners land on the viewport's corners, whatever the density.
  const Vec2 density = shape.drawable / shape.window;
  // Density is drawable pixels per window point. The viewport's y counts from the bottom, so its
  // top edge, seen from above, is the drawable's height less y and height.
  const Vec2 topLeft = box.ToWindow({0, kScreenHeight}) * density;
  EXPECT_NEAR(topLeft.x, shape.expected.x, 0.01);
  EXPECT_NEAR(topLeft.y, shape.drawable.y - shape.expected.y - shape.expected.height, 0.01);
  for (const Vec2& point : {Vec2(0, 0), Vec2(360, 640), Vec2(719, 1279), Vec2(12.5f, 1000)}) {
    const Vec2 back = box.ToScreen(box.ToWindow(point));
    EXPECT_NEAR(back.x, point.x, 1e-3);
    EXPECT_NEAR(back.y, point.y, 1e-3);
  }
}

// For "wide", 1080 * 9 / 16 = 607.5 becomes 608, leaving (1920 - 608) / 2 = 656 on each side. For
// "tall", (1600 - 1280) / 2 = 160 is left above and below.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxShapes,
    testing::Values(Shape{"exact", {720, 1280}, {720, 1280}, {0, 0, 720, 1280}},
                    Shape{"wide", {1920, 1080}, {1920, 1080}, {656, 0, 608, 1080}},
                    Shape{"tall", {720, 1600}, {720, 1600}, {0, 160, 720, 1280}},
                    Shape{"dense", {1440, 2560}, {720, 1280}, {0, 0, 1440, 2560}},
                    Shape{"dense_wide", {2000, 1280}, {1000, 640}, {640, 0, 720, 1280}},
                    Shape{"tiny", {9, 16}, {9, 16}, {0, 0, 9, 16}}),
    [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(Letterbox, TurnsWindowPointsIntoScreenPointsFromTheBottomLeft) {
  // A 1000 x 1000 window shows the screen 562.5 pixels wide, in the middle.
  const Letterbox box({1000, 1000}, {1000, 1000});
  // Here 562.5 goes down to 562, so the bars are an equal (1000 - 562) / 2 = 219.
  ASSERT_EQ(box.viewport().width, 562);
  ASSERT_EQ(box.viewport().x, 219);
  const Vec2 topLeft = box.ToScreen({float(box.viewport().x), 0});
  EXPECT_NEAR(topLeft.x, 0, 1e-3);
  EXPECT_NEAR(topLeft.y, kScreenHeight, 1e-3);
  const Vec2 middle = box.ToScreen({500, 500});
  EXPECT_NEAR(middle.x, 360, 1);
  EXPECT_NEAR(middle.y, 640, 1e-3);
}

TEST(Letterbox, TheBarsAreNotPartOfTheScreen) {
  const Letterbox box({1920, 1080}, {960, 540});  // bars of 328 points either side
  EXPECT_FALSE(box.Covers({100, 270}));
  EXPECT_FALSE(box.Covers({327.5f, 270}));
  EXPECT_TRUE(box.Covers({328.5f, 270}));
  // The viewport is 608 pixels or 304 points wide, so it ends at 328 + 304 = 632.
  EXPECT_TRUE(box.Covers({631.5f, 0.5f}));
  EXPECT_FALSE(box.Covers({632.5f, 270}));
  EXPECT_FALSE(box.Covers({900, 270}));
  EXPECT_FALSE(box.Covers({480, 0}));  // the top edge itself is outside
}

TEST(Letterbox, ACollapsedWindowDividesByNothing) {
  const Letterbox box({0, 0}, {0, 0});
  EXPECT_GE(box.viewport().width, 1);
  const Vec2 point = box.ToScreen({0, 0});
  // A plain 0 / 0 would give NaN, which fails here.
  EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
}

}  // namespace
}  // namespace muster
