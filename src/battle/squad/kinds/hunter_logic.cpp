/*
 * Runs a squad member that shoots arrows, fires fans of them and lays traps. Update refills two
 * cooldowns, and the Attack routine spends them, choosing one action a turn while there is a
 * target. Arrows carry their own damage and count down the enemies they may still pass through. A
 * trap gets its lifetime and kind from the hunter, arms, and ends either by being sprung or by
 * running out of time; in both cases its OnDestroy takes it off the hunter's list.
 */
#include "battle/squad/kinds/hunter_logic.h"

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/role_sounds.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

// Tells which weapon levels switch the animator to the _two_weapon controller; at other levels,
// such as 4 or 8, it is left alone.
bool HasTwoBows(int weaponLevel) {
  for (const int level : {3, 5, 6, 7, 9, 10}) {
    if (weaponLevel == level) return true;
  }
  return false;
}

}  // namespace

void HunterLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("ShootParticle", ShootParticle)("SkillCDTime", SkillCDTime)("is_skill", is_skill);
  field("MaxSkillTarpCount", MaxSkillTarpCount)("SkillPrefab", SkillPrefab);
  field("_two_weapon", _two_weapon)("_scatter_cd", _scatter_cd)("_scatter_obj", _scatter_obj);
  field("_scatter_number", _scatter_number)("_scatter_angle", _scatter_angle);
}

void HunterLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  if (HasTwoBows(_role_data.Weapon_Level) && _two_weapon) {
    if (const Ref<Animator> animator = GetComponent<Animator>())
      animator->SetController(_two_weapon);
  }
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // A skill Time of 27 keeps a trap for 30 seconds. LayTrap passes the value on, so traps already
  // laid keep theirs.
  _tarp_show_time = skill.Time + 3;
}

void HunterLogic::StartAttack() {
  RoleBase::StartAttack();
  // Stopping first leaves a single loop however often the attack is started, and the new loop does
  // not wait out the old one's pause.
  Stop(&HunterLogic::Attack);
  Run(&HunterLogic::Attack);
}

void HunterLogic::Update() {
  const float dt = Time::delta();
  if (!is_skill) {
    _skill_used_time += dt;
    if (_skill_used_time > SkillCDTime) {
      is_skill = true;
      _skill_used_time = 0;
    }
  }
  if (!_is_can_used_scatter) {
    _scatter_time += dt;
    if (_scatter_time > _scatter_cd) {
      _is_can_used_scatter = true;
      _scatter_time = 0;
    }
  }
}

Routine HunterLogic::Attack() {
  while (is_attack) {
    if (_launch_target_point) {
      // Traps that are gone leave null references, which would otherwise take up places under
      // MaxSkillTarpCount.
      std::erase_if(TempSkillObj, [](const Ref<Object>& trap) { return !trap; });
      // The order sets the priority: trap, then fan, then single arrow. A fan that is ready keeps
      // until a later turn when a trap goes first.
      if (is_skill && _is_can_used_skill &&
          static_cast<int>(TempSkillObj.size()) < MaxSkillTarpCount) {
        // The trap's animation is waited out here and the usual Attack_Rate follows, so the next
        // shot does not cut into it.
        co_await Seconds(LayTrap());
      } else if (_is_can_used_scatter) {
        _is_can_used_scatter = false;
        UsedScatterSkill();
      } else {
        Shoot();
      }
    }
    co_await Seconds(_role_data.Attack_Rate);
  }
}

// Returns the length of the skill animation, or 0 without an animator. The cooldown is spent
// before the prefab is tested, so it starts again even when no trap can be made.
float HunterLogic::LayTrap() {
  SetRoleAction(RoleAnimationType::Skill);
  PlaySkillEffectSound(0);
  const float clip = _animator ? _animator->GetAnimationTime(RoleAnimationType::Skill) : 0;
  is_skill = false;
  ShowSkillUsed();
  if (!SkillPrefab) return clip;
  const Ref<Object> trap = Instantiate(SkillPrefab, position(), kNoRotation);
  if (const Ref<HunterTrap> logic = trap->GetComponent<HunterTrap>()) {
    // These have to be set before the trap's Start runs, which reads its lifetime and kind from
    // them.
    logic->hunterLogic = this;
    logic->TrapSustainTime = _tarp_show_time;
    logic->CurrentTrapType = RandomInt(0, 2) == 0 ? TrapType::Slow : TrapType::Stop;
  }
  TempSkillObj.push_back(trap);
  return clip;
}

void HunterLogic::Shoot() {
  SetRoleAction(RoleAnimationType::Attack);
  if (_role_controller) PlaySquadSound3D(EffectSoundType::弓箭, _role_controller->_audioSource);
  if (ShootParticle) ShootParticle->Play();
  if (_weapon_obj) LaunchTowardsTarget(_launch_point);
}

