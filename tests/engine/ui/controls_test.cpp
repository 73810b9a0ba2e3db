#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_test.h"

namespace muster {
namespace {

class ControlsTest : public UiTest {
 protected:
  template <class T>
  static void Read(T& component, std::string_view json, const Ref<Object>& root) {
    FieldList fields;
    component.Fields(fields);
    ReadContext context;
    context.resolveLater = [root](const std::string& path,
                                  const std::function<void(Entity&)>& assign) {
      assign(*root->FindDescendant(path));
    };
    fields.Read(Json::Parse(json), context);
  }
};

TEST_F(ControlsTest, AnInputFieldTakesWhatIsTypedOnceTapped) {
  const Ref<Object> box = AddBox("Field", {400, 80});
  box->AddComponent<Image>();
  const Ref<Object> label = AddBox("Value", {380, 60}, Anchor::Center, Vec2(0), box);
  label->AddComponent<Text>();
  const Ref<InputField> field = box->AddComponent<InputField>();
  Read(*field, R"({"label": "Value", "limit": 6})", box);
  std::vector<std::string> submitted;
  field->on_submit.Add(field, [&](const std::string& text) { submitted.push_back(text); });

  Input::Instance().QueueText("ignored");
  StepFrames();
  EXPECT_EQ(field->text(), "");

  Tap({360, 640});
  EXPECT_TRUE(field->focused());
  Input::Instance().QueueText("héllo\tworld");
  StepFrames();
  // Control characters are dropped and the limit holds, counted in characters.
  EXPECT_EQ(field->text(), "héllow");
  EXPECT_EQ(label->Require<Text>().text(), "héllow");
  Input::Instance().QueueKey(Key::Backspace, true);
  StepFrames();
  Input::Instance().QueueKey(Key::Backspace, false);
  StepFrames();
  EXPECT_EQ(field->text(), "héllo");
  Input::Instance().QueueKey(Key::Enter, true);
  StepFrames();
  Input::Instance().QueueKey(Key::Enter, false);
  StepFrames();
  EXPECT_EQ(submitted, std::vector<std::string>{"héllo"});
  EXPECT_FALSE(field->focused());

  // A press elsewhere ends the typing too.
  Tap({360, 640});
  Tap({100, 100});
  EXPECT_FALSE(field->focused());
}

TEST_F(ControlsTest, TheStickFollowsTheFingerOrElseTheKeys) {
  const Ref<Object> area = AddBox("Area", {720, 560}, Anchor::BottomEdge);
  area->AddComponent<Image>()->SetColor(kClear);
  const Ref<Object> base = AddBox("Base", {240, 240}, Anchor::Center, Vec2(0), area);
  base->AddComponent<Image>();
  const Ref<Object> knob = AddBox("Knob", {100, 100}, Anchor::Center, Vec2(0), base);
  knob->AddComponent<Image>();
  const Ref<Joystick> stick = area->AddComponent<Joystick>();
  Read(*stick, R"({"base": "Base", "knob": "Knob", "radius": 100})", area);
  StepFrames();
  EXPECT_EQ(stick->axes(), Vec2(0));

  // Pressed anywhere in its area, the stick comes to the finger.
  Press({200, 200});
  EXPECT_EQ(Vec2(base->position()), Vec2(200, 200));
  EXPECT_EQ(stick->axes(), Vec2(0));
  MoveTo({250, 200});
  EXPECT_NEAR(stick->Axis("Horizontal"), 0.5f, 1e-4f);
  EXPECT_EQ(stick->Axis("Vertical"), 0);
  MoveTo({200, 500});
  EXPECT_NEAR(stick->Axis("Vertical"), 1, 1e-4f);
  EXPECT_NEAR(Length(stick->axes()), 1, 1e-4f);
  EXPECT_NEAR(knob->local_position().y, 100, 1e-3f);
  Release({200, 500});
  EXPECT_EQ(stick->axes(), Vec2(0));

  // Let go, the keys steer it, and it is exactly at rest without them.
  Input::Instance().QueueKey(Key::D, true);
  StepFrames();
  EXPECT_EQ(stick->axes(), Vec2(1, 0));
  Input::Instance().QueueKey(Key::D, false);
  StepFrames();
  EXPECT_EQ(stick->axes(), Vec2(0));

  // Disabled, it reads zero and hides.
  Input::Instance().QueueKey(Key::W, true);
  StepFrames();
  stick->SetEnabled(false);
  EXPECT_EQ(stick->axes(), Vec2(0));
  EXPECT_FALSE(base->active_self());
}

}  // namespace
}  // namespace muster
