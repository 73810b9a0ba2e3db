/*
 * Runs a squad member that throws grenades in volleys, shields and boosts the squad, and heals it
 * through the grenades' hits. Two routines share the is_attack flag: one throws, the other spends
 * the two skills whose cooldowns Update counts. Throw gives each grenade its numbers and its
 * curve; from then on the grenade flies by itself, bursts once, damages the enemies around it and
 * restores health to wounded members. An enemy hit while someone is wounded can also send out a
 * wisp that flies to the squad's first member.
 */
#include "battle/squad/kinds/freezer_logic.h"

#include <cmath>

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween/tweens.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"

namespace muster {

namespace {

constexpr float kBoomHeight = 2;
constexpr float kBoomSeconds = 1;
constexpr float kThrowVolume = 0.8f;
constexpr float kBoomVolume = 0.7f;
constexpr float kArcLift = 3;
constexpr float kLandingHeight = 0.5f;
constexpr float kHealEffectSeconds = 0.2f;
constexpr float kWispHeight = 1;
constexpr float kWispArc = 5;
constexpr float kWispLinger = 0.3f;
constexpr int kWispTail = 5;
constexpr float kBuffHeight = 1;
constexpr float kShieldHeight = 1.53f;
constexpr float kShieldGrow = 0.25f;
constexpr float kShieldShrunk = 0.1f;
constexpr float kReviveDelay = 0.2f;
constexpr float kPushShare = 0.6f;
constexpr float kHealDivisor = 10000;

// The volume setting works as a switch here: at 0.3 a throw still plays at the full 0.8, and at 0
// it is mute.
float EffectsOn() { return EffectSoundManager::EffectVolume() > 0 ? 1.0f : 0.0f; }

// Hands out a copy, so a squad that changes during a loop does not disturb that loop. Entries can
// be null, which is why callers test each one; without a squad the list is empty.
std::vector<Ref<Soldier>> Members() {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  return squad ? squad->_soldiers : std::vector<Ref<Soldier>>{};
}

// The first entry that is not null counts as the captain, so the place passes on when the member
// ahead is gone. Null when nobody is left.
Ref<Soldier> FirstMember() {
  for (const Ref<Soldier>& member : Members()) {
    if (member) return member;
  }
  return {};
}

}  // namespace

void FrozenLogic::Fields(FieldList& field) {
  RoleBase::Fields(field);
  field("ShootParticle", ShootParticle)("_add_attack_effect", _add_attack_effect);
  field("_skill_attack_cd", _skill_attack_cd)("_skill_fhz_cd", _skill_fhz_cd);
  field("fuhuozhao", fuhuozhao)("grenade_Num", grenade_Num)("_repel_range", _repel_range);
  field("_revive_role_buffeffect_obj", _revive_role_buffeffect_obj);
  field("_revive_monster_buffeffect_obj", _revive_monster_buffeffect_obj);
  field("_is_can_skill", _is_can_skill)("_is_can_attackUp_skill", _is_can_attackUp_skill);
}

void FrozenLogic::SetRoleData(RoleType _role_type) {
  RoleBase::SetRoleData(_role_type);
  SkillAttack_Dis = 14;
  const RoleSkillStruct& skill =
      ReadRoleSkillData::Instance().GetDataByType(_role_type, _skill_level);
  // A skill Range of 50 gives 1.5, the factor by which Throw widens a grenade's burst.
  _boomRange = skill.Range * 0.01f + 1;
  FrozenShieldValues& shield = FrozenShieldValues::Instance();
  // A skill Time of 2 makes the shield last 6; Skill reads the value back when it hands the
  // shields out.
  shield._hfz_time = skill.Time + 4;
  shield.hp_Translate_Rate = skill.Defense + 0.2f;
}

void FrozenLogic::Start() {
  SkillTargets.clear();
  // Added before the early return, because Throw plays through it in squads that were not revived
  // too.
  music = object().AddComponent<AudioSource>();
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad || !squad->_is_revive) return;
  // The first freezer of a revived squad opens it with a shield and a push.
  jump = TryLoad<AudioClip>("Sound/复活击退");
  if (jump) music->PlayOneShot(jump, EffectsOn());
  Invoke(&FrozenLogic::SKill_FHZ, kReviveDelay);
  Invoke(&FrozenLogic::RepelAll, kReviveDelay);
  squad->SetReviveEffectObj(_revive_role_buffeffect_obj);
  // Cleared at once and not in the delayed calls, so that another freezer starting within those
  // 0.2 seconds does not repeat the opening.
  squad->_is_revive = false;
}