void HunterLogic::UsedScatterSkill() {
  SetRoleAction(RoleAnimationType::Attack);
  PlaySquadSound(EffectSoundType::弓箭);
  if (ShootParticle) ShootParticle->Play();
  if (!_scatter_obj || !_launch_target_point) return;
  const Vec3 from = _launch_point ? _launch_point->position() : position();
  // The heading comes from the controller's _role_obj where there is one, and from this object
  // otherwise.
  const float facing =
      (_role_controller && _role_controller->_role_obj ? *_role_controller->_role_obj : object())
          .euler_angles()
          .y;
  const int count = static_cast<int>(_scatter_number);
  for (int k = 0; k < count; ++k) {
    const Ref<Object> arrow = Instantiate(_scatter_obj, from, kNoRotation);
    if (const Ref<StraightProjectile> flight = arrow->GetComponent<StraightProjectile>()) {
      flight->SetWeaponData(_role_data);
      // Set after SetWeaponData, so the fan's own reach and speed stand whatever the role's data
      // gave.
      flight->_attack_range = kFanReach;
      flight->_speed = kFanSpeed;
    }
    if (_bullet_parent) arrow->SetParent(_bullet_parent);
    // Three arrows over 30 degrees lie 15 apart: facing 90, they fly at 75, 90 and 105. A single
    // arrow gets a spread of 0, which avoids dividing by zero.
    const float spread = count > 1 ? _scatter_angle / static_cast<float>(count - 1) : 0;
    arrow->SetEulerAngles({0, facing - _scatter_angle / 2 + static_cast<float>(k) * spread, 0});
  }
}

// Finds the trap by its address and drops null entries on the same pass. A trap that is not in the
// list changes nothing.
void HunterLogic::ForgetTrap(const Object& trap) {
  std::erase_if(TempSkillObj, [&](const Ref<Object>& held) { return !held || &*held == &trap; });
}

void HunterWeapon::Fields(FieldList& field) {
  StraightProjectile::Fields(field);
  field("_penetrate_number", _penetrate_number);
}

void HunterWeapon::OnTriggerEnter(Collider& other) {
  // Destroy does not take the arrow away at once, so it can touch more enemies after its last
  // permitted hit; these are ignored.
  if (object().awaiting_destruction()) return;
  if (!HitEnemy(other.object(), _weapon_attack, RoleType::Role_Hunter, 1)) return;
  // From 2, the first hit leaves 1 and the second leaves 0, which ends the arrow. Contacts for
  // which HitEnemy returns false do not count.
  if (--_penetrate_number < 1) Destroy(object());
}

void HunterTrap::Fields(FieldList& field) {
  Component::Fields(field);
  field("Slow_buffeffect", Slow_buffeffect)("Stop_buffeffect", Stop_buffeffect);
  field("Trigger_buffeffect", Trigger_buffeffect)("Range_buffeffect", Range_buffeffect);
  field("_trigger_time", _trigger_time)("_trigger_range", _trigger_range);
}

void HunterTrap::Start() {
  Invoke(&HunterTrap::DestorySelfOnTime, TrapSustainTime);
  const bool stop = CurrentTrapType == TrapType::Stop;
  // The value is the one handed to DownMonsterSpeed: 0 for 3 seconds when the trap roots, 0.5 for
  // 5 seconds when it slows.
  SlowValue = stop ? 0.0f : 0.5f;
  EffectSustainTime = stop ? 3.0f : 5.0f;
  _buffeffect_obj = stop ? Stop_buffeffect : Slow_buffeffect;
  const Ref<Object> look = Instantiate(
      stop ? "Prefab/Role/Weapon/009/2" : "Prefab/Role/Weapon/009/1", Ref<Object>(&object()));
  look->SetPosition(position());
  look->SetLocalScale(kLookScale);
}

void HunterTrap::Update() {
  // Counts the arming time down and stops at exactly 0, the value from which OnTriggerEnter lets a
  // contact through.
  if (_trigger_time > 0) _trigger_time = std::max(0.0f, _trigger_time - Time::delta());
}

void HunterTrap::OnTriggerEnter(Collider& other) {
  if (_trigger_time > 0 || object().awaiting_destruction() || !IsEnemy(other.object())) return;
  SpawnEffect(Range_buffeffect, position(), position(), kEffectSeconds);
  PlaySquadSound(CurrentTrapType == TrapType::Stop ? EffectSoundType::陷阱_固定
                                                   : EffectSoundType::陷阱_减速);
  BoomTarp();
}

void HunterTrap::BoomTarp() {
  for (const Ref<Object>& enemy : EnemiesInSphere(position(), _trigger_range, false)) {
    // The effect hangs on the enemy and moves with it. It is passed along with the slowing, and is
    // null when this kind of trap has no effect prefab.
    const Ref<Object> effect =
        _buffeffect_obj ? Instantiate(_buffeffect_obj, enemy->position(), kNoRotation, enemy)
                        : Ref<Object>();
    if (const Ref<CommonMonsterBase> zombie = enemy->GetComponentInParent<CommonMonsterBase>()) {
      zombie->DownMonsterSpeed(SlowValue, EffectSustainTime, effect);
      zombie->AddBuffEffect(effect);
    } else if (const Ref<MonsterBase> boss = enemy->GetComponentInParent<MonsterBase>()) {
      boss->DownMonsterSpeed(SlowValue, EffectSustainTime, effect);
    }
    SpawnEffect(Trigger_buffeffect, enemy->position(), enemy->position(), kEffectSeconds);
  }
  Destroy(object());
}

// A trap that nobody touched goes without slowing anyone or showing an effect.
void HunterTrap::DestorySelfOnTime() { Destroy(object()); }

void HunterTrap::OnDestroy() {
  // The hunter can be gone before its traps, so the reference is tested first.
  if (hunterLogic) hunterLogic->ForgetTrap(object());
}

REGISTER_COMPONENT(HunterLogic);
REGISTER_COMPONENT(HunterWeapon);
REGISTER_COMPONENT(HunterTrap);

}  // namespace muster
