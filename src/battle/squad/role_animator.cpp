/*
 * Turns animation requests into animator triggers, bools and layer weights, and dresses and moves
 * role models. Awake has to find the animator first, since it sizes the progress of each layer and
 * records the clip lengths that later requests use. Running and the attack stance are blended by
 * routines, one handle for each layer, while the other requests set a parameter at once. Two
 * smaller components stand apart from this: one puts clothing pieces on a model, the other weights
 * the legs layer by the walking speed.
 */
#include "battle/squad/role_animator.h"

#include <cmath>

#include "core/ui/actor_cloth.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

/// A clip's key is its name up to the first underscore.
std::string ClipKey(const std::string& name) { return name.substr(0, name.find('_')); }

// Both attack requests share one clip key. The four Stop requests have no clip and get null, which
// GetAnimationTime turns into a length of 0.
const char* ClipKeyOf(RoleAnimationType type) {
  switch (type) {
    case RoleAnimationType::StartRun:
      return "Move";
    case RoleAnimationType::StartAttackState:
      return "IdleB";
    case RoleAnimationType::Attack:
    case RoleAnimationType::Attack_1:
      return "Attack";
    case RoleAnimationType::Skill:
      return "Skill";
    case RoleAnimationType::StartDie:
      return "Die";
    case RoleAnimationType::StartParachute:
      return "Parachute";
    case RoleAnimationType::Upgrade:
      return "LevUp";
    case RoleAnimationType::ChangeWeapon:
      return "ChangeWeapon";
    default:
      return nullptr;
  }
}

}  // namespace

void RoleAnimatorController::Fields(FieldList& field) {
  Component::Fields(field);
  field("m_ChangeSpeed", m_ChangeSpeed);
}

void RoleAnimatorController::Awake() {
  m_Animator = GetComponent<Animator>();
  if (!m_Animator) return;
  // One progress value for each layer, starting at 0. Without an animator the list stays empty,
  // and StartBlend then refuses every blend.
  m_LayerProccess.assign(static_cast<size_t>(m_Animator->layer_count()), 0);
  if (!m_Animator->controller()) return;
  for (const Asset<AnimationClip>& clip : m_Animator->controller()->clips()) {
    // Clips whose names agree up to the first underscore share one entry, and the last in the
    // controller's order sets the length: after Attack_a and Attack_b, the length of Attack_b
    // stands.
    if (clip) m_AnimationLenths[ClipKey(clip->name())] = clip->length();
  }
}

// The run and stance flags change together with the start of their blend, so a repeated request
// does not restart it. Triggers have no such flag and are set again on each call.
void RoleAnimatorController::PlayAnimation(RoleAnimationType type) {
  if (!m_Animator) return;
  Animator& animator = *m_Animator;
  switch (type) {
    case RoleAnimationType::StopRun:
      if (m_IsRun) m_IsRun = false, m_SetLower = StartBlend(m_SetLower, kLowerLayer, false);
      break;
    case RoleAnimationType::StartRun:
      if (!m_IsRun) m_IsRun = true, m_SetLower = StartBlend(m_SetLower, kLowerLayer, true);
      break;
    case RoleAnimationType::StartAttackState:
      if (!m_IsAttackState) {
        m_IsAttackState = true;
        m_SetUpper = StartBlend(m_SetUpper, kUpperLayer, true);
      }
      break;
    case RoleAnimationType::StopAttackState:
      if (m_IsAttackState) {
        m_IsAttackState = false;
        m_SetUpper = StartBlend(m_SetUpper, kUpperLayer, false);
      }
      break;
    case RoleAnimationType::Attack:
      animator.SetTrigger("isShot");
      break;
    case RoleAnimationType::Attack_1:
      animator.SetTrigger("isShot1");
      break;
    case RoleAnimationType::Skill:
      animator.SetTrigger("Skill");
      break;
    case RoleAnimationType::StartDie:
      // Dying and parachuting exclude each other: whichever starts first clears the other's flag
      // and animator bool, so the animator does not hold both.
      if (m_IsParachute) PlayAnimation(RoleAnimationType::StopParachute);
      m_IsDie = true;
      animator.SetBool("isDie", true);
      break;
    case RoleAnimationType::StopDie:
      m_IsDie = false;
      animator.SetBool("isDie", false);
      break;
    case RoleAnimationType::StartParachute:
      if (m_IsDie) PlayAnimation(RoleAnimationType::StopDie);
      m_IsParachute = true;
      animator.SetBool("isFall", true);
      break;
    case RoleAnimationType::StopParachute:
      m_IsParachute = false;
      animator.SetBool("isFall", false);
      break;
    case RoleAnimationType::Upgrade:
      animator.SetTrigger("LevUp");
      break;
    case RoleAnimationType::ChangeWeapon:
      animator.SetTrigger("ChangeWeapon");
      break;
  }
}

