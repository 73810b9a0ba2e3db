#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/scene/ref.h"

namespace muster {

class Timeline;

/// A handle to a timed change, which runs whether or not the handle is kept.
/// Every call on one that has ended is harmless.
///
/// A tween takes its start value when it begins, eases with `OutQuad`, runs on
/// game time, also on an inactive object, and dies silently with its target.
/// Tweens on one value overlap; the newest writes last.
class Tween {
 public:
  /// Is given the eased progress, which is exactly 1 at the end.
  using Writer = std::function<void(float)>;

  Tween() = default;
  /// Starts a tween of any kind: `begin` is called when it begins, to read the
  /// start values.
  Tween(Ref<Entity> target, float seconds, std::function<Writer()> begin);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Runs on real time, so also while the game is paused.
  Tween SetUnscaled(bool unscaled = true) const;
  /// The call is dropped if `owner` is gone by then.
  Tween OnComplete(Ref<Entity> owner, std::function<void()> call) const;
  template <class Owner, class C>
  Tween OnComplete(Owner* owner, void (C::*method)()) const {
    return OnComplete(owner, [owner, method] { (owner->*method)(); });
  }

  bool playing() const;
  /// Stops it where it is, without the completion call.
  void Kill() const;

 private:
  friend class Sequence;
  std::weak_ptr<Timeline> timeline_;
};

/// Tweens and calls laid out in time. Fill it in the frame that makes it. Its
/// own ease, `Linear` unless set, bends the time of the whole; its members
/// follow its clock and die with it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  /// It dies with `owner`. A member whose own target is gone is skipped.
  explicit Sequence(Ref<Entity> owner);

  /// At the end of all that it holds so far.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> call) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence InsertCallback(float atSeconds, std::function<void()> call) const;

 private:
  Tween Callback(std::function<void()> call) const;
};

/// Stops every tween of an object and its components, or every tween and
/// sequence of an owner.
void KillTweens(Ref<Entity> target);

}  // namespace muster
