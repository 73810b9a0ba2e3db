/*
 * Runs the hunt, the bites and the pay-out at death of a zombie with a chest. Each active pass of
 * DetectionPlayer asks ChooseAnyTarget for a target, then chases it, holds it until a bite is
 * ready, or awaits Bite; without one it depends on the captain. Bite hurts targets on the squad's
 * layers and turns others into coins, which MonsterDie turns into drop rolls. Distances to targets
 * are compared squared, while the escape leash is a plain distance.
 */
#include "battle/monsters/treasure_chest_monster.h"

#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "modes/guard/defense_stage_data_manage.h"

namespace muster {
namespace {
constexpr float kEscapeLeash = 30;
constexpr float kFastRunFactor = 1.5f;
}  // namespace

REGISTER_COMPONENT(TreasureChestMonster);

void TreasureChestMonster::Fields(FieldList& field) {
  CommonMonsterBase::Fields(field);
  field("_chest_number", _chest_number);
}

// Parts what is hurt from what is eaten: of the four layers ChooseAnyTarget searches, these two
// are hit, and Mine and Trap are swallowed.
bool TreasureChestMonster::OnSquadLayer(const Object& target) const {
  return target.layer() == LayerNumber("Player") || target.layer() == LayerNumber("DefenseTower");
}

Ref<Object> TreasureChestMonster::ChooseAnyTarget(float& best) {
  const LayerMask layers = LayerMask::Of("Player", "Mine", "Trap", "DefenseTower");
  Ref<Object> target;
  // Starting at the squared range means a collider must have its position inside the range;
  // touching the sphere with an edge is not enough.
  best = _track_range * _track_range;
  for (const Ref<Collider>& collider :
       Physics::Instance().OverlapSphere(position(), _track_range, layers)) {
    if (!collider) continue;
    const Vec3 d = collider->position() - position();
    if (glm::dot(d, d) < best) {
      best = glm::dot(d, d);
      target = &collider->object();
    }
  }
  // A fixed target replaces the nearest one, even outside _track_range. Once it is gone the flag
  // falls and the scan's own result stands.
  if (_is_only_one_target) {
    if (_only_one_target) {
      target = _only_one_target;
      const Vec3 d = target->position() - position();
      best = glm::dot(d, d);
    } else {
      _is_only_one_target = false;
    }
  }
  return target;
}

Routine TreasureChestMonster::DetectionPlayer() {
  while (!DetectionOver()) {
    if (WakeFromEscape()) continue;
    if (!is_ActivationState) {
      co_await Seconds(kTickSeconds);
      continue;
    }
    float best = 0;
    Ref<Object> target = ChooseAnyTarget(best);
    // In the guard mode the tower's distance stands for the target's for the rest of the pass.
    best = ReachDistance(best);
    const float reach = _attack_range * _attack_range + DefenseStaticHelper::GetExtScope(1);
    if (target && best > reach) {
      Play("Run");
      if (_mesh_agent) _mesh_agent->speed = _max_speed + _add_speed;
      _target_obj = target;
    } else if (target && !_is_can_attack) {
      // In reach but not ready to bite: only the target is remembered on this pass.
      _target_obj = target;
    } else if (target) {
      co_await Bite(target, best);
    } else if (Ref<Object> captain = CaptainObject()) {
      if (CurrentScalingInputs().playType == PlayType::ESCAPE &&
          glm::distance(captain->position(), position()) > kEscapeLeash) {
        // Too far from the captain in the escape mode, it is suspended: with is_ActivationState
        // false, later passes just wait a tick each until it is woken.
        _is_InEscape_Suspend = true;
        is_ActivationState = false;
      } else {
        Play("Run");
        // With a _max_speed of 4, run state 1 gives 4 and run state 2 gives 6; _add_speed comes on
        // top.
        float speed = _max_speed;
        if (_is_run_state < 1) speed = _min_speed;
        if (_is_run_state > 1) speed = _max_speed * kFastRunFactor;
        if (_mesh_agent) _mesh_agent->speed = speed + _add_speed;
      }
    }
    co_await Seconds(kTickSeconds);
  }
  if (!_is_death) StopMove();
}

Routine TreasureChestMonster::Bite(Ref<Object> target, float best) {
  _is_can_attack = false;
  StopMove();
  const bool squad = OnSquadLayer(*target);
  Play(squad ? "Attack2" : "Attack");
  if (RandomInt(0, 3) == 1) PlaySound(EffectSoundType::僵尸_攻击);
  co_await Seconds(kBiteDelay);
  if (target && !_is_only_one_target) {
    if (squad) {
      // The target had kBiteDelay to get away, so its distance is measured afresh. With a range of
      // 2 and no extension, one now 3 away is missed, 9 against 4.
      const Vec3 d = target->position() - position();
      if (glm::dot(d, d) <= _attack_range * _attack_range + DefenseStaticHelper::GetExtScope(1))
        HitTarget(*target, _attack_number);
    } else if (best <= _attack_range * _attack_range) {
      // A mine or trap is eaten whole: one more coin in the chest.
      ++_chest_number;
      Destroy(target);
    }
  }
  co_await Seconds(kBiteRecovery);
  is_attack = false;
  _target_obj = target;
}

// An untouched chest makes 10 calls to DropItem, one that ate two mines 12. Each call can still
// yield nothing, and the roll in MonsterBeHit is separate from these.
bool TreasureChestMonster::MonsterDie(RoleType killer, bool noBurst) {
  // These rolls come whether or not the stage lets monsters drop.
  for (int coin = 0; coin < _chest_number; ++coin) DropItem();
  return CommonMonsterBase::MonsterDie(killer, noBurst);
}

}  // namespace muster