void FrozenLogic::StartAttack() {
  RoleBase::StartAttack();
  // A routine that is still alive is left to go on: a second one would double the volleys, and
  // cutting Skill short in mid-boost would skip LowerAttack and leave the members' attack raised.
  if (!IsRunning(attack_)) attack_ = Run(&FrozenLogic::Attack);
  if (!IsRunning(skill_)) skill_ = Run(&FrozenLogic::Skill);
}

// Each timer runs only while its own skill is spent. By default both flags start false, so the
// first shield is ready after 22 seconds and the first boost after 20.
void FrozenLogic::Update() {
  const float dt = Time::delta();
  if (!_is_can_skill) {
    _skill_fhz_time += dt;
    if (_skill_fhz_time >= _skill_fhz_cd) {
      _is_can_skill = true;
      _skill_fhz_time = 0;
    }
  }
  if (!_is_can_attackUp_skill) {
    _skill_attack_time += dt;
    if (_skill_attack_time >= _skill_attack_cd) {
      _is_can_attackUp_skill = true;
      _skill_attack_time = 0;
    }
  }
}

Routine FrozenLogic::Attack() {
  while (is_attack) {
    if (_launch_target_point) {
      SetRoleAction(RoleAnimationType::Attack);
      // Three grenades need two gaps of 0.2 seconds, so volleys begin 0.4 seconds plus Attack_Rate
      // apart. The is_attack flag is read between volleys, not within one.
      for (int i = 0; i < grenade_Num; ++i) {
        if (i > 0) co_await Seconds(kGrenadeGap);
        Throw();
      }
    }
    co_await Seconds(_role_data.Attack_Rate);
  }
}

void FrozenLogic::Throw() {
  // A target gone between two grenades of a volley gets no more of them.
  if (!_launch_target_point || !_weapon_obj) return;
  if (ShootParticle) ShootParticle->Play();
  const Vec3 from = _launch_point ? _launch_point->position() : position();
  const Vec3 target = _launch_target_point->position();
  const Ref<Object> grenade = Instantiate(_weapon_obj, from, kNoRotation);
  if (const Ref<FrozenWeapon> frost = grenade->GetComponent<FrozenWeapon>()) {
    // This overwrites _attack_boom with the table's value, so the factor below has to come after
    // it: a Boom of 2 with a factor of 1.5 bursts over a radius of 3.
    frost->SetWeaponData(_role_data);
    // The curve is worked out once, to the ground under the target's present position; a target
    // that walks on is not followed.
    frost->SetTargetAndMove(Vec3(target.x, 0, target.z));
    frost->IsStartMove = true;
    frost->_attack_boom *= _boomRange;
  }
  // Taking the grenade's own height for the aim point turns it towards the target without tilting
  // it.
  grenade->LookAt(Vec3(target.x, from.y, target.z));
  if (_bullet_parent) grenade->SetParent(_bullet_parent);
  weaponsound = TryLoad<AudioClip>("Sound/武器_冰冻者1");
  if (music && weaponsound) music->PlayOneShot(weaponsound, kThrowVolume * EffectsOn());
}

