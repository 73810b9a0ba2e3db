/*
 * In the Layout phase, walks each screen canvas depth first to fit texts, arrange layout groups
 * and refresh controls, with children handled before their parent so that a group arranges what
 * has already been laid out.
 */
#include "engine/ui/ui_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_tree.h"

namespace muster {

void UiSystem::Step(Phase phase) {
  if (phase != Phase::Layout) return;
  for (const Canvas* canvas : ScreenCanvases()) LayOut(canvas->object());
}

void UiSystem::LayOut(const Object& root) {
  // An inactive object ends the walk, so nothing below it is laid out either.
  if (!root.active_self()) return;
  for (const Object* child : root.raw_children()) LayOut(*child);
  for (Component* component : root.raw_components()) {
    if (!component->enabled()) continue;
    if (auto* text = dynamic_cast<Text*>(component)) {
      Guarded(text, [&] { text->Fit(); });
    } else if (auto* group = dynamic_cast<LayoutGroup*>(component)) {
      Guarded(group, [&] { group->Arrange(); });
    } else if (auto* control = dynamic_cast<Control*>(component)) {
      control->ShowState();
    }
  }
}

}  // namespace muster
