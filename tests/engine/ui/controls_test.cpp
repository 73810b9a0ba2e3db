/*
 * Drives the input field and the joystick with queued keys, text and pointer moves, then checks
 * their state after frames have been stepped. Queued input takes effect just when a frame runs, so
 * the helpers step frames after queuing. The controls get their settings and their links to child
 * objects through Read, which plays the part of the loader and needs those children to exist
 * first. InputFieldTest starts each test with an empty, focused field.
 */
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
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
    // Links are resolved at once instead of after a load, by looking the path up below `root`. The
    // result is dereferenced unchecked, so the named child must already be there.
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

  // Without focus the text is dropped and not kept for later: it does not turn up after the tap
  // either.
  Input::Instance().QueueText("ignored");
  StepFrames();
  EXPECT_EQ(field->text(), "");

  Tap({360, 640});
  EXPECT_TRUE(field->focused());
  // The tab goes, which leaves "hélloworld"; the limit of 6 then keeps "héllow". That is seven
  // bytes in UTF-8, since "é" takes two.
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
  // Enter hands over the text and also ends the typing, as the focus check below shows.
  EXPECT_EQ(submitted, std::vector<std::string>{"héllo"});
  EXPECT_FALSE(field->focused());

  // A press elsewhere ends the typing too.
  Tap({360, 640});
  // The field spans 160..560 by 600..680, so this point lies outside it.
  Tap({100, 100});
  EXPECT_FALSE(field->focused());
}

class InputFieldTest : public ControlsTest {
 protected:
  InputFieldTest() {
    const Ref<Object> box = AddBox("Field", {400, 80});
    box->AddComponent<Image>();
    label_ = AddBox("Value", {380, 60}, Anchor::Center, Vec2(0), box);
    label_->AddComponent<Text>()->SetAlignment(Anchor::Left);
    selection_ = AddBox("Selection", {0, 50}, Anchor::Center, Vec2(0), box);
    field_ = box->AddComponent<InputField>();
    Read(*field_, R"({"label": "Value", "selection": "Selection", "limit": 10})", box);
    // The tap gives the field focus; without it, the text and keys of the tests would be ignored.
    Tap(kMiddle);
  }

  void Press(Key key) {
    Input::Instance().QueueKey(key, true);
    StepFrames();
    Input::Instance().QueueKey(key, false);
    StepFrames();
  }
  void Type(std::string text) {
    Input::Instance().QueueText(std::move(text));
    StepFrames();
  }
  // Changes the key's state and leaves it so, which lets a modifier stay down across several calls
  // of Press. Each hold needs a matching release.
  void Hold(Key key, bool down) {
    Input::Instance().QueueKey(key, down);
    StepFrames();
  }
  /// The screen point of the caret place before character `index`.
  Vec2 PointBefore(int index) {
    // The stops are in the label's own space, one for each caret place, so `index` may run from 0
    // up to the number of characters. Just x comes from the stop; y is the middle of the field.
    const std::vector<float> stops = label_->Require<Text>().CaretStops();
    return {label_->TransformPoint({stops[size_t(index)], 0, 0}).x, kMiddle.y};
  }

  static constexpr Vec2 kMiddle{360, 640};
  Ref<Object> label_;
  Ref<Object> selection_;
  Ref<InputField> field_;
};

TEST_F(InputFieldTest, TheCaretMovesAndTypingGoesWhereItIs) {
  Type("hello");
  EXPECT_EQ(field_->caret(), 5);
  Press(Key::Left);
  Press(Key::Left);
  // Two steps left from 5 put the caret at 3, so "X" goes between the two letters "l", and the
  // caret ends behind it at 4.
  Type("X");
  EXPECT_EQ(field_->text(), "helXlo");
  EXPECT_EQ(field_->caret(), 4);
  Press(Key::Home);
  Press(Key::Delete);
  EXPECT_EQ(field_->text(), "elXlo");
  Press(Key::End);
  Press(Key::Backspace);
  EXPECT_EQ(field_->text(), "elXl");
  // Past either end the caret stays put.
  Press(Key::Right);
  EXPECT_EQ(field_->caret(), 4);
  Press(Key::Home);
  Press(Key::Left);
  Press(Key::Backspace);
  EXPECT_EQ(field_->caret(), 0);
  EXPECT_EQ(field_->text(), "elXl");
  // What is pasted in the middle is cut to the limit there.
  Press(Key::Right);
  // The caret is at 1 and the four characters present leave room for six of the ten. So "123456"
  // goes in, the tail "lXl" is kept, and the caret ends at 1 + 6 = 7.
  Type("1234567890");
  EXPECT_EQ(field_->text(), "e123456lXl");
  EXPECT_EQ(field_->caret(), 7);
}

