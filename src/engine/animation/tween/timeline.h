#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/animation/tween/tween.h"
#include "engine/scene/service.h"

namespace muster {

/// The state behind a Tween or a Sequence.
class Timeline {
 public:
  Timeline(Ref<Entity> target, float seconds, std::function<Tween::Writer()> begin);

  Ref<Entity> target() const { return target_; }
  bool playing() const { return !killed_ && !completed_ && target_; }
  float length() const { return delay + seconds_; }
  /// Kills it, and any member of it, that has this target.
  void KillFor(const Entity& target);
  void Kill() { killed_ = true; }

  void Advance(float seconds) { Seek(elapsed_ += seconds); }
  /// Makes it a sequence of at least this length.
  void Extend(float seconds) { seconds_ = std::max(seconds_, seconds); }
  void Insert(float at, std::shared_ptr<Timeline> member);
  float end() const { return seconds_; }

  Ease ease = Ease::OutQuad;
  float delay = 0;
  bool unscaled = false;
  /// A member of a sequence, which drives it.
  bool nested = false;
  float lastAppendedAt = 0;
  Ref<Entity> completionOwner;
  std::function<void()> onComplete;

 private:
  struct Member {
    float at;
    std::shared_ptr<Timeline> timeline;
  };

  /// Time runs backwards inside a sequence whose ease overshoots.
  void Seek(float time);
  void SeekMembers(float time, bool forwards);

  Ref<Entity> target_;
  float seconds_;
  std::function<Tween::Writer()> begin_;
  Tween::Writer write_;
  std::vector<Member> members_;
  float elapsed_ = 0;
  /// Eased; absent until it has begun.
  std::optional<float> progress_;
  bool completed_ = false;
  bool killed_ = false;
};

/// Advances every tween once a frame, oldest first.
class TweenRunner : public Service<TweenRunner> {
 public:
  void Add(std::shared_ptr<Timeline> timeline) { timelines_.push_back(std::move(timeline)); }
  void KillFor(const Entity& target);
  void Step(Phase phase) override;

 private:
  std::vector<std::shared_ptr<Timeline>> timelines_;
};

}  // namespace muster
