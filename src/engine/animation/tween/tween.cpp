/*
 * Handles that pass each call on to a shared `Timeline`. The runner owns a new timeline until it
 * ends or a sequence takes it over; handles hold it weakly, so calls after that find nothing and
 * do nothing. Setters return a copy of the handle, which still refers to the same timeline.
 */
#include "engine/animation/tween/tween.h"

#include "engine/animation/tween/timeline.h"

namespace muster {

// `begin` is only stored here and runs when the runner first reaches the start, so setters chained
// onto the constructor still count.
Tween::Tween(Ref<Entity> target, float seconds, std::function<Writer()> begin) {
  auto timeline = std::make_shared<Timeline>(target, seconds, std::move(begin));
  timeline_ = timeline;
  TweenRunner::Instance().Add(std::move(timeline));
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto timeline = timeline_.lock()) timeline->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto timeline = timeline_.lock()) timeline->delay = seconds;
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (const auto timeline = timeline_.lock()) timeline->unscaled = unscaled;
  return *this;
}

Tween Tween::OnComplete(Ref<Entity> owner, std::function<void()> call) const {
  // An empty `call` leaves an earlier one in place; a second real one replaces it.
  if (const auto timeline = timeline_.lock(); timeline && call) {
    timeline->completionOwner = owner;
    timeline->onComplete = std::move(call);
  }
  return *this;
}

bool Tween::playing() const {
  const auto timeline = timeline_.lock();
  return timeline && timeline->playing();
}

void Tween::Kill() const {
  if (const auto timeline = timeline_.lock()) timeline->Kill();
}

// Starts with no length and no writer of its own; each insertion stretches it.
Sequence::Sequence(Ref<Entity> owner) : Tween(owner, 0, nullptr) { SetEase(Ease::Linear); }

Sequence Sequence::Append(const Tween& tween) const {
  // Noted before the insertion moves the end: after appending 0.3 s and then 0.2 s, the second
  // starts at 0.3, and so does a following `Join`.
  if (const auto timeline = timeline_.lock()) timeline->lastAppendedAt = timeline->end();
  return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto timeline = timeline_.lock()) {
    // A `Join` after this starts with the gap, not behind it: with the end at 0.5 and an interval
    // of 0.2, `Join` lands at 0.5 and `Append` at 0.7.
    timeline->lastAppendedAt = timeline->end();
    timeline->Extend(timeline->end() + seconds);
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> call) const {
  return Append(Callback(std::move(call)));
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto timeline = timeline_.lock();
  return timeline ? Insert(timeline->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  const auto timeline = timeline_.lock();
  auto member = tween.timeline_.lock();
  // An empty or ended handle on either side adds nothing.
  if (timeline && member) timeline->Insert(atSeconds, std::move(member));
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> call) const {
  return Insert(atSeconds, Callback(std::move(call)));
}

Tween Sequence::Callback(std::function<void()> call) const {
  const auto timeline = timeline_.lock();
  if (!timeline) return {};
  // A tween of no length that completes as soon as the sequence's clock reaches it. The sequence's
  // target owns the call, so it is dropped if that target is gone.
  return Tween(timeline->target(), 0, nullptr).OnComplete(timeline->target(), std::move(call));
}

void KillTweens(Ref<Entity> target) {
  if (target) TweenRunner::Instance().KillFor(*target);
}

}  // namespace muster