// The shield's cooldown starts when it is used, the boost's when it has ended, so by default
// boosts start about 24 seconds apart. A shield that becomes ready during a boost waits until the
// boost is over.
Routine FrozenLogic::Skill() {
  while (is_attack) {
    if (_is_can_skill && _is_can_used_skill) {
      for (const Ref<Soldier>& member : Members()) {
        if (member)
          member->Require<RoleController>().Hudun(FrozenShieldValues::Instance()._hfz_time);
      }
      _is_can_skill = false;
      ShowSkillUsed();
      SetRoleAction(RoleAnimationType::Skill);
    }
    if (_is_can_attackUp_skill && _is_can_used_skill) {
      RaiseAttack();
      co_await Seconds(_skill_attackup_mantaintime);
      _is_can_attackUp_skill = false;
      // The loop condition is not tested during the wait, so the raise is undone even when the
      // attack stops in mid-boost.
      LowerAttack();
    }
    co_await NextFrame();
  }
}

void FrozenLogic::RaiseAttack() {
  _boosted.clear();
  for (const Ref<Soldier>& member : Members()) {
    if (!member) continue;
    RoleController& role = member->Require<RoleController>();
    // At an attack_rate of 0.25 an attack of 100 becomes 125. The role is noted in _boosted so
    // that LowerAttack can find it again.
    role._role_attack = ScaleAttack(role._role_attack, 1 + attack_rate);
    _boosted.emplace_back(&role);
    if (_add_attack_effect) {
      const Ref<Object> glow =
          Instantiate(_add_attack_effect, member->position() + Vec3(0, kBuffHeight, 0), kNoRotation,
                      Ref<Object>(&member->object()));
      Destroy(glow, _skill_attackup_mantaintime);
    }
  }
}

void FrozenLogic::LowerAttack() {
  // Only those that were raised come down: one that joined meanwhile keeps its own attack.
  for (const Ref<RoleController>& role : _boosted) {
    if (role) {
      // Dividing by the same factor brings 125 back to 100, so attack_rate must not change while a
      // boost runs. No old value is restored, which keeps other changes made to the attack
      // meanwhile.
      role->_role_attack =
          static_cast<int64_t>(static_cast<float>(role->_role_attack) / (1 + attack_rate));
    }
  }
  _boosted.clear();
}

void FrozenLogic::SKill_FHZ() {
  PlaySkillEffectSound(0);
  for (const Ref<Soldier>& member : Members()) {
    if (!member) continue;
    // Comes before the prefab test, so members get their time even when there is no bubble to
    // show.
    member->Require<RoleController>().SetSuperTime(_superTime);
    if (!fuhuozhao) continue;
    const Vec3 at = member->position();
    const Ref<Object> bubble = Instantiate(fuhuozhao, Vec3(at.x, kShieldHeight, at.z), kNoRotation,
                                           Ref<Object>(&member->object()));
    bubble->SetLocalScale(kShieldShrunk);
    Sequence(bubble)
        .Append(TweenScale(bubble, 1, kShieldGrow))
        .AppendInterval(_superTime)
        .Append(TweenScale(bubble, kShieldShrunk, kShieldGrow));
    // Growing, holding and shrinking take 0.25 + 3 + 0.25 = 3.5 seconds by default; removal after
    // 4 lets the shrinking finish.
    Destroy(bubble, _superTime + 1);
  }
}

// Pushes away from the squad's _BirthPoint, not from the freezer. A _repel_range of 20 hands the
// monsters a push of 12.
void FrozenLogic::RepelAll() {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad) return;
  const Vec3 point = squad->_BirthPoint;
  for (const Ref<Object>& enemy : EnemiesInSphere(point, _repel_range, false)) {
    if (const Ref<CommonMonsterBase> zombie = enemy->GetComponentInParent<CommonMonsterBase>()) {
      zombie->RepelAll(point, _repel_range * kPushShare, _revive_monster_buffeffect_obj);
    } else if (const Ref<MonsterBase> boss = enemy->GetComponentInParent<MonsterBase>()) {
      boss->Repel(point, _repel_range * kPushShare, _revive_monster_buffeffect_obj);
    }
  }
}

