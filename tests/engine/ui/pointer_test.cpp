#include "engine/ui/pointer/pointer_router.h"

#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_test.h"

namespace muster {
namespace {

class PointerTest : public UiTest {
 protected:
  /// A button of 200 x 100 at the middle of the screen that counts its clicks.
  Ref<Button> AddButton(std::string name, Vec2 at = Vec2(0), Ref<Object> parent = {},
                        Anchor anchor = Anchor::Center) {
    const Ref<Object> box = AddBox(std::move(name), {200, 100}, anchor, at, parent);
    box->AddComponent<Image>();
    const Ref<Button> button = box->AddComponent<Button>();
    button->on_click.Add(button, [this, button] { clicks_.push_back(button->name()); });
    return button;
  }

  static constexpr Vec2 kMiddle{360, 640};
  std::vector<std::string> clicks_;
};

TEST_F(PointerTest, ATapClicksTheButtonUnderIt) {
  AddButton("Play");
  Tap(kMiddle);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Play"});
  Tap({360, 900});
  EXPECT_EQ(clicks_.size(), 1u);
  // Pressed on the button but released elsewhere is no tap.
  Press(kMiddle);
  MoveTo({360, 1000});
  Release({360, 1000});
  EXPECT_EQ(clicks_.size(), 1u);
  // A finger that slides a little on a button with nothing to drag still taps it.
  Drag(kMiddle, kMiddle + Vec2(40, 20));
  EXPECT_EQ(clicks_.size(), 2u);
}

TEST_F(PointerTest, EachFingerTapsOnItsOwn) {
  AddButton("Left", {-200, 0});
  AddButton("Right", {200, 0});
  const Vec2 left = kMiddle + Vec2(-200, 0);
  const Vec2 right = kMiddle + Vec2(200, 0);
  // Two fingers down at once, lifted one after the other: two taps, in the order of lifting.
  Press(left, 0);
  Press(right, 1);
  Release(right, 1);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Right"});
  Release(left, 0);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Right", "Left"}));
  // A second finger on a button that the first holds is not heard: one tap, not two.
  clicks_.clear();
  Press(left, 0);
  Press(left, 1);
  Release(left, 1);
  Release(left, 0);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Left"});
  // A finger lifted elsewhere taps nothing, while the other still taps.
  clicks_.clear();
  Press(left, 0);
  Press(right, 2);
  MoveTo({360, 100}, 0);
  Release({360, 100}, 0);
  Release(right, 2);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Right"});
}

TEST_F(PointerTest, WhatIsDrawnOverAButtonCoversIt) {
  AddButton("Below");
  const Ref<Object> cover = AddBox("Cover", {400, 400});
  const Ref<Image> image = cover->AddComponent<Image>();
  image->SetColor(kClear);
  // A see-through image without a control lets touches pass.
  Tap(kMiddle);
  EXPECT_EQ(clicks_.size(), 1u);
  // Told to catch them, it stops them, however see-through it is.
  image->SetCatchesTouches(true);
  Tap(kMiddle);
  EXPECT_EQ(clicks_.size(), 1u);
  EXPECT_FALSE(TapPointOf(*canvas_->Find("Below")));
  // A group that lets touches through opens the way again.
  cover->AddComponent<CanvasGroup>()->SetCatchesTouches(false);
  Tap(kMiddle);
  EXPECT_EQ(clicks_.size(), 2u);
  EXPECT_TRUE(TapPointOf(*canvas_->Find("Below")));
}

TEST_F(PointerTest, ALockedButtonStillStopsTouches) {
  AddButton("Behind");
  const Ref<Button> locked = AddButton("Locked");
  locked->SetInteractable(false);
  Tap(kMiddle);
  EXPECT_TRUE(clicks_.empty());
  locked->SetInteractable(true);
  const Ref<CanvasGroup> group = locked->object().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap(kMiddle);
  EXPECT_TRUE(clicks_.empty());
  EXPECT_TRUE(ReachableControls().empty());
  // A locked control shows it, whatever locked it.
  FieldList fields;
  locked->Fields(fields);
  ReadContext context;
  fields.Read(Json::Parse(R"({"lockedTint": "#808080"})"), context);
  StepFrames();
  EXPECT_EQ(locked->Require<Image>().drawn_color(), Color::Hex(0x808080));
  group->SetInteractable(true);
  StepFrames();
  EXPECT_EQ(locked->Require<Image>().drawn_color(), kWhite);
  Tap(kMiddle);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Locked"});
}

TEST_F(PointerTest, AListenerReplacedDuringATapAnswersTheNextOne) {
  const Ref<Button> button = AddButton("Swap");
  std::vector<std::string> heard;
  button->on_click.Set(button, [&, button] {
    heard.push_back("first");
    button->on_click.Set(button, [&] { heard.push_back("second"); });
  });
  Tap(kMiddle);
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
  Tap(kMiddle);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PointerTest, AListenerReplacedWhileTheButtonIsHeldAnswersTheNextTap) {
  const Ref<Button> button = AddButton("Held");
  std::vector<std::string> heard;
  button->on_click.Set(button, [&] { heard.push_back("old"); });
  Press(kMiddle);
  button->on_click.Set(button, [&] { heard.push_back("new"); });
  Release(kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(heard, (std::vector<std::string>{"old", "new"}));
}

TEST_F(PointerTest, AMaskHidesAndUntouchesWhatLiesOutsideIt) {
  const Ref<Object> view = AddBox("View", {200, 100});
  view->AddComponent<RectMask>();
  AddButton("Inside", Vec2(0), view);
  AddButton("Outside", {0, 150}, view);
  Tap({360, 790});
  EXPECT_TRUE(clicks_.empty());
  EXPECT_FALSE(TapPointOf(*view->Find("Outside")));
  EXPECT_TRUE(VisibleRectOf(*view->Find("Outside")).empty());
  Tap(kMiddle);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Inside"});
}

TEST_F(PointerTest, AnInnerCanvasOfHigherOrderLiesOnTop) {
  const Ref<Object> popup = AddBox("Popup", {400, 400});
  popup->AddComponent<Canvas>()->SetOrder(5);
  AddButton("OnPopup", Vec2(0), popup);
  // Later in the tree, but under the popup's canvas.
  AddButton("Later");
  Tap(kMiddle);
  EXPECT_EQ(clicks_, std::vector<std::string>{"OnPopup"});
  popup->Require<Canvas>().SetOrder(-1);
  Tap(kMiddle);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"OnPopup", "Later"}));
}

TEST_F(PointerTest, AFadedGroupStillCatchesTouches) {
  AddButton("Behind");
  const Ref<Object> front = AddBox("Front", {400, 400});
  front->AddComponent<CanvasGroup>()->SetAlpha(0);
  AddButton("Faded", Vec2(0), front);
  Tap(kMiddle);
  EXPECT_EQ(clicks_, std::vector<std::string>{"Faded"});
}

TEST_F(PointerTest, TouchesWorkWhileTheGameStandsStill) {
  AddButton("Resume");
  Time::SetScale(0);
  StepFrames();
  Tap(kMiddle);
  EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(PointerTest, AFlattenedButtonCatchesNothing) {
  const Ref<Button> button = AddButton("Flat");
  button->object().SetLocalScale(Vec3(1, 0, 1));
  Tap(kMiddle);
  button->object().SetLocalScale(Vec3(0));
  Tap(kMiddle);
  EXPECT_TRUE(clicks_.empty());
  EXPECT_FALSE(TapPointOf(button->object()));
}

TEST_F(PointerTest, ToolsFindTheControlsThatAFingerWouldMiss) {
  // Under the wide button, a small one that no finger can reach is no fault of the screen.
  AddButton("Hidden")->object().Require<RectTransform>().SetSize({40, 40});
  AddButton("Wide");
  const Ref<Object> track = AddBox("Track", {400, 40}, Anchor::Center, {0, 300});
  const Ref<Image> bar = track->AddComponent<Image>();
  const Ref<Slider> slider = track->AddComponent<Slider>();
  // A thin strip with a small picture on it: the picture catches nothing and adds nothing.
  AddBox("Knob", {56, 56}, Anchor::Left, Vec2(0), track)->AddComponent<Image>();
  StepFrames();
  EXPECT_EQ(FindSmallTouchTargets(72),
            std::vector<std::string>{"Canvas/Track: its touch target of 400 x 40 is under 72"});

  // A margin round the strip makes a finger's room, and a press in it takes hold.
  bar->SetTouchMargin(16);
  EXPECT_TRUE(FindSmallTouchTargets(72).empty());
  Press({560, 940 + 34});
  EXPECT_NEAR(slider->value(), 1, 1e-4f);
  Release({560, 940 + 34});
  Press({160, 940 + 38});
  EXPECT_NEAR(slider->value(), 1, 1e-4f);
  Release({160, 940 + 38});
}

TEST_F(PointerTest, ADragIsNoTapAndMovesTheSlider) {
  const Ref<Object> track = AddBox("Track", {400, 40});
  track->AddComponent<Image>();
  const Ref<Slider> slider = track->AddComponent<Slider>();
  std::vector<float> heard;
  slider->on_change.Add(slider, [&](float value) { heard.push_back(value); });
  Press({260, 640});
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  for (float x = 280; x <= 460; x += 20) MoveTo({x, 640});
  Release({460, 640});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  EXPECT_GT(heard.size(), 2u);
  slider->SetInteractable(false);
  Tap({160, 640});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

TEST_F(PointerTest, ExclusiveTogglesActAsTabs) {
  const Ref<Object> bar = AddBox("Tabs", {600, 100});
  std::vector<Ref<Toggle>> tabs;
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> tab =
        AddBox(fmt::format("Tab{}", i), {200, 100}, Anchor::Left, {100.0f + 200 * i, 0}, bar);
    tab->AddComponent<Image>();
    const Ref<Toggle> toggle = tab->AddComponent<Toggle>();
    FieldList fields;
    toggle->Fields(fields);
    ReadContext context;
    fields.Read(Json::Parse(R"({"exclusive": true})"), context);
    tabs.push_back(toggle);
  }
  tabs[0]->SetOn(true);
  Tap({360, 640});
  EXPECT_FALSE(tabs[0]->is_on());
  EXPECT_TRUE(tabs[1]->is_on());
  Tap({360, 640});
  EXPECT_TRUE(tabs[1]->is_on());
}

class ScrollTest : public PointerTest {
 protected:
  ScrollTest() {
    view_ = AddBox("View", {400, 400});
    view_->AddComponent<Image>();
    view_->AddComponent<RectMask>();
    content_ = AddBox("Content", {400, 1600}, Anchor::TopEdge, Vec2(0), view_);
    for (int i = 0; i < 16; ++i) {
      AddButton(fmt::format("Row{}", i), {0, -100.0f * i}, content_, Anchor::Top);
    }
    scroll_ = view_->AddComponent<ScrollView>();
    FieldList fields;
    scroll_->Fields(fields);
    ReadContext context;
    context.resolveLater = [this](const std::string&, const std::function<void(Entity&)>& assign) {
      assign(*content_);
    };
    fields.Read(Json::Parse(R"({"content": "Content"})"), context);
  }

  Ref<Object> view_;
  Ref<Object> content_;
  Ref<ScrollView> scroll_;
};

TEST_F(ScrollTest, ADragScrollsAndCoastsWithoutClicking) {
  EXPECT_EQ(scroll_->scroll_position(), 1);
  EXPECT_TRUE(TapPointOf(*content_->Find("Row0")));
  EXPECT_FALSE(TapPointOf(*content_->Find("Row8")));
  Drag({360, 500}, {360, 700}, 4);
  EXPECT_TRUE(clicks_.empty());
  const float released = content_->local_position().y;
  EXPECT_GT(released, 150);
  StepSeconds(0.5f);
  // It goes on a little after the release, then comes to rest.
  const float coasted = content_->local_position().y;
  EXPECT_GT(coasted, released);
  StepSeconds(3);
  EXPECT_EQ(content_->local_position().y, scroll_->content().object().local_position().y);
  EXPECT_LT(scroll_->scroll_position(), 1);
}

TEST_F(ScrollTest, ASurfaceThatOnlyScrollsIsDraggedThoughNotTapped) {
  // Without its rows there is only the view's own picture, which takes no press.
  for (int i = 0; i < 16; ++i) content_->Find(fmt::format("Row{}", i))->SetActive(false);
  StepFrames();
  EXPECT_FALSE(TapPointOf(*view_));
  const Vec2 start = DragPointOf(*view_).value_or(Vec2(-1));
  ASSERT_NE(start, Vec2(-1));
  Drag(start, start + Vec2(0, 200), 4);
  EXPECT_GT(content_->local_position().y, 100);
  // Covered by a picture that catches touches, it is out of reach of a drag too.
  AddBox("Cover", {800, 1400})->AddComponent<Image>()->SetCatchesTouches(true);
  EXPECT_FALSE(DragPointOf(*view_));
}

TEST_F(ScrollTest, ASecondFingerCannotTakeTheListFromTheFirst) {
  Press({360, 500}, 0);
  MoveTo({360, 600}, 0);
  const float dragged = content_->local_position().y;
  EXPECT_GT(dragged, 50);
  // The second finger pulls the other way; the list stays with the first.
  Press({360, 400}, 1);
  MoveTo({360, 200}, 1);
  EXPECT_EQ(content_->local_position().y, dragged);
  MoveTo({360, 650}, 0);
  EXPECT_GT(content_->local_position().y, dragged);
  Release({360, 200}, 1);
  Release({360, 650}, 0);
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(ScrollTest, ThePositionCanBeSetAndTheEndsHold) {
  scroll_->SetScrollPosition(0);
  StepFrames();
  EXPECT_EQ(scroll_->scroll_position(), 0);
  const std::optional<Vec2> lastRow = TapPointOf(*content_->Find("Row15"));
  EXPECT_TRUE(lastRow.has_value());
  Tap(lastRow.value_or(Vec2(-1)));
  EXPECT_EQ(clicks_, std::vector<std::string>{"Row15"});
  // Pulled past the end, it springs back.
  Drag({360, 400}, {360, 700}, 4);
  StepSeconds(2);
  EXPECT_NEAR(scroll_->scroll_position(), 0, 1e-4f);

  scroll_->SetScrollPosition(0.5f);
  EXPECT_NEAR(scroll_->scroll_position(), 0.5f, 1e-4f);
  scroll_->Reveal(content_->Find("Row0")->Require<RectTransform>());
  EXPECT_NEAR(scroll_->scroll_position(), 1, 1e-4f);
}

TEST_F(ScrollTest, TheWheelScrollsTheListUnderThePointer) {
  MoveTo({360, 640});
  Input::Instance().QueueWheel(-2);
  StepFrames();
  EXPECT_LT(scroll_->scroll_position(), 1);
  Input::Instance().QueueWheel(50);
  StepFrames();
  EXPECT_EQ(scroll_->scroll_position(), 1);
}

}  // namespace
}  // namespace muster
