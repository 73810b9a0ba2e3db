#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace muster {

/// What an interface event tells: every frame brings a Layout and a Repaint, and each pointer that
/// went down, moved while held or went up brings a Press, Drag or Release in between.
NAMED_ENUM(InterfaceEventType, Layout, Press, Drag, Release, Repaint);

struct InterfaceEvent {
  InterfaceEventType type = InterfaceEventType::Layout;
  /// In screen pixels; for Layout and Repaint where the primary pointer is.
  Vec2 position{0};
  int pointerId = 0;
};

/// A component that the engine calls several times a frame, after every LateUpdate, with the
/// interface's events, whether or not the pointer is over anything of its own. It hears them while
/// it is active and enabled. A class that overrides OnAttached calls this one's.
class InterfaceEventHandler : public Component {
 public:
  virtual void OnInterfaceEvent(const InterfaceEvent& event) = 0;

 protected:
  void OnAttached() override;
};

/// Hands the interface's events to every handler, in the order in which they were made.
class InterfaceEvents : public Service<InterfaceEvents> {
 public:
  void Add(InterfaceEventHandler& handler);
  void Step(Phase phase) override;

 private:
  void Tell(const InterfaceEvent& event);

  std::vector<Ref<Component>> handlers_;
};

}  // namespace muster
