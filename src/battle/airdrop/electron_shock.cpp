/*
 * Runs the electric field from its charge to its removal. SetData sets the duration and schedules
 * StartWork, which starts the Stun routine, while Update counts the time down and ends the work.
 * _show_time is what they share: it keeps the routine going and tells StartWork whether the field
 * is already over.
 */
#include "battle/airdrop/battle_items.h"
#include "battle/airdrop/item_box_manager.h"
#include "battle/airdrop/item_hits.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ElectronShock);

void ElectronShock::Fields(FieldList& field) {
  Component::Fields(field);
  field("_show_time", _show_time)("_show_effect", _show_effect)("_open_effect", _open_effect);
  field("_animator", _animator)("_audioSource", _audioSource);
}

void ElectronShock::SetData(const AirdropStruct& data) {
  if (!data._number_list.empty()) _show_time = static_cast<float>(data._number_list[0]);
  // Update counts _show_time down during the charge as well, so a row of 6 seconds leaves about 5
  // seconds of stunning.
  Invoke(&ElectronShock::StartWork, kChargeSeconds);
}

void ElectronShock::Start() {
  if (const Ref<EffectSoundManager> sounds = EffectSoundManager::Find()) {
    sounds->PlaySingleMusic3D(EffectSoundType::空投_电磁塔蓄力发射, _audioSource);
  }
}

void ElectronShock::StartWork() {
  // A field whose time ran out during its charge has already folded up.
  if (_show_time <= 0) return;
  Run(&ElectronShock::Stun);
  if (_open_effect) _open_effect->SetActive(true);
  if (const Ref<EffectSoundManager> sounds = EffectSoundManager::Find()) {
    sounds->PlaySingleSustainMusic3D(EffectSoundType::空投_电磁塔持续, _audioSource);
  }
}

Routine ElectronShock::Stun() {
  while (_show_time > 0) {
    // Repeated every tenth of a second, so that zombies which appear after the field has opened
    // are put to sleep too.
    SetMonstersAsleep(true);
    co_await Seconds(kStunInterval);
  }
}

void ElectronShock::Update() {
  // Once the time has run out this returns early, which keeps EndWork from running again during
  // the 2 seconds before the object is removed.
  if (_show_time <= 0) return;
  _show_time -= Time::delta();
  if (_show_time <= 0) {
    // The routine has to stop before EndWork wakes the monsters, or another pass could put them
    // back to sleep.
    Stop(&ElectronShock::Stun);
    EndWork();
  }
}

void ElectronShock::EndWork() {
  if (_show_effect) _show_effect->SetActive(false);
  SetMonstersAsleep(false);
  if (const Ref<EffectSoundManager> sounds = EffectSoundManager::Find()) {
    sounds->StopSingleSustainMusic3D(_audioSource);
    sounds->PlaySingleMusic3D(EffectSoundType::空投_电磁塔回收, _audioSource);
  }
  if (_animator) _animator->Play("die");
  Destroy(object(), kRemovalSeconds);
}

void ElectronShock::SetMonstersAsleep(bool asleep) {
  const bool guard = IsGuardMode();
  ForEachMonsterInSphere(
      position(), kReach,
      [&](CommonMonsterBase& zombie) {
        if (asleep) {
          zombie.SleepMonster();
        } else {
          zombie.ActivationMonster();
        }
      },
      [&](MonsterBase& boss) {
        // The same test covers sleeping and waking, so outside the guard mode this field leaves
        // bosses untouched both ways.
        if (!guard) return;
        if (asleep) {
          boss.SleepMonster();
        } else {
          boss.ActivationMonster();
        }
      });
}

}  // namespace muster
