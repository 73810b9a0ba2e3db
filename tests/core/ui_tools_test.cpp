/*
 * Checks ToolControler's static helpers and the touch feedback they attach. The text helpers are
 * plain functions, tested without a scene. The others work on live objects, so their fixture runs
 * the engine, and the moves and swells are stepped through time before their results are read.
 */
#include "core/ui/ui_tools.h"

#include "engine/render/material.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Past a thousand trillions the units go on, so that no digit is lost to the cut.
TEST(UiToolsTest, LargeNumbersAreShortenedWithTheirUnit) {
  // The digit limit counts characters with the point among them, and the text is cut rather than
  // rounded. So 1.0563e16 at 4 gives "10.5Qa", and 1500 at 2 is cut to "1.", which then loses its
  // bare point. Exactly 1000 stays whole while 1000.4 is shortened, and -5000 gets no unit.
  const struct {
    float number;
    int digits;  // 0: the default of five
    std::string_view text;
  } cases[] = {
      {999.6f, 0, "1000"},       {1000, 0, "1000"},    {1000.4f, 0, "1.000K"}, {1234, 0, "1.234K"},
      {2.5e6f, 0, "2.5M"},       {-5000, 0, "-5000"},  {3.2e9f, 0, "3.2B"},    {7e12f, 0, "7T"},
      {1500, 2, "1K"},           {25000, 2, "25K"},    {1234, 3, "1.2K"},      {9.5e14f, 0, "950T"},
      {1.0563e16f, 4, "10.5Qa"}, {7.5e16f, 0, "75Qa"}, {9.2e18f, 0, "9.2Qi"},
  };
  for (const auto& test : cases) {
    const std::string shown = test.digits == 0
                                  ? ToolControler::UnitConversion(test.number)
                                  : ToolControler::UnitConversion(test.number, test.digits);
    EXPECT_EQ(shown, test.text) << test.number << " with " << test.digits;
  }
}

TEST(UiToolsTest, SecondsAreWrittenAsHoursMinutesAndSeconds) {
  EXPECT_EQ(ToolControler::SecondToTimeStr(59), "00:00:59");
  EXPECT_EQ(ToolControler::SecondToTimeStr(3600), "01:00:00");
  // Hours are not wrapped at a day or held to two digits: 360000 / 3600 = 100.
  EXPECT_EQ(ToolControler::SecondToTimeStr(360000), "100:00:00");
  EXPECT_EQ(ToolControler::TextColor("ffd23f", "100"), "<color=#ffd23f>100</color>");
}

class UiToolsSceneTest : public EngineTest {};

TEST_F(UiToolsSceneTest, SiblingIndexesAndPositionsBetweenObjects) {
  const Ref<Object> parent = Object::Create("Parent");
  std::vector<Ref<Object>> children;
  for (int i = 0; i < 4; ++i) children.push_back(Object::Create(fmt::format("C{}", i), parent));
  // An index past the end lands on the last place, 3 of four children, and -1 stands for the last
  // place too.
  ToolControler::SetTtrSibling(*children[0], 100);
  EXPECT_EQ(children[0]->sibling_index(), 3);
  ToolControler::SetTtrSibling(*children[0], -1);
  EXPECT_EQ(children[0]->sibling_index(), 3);
  ToolControler::SetTtrSibling(*children[0], 0);
  EXPECT_EQ(children[0]->sibling_index(), 0);

  parent->SetPosition({10, 0, 0});
  children[1]->SetLocalPosition({0, 5, 0});
  const Ref<Object> other = Object::Create("Other");
  other->SetPosition({0, 5, 0});
  // The child stands at (10, 5, 0) in the world, which is (10, 0, 0) seen from the other object at
  // (0, 5, 0).
  const Vec3 seen = ToolControler::LocalPositonToLocalPosition(*children[1], *other);
  EXPECT_NEAR(seen.x, 10, 1e-4);
  EXPECT_NEAR(seen.y, 0, 1e-4);
  // An object without a parent yields zero here, not its offset of (10, -5, 0).
  EXPECT_EQ(ToolControler::LocalPositonToLocalPosition(*parent, *other), Vec3(0));
}

TEST_F(UiToolsSceneTest, ABezierMoveEndsAtItsTargetAndCallsBack) {
  const Ref<Object> icon = Object::Create("Icon");
  bool called = false;
  ToolControler::BesselMove(icon, {0, 0}, {50, 100}, {100, 0}, 0.5f, [&] { called = true; });
  StepSeconds(0.25f);
  EXPECT_GT(icon->local_position().y, 10);
  // 0.65 s in all outlasts the 0.5 s move, so the callback is due.
  StepSeconds(0.4f);
  EXPECT_TRUE(called);
  EXPECT_NEAR(icon->local_position().x, 100, 1e-3);
  EXPECT_NEAR(icon->local_position().y, 0, 1e-3);
}

TEST_F(UiToolsSceneTest, AHeldButtonLightsUpAndSwellsUnlessItIsLocked) {
  const Ref<Object> press =
      Build(R"({"name": "Press", "RectTransform": {}, "Image": {}, "Button": {}})");
  // The ButtonLight driven by hand below comes from this call; the built object names none.
  ToolControler::AddTriggersListener(*press, /*is_Light=*/true, /*is_Scale=*/true);
  StepFrames();
  ButtonLight& feedback = press->Require<ButtonLight>();
  const auto highlight = [&] {
    return press->Require<Image>().OwnMaterial().GetFloat("_highlight");
  };

  feedback.OnPointerDown({});
  StepSeconds(0.2f);
  EXPECT_EQ(highlight(), 1);
  EXPECT_FLOAT_EQ(press->Require<Image>().OwnMaterial().GetFloat("_highlightpower"), 0.3f);
  EXPECT_NEAR(press->local_scale().x, 1.05f, 1e-3f);
  feedback.OnPointerUp({});
  StepSeconds(0.2f);
  EXPECT_EQ(highlight(), 0);
  EXPECT_NEAR(press->local_scale().x, 1, 1e-3f);

  press->Require<Button>().SetInteractable(false);
  // A press on a locked button must leave both the highlight and the scale at rest.
  feedback.OnPointerDown({});
  StepSeconds(0.2f);
  EXPECT_EQ(highlight(), 0);
  EXPECT_NEAR(press->local_scale().x, 1, 1e-3f);
  feedback.OnPointerUp({});
  // Touched while locked, it still answers once it is unlocked.
  press->Require<Button>().SetInteractable(true);
  EXPECT_TRUE(press->Require<Image>().catches_touches());
  feedback.OnPointerDown({});
  StepSeconds(0.2f);
  EXPECT_EQ(highlight(), 1);
}

}  // namespace
}  // namespace muster
