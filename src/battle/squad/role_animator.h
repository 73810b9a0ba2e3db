#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace muster {

class Animator;
class NavMeshAgent;

/// What the controller and the logics ask a role model to show.
NAMED_ENUM(RoleAnimationType, StopRun = 0, StartRun, StartAttackState, StopAttackState, Attack,
           Attack_1, Skill, StartDie, StopDie, StartParachute, StopParachute, Upgrade,
           ChangeWeapon);

/// A role model's animation driver: maps requests to the animator's parameters and blends the
/// running legs (layer 1) and the attack stance (layer 2) in and out on their own layers.
class RoleAnimatorController : public Component {
 public:
  void Fields(FieldList& field) override;

  /// Repeating a state that is already on (or off) does nothing, so it may be asked every frame.
  void PlayAnimation(RoleAnimationType type);
  void SetAttackAnimationSpeed(float speed);
  /// The clip length of a request, 0 for those without a clip; a missing clip throws.
  float GetAnimationTime(RoleAnimationType type) const;
  bool is_running() const { return m_IsRun; }
  bool is_attack_stance() const { return m_IsAttackState; }
  bool is_dead() const { return m_IsDie; }
  bool is_parachuting() const { return m_IsParachute; }

  Ref<Animator> m_Animator;
  float m_ChangeSpeed = 10;

 private:
  static constexpr int kLowerLayer = 1;
  static constexpr int kUpperLayer = 2;

  void Awake() override;
  TaskHandle StartBlend(TaskHandle running, int layer, bool on);
  Routine Blend(int layer, bool on);

  bool m_IsRun = false;
  bool m_IsDie = false;
  bool m_IsAttackState = false;
  bool m_IsParachute = false;
  std::vector<float> m_LayerProccess;
  TaskHandle m_SetUpper;
  TaskHandle m_SetLower;
  std::map<std::string, float, std::less<>> m_AnimationLenths;
};

/// Dresses a parked role model with the pieces of its rank, equipment and weapon level.
class ChangRoleModel : public Component {
 public:
  void Fields(FieldList& field) override;
  void ChangeRole();

  std::vector<Ref<Object>> _used_model;
  RoleType _role_type{};
  bool _is_get = true;
};

/// Lets a figure that walks the nav mesh move its legs as fast as it goes: the agent's speed is
/// the weight of the animator's legs layer.
class HeroController : public Component {
 public:
  Ref<Animator> animator;
  Ref<NavMeshAgent> agent;

 private:
  static constexpr int kLegsLayer = 1;

  void Awake() override;
  void Update() override;
};

}  // namespace muster