TEST_F(InputFieldTest, ShiftAndControlSelectCopyAndCut) {
  Type("héllo");
  Press(Key::Home);
  Hold(Key::Shift, true);
  Press(Key::Right);
  Press(Key::Right);
  Hold(Key::Shift, false);
  EXPECT_EQ(field_->selected_text(), "hé");
  EXPECT_TRUE(selection_->active_self());
  EXPECT_GT(selection_->Require<RectTransform>().width(), 10);
  // Typing replaces the selection; an arrow without Shift ends it at its side.
  Type("J");
  EXPECT_EQ(field_->text(), "Jllo");
  EXPECT_FALSE(selection_->active_self());
  Hold(Key::Shift, true);
  Press(Key::End);
  Hold(Key::Shift, false);
  // The selection runs from 1 to 4 with the caret at its end. Left goes to the left side of the
  // selection, 1, and not one step back from the caret to 3.
  Press(Key::Left);
  EXPECT_EQ(field_->caret(), 1);
  EXPECT_EQ(field_->selected_text(), "");

  Hold(Key::Control, true);
  Press(Key::A);
  Press(Key::C);
  EXPECT_EQ(Input::clipboard(), "Jllo");
  Press(Key::X);
  Hold(Key::Control, false);
  // Cutting empties the field, while the clipboard still holds the text that was cut.
  EXPECT_EQ(field_->text(), "");
  EXPECT_EQ(Input::clipboard(), "Jllo");
}

TEST_F(InputFieldTest, ATapPlacesTheCaretAndADragSelects) {
  Type("abcdef");
  // One unit to the right of the stop is still nearest to place 2, so the tap need not hit the gap
  // exactly.
  Tap(PointBefore(2) + Vec2(1, 0));
  EXPECT_EQ(field_->caret(), 2);
  EXPECT_TRUE(field_->focused());
  // Far right of the text, the caret goes to its end.
  Tap({540, 640});
  EXPECT_EQ(field_->caret(), 6);
  // Dragging from place 1 to place 4 selects the characters between them, and one Backspace then
  // removes the three together.
  Drag(PointBefore(1), PointBefore(4));
  EXPECT_EQ(field_->selected_text(), "bcd");
  Press(Key::Backspace);
  EXPECT_EQ(field_->text(), "aef");
}

TEST_F(ControlsTest, TheStickFollowsTheFingerOrElseTheKeys) {
  // The area covers the bottom 560 units of the screen over its full width, so presses at (200,
  // 200) fall in it while those near y 1040 do not.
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
  // The base moves under the finger, so the press itself gives no deflection; the axes measure the
  // distance from this new centre.
  EXPECT_EQ(Vec2(base->position()), Vec2(200, 200));
  EXPECT_EQ(stick->axes(), Vec2(0));
  MoveTo({250, 200});
  // 50 units over a radius of 100 is half deflection.
  EXPECT_NEAR(stick->Axis("Horizontal"), 0.5f, 1e-4f);
  EXPECT_EQ(stick->Axis("Vertical"), 0);
  MoveTo({200, 500});
  // The finger is 300 units above the base, but the deflection is cut to length 1 and the knob
  // stays at the radius, 100 units out.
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

  // It follows the finger that pressed it, whatever a second finger does, and lets go only
  // when that finger does.
  const Ref<Object> pause = AddBox("Pause", {100, 100}, Anchor::Center, Vec2(0, 400));
  pause->AddComponent<Image>();
  // Finger 1 takes the stick, so that finger 0, the default in the calls below, plays the
  // stranger.
  Press({200, 200}, 1);
  MoveTo({200, 300}, 1);
  EXPECT_NEAR(stick->Axis("Vertical"), 1, 1e-4f);
  Press({360, 1040});
  MoveTo({600, 1100});
  EXPECT_NEAR(stick->Axis("Vertical"), 1, 1e-4f);
  // Finger 0 has gone far to the right by now; a stick that followed it would show a horizontal
  // value.
  EXPECT_EQ(stick->Axis("Horizontal"), 0);
  Release({600, 1100});
  EXPECT_NEAR(stick->Axis("Vertical"), 1, 1e-4f);
  Release({200, 300}, 1);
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
