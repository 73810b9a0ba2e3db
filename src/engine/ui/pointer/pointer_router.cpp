/*
 * Follows each pointer from press to release and turns its moves into calls on the components of
 * UI objects. Step works in the Network phase: touches are brought up to date first, then the
 * hover, then the wheel, so the hover already sees this frame's presses and releases. A Touch
 * stays in touches_ until its release and records what it pressed and drags, which the other
 * touches are checked against. Hit tests find the top graphic and climb its parents.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_tree.h"

namespace muster {
namespace {

// The list is a copy, so calls made from it may add components to the object without disturbing
// the loop.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Object& object) {
  std::vector<Ref<Component>> found;
  for (Component* component : object.raw_components()) {
    if (component->enabled() && dynamic_cast<Handler*>(component)) found.push_back(component);
  }
  return found;
}

/// Tells each pointer handler of the object, in the order of its components.
template <class Call>
void TellPointerHandlers(const Ref<Object>& object, Call call) {
  if (!object || !object->active_in_hierarchy()) return;
  for (const Ref<Component>& component : HandlersOn<PointerHandler>(*object)) {
    if (component)
      Guarded(component.get(), [&] { call(dynamic_cast<PointerHandler&>(*component)); });
  }
}

DragHandler& AsDrag(const Ref<Component>& component) {
  return dynamic_cast<DragHandler&>(*component);
}

}  // namespace

Ref<Graphic> GraphicAt(Vec2 point) {
  const std::vector<UiItem> items = CollectScreen();
  // Walks from the back because later items lie on top. The clip test keeps the cut-off part of a
  // graphic from catching touches.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!item->graphic || !item->catchesTouches || !item->clip.Contains(point)) continue;
    if (item->graphic->catches_touches() && item->graphic->ContainsScreenPoint(point)) {
      return const_cast<Graphic*>(item->graphic);
    }
  }
  return {};
}

Ref<Object> PressTargetAt(Vec2 point) {
  const Ref<Graphic> graphic = GraphicAt(point);
  if (!graphic) return {};
  // Only the top graphic counts: when neither its object nor a parent has an enabled pointer
  // handler, the answer is empty and nothing behind it is tried. So a plain panel shields the
  // button under it.
  for (Ref<Object> holder = graphic->object(); holder; holder = holder->parent()) {
    if (!HandlersOn<PointerHandler>(*holder).empty()) return holder;
  }
  return {};
}

bool IsPointerOverUi() { return static_cast<bool>(GraphicAt(Input::pointer())); }

PointerRouter::PointerRouter() = default;

void PointerRouter::Step(Phase phase) {
  // After the input phase, so that the pointers are this frame's; before every Update.
  if (phase != Phase::Network) return;
  for (const Pointer& pointer : Input::pointers()) Follow(pointer);

  // While it is held, the primary pointer hovers over what it pressed; else finding what lies
  // under it takes a walk of every canvas, which a pointer at rest need not repeat.
  const Vec2 position = Input::pointer();
  const auto primary = std::ranges::find(touches_, Input::kPrimaryPointer,
                                         [](const Touch& touch) { return touch.event.pointerId; });
  const bool moved = position != hoverPosition_;
  hoverPosition_ = position;
  // The pressed object is empty once another object took the drag, so the hover ends then too.
  if (primary != touches_.end()) {
    Hover(primary->pressed);
  } else if (moved || Input::pointer_released() || !hoverKnown_) {
    Hover(PressTargetAt(position));
  }
  // After a move, an unheld pointer is looked up once more on the next frame: moving in frame 1
  // and resting from then on costs a search in frames 1 and 2, and none in frame 3.
  hoverKnown_ = !moved;

  if (Input::wheel() != 0) Wheel(position);
}

void PointerRouter::Follow(const Pointer& pointer) {
  auto touch = std::ranges::find(touches_, pointer.id,
                                 [](const Touch& each) { return each.event.pointerId; });
  if (pointer.pressed) {
    if (touch == touches_.end()) touch = touches_.insert(touches_.end(), Touch{});
    touch->event = {.pointerId = pointer.id, .position = pointer.position};
    Press(*touch);
  }
  if (touch == touches_.end()) return;
  // Must come before the position is overwritten. In the frame of the press both positions are the
  // same, so the delta is 0 and no drag can start.
  touch->event.delta = pointer.position - touch->event.position;
  touch->event.position = pointer.position;
  if (pointer.held || pointer.pressed) Drag(*touch);
  if (pointer.released) {
    // The target is found before any handler hears of the release, so one that moves the object in
    // OnPointerUp cannot turn a click into a miss.
    Release(*touch, PressTargetAt(pointer.position));
    touches_.erase(touch);
  }
}

void PointerRouter::Hover(Ref<Object> target) {
  if (target == hovered_) return;
  const PointerEvent event{.position = hoverPosition_, .pressPosition = hoverPosition_};
  TellPointerHandlers(hovered_, [&](PointerHandler& handler) { handler.OnPointerExit(event); });
  hovered_ = target;
  TellPointerHandlers(hovered_, [&](PointerHandler& handler) { handler.OnPointerEnter(event); });
}

void PointerRouter::Wheel(Vec2 position) {
  const float notches = Input::wheel();
  const Ref<Graphic> graphic = GraphicAt(position);
  for (Ref<Object> holder = graphic ? graphic->object() : Ref<Object>(); holder;
       holder = holder->parent()) {
    bool used = false;
    for (const Ref<Component>& component : HandlersOn<DragHandler>(*holder)) {
      Guarded(component.get(), [&] { used = used || AsDrag(component).OnWheel(notches); });
    }
    if (used) break;
  }
}

// A null argument leaves its test out; otherwise two touches that hold nothing would count as
// holding the same thing.
bool PointerRouter::HeldByAnother(const Touch& touch, const Object* object,
                                  const Component* dragged) const {
  return std::ranges::any_of(touches_, [&](const Touch& other) {
    if (&other == &touch) return false;
    return (object && other.pressed.get() == object) || (dragged && other.dragged.get() == dragged);
  });
}

void PointerRouter::Press(Touch& touch) {
  PointerEvent& event = touch.event;
  event.pressPosition = event.position;
  event.delta = Vec2(0);
  const Ref<Graphic> graphic = GraphicAt(event.position);
  touch.touched = graphic ? Ref<Object>(graphic->object()) : Ref<Object>();
  touch.pressed = PressTargetAt(event.position);
  // The second finger keeps its touched object, so it can still start a drag from there though it
  // presses nothing.
  if (touch.pressed && HeldByAnother(touch, touch.pressed.get(), nullptr)) touch.pressed = nullptr;
  touch.dragged = nullptr;
  touch.clickable = true;
  touch.dragSought = false;
  for (Ref<Object> holder = touch.touched; holder; holder = holder->parent()) {
    for (const Ref<Component>& component : HandlersOn<DragHandler>(*holder)) {
      Guarded(component.get(), [&] { AsDrag(component).OnTouched(); });
    }
  }
  TellPointerHandlers(touch.pressed,
                      [&](PointerHandler& handler) { handler.OnPointerDown(event); });
}

void PointerRouter::Drag(Touch& touch) {
  if (!touch.touched && !touch.pressed && !touch.dragged) return;
  const PointerEvent& event = touch.event;
  // Measured from the press, not from the last frame: going from (100, 100) to (106, 108) is a
  // distance of exactly 10 and starts nothing, while (107, 108), at about 10.6, does. The search
  // is made once per press, whether or not it finds anything.
  if (!touch.dragSought && Distance(event.position, event.pressPosition) > kDragThreshold) {
    BeginDrag(touch);
  }
  if (touch.dragged && event.delta != Vec2(0)) {
    Guarded(touch.dragged.get(), [&] { AsDrag(touch.dragged).OnDrag(event); });
  }
}

void PointerRouter::BeginDrag(Touch& touch) {
  const PointerEvent& event = touch.event;
  touch.dragSought = true;
  // The climb starts at the graphic's object and ends at the first taker, so an inner control goes
  // before the one around it. A component that another pointer drags is passed over and the climb
  // goes on.
  for (Ref<Object> holder = touch.touched; holder && !touch.dragged; holder = holder->parent()) {
    for (const Ref<Component>& component : HandlersOn<DragHandler>(*holder)) {
      if (HeldByAnother(touch, nullptr, component.get())) continue;
      bool accepts = false;
      Guarded(component.get(), [&] { accepts = AsDrag(component).AcceptsDrag(event); });
      if (accepts) {
        touch.dragged = component;
        break;
      }
    }
  }
  // Nothing to drag: the press may still end in a tap, as a finger that slid a little.
  if (!touch.dragged) return;
  // A press that turns into a drag is no tap.
  touch.clickable = false;
  // Something else took the drag: the press is over for what was pressed.
  if (touch.pressed && &touch.dragged->object() != touch.pressed.get()) {
    TellPointerHandlers(touch.pressed,
                        [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    // Cleared so that Release does not send a second OnPointerUp.
    touch.pressed = nullptr;
  }
  Guarded(touch.dragged.get(), [&] { AsDrag(touch.dragged).OnBeginDrag(event); });
}

void PointerRouter::Release(Touch& touch, Ref<Object> hit) {
  const PointerEvent& event = touch.event;
  const Ref<Object> pressed = std::exchange(touch.pressed, nullptr);
  TellPointerHandlers(pressed, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
  // The release must find the same object, so sliding off a button before letting go gives an
  // OnPointerUp but no click.
  if (pressed && touch.clickable && hit == pressed) {
    TellPointerHandlers(pressed, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
  }
  if (const Ref<Component> dragged = std::exchange(touch.dragged, nullptr)) {
    Guarded(dragged.get(), [&] { AsDrag(dragged).OnEndDrag(event); });
  }
  touch.touched = nullptr;
  touch.clickable = false;
}

}  // namespace muster