void FrozenWeapon::Fields(FieldList& field) {
  Component::Fields(field);
  field("_speed", _speed)("_orispeed", _orispeed)("_add_attack", _add_attack);
  field("_audioSource", _audioSource)("_show_obj", _show_obj)("_add_hp_effect", _add_hp_effect);
  field("boomAudio", boomAudio)("BoombEffect", BoombEffect)("_suck_blood", _suck_blood);
}

// Copies what the flight and the burst need into separate fields, because Start empties
// _struct_data afterwards.
void FrozenWeapon::SetWeaponData(const RolesStruct& _data) {
  _struct_data = _data;
  _attack_boom = _data.Boom;
  _attack_range = _data.Attack_Distance;
  _weapon_attack = _data.Attack;
  // A Recovery_Pro of 625 becomes 0.0625, the share of maximum health that a single hit restores.
  suck_blood_scale = static_cast<float>(_data.Recovery_Pro) / kHealDivisor;
}

// The middle point lies halfway along and 3 units up: from height 1 to the ground its height is
// 0.5 + 3 = 3.5. The grenade must already stand at its launch point, since the curve starts from
// its current position.
void FrozenWeapon::SetTargetAndMove(Vec3 targetPosition) {
  const Vec3 start = position();
  RadianVector = (start + targetPosition) * 0.5f + Vec3(0, kArcLift, 0);
  Game_Trans = {start, RadianVector, targetPosition};
  ThirdOrder();
}

void FrozenWeapon::ThirdOrder() {
  Points = CurvePoints(Game_Trans[0], Game_Trans[1], Game_Trans[2], kPathPoints);
}

// The flight reads only Points, so the control points can go once ThirdOrder has run.
void FrozenWeapon::Start() {
  Game_Trans.clear();
  _struct_data = {};
}

void FrozenWeapon::Update() {
  if (_is_boom) return;
  // The cast to int matters: with no path the limit is -3 and the test fails, where an unsigned
  // size would wrap round to a huge number.
  if (_point_index < static_cast<int>(Points.size()) - 3) {
    _time_number += Time::delta();
    if (_time_number > _time_cd) {
      // The ratio is cut to whole points: 8.5 / 8.5 moves on by 1, 17 / 8.5 by 2. The clamp below
      // keeps a long step inside the path.
      _point_index += static_cast<int>(_speed / _orispeed);
      const size_t next = std::min(Points.size() - 1, static_cast<size_t>(_point_index) + 1);
      object().SetPosition(Points[next]);
    }
    return;
  }
  // The grenade is no longer moved here, so FlyDistance acts as a fuse: at speed 8.5 and range 14
  // it runs out after about 1.65 seconds, unless the grenade is already low enough to burst.
  FlyDistance += _speed * Time::delta();
  if (FlyDistance >= _attack_range || position().y <= kLandingHeight) BoomAttack();
}

void FrozenWeapon::OnTriggerEnter(Collider& other) {
  if (!_is_boom && IsEnemy(other.object())) BoomAttack();
}

