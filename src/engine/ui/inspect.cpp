/*
 * Answers questions about the UI as it stands on screen: what shows, where it can be pressed or
 * dragged, and which texts or touch targets fall short. Points are found by trial: a grid over the
 * visible part of an object is tested, centre first, against the same hit tests that a pointer
 * meets. The lists start from the collected screen items and climb from each graphic to the object
 * that handles its touches. Results hold just for the moment of the call.
 */
#include "engine/ui/inspect.h"

#include <map>
#include <set>

#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_tree.h"

namespace muster {
namespace {

/// Points of a rectangle from its centre outward, so that a tap lands as near the middle as may be.
std::vector<Vec2> CandidatePoints(const Rect& area) {
  // Nine steps each way, 81 points, from 0.05 to 0.95 of each side, so that none lies on the very
  // edge.
  constexpr int kSteps = 4;
  std::vector<Vec2> points;
  for (int x = -kSteps; x <= kSteps; ++x) {
    for (int y = -kSteps; y <= kSteps; ++y) {
      points.push_back(area.At(Vec2(0.5f) + Vec2(x, y) * (0.45f / kSteps)));
    }
  }
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return Distance(point, area.center()); });
  return points;
}

/// The object whose pointer handlers would hear of a press on a graphic.
const Object* HandlerHolderOf(const Object& object) {
  // Climbs from the graphic itself and stops at the nearest object with an enabled handler, even
  // if that handler is no control.
  for (const Object* holder = &object; holder; holder = holder->parent().get()) {
    for (Component* component : holder->raw_components()) {
      if (component->enabled() && dynamic_cast<PointerHandler*>(component)) return holder;
    }
  }
  return nullptr;
}

}  // namespace

Rect VisibleRectOf(const Object& object) {
  const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  if (!object.active_in_hierarchy() || !rect) return {};
  Rect visible = rect->screen_rect().Intersection({Vec2(0), kScreenSize});
  // Begins at the parent: a mask on the object itself cuts its children, not its own rectangle.
  for (Ref<Object> holder = object.parent(); holder; holder = holder->parent()) {
    const Ref<RectMask> mask = holder->GetComponent<RectMask>();
    const Ref<RectTransform> frame = holder->GetComponent<RectTransform>();
    if (mask && mask->enabled() && frame) visible = visible.Intersection(frame->screen_rect());
  }
  return visible.empty() ? Rect{} : visible;
}

std::optional<Vec2> TapPointOf(const Object& object) {
  const Rect visible = VisibleRectOf(object);
  if (visible.empty()) return std::nullopt;
  for (const Vec2& point : CandidatePoints(visible)) {
    const Ref<Object> target = PressTargetAt(point);
    // Either may hold the other: asked about a label, a press taken by the button round it counts,
    // and so does one taken by a button inside a panel asked about.
    if (target && (target->IsChildOf(object) || object.IsChildOf(*target))) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> DragPointOf(const Object& object) {
  const Rect visible = VisibleRectOf(object);
  if (visible.empty()) return std::nullopt;
  for (const Vec2& point : CandidatePoints(visible)) {
    // A drag goes to the handlers from the touched picture upward, whatever took the press.
    const Ref<Graphic> touched = GraphicAt(point);
    if (touched && (touched->object().IsChildOf(object) || object.IsChildOf(touched->object())))
      return point;
  }
  return std::nullopt;
}

std::vector<Ref<Control>> ReachableControls() {
  std::vector<Ref<Control>> reachable;
  std::set<const Object*> seen;
  for (const UiItem& item : CollectScreen()) {
    if (!item.graphic) continue;
    const Object* holder = HandlerHolderOf(item.graphic->object());
    // A button with a background and a label comes up twice among the items; its holder is looked
    // at just the first time.
    if (!holder || !seen.insert(holder).second) continue;
    for (const Ref<Control>& control : holder->GetComponents<Control>()) {
      if (control->IsOperable() && TapPointOf(*holder)) reachable.push_back(control);
    }
  }
  return reachable;
}

std::vector<Ref<Text>> VisibleTexts() {
  std::vector<Ref<Text>> texts;
  for (const UiItem& item : CollectScreen()) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    // The item's alpha and the text's own are separate, and either at zero hides it.
    if (!text || item.alpha <= 0 || text->alpha() <= 0) continue;
    // The item's clip is applied on top of the masks found by climbing.
    const Rect visible = VisibleRectOf(text->object()).Intersection(item.clip);
    if (!visible.empty()) texts.push_back(const_cast<Text*>(text));
  }
  return texts;
}

// A text with both faults gets two lines.
std::vector<std::string> FindTextFaults() {
  std::vector<std::string> faults;
  for (const Ref<Text>& text : VisibleTexts()) {
    const TextLayout& layout = text->layout();
    if (layout.overflows()) {
      faults.push_back(
          fmt::format("{}: \"{}\" overflows its box", text->object().path(), text->text()));
    }
    if (layout.misses_glyph()) {
      faults.push_back(
          fmt::format("{}: \"{}\" lacks a glyph", text->object().path(), text->text()));
    }
  }
  return faults;
}

std::vector<std::string> FindSmallTouchTargets(float smallest) {
  // Every picture that catches a touch for a control widens that control's target.
  std::map<const Object*, Rect> targets;
  // The map is sorted by address, so the drawing order is kept apart to report in.
  std::vector<const Object*> order;
  for (const UiItem& item : CollectScreen()) {
    if (!item.graphic || !item.catchesTouches || !item.graphic->catches_touches()) continue;
    const Object* holder = HandlerHolderOf(item.graphic->object());
    if (!holder || !holder->GetComponent<Control>()) continue;
    const Rect area =
        item.graphic->rect_transform().screen_rect().Grown(item.graphic->touch_margin());
    // The first picture of a holder opens its target with its own margin included; later ones
    // widen it.
    const auto [place, isNew] = targets.try_emplace(holder, area);
    if (isNew) {
      order.push_back(holder);
    } else {
      // The box round both, gaps included: pictures spanning 0 to 40 and 60 to 80 across give a
      // target 80 wide.
      place->second = {glm::min(place->second.min, area.min),
                       glm::max(place->second.max, area.max)};
    }
  }
  std::vector<std::string> faults;
  for (const Object* holder : order) {
    const bool operable = std::ranges::any_of(
        holder->GetComponents<Control>(), [](const Ref<Control>& c) { return c->IsOperable(); });
    // Controls that are switched off or can't be reached by a tap are passed over, whatever their
    // size.
    if (!operable || !TapPointOf(*holder)) continue;
    const Rect& target = targets.at(holder);
    // A side of exactly `smallest` passes.
    if (target.width() < smallest || target.height() < smallest) {
      faults.push_back(fmt::format("{}: its touch target of {:.0f} x {:.0f} is under {:.0f}",
                                   holder->path(), target.width(), target.height(), smallest));
    }
  }
  return faults;
}

}  // namespace muster
