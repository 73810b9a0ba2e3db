#pragma once

#include <functional>
#include <string>

#include "battle/bosses/newer/boss_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace muster {

class Animator;
class Collider;

namespace BossNew {

/// Between a newer boss and its animator. Code asks it for states, which it turns into animator
/// parameters and agent speeds; the boss's clips call its operations at their frames to say which
/// state they play, strike with the state's numbers, move the boss on scripted paths, fire the
/// basic attack's projectile, shake the camera and play sounds. Skills prepare it before their
/// clip: the action of the clip's action frame, move speed and target point, hit origin, and the
/// component that the clip switches on and off.
class BossAnimatorController : public Component {
 public:
  static constexpr float RepulsionDistance = 3;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void Init(BossController& bossController, Ref<Animator> animator);
  void SetState(BossState bossState, bool wor = false);
  void PlayEffect(BossState bossState);

  // Animation events.
  void AnimationResponseState(int state);
  void Rebirth();
  void SetAnimatorState(int state);
  void SphereHit();
  void SphereHitAtAngle(float angle);
  void SphereHitAndRepulsion();
  void RectHit();
  void LongRectHit();
  void RectHitAndRepulsion();
  void InitProjectile();
  void StartForwardMove(float i);
  void StartMove(float i);
  void SetBDown() { m_IsBDown = true; }
  void EndMove();
  void SetJumpTargetPointToFollowTarget();
  void SetTransformToFollowTarget();
  void TransferToPoint();
  void SetAttackCenterToSelf();
  void SetAttackCenterToAttackTarget();
  void SetHitCenterForwardOffset(float count) { m_HitCenterForwardOffset = count; }
  void StartLookAtAttackTarget() { m_IsLookAtAttackTarget = true; }
  void EndLookAtAttackTarget() { m_IsLookAtAttackTarget = false; }
  void SetRotateSpeed(float speed);
  void DisableAgent();
  void EnableAgent();
  void ShakeCamera();
  void PlaySkillAction();
  void EnableMono();
  void DiableMono();
  void PlayAudio(const std::string& est);
  void PlaySustainAudio(const std::string& est);
  void StopSustainAudio(const std::string& est);

  Ref<BossController> m_BossController;
  Ref<Animator> m_Animator;
  std::function<void()> m_SkillAction;
  float m_MoveSpeed = 0;
  Vec3 m_BerPoint{0};
  Vec3 m_TargetPoint{0};
  Vec3 m_AttackOriginPoint{0};
  bool m_IsSelfOriginPoint = false;
  Ref<Component> m_Mono;
  float m_SpeedOffset = 0;
  bool m_IsLookAtAttackTarget = false;
  Vec3 m_TransferPosition{0};
  LayerMask m_AttackCheckLayer{0};
  float m_HitCenterForwardOffset = 0;
  bool m_IsMove = false;
  bool m_IsBMove = false;
  bool m_IsBDown = false;
  bool m_IsForwardMove = false;
  float m_InitDistance = 0;

 protected:
  void Update() override;

 private:
  enum class HitShape { Sphere, Box, LongBox };
  /// Damage, reach, half-angle and box width of a hit in the boss's present state.
  struct HitNumbers {
    int64_t damage = 0;
    float reach = 0;
    float halfAngle = 60;
    float width = 0;
  };

  bool Dead() const;
  HitNumbers NumbersNow(HitShape shape) const;
  void Hit(HitShape shape, bool repel, std::optional<float> angle);
  Vec3 Origin(HitShape shape, bool repel, float reach);
  void StepMoves(float seconds);
};

}  // namespace BossNew
}  // namespace muster