void RoleAnimatorController::SetAttackAnimationSpeed(float speed) {
  if (m_Animator) m_Animator->SetFloat("AttackSpeed", speed);
}

float RoleAnimatorController::GetAnimationTime(RoleAnimationType type) const {
  const char* key = ClipKeyOf(type);
  if (!key) return 0;
  const auto found = m_AnimationLenths.find(key);
  // Without an animator or controller the length map is empty, so a request that has a clip key
  // throws here as well.
  if (found == m_AnimationLenths.end()) throw Error("the role model has no clip {}", key);
  return found->second;
}

// The running blend is stopped first, because two routines on one layer would both write its
// progress and weight. An animator with two layers has indices 0 and 1, so a blend of layer 2 is
// refused with an empty handle.
TaskHandle RoleAnimatorController::StartBlend(TaskHandle running, int layer, bool on) {
  Stop(running);
  if (layer >= static_cast<int>(m_LayerProccess.size())) return {};
  return Run(Blend(layer, on));
}

Routine RoleAnimatorController::Blend(int layer, bool on) {
  // The progress runs to half and the weight to twice it, so a blend reaches full weight quickly
  // and a reversal starts from where the last one stood.
  const float target = on ? 0.5f : 0;
  const float step = on ? 0.5f : -0.5f;
  // This reference is held across frames, so m_LayerProccess must not be resized while a blend
  // runs.
  float& progress = m_LayerProccess[static_cast<size_t>(layer)];
  // A blend out that was cut short can leave the progress below 0; it is raised so that the next
  // blend does not start with a delay.
  progress = std::max(progress, 0.0f);
  while (true) {
    // At the default m_ChangeSpeed of 10 the progress moves 5 a second. Blending in from 0, it
    // passes 1 after about 0.2 seconds and is then set to 0.5, with the weight at 1. Blending out
    // from 0.5, it passes -0.5 after about the same time and is set to 0, with the weight at 0.
    if (std::abs(progress - target) > 0.5f) {
      progress = target;
      m_Animator->SetLayerWeight(layer, 2 * progress);
      co_return;
    }
    progress += step * Time::delta() * m_ChangeSpeed;
    m_Animator->SetLayerWeight(layer, std::clamp(progress, 0.0f, 1.0f));
    co_await NextFrame();
  }
}

void ChangRoleModel::Fields(FieldList& field) {
  Component::Fields(field);
  field("_used_model", _used_model)("_role_type", _role_type)("_is_get", _is_get);
}

void ChangRoleModel::ChangeRole() {
  // The pieces of the role's current rank, owned equipment and weapon level; a model that does
  // not fetch them wears those its template lists.
  if (_is_get) _used_model = UIDatamManager::GetRoleModel(_role_type);
  ActorCloth::Instance().ChangeClothDontCombine(Ref<Object>(&object()), _used_model, object());
}

void HeroController::Awake() {
  animator = object().GetComponentInChildren<Animator>();
  agent = GetComponent<NavMeshAgent>();
}

void HeroController::Update() {
  // The speed is handed on as the weight unchanged, so 0.6 units a second gives 0.6. The layer
  // count is checked because a model with a single layer has no index 1.
  if (animator && agent && animator->layer_count() > kLegsLayer)
    animator->SetLayerWeight(kLegsLayer, Length(agent->velocity()));
}

REGISTER_COMPONENT(RoleAnimatorController);
REGISTER_COMPONENT(ChangRoleModel);
REGISTER_COMPONENT(HeroController);

}  // namespace muster
