/*
 * Checks the geometry that an image produces for fills, slices, outlines and sprites, by drawing
 * it straight to an overlay list without a canvas. Drawn collects the vertex positions on screen
 * and Bounds reduces them to a rectangle, so most tests compare rectangles worked out from the 200
 * by 100 box in the middle of the screen. One test also checks that small sprites share a texture
 * page and so draw in one run.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/sprite_atlas.h"
#include "engine/ui/graphics/ui_painter.h"
#include "engine/ui/ui_test.h"

namespace muster {
namespace {

class ImageTest : public UiTest {
 protected:
  ImageTest() {
    box_ = AddBox("Image", {200, 100});
    image_ = box_->AddComponent<Image>();
  }

  /// The corners that the image puts on the overlay, on screen.
  std::vector<Vec2> Drawn() {
    OverlayList list(1);
    UiPainter painter(list);
    // The painter must know the box's matrix before the draw; it is what brings the corners out in
    // screen coordinates.
    painter.SetSpace(box_->world_matrix());
    image_->Draw(painter);
    std::vector<Vec2> corners;
    for (const FlatVertex& vertex : list.geometry().vertices) corners.push_back(vertex.position);
    return corners;
  }

  static Rect Bounds(const std::vector<Vec2>& points) {
    // Starts inside out, so that the first point sets both corners. Without points it comes back
    // as it began, with an infinite minimum and a negative infinite maximum.
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& point : points) {
      bounds.min = glm::min(bounds.min, point);
      bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
  }

  void SetFill(float fill, FillMode mode) {
    FieldList fields;
    image_->Fields(fields);
    ReadContext context;
    // The doubled braces are how fmt writes a plain one: 0.25 and Right give {"fill": 0.25,
    // "fillMode": "Right"}. Setting both through the fields takes the same way as loaded data.
    fields.Read(Json::Parse(fmt::format(R"({{"fill": {}, "fillMode": "{}"}})", fill, NameOf(mode))),
                context);
  }

  Ref<Object> box_;
  Ref<Image> image_;
};

TEST_F(ImageTest, ALinearFillCutsTheRectangle) {
  // The box spans x 260..460 and y 590..690.
  struct Case {
    FillMode mode;
    Rect shown;
  };
  const Case cases[] = {
      {FillMode::Right, {{260, 590}, {310, 690}}},
      {FillMode::Left, {{410, 590}, {460, 690}}},
      {FillMode::Up, {{260, 590}, {460, 615}}},
      {FillMode::Down, {{260, 665}, {460, 690}}},
  };
  for (const Case& c : cases) {
    // The mode names the direction in which the fill grows. A quarter of 200 is 50, so Right shows
    // x 260..310 and Left 410..460; a quarter of 100 is 25, so Up shows y 590..615.
    SetFill(0.25f, c.mode);
    EXPECT_EQ(Bounds(Drawn()), c.shown) << NameOf(c.mode);
  }
  SetFill(0, FillMode::Right);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ImageTest, ARadialFillTurnsFromTheTop) {
  SetFill(0.25f, FillMode::Clockwise);
  // A quarter turn clockwise from the top shows the top right quarter.
  EXPECT_EQ(Bounds(Drawn()), (Rect{{360, 640}, {460, 690}}));
  SetFill(0.25f, FillMode::Anticlockwise);
  EXPECT_EQ(Bounds(Drawn()), (Rect{{260, 640}, {360, 690}}));
  // Six tenths of a turn go past the bottom, which is at one half, and into the left side. So the
  // bounds reach the lower and right edges and cross the middle at x 360.
  SetFill(0.6f, FillMode::Clockwise);
  const Rect most = Bounds(Drawn());
  EXPECT_EQ(most.min.y, 590);
  EXPECT_EQ(most.max.x, 460);
  EXPECT_LT(most.min.x, 360);
}

TEST_F(ImageTest, ASlicedSpriteKeepsItsCornersAndShrinksThemWhenItMust) {
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(64, 64)));
  ReadJson(Json::Parse(R"({"density": 2, "border": 16})"), *sprite);
  image_->SetSprite(sprite);
  std::vector<Vec2> corners = Drawn();
  // A border on four sides cuts the image into three by three slices of four corners each.
  ASSERT_EQ(corners.size(), 9u * 4);
  // The first slice is the bottom left corner: 16 pixels at a density of 2 are 8 units.
  EXPECT_EQ(Bounds({corners.begin(), corners.begin() + 4}), (Rect{{260, 590}, {268, 598}}));
  EXPECT_EQ(Bounds(corners), (Rect{{260, 590}, {460, 690}}));

  // Two corners of 8 units do not fit into a width of 10, so each shrinks to half of it, 5.
  RectOf(box_).SetSize({10, 100});
  corners = Drawn();
  EXPECT_EQ(Bounds({corners.begin(), corners.begin() + 4}).width(), 5);
  // A sliced image shrinks to its fill rather than cutting its rim away.
  RectOf(box_).SetSize({200, 100});
  // Half the fill draws the whole frame again in a box 100 units wide, from x 260 to 360.
  SetFill(0.5f, FillMode::Right);
  EXPECT_EQ(Bounds(Drawn()), (Rect{{260, 590}, {360, 690}}));
}

TEST_F(ImageTest, AnOutlineIsDrawnBehindTheImage) {
  const Ref<Outline> outline = box_->AddComponent<Outline>();
  outline->SetDistance({3, 2});
  const std::vector<Vec2> corners = Drawn();
  // The outline is four shifted copies of the image, 16 corners, written ahead of the image's own
  // four. Later geometry covers earlier, so this order puts the outline behind.
  ASSERT_EQ(corners.size(), 5u * 4);
  // The copies are shifted by 3 across and 2 up or down, which widens 260..460 to 257..463 and
  // 590..690 to 588..692.
  EXPECT_EQ(Bounds({corners.begin(), corners.begin() + 16}), (Rect{{257, 588}, {463, 692}}));
  EXPECT_EQ(Bounds({corners.begin() + 16, corners.end()}), (Rect{{260, 590}, {460, 690}}));
  outline->SetEnabled(false);
  EXPECT_EQ(Drawn().size(), 4u);
}

TEST_F(ImageTest, SmallSpritesShareATextureAndDrawTogether) {
  const Asset<Sprite> panel = Load<Sprite>("UI/Kit/Panel");
  const Asset<Sprite> card = Load<Sprite>("UI/Kit/Card");
  ASSERT_TRUE(panel && card);
  EXPECT_EQ(&panel->texture(), &card->texture());
  // Each keeps its own size and its own part of the page, with a rim between them.
  EXPECT_EQ(card->pixel_size(), Vec2(128, 160));
  const Vec2 pageTexel = Vec2(1.0f / float(SpriteAtlas::kPageSize));
  const Vec2 low = card->ToTexture(Vec2(0)), high = card->ToTexture(Vec2(1));
  // Texture coordinates run from 0 to 1 over the page, so dividing by the size of one texel gives
  // back the sprite's width in pixels.
  EXPECT_NEAR((high - low).x / pageTexel.x, 128, 1e-2);
  EXPECT_NEAR((high - low).y / pageTexel.y, 160, 1e-2);
  const Vec2 panelLow = panel->ToTexture(Vec2(0)), panelHigh = panel->ToTexture(Vec2(1));
  // Two rectangles are apart if a gap of at least one texel lies between them on either axis, in
  // either order; one of the four cases is enough.
  EXPECT_TRUE(high.x <= panelLow.x - pageTexel.x || panelHigh.x <= low.x - pageTexel.x ||
              high.y <= panelLow.y - pageTexel.y || panelHigh.y <= low.y - pageTexel.y);

  // Two sliced images one after the other make one run for the painter.
  image_->SetSprite(panel);
  const Ref<Object> other = AddBox("Other", {100, 100}, Anchor::Center, {0, 200});
  const Ref<Image> second = other->AddComponent<Image>();
  second->SetSprite(card);
  OverlayList list(1);
  UiPainter painter(list);
  painter.SetSpace(box_->world_matrix());
  image_->Draw(painter);
  painter.SetSpace(other->world_matrix());
  second->Draw(painter);
  // Both images use the same page, so the change of matrix between them does not break the run.
  EXPECT_EQ(list.geometry().runs.size(), 1u);
  // The slices take their texture from the sprite's own part of the page.
  for (const FlatVertex& vertex : list.geometry().vertices) {
    // The small margin takes up rounding in the float coordinates.
    const bool inPanel = glm::all(glm::greaterThanEqual(vertex.uv, panelLow - 1e-6f)) &&
                         glm::all(glm::lessThanEqual(vertex.uv, panelHigh + 1e-6f));
    const bool inCard = glm::all(glm::greaterThanEqual(vertex.uv, low - 1e-6f)) &&
                        glm::all(glm::lessThanEqual(vertex.uv, high + 1e-6f));
    EXPECT_TRUE(inPanel || inCard);
  }

  // A large picture is left to a texture of its own.
  EXPECT_EQ(SpriteAtlas::Instance().Add(Bitmap(SpriteAtlas::kLargestSide + 1, 8)), nullptr);
  // A side of exactly the largest size is still accepted; one pixel more gives null, which a
  // caller has to handle.
  EXPECT_NE(SpriteAtlas::Instance().Add(Bitmap(SpriteAtlas::kLargestSide, 8)), nullptr);
}

TEST_F(ImageTest, NativeSizeAndAspectFollowTheSprite) {
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(80, 40)));
  ReadJson(Json::Parse(R"({"density": 2})"), *sprite);
  image_->SetSprite(sprite);
  image_->SetNativeSize();
  // Pixels divided by density: 80 by 40 at a density of 2 is 40 by 20 units.
  EXPECT_EQ(RectOf(box_).size(), Vec2(40, 20));

  RectOf(box_).SetSize({100, 100});
  FieldList fields;
  image_->Fields(fields);
  ReadContext context;
  fields.Read(Json::Parse(R"({"keepAspect": true})"), context);
  // The sprite is twice as wide as high, so in a square of 100 it takes the full width and a
  // height of 50, centred on y 640.
  EXPECT_EQ(Bounds(Drawn()), (Rect{{310, 615}, {410, 665}}));
}

}  // namespace
}  // namespace muster
