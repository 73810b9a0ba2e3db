#pragma once

#include <functional>
#include <string>

#include "battle/monsters/elite_monster_base.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace muster {

class Animator;
class Collider;

namespace Elite {

/// Between an elite and its animator: it turns the elite's states into animator parameters and
/// agent speeds, and its operations are what the elite's clips call at their frames: hits on the
/// squad or the tower, push-backs, model moves, effects, sounds and the start of a skill's action.
class EliteAnimatorController : public Component {
 public:
  static constexpr float RepulsionDistance = 3;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void Init(EliteMonsterBase& eliteMonsterBase, Ref<Animator> animator);
  void SetState(EliteState eliteState, bool wor = false);
  virtual void PlayEffect(EliteState EliteState);

  // Animation events.
  void AnimationResponseState(int state);
  void SphereHit();
  void SphereHitAndRepulsion();
  void RectHit();
  void RectHitAndRepulsion();
  void ShakeCamera();
  void PlaySkillAction();
  void PlayAudio(const std::string& est);
  void PlaySustainAudio(const std::string& est);
  void StopSustainAudio(const std::string& est);
  void DisableAgent();
  void EnableAgent();
  void StartForwardMove() { m_IsForwardMove = true; }
  void StartMove(float i);
  void SetBDown() { m_IsBDown = true; }
  void EndMove();
  void SetTransformToFollowTarget();
  void TransferToPoint();
  void EnableMono();
  void DiableMono();
  void SetAnimatorState(int state);
  void Rebirth();

  Ref<EliteMonsterBase> m_EliteMonsterBase;
  Ref<Animator> m_Animator;
  std::function<void()> m_SkillAction;
  float m_MoveSpeed = 0;
  Vec3 m_TargetPoint{0};
  Vec3 m_AttackOriginPoint{0};
  bool m_IsSelfOriginPoint = false;
  Ref<Component> m_Mono;
  float m_SpeedOffset = 0;
  Vec3 m_TransferPosition{0};
  LayerMask m_AttackCheckLayer{0};
  bool m_IsMove = false;
  bool m_IsBMove = false;
  bool m_IsBDown = false;
  bool m_IsForwardMove = false;
  float m_InitDistance = 0;
  bool _is_only_one = false;
  Ref<Object> _only_one_obj;

 protected:
  void Update() override;

 private:
  enum class HitShape { Sphere, Box };
  /// Reach, box width, damage and half-angle of a hit in the elite's present state.
  struct HitNumbers {
    float reach = 0;
    float width = 0;
    int64_t damage = 0;
    float halfAngle = 60;
  };

  bool Dead() const;
  HitNumbers NumbersNow() const;
  void Hit(HitShape shape, bool repel, bool setsCentre, bool angled);
  void SetParameters(EliteState state);
};

}  // namespace Elite
}  // namespace muster
