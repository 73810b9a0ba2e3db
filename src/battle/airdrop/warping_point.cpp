/*
 * Runs a lure that draws monsters to itself and then blows up. Start begins the Attract routine
 * and two sustained sounds, while Update counts _show_time down and triggers Boom once.
 * SetWarpingData supplies the lifetime, blast radius and attack value that these steps use.
 */
#include "battle/airdrop/battle_items.h"
#include "battle/airdrop/item_box_manager.h"
#include "battle/airdrop/item_hits.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/kinds/weapon_hits.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(WarpingPoint);

namespace {

// Multiplied by _attack_number and total HP: attack 2 against 1000 HP costs an elite 100 and a
// boss 20, and guard mode doubles both.
constexpr float kEliteShare = 0.05f;
constexpr float kBossShare = 0.01f;
constexpr float kGuardDamage = 2;

}  // namespace

void WarpingPoint::Fields(FieldList& field) {
  Component::Fields(field);
  field("_scope_of_attraction", _scope_of_attraction)("_boom_of_attraction", _boom_of_attraction);
  field("_attack_number", _attack_number)("_boom_effect", _boom_effect)("_show_time", _show_time);
  field("_audioSource", _audioSource)("_audioSource_1", _audioSource_1)("_show_obj", _show_obj);
  field("_show_effect", _show_effect);
}

// The order here is blast radius, seconds, attack. Guard mode scales seconds and attack by
// separate factors and leaves the radius alone; missing numbers keep the current values.
void WarpingPoint::SetWarpingData(const AirdropStruct& data) {
  const std::vector<int>& n = data._number_list;
  const bool guard = IsGuardMode();
  if (!n.empty()) _boom_of_attraction = static_cast<float>(n[0]);
  if (n.size() > 1) _show_time = static_cast<float>(n[1]) * (guard ? kGuardSeconds : 1);
  if (n.size() > 2) _attack_number = static_cast<float>(n[2]) * (guard ? kGuardAttack : 1);
}

void WarpingPoint::Start() {
  Run(&WarpingPoint::Attract);
  if (const Ref<EffectSoundManager> sounds = EffectSoundManager::Find()) {
    sounds->PlaySingleSustainMusic3D(EffectSoundType::猴子叫, _audioSource_1);
    sounds->PlaySingleSustainMusic3D(EffectSoundType::金拔猴王_慢, _audioSource);
  }
}

// The search repeats at every interval so that monsters entering the radius later are drawn in as
// well.
Routine WarpingPoint::Attract() {
  const Ref<Object> self(&object());
  while (true) {
    ForEachMonsterInSphere(
        position(), _scope_of_attraction,
        [&](CommonMonsterBase& zombie) { zombie.SetOnlyOneTarget(self); },
        [&](MonsterBase& boss) {
          // Bosses are not fooled; elites are.
          if (boss.baseAttribute.Type == MonsterType::Elite) boss.SetOnlyOneTarget(self);
        });
    co_await Seconds(kPullInterval);
  }
}

void WarpingPoint::Update() {
  object().Rotate({0, kSpinDegrees, 0});
  // The object outlives its blast by kRemovalSeconds, and this flag keeps Boom from running again
  // in that time.
  if (_is_death) return;
  _show_time -= Time::delta();
  if (_show_time <= 0) {
    _is_death = true;
    Boom();
  }
}

void WarpingPoint::Boom() {
  if (const Ref<EffectSoundManager> sounds = EffectSoundManager::Find()) {
    // The sustained sounds are stopped first because the explosion reuses _audioSource.
    sounds->StopSingleSustainMusic3D(_audioSource);
    sounds->StopSingleSustainMusic3D(_audioSource_1);
    sounds->PlaySingleMusic3D(EffectSoundType::空投_猴王爆炸, _audioSource);
  }
  if (_show_effect) _show_effect->SetActive(false);
  if (_show_obj) _show_obj->SetActive(false);
  // The removal is delayed, so the object's position can still be read below for the effect and
  // the damage search.
  Destroy(object(), kRemovalSeconds);
  SpawnEffect(_boom_effect, position(), position(), kBlastSeconds);
  const float guard = IsGuardMode() ? kGuardDamage : 1;
  ForEachMonsterInSphere(
      position(), _boom_of_attraction,
      [](CommonMonsterBase& zombie) { StrikeZombie(zombie, zombie._max_hp); },
      [&](MonsterBase& boss) {
        const float share =
            boss.baseAttribute.Type == MonsterType::Elite ? kEliteShare : kBossShare;
        const float damage = _attack_number * share * static_cast<float>(boss.TotleHp) * guard;
        StrikeBoss(boss, static_cast<int64_t>(damage));
      });
}

}  // namespace muster
