#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/service.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace muster {

class Graphic;
struct Pointer;

/// The topmost graphic that catches touches at a point of the screen.
Ref<Graphic> GraphicAt(Vec2 point);
/// The object whose controls a press at that point would reach.
Ref<Object> PressTargetAt(Vec2 point);
/// Whether the UI stops a touch where the pointer is now.
bool IsPointerOverUi();

/// Turns the pointers' moves into presses, clicks and drags of UI objects, at any time scale. Each
/// finger presses, drags and taps on its own: one may hold the stick while another taps a button.
/// A second finger on what another already holds is not heard.
class PointerRouter : public Service<PointerRouter> {
 public:
  /// How far the pointer moves before a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  PointerRouter();
  void Step(Phase phase) override;

 private:
  /// What one pointer does from its press to its release.
  struct Touch {
    PointerEvent event;
    /// The graphic's object under the press, and the object whose controls took it.
    Ref<Object> touched;
    Ref<Object> pressed;
    Ref<Component> dragged;
    /// The press may still end in a tap.
    bool clickable = false;
    /// The press went past the threshold, and a component to drag was looked for.
    bool dragSought = false;
  };

  void Follow(const Pointer& pointer);
  void Hover(Ref<Object> target);
  void Wheel(Vec2 position);
  void Press(Touch& touch);
  void Drag(Touch& touch);
  void BeginDrag(Touch& touch);
  void Release(Touch& touch, Ref<Object> hit);
  /// Whether a pointer other than `touch`'s holds the object or the component.
  bool HeldByAnother(const Touch& touch, const Object* object, const Component* dragged) const;

  std::vector<Touch> touches_;
  Ref<Object> hovered_;
  Vec2 hoverPosition_{0};
  /// What the pointer hovers over was found at its present place.
  bool hoverKnown_ = false;
};

}  // namespace muster
