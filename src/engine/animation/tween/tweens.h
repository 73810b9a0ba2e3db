#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/tween/tween.h"
#include "engine/scene/component.h"

// The ready-made tweens:
//
//   TweenScale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(this,
//   &Shop::Close); Sequence(this).Append(TweenLocalY(card, 46,
//   0.2f)).Join(TweenAlpha(card, 0, 0.2f));
namespace muster {

/// What a tween changes: an object, given as itself or by any of its
/// components. False throws.
class TweenTarget {
 public:
  TweenTarget(Object& object) : object_(object) {}
  TweenTarget(Component& component) : object_(component.object()) {}
  template <class T>
  TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}
  template <class T>
  TweenTarget(T* target) : TweenTarget(*target) {}

  Object& object() const { return object_; }

 private:
  Object& object_;
};

Tween TweenPosition(TweenTarget target, Vec3 to, float seconds);
/// One axis of the world position; the others stay free.
Tween TweenX(TweenTarget target, float to, float seconds);
Tween TweenY(TweenTarget target, float to, float seconds);
Tween TweenZ(TweenTarget target, float to, float seconds);
Tween TweenLocalPosition(TweenTarget target, Vec3 to, float seconds);
Tween TweenLocalX(TweenTarget target, float to, float seconds);
Tween TweenLocalY(TweenTarget target, float to, float seconds);
Tween TweenLocalZ(TweenTarget target, float to, float seconds);
Tween TweenScale(TweenTarget target, Vec3 to, float seconds);
Tween TweenScale(TweenTarget target, float to, float seconds);
/// These take the short way round.
Tween TweenRotation(TweenTarget target, Vec3 degrees, float seconds);
Tween TweenLocalRotation(TweenTarget target, Vec3 degrees, float seconds);

Tween TweenSize(TweenTarget target, Vec2 to, float seconds);
Tween TweenColor(TweenTarget target, Color to, float seconds);
/// A canvas group's alpha if the object has one, else that of its colour.
Tween TweenAlpha(TweenTarget target, float to, float seconds);
Tween TweenFill(TweenTarget target, float to, float seconds);
/// Any registered property (animation/property.h), with `to` packed.
Tween TweenProperty(TweenTarget target, std::string_view name, Vec4 to, float seconds);

/// These pass each value to `set` for as long as `owner` lives.
Tween TweenFloat(Ref<Entity> owner, float from, float to, float seconds,
                 std::function<void(float)> set);
Tween TweenInt(Ref<Entity> owner, int from, int to, float seconds, std::function<void(int)> set);
Tween TweenInt64(Ref<Entity> owner, int64_t from, int64_t to, float seconds,
                 std::function<void(int64_t)> set);

// These jolt the local position and put it back, also when several overlap.
// `vibrato` is the number of swings a second.

/// Swings out by `punch`, then to and fro; `elasticity` is how far it may swing
/// past the start.
Tween PunchPosition(TweenTarget target, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
/// Each swing turns back on the last, give or take `randomness` degrees.
Tween ShakePosition(TweenTarget target, float seconds, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

}  // namespace muster
