#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/service.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace muster {

class Graphic;

/// The topmost graphic that catches touches at a point of the screen.
Ref<Graphic> GraphicAt(Vec2 point);
/// The object whose controls a press at that point would reach.
Ref<Object> PressTargetAt(Vec2 point);
/// Whether the UI stops a touch where the pointer is now.
bool IsPointerOverUi();

/// Turns the pointer's moves into presses, clicks and drags of UI objects, at any time scale.
class PointerRouter : public Service<PointerRouter> {
 public:
  /// How far the pointer moves before a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  PointerRouter();
  void Step(Phase phase) override;

 private:
  void Hover(Ref<Object> target);
  void Press(Ref<Object> hit);
  void Drag();
  void BeginDrag();
  void Release(Ref<Object> hit);

  PointerEvent event_;
  Ref<Object> hovered_;
  /// The graphic's object under the press, and the object whose controls took it.
  Ref<Object> touched_;
  Ref<Object> pressed_;
  Ref<Component> dragged_;
  /// The press may still end in a tap.
  bool clickable_ = false;
  /// The press went past the threshold, and a component to drag was looked for.
  bool dragSought_ = false;
  /// What the pointer hovers over was found at its present place.
  bool hoverKnown_ = false;
};

}  // namespace muster
