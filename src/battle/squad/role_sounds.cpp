/*
 * Chooses the merge and death calls of each role kind from one table and plays squad sounds. The
 * lookups give an empty optional for a kind without a row, and `PlaySquadSound` takes that as
 * silence, so callers can pass a result straight on. Sounds on a role's own source go through the
 * sound manager instead.
 */
#include "battle/squad/role_sounds.h"

#include "core/sound/sound_manager.h"

namespace muster {

namespace {

// One row ties a kind to both of its calls, so a new kind needs a single entry here.
struct RoleCalls {
  RoleType kind;
  EffectSoundType merge;
  EffectSoundType death;
};

// The freezer borrows the medic's merge and the sniper's fall.
constexpr RoleCalls kRoleCalls[] = {
    {RoleType::Role_MachineGun, EffectSoundType::角色合成_突击兵, EffectSoundType::角色死亡_突击兵},
    {RoleType::Role_Medic, EffectSoundType::角色合成_医疗兵, EffectSoundType::角色死亡_医疗兵},
    {RoleType::Role_Sniper, EffectSoundType::角色合成_狙击兵, EffectSoundType::角色死亡_狙击兵},
    {RoleType::Role_Rocketeer, EffectSoundType::角色合成_火箭兵, EffectSoundType::角色死亡_火箭兵},
    {RoleType::Role_Shotgun, EffectSoundType::角色合成_霰弹兵, EffectSoundType::角色死亡_霰弹兵},
    {RoleType::Role_Engineer, EffectSoundType::角色合成_工兵, EffectSoundType::角色死亡_工兵},
    {RoleType::Role_Cook, EffectSoundType::角色合成_厨师, EffectSoundType::角色死亡_厨师},
    {RoleType::Role_Scout, EffectSoundType::角色合成_侦察兵, EffectSoundType::角色死亡_侦察兵},
    {RoleType::Role_Hunter, EffectSoundType::角色合成_猎人, EffectSoundType::角色死亡_猎人},
    {RoleType::Role_Signalman, EffectSoundType::角色合成_通讯兵, EffectSoundType::角色死亡_通讯兵},
    {RoleType::Role_Ninja, EffectSoundType::角色合成_忍者, EffectSoundType::角色死亡_忍者},
    {RoleType::Role_Player, EffectSoundType::角色合成_游戏者, EffectSoundType::角色死亡_游戏者},
    {RoleType::Role_Doc, EffectSoundType::角色合成_医疗兵, EffectSoundType::角色死亡_狙击兵},
};

// The first matching row wins. The pointer leads into a constant table and stays valid.
const RoleCalls* CallsOf(RoleType kind) {
  for (const RoleCalls& calls : kRoleCalls) {
    if (calls.kind == kind) return &calls;
  }
  return nullptr;
}

}  // namespace

std::optional<EffectSoundType> MergeSoundOf(RoleType kind) {
  const RoleCalls* calls = CallsOf(kind);
  return calls ? std::optional(calls->merge) : std::nullopt;
}

std::optional<EffectSoundType> DeathSoundOf(RoleType kind) {
  const RoleCalls* calls = CallsOf(kind);
  return calls ? std::optional(calls->death) : std::nullopt;
}

void PlaySquadSound(std::optional<EffectSoundType> kind) {
  if (kind) PlaySound(*kind);
}

void PlaySquadSound3D(EffectSoundType kind, Ref<AudioSource> source) {
  const Ref<EffectSoundManager> sounds = EffectSoundManager::Find();
  // Without a manager or a source the sound is dropped.
  if (sounds && source) sounds->PlaySingleMusic3D(kind, source);
}

}  // namespace muster
