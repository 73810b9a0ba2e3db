/*
 * Checks what a canvas hands to the overlay: the order of its steps, the colours after fading, and
 * the clip of each step. Build turns the current object tree into a fresh list, so a test changes
 * the tree, builds again and compares. Alphas reads the result of fading from the vertices.
 */
#include "engine/ui/canvas.h"

#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"

namespace muster {
namespace {

class CanvasTest : public UiTest {
 protected:
  OverlayList Build() {
    OverlayList list(1);
    canvas_->Require<Canvas>().BuildOverlay(list);
    return list;
  }

  static std::vector<int> Alphas(const OverlayList& list) {
    std::vector<int> alphas;
    for (const FlatVertex& vertex : list.geometry().vertices) alphas.push_back(vertex.color.a);
    return alphas;
  }
};

TEST_F(CanvasTest, AModelInAWindowIsDrawnInTheWindowsOrder) {
  AddBox("Below", {100, 100})->AddComponent<Image>();
  const Ref<Object> card = AddBox("Card", {100, 100});
  card->AddComponent<Image>()->SetColor(Color::Hex(0xff0000));
  // The figure hangs below the card, so it falls between the card's image and "Above". It cannot
  // join the flat geometry, which gives three steps: images, scene object, image.
  Object::Create("Figure", card)->AddComponent<SpriteRenderer>();
  AddBox("Above", {100, 100})->AddComponent<Image>()->SetColor(Color::Hex(0x00ff00));

  const OverlayList list = Build();
  ASSERT_EQ(list.steps().size(), 3u);
  EXPECT_FALSE(list.steps()[0].scene);
  EXPECT_EQ(list.steps()[1].scene, &card->Child("Figure"));
  EXPECT_FALSE(list.steps()[2].scene);
  // The images before the figure share a run; the one after it begins another.
  EXPECT_EQ(list.geometry().runs[list.steps()[2].run].indexCount, 6u);
}

TEST_F(CanvasTest, GroupsFadeTheirWholeSubtree) {
  const Ref<Object> outer = AddBox("Outer", {200, 200});
  outer->AddComponent<Image>();
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  const Ref<Object> inner = AddBox("Inner", {100, 100}, Anchor::Center, Vec2(0), outer);
  inner->AddComponent<Image>()->SetAlpha(0.5f);
  // Alphas multiply down the tree: 0.5 of 255 rounds to 128 for the four outer corners, and 0.5
  // times 0.5 gives 64 for the four inner ones.
  EXPECT_EQ(Alphas(Build()), (std::vector<int>{128, 128, 128, 128, 64, 64, 64, 64}));

  outer->Require<CanvasGroup>().SetAlpha(0);
  // At alpha zero the subtree adds no geometry at all, rather than invisible vertices.
  EXPECT_TRUE(Build().geometry().vertices.empty());
  // A disabled group no longer counts, even with its alpha still at zero, so both images return
  // with four vertices each.
  outer->Require<CanvasGroup>().SetEnabled(false);
  EXPECT_EQ(Build().geometry().vertices.size(), 8u);
  outer->SetActive(false);
  EXPECT_TRUE(Build().geometry().vertices.empty());
}

TEST_F(CanvasTest, AMaskClipsWhatIsDrawnBelowIt) {
  const Ref<Object> view = AddBox("View", {200, 100});
  view->AddComponent<RectMask>();
  AddBox("Row", {400, 400}, Anchor::Center, Vec2(0), view)->AddComponent<Image>();
  AddBox("Free", {50, 50})->AddComponent<Image>();
  const OverlayList list = Build();
  // The two images need different clips, so they cannot share a step. The row is 400 units wide
  // but is cut to the 200 by 100 view around (360, 640).
  ASSERT_EQ(list.steps().size(), 2u);
  EXPECT_EQ(list.steps()[0].clip.min, Vec2(260, 590));
  EXPECT_EQ(list.steps()[0].clip.max, Vec2(460, 690));
  EXPECT_EQ(list.steps()[1].clip.max, kScreenSize);
}

}  // namespace
}  // namespace muster
