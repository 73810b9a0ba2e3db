#include "engine/ui/pointer/pointer_router.h"

#include "engine/input/input.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_tree.h"

namespace muster {
namespace {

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
  for (Ref<Object> holder = graphic->object(); holder; holder = holder->parent()) {
    if (!HandlersOn<PointerHandler>(*holder).empty()) return holder;
  }
  return {};
}

bool IsPointerOverUi() { return static_cast<bool>(GraphicAt(Input::pointer())); }

PointerRouter::PointerRouter() = default;

void PointerRouter::Step(Phase phase) {
  // After the input phase, so that the pointer is this frame's; before every Update.
  if (phase != Phase::Network) return;
  const Vec2 position = Input::pointer();
  event_.delta = position - event_.position;
  event_.position = position;
  const bool held = Input::pointer_held() || Input::pointer_pressed();
  if (Input::pointer_pressed()) Press(PressTargetAt(position));
  if (held && (touched_ || pressed_ || dragged_)) Drag();
  if (Input::pointer_released()) Release(PressTargetAt(position));
  // While it is held, the pointer hovers over what it pressed; else finding what lies under it
  // takes a walk of every canvas, which a pointer at rest need not repeat.
  if (Input::pointer_held() || pressed_) {
    Hover(pressed_);
  } else if (event_.delta != Vec2(0) || Input::pointer_released() || !hoverKnown_) {
    Hover(PressTargetAt(position));
  }
  hoverKnown_ = event_.delta == Vec2(0);

  if (const float notches = Input::wheel(); notches != 0) {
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
}

void PointerRouter::Hover(Ref<Object> target) {
  if (target == hovered_) return;
  TellPointerHandlers(hovered_, [&](PointerHandler& handler) { handler.OnPointerExit(event_); });
  hovered_ = target;
  TellPointerHandlers(hovered_, [&](PointerHandler& handler) { handler.OnPointerEnter(event_); });
}

void PointerRouter::Press(Ref<Object> hit) {
  event_.pressPosition = event_.position;
  event_.delta = Vec2(0);
  const Ref<Graphic> graphic = GraphicAt(event_.position);
  touched_ = graphic ? Ref<Object>(graphic->object()) : Ref<Object>();
  pressed_ = hit;
  dragged_ = nullptr;
  clickable_ = true;
  dragSought_ = false;
  for (Ref<Object> holder = touched_; holder; holder = holder->parent()) {
    for (const Ref<Component>& component : HandlersOn<DragHandler>(*holder)) {
      Guarded(component.get(), [&] { AsDrag(component).OnTouched(); });
    }
  }
  TellPointerHandlers(pressed_, [&](PointerHandler& handler) { handler.OnPointerDown(event_); });
}

void PointerRouter::Drag() {
  if (!dragSought_ && Distance(event_.position, event_.pressPosition) > kDragThreshold) {
    BeginDrag();
  }
  if (dragged_ && event_.delta != Vec2(0)) {
    Guarded(dragged_.get(), [&] { AsDrag(dragged_).OnDrag(event_); });
  }
}

void PointerRouter::BeginDrag() {
  dragSought_ = true;
  for (Ref<Object> holder = touched_; holder && !dragged_; holder = holder->parent()) {
    for (const Ref<Component>& component : HandlersOn<DragHandler>(*holder)) {
      bool accepts = false;
      Guarded(component.get(), [&] { accepts = AsDrag(component).AcceptsDrag(event_); });
      if (accepts) {
        dragged_ = component;
        break;
      }
    }
  }
  // Nothing to drag: the press may still end in a tap, as a finger that slid a little.
  if (!dragged_) return;
  // A press that turns into a drag is no tap.
  clickable_ = false;
  // Something else took the drag: the press is over for what was pressed.
  if (pressed_ && &dragged_->object() != pressed_.get()) {
    TellPointerHandlers(pressed_, [&](PointerHandler& handler) { handler.OnPointerUp(event_); });
    pressed_ = nullptr;
  }
  Guarded(dragged_.get(), [&] { AsDrag(dragged_).OnBeginDrag(event_); });
}

void PointerRouter::Release(Ref<Object> hit) {
  const Ref<Object> pressed = std::exchange(pressed_, nullptr);
  TellPointerHandlers(pressed, [&](PointerHandler& handler) { handler.OnPointerUp(event_); });
  if (pressed && clickable_ && hit == pressed) {
    TellPointerHandlers(pressed, [&](PointerHandler& handler) { handler.OnPointerClick(event_); });
  }
  if (const Ref<Component> dragged = std::exchange(dragged_, nullptr)) {
    Guarded(dragged.get(), [&] { AsDrag(dragged).OnEndDrag(event_); });
  }
  touched_ = nullptr;
  clickable_ = false;
}

}  // namespace muster
