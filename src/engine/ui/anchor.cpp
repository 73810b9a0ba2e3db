/*
 * Translates anchors into spans of a rectangle, and insets to and from data. Spans are shares from
 * 0 to 1 with y rising, given as the low corner and then the high one.
 */
#include "engine/ui/anchor.h"

namespace muster {

// The corners coincide for a point and differ along one axis for an edge or middle line. Top is
// {0.5, 1} twice, while TopEdge runs from {0, 1} to {1, 1}: full width, no height.
Rect SpanOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::Center:
      return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case Anchor::Top:
      return {{0.5f, 1}, {0.5f, 1}};
    case Anchor::Bottom:
      return {{0.5f, 0}, {0.5f, 0}};
    case Anchor::Left:
      return {{0, 0.5f}, {0, 0.5f}};
    case Anchor::Right:
      return {{1, 0.5f}, {1, 0.5f}};
    case Anchor::TopLeft:
      return {{0, 1}, {0, 1}};
    case Anchor::TopRight:
      return {{1, 1}, {1, 1}};
    case Anchor::BottomLeft:
      return {{0, 0}, {0, 0}};
    case Anchor::BottomRight:
      return {{1, 0}, {1, 0}};
    case Anchor::Fill:
      return {{0, 0}, {1, 1}};
    case Anchor::TopEdge:
      return {{0, 1}, {1, 1}};
    case Anchor::BottomEdge:
      return {{0, 0}, {1, 0}};
    case Anchor::LeftEdge:
      return {{0, 0}, {0, 1}};
    case Anchor::RightEdge:
      return {{1, 0}, {1, 1}};
    case Anchor::Across:
      return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::Down:
      return {{0.5f, 0}, {0.5f, 1}};
  }
  // Reached by a value that is none of the enumerators, such as a number cast to Anchor.
  throw Error("no anchor {}", ToInt(anchor));
}

void FieldTraits<Insets>::Read(Insets& insets, const Json& data, ReadContext&) {
  if (data.is_number()) {
    const float all = data.AsFloat();
    insets = {all, all, all, all};
    return;
  }
  const auto& items = data.items();
  if (items.size() == 2) {
    const float sides = items[0].AsFloat(), ends = items[1].AsFloat();
    // [10, 4] becomes left 10, top 4, right 10, bottom 4.
    insets = {sides, ends, sides, ends};
  } else if (items.size() == 4) {
    insets = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
  } else {
    throw Error("insets are one number, [sides, ends] or [left, top, right, bottom]");
  }
}

// Writes the four-number form whatever form was read, in the order that Read takes back.
Json FieldTraits<Insets>::Write(const Insets& insets) {
  return Json::MakeArray({insets.left, insets.top, insets.right, insets.bottom});
}

}  // namespace muster
