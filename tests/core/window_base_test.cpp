/*
 * Opens and closes a UIBase window in each of its layer types and checks the window, its mask and
 * its callbacks along the way. The fixture wires a hidden window and a hidden mask into the
 * component, and each test picks a layer type before it calls OpenLayer. Most checks sit between
 * steps of time, because the animated types finish some frames after the call.
 */
#include "core/windows/window_base.h"

#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class WindowBaseTest : public EngineTest {
 protected:
  WindowBaseTest() {
    // Both children start inactive, so a test that finds them active knows that OpenLayer turned
    // them on.
    const Ref<Object> root = Build(R"({"name": "Popup", "RectTransform": {}, "children": {
        "Mask": {"active": false, "RectTransform": {}, "Image": {}},
        "Window": {"active": false, "RectTransform": {}}}})");
    window_ = root->AddComponent<UIBase>();
    // The references are set before the first frame is stepped, so the component already has its
    // window and mask by then.
    window_->thisLayer = root->Find("Window");
    window_->Layermask = root->Find("Mask")->GetComponent<Image>();
    StepFrames();
  }

  Object& layer() const { return *window_->thisLayer; }

  Ref<UIBase> window_;
};

TEST_F(WindowBaseTest, AScaleOpeningGrowsFullyEvenWhileTheGameStandsStill) {
  window_->layerType = LayerType::Scale;
  int opened = 0;
  window_->SetActionBack([&] { ++opened; }, {});
  // With the game's time at a standstill, the opening can reach full size only on real time.
  Time::SetScale(0);
  window_->OpenLayer();
  EXPECT_TRUE(layer().active_self());
  EXPECT_EQ(layer().local_scale().x, 0);
  StepSeconds(0.5f);
  EXPECT_NEAR(layer().local_scale().x, 1, 1e-4);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(window_->Layermask->object().active_self());
  EXPECT_NEAR(layer().GetComponent<CanvasGroup>()->alpha(), 1, 1e-4);
  Time::SetScale(1);
}

TEST_F(WindowBaseTest, AScaleClosingTakesGameTimeAndHidesTheWindowAndItsMask) {
  window_->layerType = LayerType::Scale;
  int closed = 0;
  window_->SetActionBack({}, [&] { ++closed; });
  window_->OpenLayer();
  StepSeconds(0.5f);
  window_->CloseLayer();
  StepSeconds(0.2f);
  // Still visible after 0.2 s and gone after 0.4 s: the window is hidden at the end of the
  // shrinking, not at its start.
  EXPECT_TRUE(layer().active_self());
  StepSeconds(0.2f);
  EXPECT_FALSE(layer().active_self());
  EXPECT_FALSE(window_->Layermask->object().active_self());
  EXPECT_EQ(closed, 1);
}

TEST_F(WindowBaseTest, AWindowClosedWhileItOpensStaysClosed) {
  window_->layerType = LayerType::Scale;
  int opened = 0;
  window_->SetActionBack([&] { ++opened; }, {});
  window_->OpenLayer();
  StepSeconds(0.1f);
  // This comes 0.1 s into the opening. The long step after it would expose an opening that went on
  // and showed the window again.
  window_->CloseLayer();
  StepSeconds(1);
  EXPECT_FALSE(layer().active_self());
  EXPECT_EQ(opened, 0) << "the opening it cut short never reports its end";
}

TEST_F(WindowBaseTest, TheRewardPopupDimsMoreThanOthers) {
  for (const auto& [kind, dimness] : {std::pair{Popup::SetUp, 0.8f}, {Popup::RewardPopUp, 0.9f}}) {
    window_->layerType = LayerType::Scale;
    window_->popup = kind;
    // The second pass opens a window that is still open from the first, and the mask must still
    // reach the new dimness.
    window_->OpenLayer();
    StepSeconds(0.3f);
    EXPECT_NEAR(window_->Layermask->color().a, dimness, 1e-3);
  }
}

TEST_F(WindowBaseTest, FadeMoveAndNoneShowAndHideTheWindow) {
  window_->layerType = LayerType::Fade;
  window_->OpenLayer();
  EXPECT_LT(layer().GetComponent<CanvasGroup>()->alpha(),
            0.05f);  // its first step is taken at once
  StepSeconds(0.5f);
  EXPECT_NEAR(layer().GetComponent<CanvasGroup>()->alpha(), 1, 1e-4);
  window_->CloseLayer();
  StepSeconds(0.5f);
  EXPECT_FALSE(layer().active_self());

  window_->layerType = LayerType::Move;
  window_->SetMovePositon({0, -600}, {0, 0});
  window_->OpenLayer();
  // The window jumps to the start of its path within the call, before any time is stepped.
  EXPECT_NEAR(layer().local_position().y, -600, 1e-3);
  StepSeconds(0.4f);
  EXPECT_NEAR(layer().local_position().y, 0, 1e-3);
  window_->CloseLayer();
  StepSeconds(0.4f);
  EXPECT_FALSE(layer().active_self());

  window_->layerType = LayerType::None;
  // No time is stepped for this type: showing and hiding both take effect within the calls.
  window_->OpenLayer();
  EXPECT_TRUE(layer().active_self());
  EXPECT_TRUE(window_->Layermask->object().active_self());
  window_->CloseLayer();
  EXPECT_FALSE(layer().active_self());
}

}  // namespace
}  // namespace muster
