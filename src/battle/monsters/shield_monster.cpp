/*
 * Runs a zombie that carries a shield worth a number of charges. While `m_HasShield` is set, squad
 * hits cost charges instead of HP and the monster mostly moves at a reduced pace; afterwards hits
 * hurt and can push it back. `MonsterBeHit` is the only place here that clears that flag, and the
 * `DetectionPlayer` loop reads it on every pass to choose animation and speed. The bars are
 * rebuilt whenever the monster data is set, which needs the component added in `Awake`.
 */
#include "battle/monsters/shield_monster.h"

#include "battle/flow/hud/boss_blood.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/attribute_scaling.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/role_controller.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "modes/guard/defense_stage_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {
namespace {
// A plain distance, unlike the attack reach further down, which is squared.
constexpr float kEscapeLeash = 30;
constexpr float kFastRunFactor = 1.5f;
constexpr float kHitEffectInterval = 0.5f;
}  // namespace

REGISTER_COMPONENT(ShieldMonster);

void ShieldMonster::Fields(FieldList& field) {
  CommonMonsterBase::Fields(field);
  field("m_BloodUI", m_BloodUI)("m_DiscardShieldEffect", m_DiscardShieldEffect)(
      "m_ShieldModel", m_ShieldModel)("_shield_number", _shield_number);
}

void ShieldMonster::Awake() { m_Blood = object().AddComponent<BossBlood>(); }

void ShieldMonster::SetMonsterData() {
  // The base goes first because `InitBars` sizes the blood bar from `_max_hp`.
  CommonMonsterBase::SetMonsterData();
  InitBars();
}

void ShieldMonster::SetMonsterData(int monsterId) {
  CommonMonsterBase::SetMonsterData(monsterId);
  InitBars();
}

void ShieldMonster::InitBars() {
  if (!m_Blood) return;
  m_Blood->InitBlood(_max_hp, false, m_BloodUI, BossBlood::kAlwaysShown);
  // The bar's full length is the number of charges, so the `ReduceShield(1, ...)` in `BreakCharge`
  // takes off exactly one charge.
  m_Blood->InitShield(static_cast<float>(_shield_number), false);
}

bool ShieldMonster::BreaksCharge(RoleType attacker) {
  switch (attacker) {
    case RoleType::Role_Rocketeer:
    case RoleType::Role_Engineer:
    case RoleType::Role_Doc:
      return true;
    case RoleType::Role_Signalman: {
      const Ref<RolesDataManage> roles = RolesDataManage::Find();
      // A signalman counts as heavy only above the tier; without the roles data the hit is treated
      // as light.
      return roles && roles->GetRoleAddEqData(attacker).Weapon_Level / 3 > kHeavySignalTier;
    }
    default:
      return false;
  }
}

void ShieldMonster::BreakCharge() {
  --_shield_number;
  if (m_Blood) m_Blood->ReduceShield(1, false, Vec3(0));
  // At zero the shield visibly drops, but `m_HasShield` stays set until the end of `MonsterBeHit`,
  // so the hit that broke it is still handled as a shielded one.
  if (_shield_number <= 0) {
    _shield_number = 0;
    if (m_DiscardShieldEffect) m_DiscardShieldEffect->SetActive(true);
    if (m_ShieldModel) m_ShieldModel->SetActive(false);
  }
}

void ShieldMonster::CountLightHit() {
  // If the constant were 3, two light hits would only be counted and the third would break a
  // charge. Heavy hits leave this counter alone, so a partial count survives them.
  if (++_other_attack_number < kLightHitsPerCharge) return;
  BreakCharge();
  _other_attack_number = 0;
}

