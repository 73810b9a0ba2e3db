/*
 * Checks which interface events a handler hears in a frame and in what order: a layout first, then
 * the frame's pointer input, then a repaint. Listener stores copies of the events, and the tests
 * compare their types and then look at single entries by index.
 */
#include "engine/ui/pointer/interface_events.h"

#include "engine/ui/ui_test.h"

namespace muster {
namespace {

/// Writes down every event it hears.
class Listener : public InterfaceEventHandler {
 public:
  void OnInterfaceEvent(const InterfaceEvent& event) override { heard.push_back(event); }
  std::vector<InterfaceEvent> heard;

  std::vector<InterfaceEventType> types() const {
    std::vector<InterfaceEventType> seen;
    for (const InterfaceEvent& event : heard) seen.push_back(event.type);
    return seen;
  }
};

class InterfaceEventsTest : public UiTest {};

TEST_F(InterfaceEventsTest, EachFrameBringsALayoutTheInputAndARepaint) {
  // The object is created without a parent, so a handler need not sit under the canvas to hear
  // events.
  const Ref<Listener> listener = Object::Create("Turner")->AddComponent<Listener>();
  using Type = InterfaceEventType;
  constexpr Type Layout = Type::Layout, Repaint = Type::Repaint, Drag = Type::Drag;
  StepFrames();
  EXPECT_EQ(listener->types(), (std::vector{Layout, Repaint}));

  listener->heard.clear();
  Press({100, 200});
  MoveTo({140, 200});
  MoveTo({140, 200});  // no move, no drag
  Release({150, 210});
  // Each of the four calls above runs one frame. The release lies away from the last position, yet
  // brings no drag of its own. Counting from zero, the drag is entry 4 and the release entry 9.
  EXPECT_EQ(listener->types(), (std::vector{Layout, Type::Press, Repaint, Layout, Drag, Repaint,
                                            Layout, Repaint, Layout, Type::Release, Repaint}));
  EXPECT_EQ(listener->heard[4].position, Vec2(140, 200));
  EXPECT_EQ(listener->heard[9].position, Vec2(150, 210));

  // Two fingers in one frame each bring their own; a switched-off handler hears nothing.
  listener->heard.clear();
  // Both presses are queued before a single frame is stepped, so they share one layout and one
  // repaint.
  Input::Instance().QueuePointerButton({10, 10}, true, 0);
  Input::Instance().QueuePointerButton({600, 900}, true, 1);
  StepFrames();
  ASSERT_EQ(listener->types(), (std::vector{Layout, Type::Press, Type::Press, Repaint}));
  EXPECT_EQ(listener->heard[2].pointerId, 1);
  listener->SetEnabled(false);
  listener->heard.clear();
  Release({10, 10}, 0);
  EXPECT_TRUE(listener->heard.empty());
}

}  // namespace
}  // namespace muster
