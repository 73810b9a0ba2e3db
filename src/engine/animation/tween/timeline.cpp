/*
 * Plays tweens and sequences. Each frame the runner advances the timelines that no sequence
 * drives; `Seek` turns the elapsed time into eased progress, hands it to the writer and passes the
 * clock on to the members. Killing only sets a flag, and the runner drops what has ended after its
 * loop.
 */
#include "engine/animation/tween/timeline.h"

#include "engine/scene/component.h"

namespace muster {
namespace {

/// Sums of frame times fall a hair short of a round length.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

Timeline::Timeline(Ref<Entity> target, float seconds, std::function<Tween::Writer()> begin)
    : target_(target), seconds_(std::max(seconds, 0.0f)), begin_(std::move(begin)) {}

void Timeline::KillFor(const Entity& target) {
  const Ref<Component> component = target_.As<Component>();
  // A tween on a component also dies with a kill of its object. A sequence has no `begin_`, so it
  // dies only when its owner itself is named.
  const bool drivesPartOfIt = begin_ && component && &component->object() == &target;
  if (target_.get() == &target || drivesPartOfIt) Kill();
  for (const Member& member : members_) member.timeline->KillFor(target);
}

void Timeline::Insert(float at, std::shared_ptr<Timeline> member) {
  member->nested = true;
  // The length is read now, so a delay set on the member later would not extend the sequence.
  Extend(at + member->length());
  // Sorted by start; a member with an equal start goes after the others, so the newer writes last.
  const auto later = std::find_if(members_.begin(), members_.end(),
                                  [at](const Member& other) { return other.at > at; });
  members_.insert(later, {at, std::move(member)});
}

void Timeline::Seek(float time) {
  time -= delay;
  if (killed_ || !target_ || (time < -kTimeTolerance && !progress_)) return;
  // At time 0 a timeline of no length is already at its end, which avoids dividing by zero.
  const bool atEnd = time >= seconds_ - kTimeTolerance;
  const float progress = atEnd ? 1 : Eased(ease, time / seconds_);
  const std::optional<float> previous = std::exchange(progress_, progress);
  // A member that is over must leave its value to those after it.
  if (nested && previous == progress && (atEnd ? completed_ : time <= 0)) return;

  if (!previous && begin_) write_ = begin_();
  if (write_) write_(progress);
  // When progress falls, say from 0.8 to 0.6, the members run last to first, so the earlier ones
  // have the final word.
  SeekMembers(Clamp01(progress) * seconds_, progress >= previous.value_or(0));

  // Asked again because a writer or member may have killed it, and so that completion is reported
  // once.
  if (!atEnd || !playing()) return;
  completed_ = true;
  if (completionOwner) Guarded(completionOwner.As<Component>().get(), onComplete);
}

void Timeline::SeekMembers(float time, bool forwards) {
  for (size_t i = 0; i < members_.size() && !killed_ && target_; ++i) {
    // A copy, as a callback may insert members and move the vector's contents.
    const Member member = members_[forwards ? i : members_.size() - 1 - i];
    member.timeline->Seek(time - member.at);
  }
}

void TweenRunner::KillFor(const Entity& target) {
  for (const auto& timeline : timelines_) timeline->KillFor(target);
}

void TweenRunner::Step(Phase phase) {
  if (phase != Phase::Tweens) return;
  // What a callback starts waits for the next frame.
  for (size_t i = 0, count = timelines_.size(); i < count; ++i) {
    // Refers to the timeline, not to its slot, because a callback may add tweens and reallocate
    // the vector.
    Timeline& timeline = *timelines_[i];
    const float delta = timeline.unscaled ? Time::unscaled_delta() : Time::delta();
    if (timeline.nested || delta <= 0) continue;
    try {
      timeline.Advance(delta);
    } catch (const std::exception&) {
      timeline.Kill();
      ReportException(timeline.target().As<Component>().get());
    }
  }
  std::erase_if(timelines_,
                [](const auto& timeline) { return timeline->nested || !timeline->playing(); });
}

}  // namespace muster