void ShieldMonster::MonsterBeHit(int64_t damage, RoleType attacker, float distance) {
  // Refusing hits on a dead monster keeps the drop and the death from running twice.
  if (_no_attack_time > 0 || _is_death) return;
  int64_t hurt = ScaledHit(damage);
  bool touchesHp = true;
  if (m_HasShield) {
    if (BreaksCharge(attacker)) {
      BreakCharge();
      touchesHp = false;
    } else {
      CountLightHit();
      // A signalman's light hits neither hurt nor reach the HP at all.
      touchesHp = attacker != RoleType::Role_Signalman;
      hurt = 0;
    }
  }
  if (touchesHp) {
    // The tower, turrets and bombs crush it, shield or not.
    if (attacker == RoleType::No_Role) hurt = _hp;
    // For `No_Role` this leaves exactly 0, say 500 - 500, which the check below takes as death. A
    // blocked light hit subtracts 0 and leaves the bar alone.
    _hp -= hurt;
    if (hurt > 0 && m_Blood) m_Blood->ReduceBlood(hurt, false, Vec3(0));
  }
  if (_hp <= 0) {
    // Set before the drop and the death call, so a further hit arriving meanwhile is turned away
    // at the top.
    _is_death = true;
    const Ref<StageDataManage> battle = StageDataManage::Find();
    if (battle && battle->_is_monster_drop) DropItem();
    MonsterDie(attacker, false);
    return;
  }
  // Clearing the flag and knocking back exclude each other. With one charge left, a rocketeer's
  // hit empties the shield without pushing; only the following hit can hurt and repel.
  if (m_HasShield) {
    // The hit that empties the shield still did no harm; the next one counts.
    if (_shield_number <= 0) m_HasShield = false;
  } else if (KnocksBack(attacker)) {
    EnemyRepel(distance);
  }
  ShowHitEffect(kHitEffectInterval);
}

Routine ShieldMonster::DetectionPlayer() {
  while (!DetectionOver()) {
    if (WakeFromEscape()) continue;
    if (!is_ActivationState) {
      co_await Seconds(kTickSeconds);
      continue;
    }
    float best = 0;
    Ref<Object> target = ChooseTarget(best);
    best = ReachDistance(best);
    // The reach is built from the squared range, so `best` has to be a squared distance too: a
    // range of 2 contributes 4.
    const float reach = _attack_range * _attack_range + DefenseStaticHelper::GetExtScope(1);
    if (target && best > reach) {
      Play(m_HasShield ? "Walk" : "Run");
      const float speed = _max_speed + _add_speed;
      if (_mesh_agent) _mesh_agent->speed = m_HasShield ? speed * kShieldedPace : speed;
      _target_obj = target;
    } else if (target && !_is_can_attack) {
      // In reach but not yet allowed to bite: it only remembers the target and looks again next
      // tick.
      _target_obj = target;
    } else if (target) {
      co_await Bite(target, best, reach);
    } else {
      MoveWithoutTarget();
    }
    co_await Seconds(kTickSeconds);
  }
  if (!_is_death) StopMove();
}

Routine ShieldMonster::Bite(Ref<Object> target, float best, float reach) {
  // Cleared before the first wait, so the next pass in reach goes to the waiting branch instead of
  // biting again at once.
  _is_can_attack = false;
  StopMove();
  Play(m_HasShield ? "Attack" : "Attack2");
  if (RandomInt(0, 3) == 1) PlaySound(EffectSoundType::僵尸_攻击);
  co_await Seconds(kBiteDelay);
  if (target && !_is_only_one_target && best <= reach) HitTarget(*target, _attack_number);
  co_await Seconds(kBiteRecovery);
  is_attack = false;
  _target_obj = target;
}

void ShieldMonster::MoveWithoutTarget() {
  const Ref<Object> captain = CaptainObject();
  if (!captain) return;
  if (CurrentScalingInputs().playType == PlayType::ESCAPE &&
      glm::distance(captain->position(), position()) > kEscapeLeash) {
    // Beyond the leash it suspends itself: `DetectionPlayer` then idles on the activation check,
    // asking `WakeFromEscape` on each pass. At 31 it suspends, at exactly 30 it walks on.
    _is_InEscape_Suspend = true;
    is_ActivationState = false;
    return;
  }
  float speed = 0;
  if (_is_run_state < 1) {
    Play(m_HasShield ? "Walk" : "Walk2");
    speed = m_HasShield ? (_min_speed + _add_speed) * kShieldedPace : _min_speed + _add_speed;
  } else if (_is_run_state == 1) {
    Play(m_HasShield ? "Walk" : "Run");
    // Here the shield slows only `_max_speed`, and `_add_speed` counts in full; in the state
    // below, the whole sum is slowed.
    speed = m_HasShield ? _max_speed * kShieldedPace + _add_speed : _max_speed + _add_speed;
  } else {
    Play(m_HasShield ? "Walk" : "Run");
    // In the highest state the shield no longer slows it but withholds the fast factor: with a
    // maximum of 4 and 1 added, 5 shielded against 7 without.
    speed = m_HasShield ? _max_speed + _add_speed : _max_speed * kFastRunFactor + _add_speed;
  }
  if (_mesh_agent) _mesh_agent->speed = speed;
}

}  // namespace muster
