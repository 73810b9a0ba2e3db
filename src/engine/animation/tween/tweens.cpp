/*
 * Builds the ready-made tweens. Those on an object name a registered property and pack their goal,
 * and `TweenProperty` does the reading, blending and writing. Those with a `set` function compute
 * each value themselves, integers by way of `TweenInt64`.
 */
#include "engine/animation/tween/tweens.h"

#include "engine/animation/property.h"

namespace muster {

Tween TweenProperty(TweenTarget target, std::string_view name, Vec4 to, float seconds) {
  // Looked up at once, so an unknown name throws here and not in a later frame.
  const Property property(target.object(), name);
  // The target is the property's holder, perhaps a component, so the tween ends when that is
  // destroyed even if the object lives on.
  return Tween(property.holder(), seconds, [property, to] {
    // The start value is read when the tween begins, after any delay, and so takes in what earlier
    // tweens did.
    return [property, from = property.Get(), to](float progress) {
      property.Set(BlendValues(property.kind(), from, to, progress));
    };
  });
}

Tween TweenPosition(TweenTarget target, Vec3 to, float seconds) {
  return TweenProperty(target, "worldPosition", Pack(to), seconds);
}

Tween TweenX(TweenTarget target, float to, float seconds) {
  // Only the packed `x` is used, whichever axis the name picks.
  return TweenProperty(target, "worldPosition.x", Pack(to), seconds);
}

Tween TweenY(TweenTarget target, float to, float seconds) {
  return TweenProperty(target, "worldPosition.y", Pack(to), seconds);
}

Tween TweenZ(TweenTarget target, float to, float seconds) {
  return TweenProperty(target, "worldPosition.z", Pack(to), seconds);
}

Tween TweenLocalPosition(TweenTarget target, Vec3 to, float seconds) {
  return TweenProperty(target, "position", Pack(to), seconds);
}

Tween TweenLocalX(TweenTarget target, float to, float seconds) {
  return TweenProperty(target, "position.x", Pack(to), seconds);
}

Tween TweenLocalY(TweenTarget target, float to, float seconds) {
  return TweenProperty(target, "position.y", Pack(to), seconds);
}

Tween TweenLocalZ(TweenTarget target, float to, float seconds) {
  return TweenProperty(target, "position.z", Pack(to), seconds);
}

Tween TweenScale(TweenTarget target, Vec3 to, float seconds) {
  return TweenProperty(target, "scale", Pack(to), seconds);
}

Tween TweenScale(TweenTarget target, float to, float seconds) {
  return TweenScale(target, Vec3(to), seconds);
}

Tween TweenRotation(TweenTarget target, Vec3 degrees, float seconds) {
  // Goes by quaternion, because Euler angles would blend number by number: from 350 to 10 degrees
  // about one axis this turns 20 degrees, not 340.
  return TweenProperty(target, "worldOrientation", Pack(Euler(degrees)), seconds);
}

Tween TweenLocalRotation(TweenTarget target, Vec3 degrees, float seconds) {
  return TweenProperty(target, "orientation", Pack(Euler(degrees)), seconds);
}

Tween TweenSize(TweenTarget target, Vec2 to, float seconds) {
  // Neither this nor "color" or "fill" is among the properties registered for `Object` itself, so
  // a component has to supply it or the call throws.
  return TweenProperty(target, "size", Pack(to), seconds);
}

Tween TweenColor(TweenTarget target, Color to, float seconds) {
  return TweenProperty(target, "color", Pack(to), seconds);
}

Tween TweenAlpha(TweenTarget target, float to, float seconds) {
  // The whole object is searched for "alpha" before "color.a" is tried, so the order of its
  // components does not matter between the two.
  return TweenProperty(target, "alpha", Pack(to), seconds);
}

Tween TweenFill(TweenTarget target, float to, float seconds) {
  return TweenProperty(target, "fill", Pack(to), seconds);
}

Tween TweenFloat(Ref<Entity> owner, float from, float to, float seconds,
                 std::function<void(float)> set) {
  return Tween(owner, seconds, [from, to, set = std::move(set)] {
    // Unclamped, so an ease that overshoots carries the value past `to`; the last call still
    // passes `to` exactly.
    return [=](float progress) { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); };
  });
}

Tween TweenInt(Ref<Entity> owner, int from, int to, float seconds, std::function<void(int)> set) {
  return TweenInt64(owner, from, to, seconds,
                    [set = std::move(set)](int64_t value) { set(static_cast<int>(value)); });
}

Tween TweenInt64(Ref<Entity> owner, int64_t from, int64_t to, float seconds,
                 std::function<void(int64_t)> set) {
  // Subtracted as doubles, since the difference of two `int64_t` values can overflow. Doubles lose
  // units above 2^53, one reason why the end passes `to` itself.
  const double span = static_cast<double>(to) - static_cast<double>(from);
  return Tween(owner, seconds, [from, to, span, set = std::move(set)] {
    // Rounds the distance, not the sum: from 10 to 20 at progress 0.26 it adds 3 and gives 13. The
    // addition saturates, so an overshoot near the limits cannot wrap round.
    return [=](float progress) {
      set(progress == 1 ? to : SaturatingAdd(from, SaturateToInt64(std::round(span * progress))));
    };
  });
}

}  // namespace muster
