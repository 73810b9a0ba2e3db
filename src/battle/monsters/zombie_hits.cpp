// The damage side of an ordinary zombie: hits, knock-backs, push-backs, death and drops.
#include <algorithm>
#include <array>

#include "battle/flow/drops/drop_item_manage.h"
#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_manage.h"
#include "battle/squad/squad_manager.h"
#include "core/sound/sound_kinds.h"
#include "core/tables/monster_tables.h"
#include "devtools/gm.h"
#include "engine/animation/crowd_player.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "menu/map/item_library_manage.h"

namespace muster {
namespace {

constexpr float kCrushedShare = 0.08f;
constexpr float kRepelStep = 0.1f;
constexpr float kRepelCooldown = 1;
constexpr float kFlightStep = 0.05f;
constexpr float kPushSleepSeconds = 3.5f;
constexpr float kPushEffectDelay = 0.5f;
constexpr float kHitEffectInterval = 0.5f;
constexpr float kHitFlashSeconds = 0.1f;
constexpr float kDeathEffectSeconds = 2;
constexpr float kSinkDelay = 1;
constexpr float kSinkInterval = 0.1f;
constexpr float kSinkStep = 0.05f;
// MonsterDie bursts the body on a roll up to this and leaves it whole only above it.
constexpr float kBodyStays = 0.7f;
constexpr int kFlightShortest = 2;
constexpr int kFlightLongest = 7;
/// A squad with a cook finds meat on every this many ordinary kills of the battle.
constexpr int kKillsPerMeat = 20;

/// Zombie kinds whose every death is the first clip.
constexpr std::array kPlainDeathKeys{1024, 1025, 1028, 1029, 1030, 1031, 1032};

// The height difference is kept, so the direction can tilt: from the origin to (3, 4, 0) it is
// (0.6, 0.8, 0). Points that coincide give zero, since a vector without length cannot be
// normalized.
Vec3 FlatDirection(Vec3 from, Vec3 to) {
  Vec3 d = to - from;
  return glm::dot(d, d) > 0 ? glm::normalize(d) : Vec3(0);
}

}  // namespace

// Ends a push where the navigation raycast reports a hit, and at `to` when it reports none or
// there is no navigation.
Vec3 PushOverGround(Vec3 from, Vec3 to) {
  const Navigation* navigation = Navigation::Find();
  if (!navigation) return to;
  return navigation->Raycast(from, to).value_or(to);
}

// The killer's weapon kind picks the clip, and "Die3" also tells MonsterDie to throw the body. A
// role outside the list gives an empty name, for which no clip is played.
std::string_view DeathClipOf(RoleType killer) {
  switch (killer) {
    case RoleType::Role_MachineGun:
    case RoleType::Role_Sniper:
    case RoleType::Role_Cook:
    case RoleType::Role_Hunter:
    case RoleType::Role_Doc:
      return "Die2";
    case RoleType::Role_Medic:
    case RoleType::Role_Scout:
    case RoleType::Role_Ninja:
    case RoleType::Role_Player:
    case RoleType::No_Role:
      return "Die1";
    case RoleType::Role_Rocketeer:
    case RoleType::Role_Shotgun:
    case RoleType::Role_Engineer:
    case RoleType::Role_Signalman:
      return "Die3";
  }
  return {};
}

// For the other roles MonsterBeHit leaves its `distance` unused.
bool KnocksBack(RoleType attacker) {
  return attacker == RoleType::Role_MachineGun || attacker == RoleType::Role_Sniper ||
         attacker == RoleType::Role_Shotgun || attacker == RoleType::Role_Cook ||
         attacker == RoleType::Role_Scout;
}

void CommonMonsterBase::MonsterBeHit(int64_t damage, RoleType attacker, float distance) {
  if (_no_attack_time > 0 || _is_death) return;
  _hp -= ScaledHit(damage);
  if (_hp <= 0) {
    // Set before the death is handled, so that a further hit returns at the top and the kill is
    // not counted twice.
    _is_death = true;
    Ref<StageDataManage> battle = StageDataManage::Find();
    if (battle && battle->_is_monster_drop) DropItem();
    MonsterDie(attacker, false);
    return;
  }
  if (KnocksBack(attacker)) EnemyRepel(distance);
  ShowHitEffect(kHitEffectInterval);
}

int64_t CommonMonsterBase::ScaledHit(int64_t damage) const {
  float scaled = _hit_scale * static_cast<float>(damage);
  // A hit too big for 64 bits takes a share of what is left instead.
  constexpr float kLimit = 9.2233720e18f;
  // The limit rounds to 2^63 as a float, and casting a float that large to int64_t is undefined,
  // so the test must come before the cast. With 1000 HP left, the share is 80. An ordinary hit is
  // cut to a whole number: 25 at a scale of 0.5 takes 12.
  return (scaled <= -1 || scaled >= kLimit)
             ? static_cast<int64_t>(static_cast<float>(_hp) * kCrushedShare)
             : static_cast<int64_t>(scaled);
}

void CommonMonsterBase::ShowHitEffect(float interval) {
  if (GM::Flags()._hide_hit_effect) return;
  for (const Ref<SolidRenderer>& renderer : _body_renderers) {
    if (renderer) renderer->Flash(kHitFlashSeconds);
  }
  // The flash above comes with every call, but the effect only once more than `interval` has
  // passed since the last one. MonsterDie passes -1 so that the wait does not hold back the effect
  // of a death.
  if (!_hit_effect || BeHitTimePass <= interval) return;
  Destroy(Instantiate(_hit_effect, position() + Vec3(0, kHitEffectHeight, 0)), kBodySeconds);
  BeHitTimePass = 0;
}

void CommonMonsterBase::EnemyRepel(float distance) {
  // One knock-back at a time, with a cooldown between them; without a target there is no direction
  // to be pushed from.
  if (_is_death || !_target_obj || is_Repel || _repel_time > 0) return;
  is_Repel = true;
  _repel_pro = 0;
  _repel_time = kRepelCooldown;
  Vec3 toTarget = FlatDirection(position(), _target_obj->position());
  _repel_startPoint = position();
  // Straight away from the target: a zombie at z = 0 with its target at z = 5 and a distance of 2
  // ends at z = -2. StepRepel covers the way, with the agent stopped until it is done.
  _repel_point = position() - toTarget * distance;
  if (_mesh_agent) _mesh_agent->isStopped = true;
}

void CommonMonsterBase::StepRepel() {
  // One step a frame, but none while the fight is paused.
  if (FrameStands()) return;
  // The progress counts frames, not seconds: a knock-back takes about ten unpaused frames,
  // whatever its distance.
  _repel_pro += kRepelStep;
  object().SetPosition(Lerp(_repel_startPoint, _repel_point, _repel_pro));
  if (_repel_pro >= 1) {
    is_Repel = false;
    if (_mesh_agent) _mesh_agent->isStopped = false;
  }
}

void CommonMonsterBase::RepelAll(Vec3 point, float distance, Ref<Object> effect) {
  // Unlike EnemyRepel this moves the zombie at once, away from `point` and not from its target.
  // The effect started below therefore appears at the new place.
  object().SetPosition(
      PushOverGround(position(), position() - FlatDirection(position(), point) * distance));
  _sleep_all_time = kPushSleepSeconds;
  _is_revive = true;
  Run(&CommonMonsterBase::SetReviveEffect, effect);
}

Routine CommonMonsterBase::SetReviveEffect(Ref<Object> effect) {
  if (_revive_effect) Destroy(_revive_effect);
  co_await Seconds(kPushEffectDelay);
  if (effect) _revive_effect = Instantiate(effect, position());
}

// Returns true when the body bursts and false when it stays whole to play a clip, perhaps fly, and
// sink.
bool CommonMonsterBase::MonsterDie(RoleType killer, bool noBurst) {
  if (Ref<MonsterManage> spawner = MonsterManage::Find()) spawner->MonsterDeath();
  if (Ref<StageDataManage> battle = StageDataManage::Find()) {
    // The kill is reported before the total is read for the cook's meat.
    battle->Kill_NORMAL(killer);
    DropCooksMeat(battle->GetAllKillNumber());
  }
  for (const Ref<Object>& effect : _buff_effect) {
    if (effect) Destroy(effect);
  }
  SetBodyEnabled(false);
  float u = RandomFloat(0, 1);
  if (_temporary_effect) Destroy(_temporary_effect);
  if (_shadow_obj) _shadow_obj->SetActive(false);
  if (_shadow) _shadow->SetActive(false);
  // The developer's hidden hit effects leave every body whole.
  bool burst = !noBurst && !GM::Flags()._hide_hit_effect && u <= kBodyStays;
  // The object goes only after kBodySeconds, which leaves time for the clip, the flight and the
  // sinking.
  Destroy(object(), kBodySeconds);
  if (const Ref<EnemyDirectTip> tip = GetComponent<EnemyDirectTip>()) tip->DestroyDirect();
  if (burst) {
    if (RandomInt(0, 2) == 1) PlaySound(EffectSoundType::僵尸爆浆);
    ShowHitEffect(-1);
    if (_monster_die_effect) {
      Destroy(Instantiate(_monster_die_effect, position(), object().local_rotation()),
              kDeathEffectSeconds);
    }
    if (_animation) _animation->SetEnabled(false);
    return true;
  }
  if (RandomInt(0, 5) == 1) {
    PlaySound(RandomInt(0, 3) == 1 ? EffectSoundType::僵尸_死亡2 : EffectSoundType::僵尸_死亡1);
  }
  ShowHitEffect(-1);
  std::string_view clip = DeathClipOf(killer);
  const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(_monster_id);
  // These kinds change only their clip. The test for flight below asks DeathClipOf again, so one
  // killed by a Rocketeer plays "Die1" and is still thrown.
  if (std::ranges::find(kPlainDeathKeys, row.Key) != kPlainDeathKeys.end()) clip = "Die1";
  if (!clip.empty()) Play(clip);
  if (DeathClipOf(killer) == "Die3") SetflyPoint();
  InvokeRepeating(&CommonMonsterBase::DieSink, kSinkDelay, kSinkInterval);
  object().SetLayer("Grounds");
  StopMove();
  return false;
}

void CommonMonsterBase::DropCooksMeat(int kills) const {
  // Whether or not the battle lets monsters drop: the meat is the cook's, not the zombie's.
  if (kills <= 0 || kills % kKillsPerMeat != 0) return;
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  const Ref<DropItemManage> drops = DropItemManage::Find();
  if (squad && drops && squad->InspectRoleType(RoleType::Role_Cook))
    drops->DropItemByType(DropType::MEAT, 1, position());
}

void CommonMonsterBase::SetflyPoint() {
  if (_mesh_agent) _mesh_agent->isStopped = true;
  SetBodyEnabled(false);
  // Without a target there is no direction to fly in, and the body stays where it fell.
  if (!_target_obj) return;
  auto far = static_cast<float>(RandomInt(kFlightShortest, kFlightLongest + 1));
  Vec3 toTarget = FlatDirection(position(), _target_obj->position());
  _fly_start_point = position();
  // Only x and z are used, so the body lands at the height it left. With the target towards +x and
  // a throw of 4, it ends 4 lower in x.
  _fly_end_point = {position().x - toTarget.x * far, position().y, position().z - toTarget.z * far};
  _repel_pro = 0;
  _is_fly = true;
  // Flight and knock-back share _repel_pro, so a knock-back under way has to end here.
  is_Repel = false;
}

// Returns true only when there is no flight. The step that ends one still returns false, and so
// does a paused frame.
bool CommonMonsterBase::StepFlight() {
  if (!_is_fly) return true;
  if (FrameStands()) return false;
  _repel_pro += kFlightStep;
  object().SetPosition(Lerp(_fly_start_point, _fly_end_point, _repel_pro));
  if (_repel_pro >= 1) _is_fly = false;
  return false;
}

void CommonMonsterBase::DieSink() {
  if (_mesh_agent) _mesh_agent->SetEnabled(false);
  // At one step every kSinkInterval the body sinks by 0.5 a second.
  object().MoveBy({0, -kSinkStep, 0});
}

void CommonMonsterBase::DropItem() {
  const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(_monster_id);
  // Drop_Pro is a percentage that opens the whole list: at 30, a roll above 0.3 ends the call with
  // nothing.
  if (RandomFloat(0, 1) > static_cast<float>(row.Drop_Pro) / 100) return;
  for (const MonsterDrop& drop : row._reward_list) {
    // Weights are in thousandths and each entry rolls by itself, so one call can drop several
    // items or none. A weight of 250 passes on rolls up to 0.25.
    if (RandomFloat(0, 1) > static_cast<float>(drop._drop_weight) / 1000) continue;
    const Ref<ItemLibraryManage> library = ItemLibraryManage::Find();
    const Ref<DropItemManage> drops = DropItemManage::Find();
    if (!library || !drops) continue;
    const RewardData item = library->GetItemIDByID(drop._drop_id);
    drops->DropItemByType(static_cast<DropType>(item._type), item._number, position());
  }
}

}  // namespace muster
