#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/bosses/newer/boss_controller.h"
#include "battle/monsters/skill_effect_base.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace muster {

class Collider;

namespace BossNew {

/// The base of a boss's projectiles: the numbers its shooter hands over, and its aim. The flight
/// and the hits belong to the kinds of projectile.
class BulletBase : public Component {
 public:
  void Fields(FieldList& field) override;

  /// Faces the target on the level, or `m_Forward` without one. The shooter sets the fields first.
  virtual void Init();
  void PlayAudio(const std::string& est);

  Ref<Object> m_Self;
  float m_BulletWidth = 1;
  BossSkillData m_SkillData;
  Ref<Object> m_Target;
  Vec3 m_Forward{0, 0, 1};
  float m_Speed = 0;
  int64_t m_Damage = 0;
  Ref<Object> m_HitEffect;
  float m_MaxDistance = 0;
  Ref<BossController> m_BossController;
  float m_Distance = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void FaceTarget();
};

/// A skill's effect that glides, after a short delay, to the far end of the skill's reach ahead
/// of the boss.
class SkillEffectMove : public SkillEffectBase {
 public:
  void Fields(FieldList& field) override;
  void Play() override;

  float m_DistanceOffset = 0.5f;
  float m_DelayTime = 0.1f;
  Vec3 m_StartPosition{0};
  Vec3 m_EndPosition{0};
  float m_PlayTime = 0;
  Ref<BossController> m_BossController;

 protected:
  void Awake() override;
  void Update() override;
};

/// A fire ball: it flies straight ahead until it passes its target or its skill's distance, then
/// shows a pooled blast that leaves burning ground and tells the skill where it burst.
class EffectMoveAndCheckTarget : public SkillEffectBase {
 public:
  static constexpr float kSpeed = 30;

  void Fields(FieldList& field) override;
  EffectMoveAndCheckTarget& Init(Ref<BossSkillBase> bossSkillBase,
                                 std::function<void(Vec3)> boomAction);

  Ref<Object> m_BoomEffectPrefab;
  Ref<Object> m_BoomEffect;
  Ref<BossSkillBase> m_BossSkillBase;
  Vec3 m_TargetPosition{0};
  Vec3 m_ShootPosition{0};
  std::function<void(Vec3)> m_BoomAction;
  std::vector<Ref<Collider>> m_CheckColliders;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Explode();
};

/// Every squad member in the sphere on the layers takes the hit with its hurt sound; colliders
/// without a member are passed over. Answers the members hit.
int HitSquadInSphere(Vec3 centre, float radius, int64_t damage, LayerMask layers);

}  // namespace BossNew
}  // namespace muster
