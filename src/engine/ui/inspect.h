#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/rect.h"

// What a tool needs to play and check the UI as a player would. None of it needs a picture.
namespace muster {

class Control;
class Text;

/// The part of an object's rectangle that the screen and the masks above it leave; empty for an
/// object that is inactive or has no rectangle.
Rect VisibleRectOf(const Object& object);
/// A point at which a press would reach the object's controls, or those inside it or round it,
/// as near its centre as may be; none when it is covered, hidden or lets touches through.
std::optional<Vec2> TapPointOf(const Object& object);
/// A point at which a press would land on the object, or on something inside it or round it, so
/// that a drag from there reaches the object's drag handlers; as near its centre as may be.
std::optional<Vec2> DragPointOf(const Object& object);
/// The controls that a tap would operate now, in drawing order.
std::vector<Ref<Control>> ReachableControls();
/// The texts that show on screen, covered or not, in drawing order.
std::vector<Ref<Text>> VisibleTexts();
/// A line for each visible text that overflows its box or lacks a glyph.
std::vector<std::string> FindTextFaults();
/// A line for each control that a finger can reach whose touch area, with the margins of the
/// pictures that catch for it, is narrower or lower than `smallest` screen units.
std::vector<std::string> FindSmallTouchTargets(float smallest);

}  // namespace muster
