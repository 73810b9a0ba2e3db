/*
 * Checks that JSON can tie a button to a window's action by name, and that pointer events reach an
 * object that has no control. ShopWindow records the actions it receives in a list; the tests
 * build a screen, tap or move the pointer at screen points, and compare the recorded order.
 */
#include "engine/base/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/pointer_events.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"

namespace muster {
namespace {

/// A window whose buttons data binds to its actions.
class ShopWindow : public Component {
 public:
  // Names the members that bindings may call. Buy takes an int, which the binding supplies as its
  // "argument"; Claim takes none and is bound by a bare string.
  void Actions(ActionList& action) override {
    action("Claim", &ShopWindow::Claim)("Buy", &ShopWindow::Buy);
  }
  void Claim() { heard.push_back("Claim"); }
  void Buy(int pack) { heard.push_back(fmt::format("Buy {}", pack)); }

  std::vector<std::string> heard;
};
// Lets Build create the component from the "ShopWindow" key in the JSON below.
REGISTER_COMPONENT(ShopWindow);

using BindingTest = UiTest;

TEST_F(BindingTest, AButtonCallsTheActionOfTheNearestWindowAboveIt) {
  const Ref<Object> screen = Build(R"({
    "name": "Shop", "RectTransform": {"anchor": "Fill"}, "ShopWindow": {},
    "children": {
      "Claim": {"RectTransform": {"size": [200, 100]}, "Image": {}, "Button": {"click": "Claim"}},
      "Buy": {"RectTransform": {"size": [200, 100], "at": [0, 300]}, "Image": {},
              "Button": {"click": {"action": "Buy", "argument": 3}}}
    }})",
                                   canvas_);
  // The canvas centre is at (360, 640), where Claim sits by default; Buy lies 300 units above it,
  // at y 940.
  Tap({360, 640});
  Tap({360, 940});
  EXPECT_EQ(screen->Require<ShopWindow>().heard, (std::vector<std::string>{"Claim", "Buy 3"}));
}

TEST_F(BindingTest, ABindingThatNothingAnswersIsAnErrorAtLoad) {
  try {
    Build(R"({"name": "Lost", "RectTransform": {}, "Button": {"click": "Nowhere"}})", canvas_);
    // Reached just when Build does not throw, so a binding accepted in silence fails the test.
    FAIL() << "a dangling binding was built";
  } catch (const Error& error) {
    EXPECT_TRUE(Contains(error.what(), "\"Nowhere\"")) << error.what();
  }
}

TEST_F(BindingTest, PointerEventsReachAnObjectWithoutAControl) {
  const Ref<Object> area = AddBox("Area", {300, 300});
  area->AddComponent<Image>()->SetColor(kClear);
  const Ref<PointerEvents> events = area->AddComponent<PointerEvents>();
  std::vector<std::string> heard;
  events->on_down.Add(events, [&] { heard.push_back("down"); });
  events->on_up.Add(events, [&] { heard.push_back("up"); });
  events->on_click.Add(events, [&] { heard.push_back("click"); });
  events->on_enter.Add(events, [&] { heard.push_back("enter"); });
  events->on_exit.Add(events, [&] { heard.push_back("exit"); });
  // The area spans 210..510 by 490..790, so the pointer starts outside. The next move enters it;
  // the tap happens at the same spot and adds no second "enter".
  MoveTo({100, 100});
  MoveTo({360, 640});
  Tap({360, 640});
  MoveTo({100, 100});
  EXPECT_EQ(heard, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

}  // namespace
}  // namespace muster
