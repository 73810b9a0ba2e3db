#include <map>

#include "engine/animation/tween/tweens.h"
#include "engine/math/random.h"
#include "engine/scene/service.h"

namespace muster {
namespace {

constexpr int kMinSwings = 2;

/// What all punches and shakes share.
class Jolts : public Service<Jolts> {
 public:
  /// Where an object belongs, for as long as a jolt holds the answer. A jolt
  /// that began from the displaced position of another would leave the object
  /// there.
  std::shared_ptr<Vec3> Home(const Object& object) {
    std::erase_if(homes_, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<Vec3> home = homes_[object.id()].lock();
    if (!home) homes_[object.id()] = home = std::make_shared<Vec3>(object.local_position());
    return home;
  }

  Random random;

 private:
  std::map<uint64_t, std::weak_ptr<Vec3>> homes_;
};

int SwingCount(int vibrato, float seconds) {
  return std::max(kMinSwings, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

/// What is left of a jolt's strength at a swing.
float Decay(int swing, int swings) {
  return 1 - static_cast<float>(swing) / static_cast<float>(swings);
}

Vec3 OffsetAt(const std::vector<Vec3>& turns, float progress) {
  const float place = Clamp01(progress) * static_cast<float>(turns.size() + 1);
  const auto next = static_cast<size_t>(place);
  const auto turn = [&](size_t i) { return i >= 1 && i <= turns.size() ? turns[i - 1] : Vec3(0); };
  return Lerp(turn(next), turn(next + 1), Eased(Ease::OutQuad, place - std::floor(place)));
}

/// Moves the object through the offsets `turns`, and home again.
Tween Jolt(Object& object, float seconds, std::vector<Vec3> turns) {
  const auto begin = [&object, turns = std::move(turns)] {
    std::shared_ptr<Vec3> claim = Jolts::Instance().Home(object);
    return [&object, turns, home = *claim, claim](float progress) mutable {
      object.SetLocalPosition(home + OffsetAt(turns, progress));
      if (progress >= 1) claim.reset();
    };
  };
  return Tween(object, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween PunchPosition(TweenTarget target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const int swings = SwingCount(vibrato, seconds);
  std::vector<Vec3> turns(swings - 1);
  for (int swing = 0; swing < swings - 1; ++swing) {
    turns[swing] = punch * Decay(swing, swings) * (swing % 2 == 0 ? 1 : -Clamp01(elasticity));
  }
  return Jolt(target.object(), seconds, std::move(turns));
}

Tween ShakePosition(TweenTarget target, float seconds, float strength, int vibrato,
                    float randomness, bool fadeOut) {
  Random& random = Jolts::Instance().random;
  const int swings = SwingCount(vibrato, seconds);
  std::vector<Vec3> turns(swings - 1);
  Vec3 direction = random.OnUnitSphere();
  for (int swing = 0; swing < swings - 1; ++swing) {
    turns[swing] = direction * strength * (fadeOut ? Decay(swing, swings) : 1);
    direction =
        AngleAxis(random.Float(-randomness, randomness), random.OnUnitSphere()) * -direction;
  }
  return Jolt(target.object(), seconds, std::move(turns));
}

}  // namespace muster