void FrozenWeapon::BoomAttack() {
  if (_is_boom) return;
  // Set before the effects and hits, since both Update and a contact can ask for a burst and the
  // object stays for another second.
  _is_boom = true;
  if (_show_obj) _show_obj->SetActive(false);
  const Vec3 at = position();
  SpawnEffect(BoombEffect, at + Vec3(0, kBoomHeight, 0), at, kBoomSeconds);
  if (_audioSource && boomAudio) _audioSource->PlayOneShot(boomAudio, kBoomVolume * EffectsOn());
  // The wounded are counted once, before the hits; the number decides whether wisps appear and
  // whether anyone is healed.
  int hurt = 0;
  for (const Ref<Soldier>& member : Members()) {
    if (!member) continue;
    const RoleController& role = member->Require<RoleController>();
    if (role.GetHP() < role.GetMaxHP()) ++hurt;
  }
  const int64_t damage = ScaleAttack(_weapon_attack, _add_attack);
  const Ref<Soldier> captain = FirstMember();
  int hits = 0;
  for (const Ref<Object>& enemy : EnemiesInSphere(at, _attack_boom, true)) {
    if (!enemy) continue;
    HitEnemy(*enemy, damage, RoleType::Role_Doc, 1);
    ++hits;
    if (hurt > 0 && _suck_blood) {
      const Ref<Object> wisp = Instantiate(_suck_blood, at + Vec3(0, kWispHeight, 0));
      if (const Ref<Suck_blood> drain = wisp->GetComponent<Suck_blood>(); drain && captain) {
        drain->SetTargetAndMove(wisp->position(), captain->position());
      }
    }
  }
  // The heal grows with the square root of the hits: at a scale of 0.0625, four enemies give 0.125
  // and sixteen give 0.25.
  if (hits > 0) AddHPSkill(std::sqrt(static_cast<double>(hits)) * suck_blood_scale, hurt);
  Destroy(object(), kLingerSeconds);
}

// The amount is a share of each member's own maximum, so 0.125 restores 125 to a member with 1000.
// Members at full health get neither health nor effect.
void FrozenWeapon::AddHPSkill(double add_HP_Num, int hurt_num) {
  if (hurt_num < 1) return;
  for (const Ref<Soldier>& member : Members()) {
    if (!member) continue;
    RoleController& role = member->Require<RoleController>();
    if (role.GetHP() >= role.GetMaxHP()) continue;
    role.RestoreHPbyVal(static_cast<int64_t>(static_cast<double>(role.GetMaxHP()) * add_HP_Num));
    if (_add_hp_effect) {
      Destroy(Instantiate(_add_hp_effect, member->position(), kNoRotation,
                          Ref<Object>(&member->object())),
              kHealEffectSeconds);
    }
  }
}

void Suck_blood::SetTargetAndMove(Vec3 _suck_point, Vec3 targetPosition) {
  // Returning here leaves diaoyong false, which tells the next Update to remove the wisp. A
  // distance of exactly 64 still flies.
  if (Distance(_suck_point, targetPosition) > kFarthest) return;
  RadianVector = (_suck_point + targetPosition) * 0.5f + Vec3(0, kWispArc, 0);
  Game_Trans = {_suck_point, RadianVector, targetPosition};
  ThirdOrder();
}

void Suck_blood::ThirdOrder() {
  diaoyong = true;
  Points = CurvePoints(Game_Trans[0], Game_Trans[1], Game_Trans[2], kPathPoints);
}

void Suck_blood::Update() {
  if (_is_boom) return;
  // One too far from the captain to fly to it would hang in the air for ever: it goes out.
  if (!diaoyong) {
    _is_boom = true;
    Destroy(object());
    return;
  }
  const int last = static_cast<int>(Points.size()) - 1;
  if (_point_index < last) {
    _time_number += Time::delta();
    if (_time_number > _time_cd) {
      ++_point_index;
      // With 25 points the curve is followed up to index 19. After that the wisp jumps to where
      // the captain stands now, as the curve's end was fixed at launch, and the extra step
      // shortens the tail. Without a captain it stays put until the index runs out.
      if (_point_index < static_cast<int>(Points.size()) - kWispTail) {
        object().SetPosition(Points[static_cast<size_t>(_point_index) + 1]);
      } else if (const Ref<Soldier> captain = FirstMember()) {
        finalPoint = captain->position();
        object().SetPosition(finalPoint);
        ++_point_index;
      }
      _time_number = 0;
    }
  }
  if (_point_index >= last) Finish();
}

void Suck_blood::Finish() {
  // Keeps Update from finishing the wisp again while it lingers.
  _is_boom = true;
  Destroy(object(), kWispLinger);
}

REGISTER_COMPONENT(FrozenLogic);
REGISTER_COMPONENT(FrozenWeapon);
REGISTER_COMPONENT(Suck_blood);

}  // namespace muster
