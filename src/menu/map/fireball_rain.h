#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace muster {

/// Rains fireballs over the chapter map while the hard chapters are shown: now and then a few
/// at once, each from a random place high over the map.
class EffectGenerator : public Component {
 public:
  static inline Ref<EffectGenerator> _instance;

  void Fields(FieldList& field) override;

  /// A spare fireball, or a new one at `position`.
  Ref<Object> Pop(const Ref<Object>& go, Vec3 position);
  /// Back among the spares, or destroyed when there are enough of them.
  void Push(const Ref<Object>& go);

  Ref<Object> Effect;
  std::vector<Ref<Object>> unUsingPool;
  std::vector<Ref<Object>> usingPool;
  float time = 0;
  float poolMaxCount = 10;
  float minTime = 0;
  float maxTime = 0;
  float randomTime = 0;
  float minAmount = 0;
  float maxAmount = 0;
  int randomAmount = 0;
  float effectScale = 0;
  float minSpeed = 5;
  float maxSpeed = 10;
  float randomSpeed = 5;
  float minPosX = -65;
  float maxPosX = 15;
  float randomPosX = 0;
  float PosY = 130;
  float minPosZ = -37;
  float maxPosZ = 170;
  float randomPosZ = 0;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DrawNextVolley();
  void Launch();

  /// Only the look depends on it, so it keeps the game's own draws untouched.
  Random random_{0xF12EBA11};
};

/// One falling fireball: it flies down and forward until it strikes something, bursts there and
/// goes back to its generator, or gives up after its lifetime.
class Fire : public Component {
 public:
  static constexpr float kLifeSeconds = 20;

  void Fields(FieldList& field) override;

  Ref<Object> effe;
  float velocity = 0;
  Ref<Object> init;
  Ref<Object> parent;
  Vec3 InitPos{0};
  float lifeTime = kLifeSeconds;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Retire();
};

}  // namespace muster
