/*
 * Advances the registered animators, then the crowd players, in the animation phase, and drops
 * those that are gone or disabled.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/crowd_player.h"

namespace muster {
void AnimationSystem::Add(Animator& animator) { animators_.emplace_back(animator); }
void AnimationSystem::Add(CrowdPlayer& player) { crowdPlayers_.emplace_back(player); }

template <class T, class F>
void AnimationSystem::StepAll(std::vector<Ref<T>>& list, F step) {
  // A step may add members and so reallocate the vector; a fixed count and access by index keep
  // the loop valid.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    T* member = list[i].get();
    if (member && member->active_and_enabled()) Guarded(member, [&] { step(*member); });
  }
  std::erase_if(list, [](const Ref<T>& member) {
    if (member && member->active_and_enabled()) return false;
    // With the flag cleared, the animator's OnEnable adds it again.
    if (member) member->registered_ = false;
    return true;
  });
}

void AnimationSystem::Step(Phase phase) {
  if (phase != Phase::Animation) return;
  StepAll(animators_, [](Animator& animator) { animator.Advance(animator.FrameSeconds()); });
  StepAll(crowdPlayers_, [](CrowdPlayer& player) {
    player.Advance(player.unscaled_ ? Time::unscaled_delta() : Time::delta());
  });
}

}  // namespace muster
