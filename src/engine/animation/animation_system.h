#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace muster {

class Animator;
class CrowdPlayer;

/// Steps every enabled animator and crowd player once a frame, after the tweens, in the order in
/// which they were first enabled.
class AnimationSystem : public Service<AnimationSystem> {
 public:
  void Add(Animator& animator);
  void Add(CrowdPlayer& player);
  void Step(Phase phase) override;

 private:
  /// Steps each live member of `list` that was in it when the step began, and forgets those that
  /// are gone or switched off; an enabled one joins again by itself.
  template <class T, class F>
  static void StepAll(std::vector<Ref<T>>& list, F step);

  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<CrowdPlayer>> crowdPlayers_;
};

}  // namespace muster
