/*
 * Plays sounds by kind through audio sources kept in five containers: the manager's own one-shots,
 * sustained loops and music tracks, and callers' sources held by target id or by their own id.
 * Awake fills the clip dictionary first, and ClipOf reads it for each play. The manager creates
 * and destroys its own sources; callers' sources are only played, stopped, adjusted or forgotten.
 * Volume changes walk these containers, so a source in none of them is out of their reach. The
 * music fade is a coroutine steered by one shared flag, which the music calls raise and lower.
 */
#include "core/sound/sound_manager.h"

#include "battle/flow/stage_data_manage.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(EffectSoundManager);

namespace {

/// Every kind's clip lies at this path followed by the kind's name, unless the scene binds it.
constexpr std::string_view kSoundFolder = "Sound/";

std::string ClipPathOf(EffectSoundType kind) {
  return fmt::format("{}{}", kSoundFolder, NameOf(kind));
}

// Works on any map whose values are references, whatever the key. An entry goes when its source no
// longer exists; a source that is merely stopped stays.
template <class Map>
void DropDeadSources(Map& sources) {
  std::erase_if(sources, [](const auto& entry) { return !entry.second; });
}

}  // namespace

void EffectSoundManager::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("effectAudioStuct", effectAudioStuct);
}

// Scene bindings go in before the folder is searched, so a bound clip wins over the folder's clip
// for the same kind. The order matters, because the second loop skips kinds that are already
// present.
void EffectSoundManager::Awake() {
  // Sounds go on across scene switches: the manager is made once, in the start scene.
  scenes::KeepAcrossScenes(*object().root());
  for (const EffectAudioStuct& binding : effectAudioStuct) {
    // emplace refuses a key that exists, which is how a second binding of one kind shows up
    // instead of silently replacing the first.
    if (!EffectSoundDic.emplace(binding.ClipType, binding).second)
      throw Error("the sound kind {} is bound twice", NameOf(binding.ClipType));
  }
  for (EffectSoundType kind : AllOf<EffectSoundType>()) {
    if (EffectSoundDic.contains(kind)) continue;
    // An entry is stored whatever the load gives. A kind without a clip therefore does not stop
    // start-up; ClipOf throws when that kind is first played.
    EffectSoundDic[kind] = {kind,
                            TryLoad<AudioClip>(fmt::format("{}{}", kSoundFolder, NameOf(kind)))};
  }
  InvokeRepeating(&EffectSoundManager::DeletAudioSound, kCleanUpSeconds, kCleanUpSeconds);
}

bool EffectSoundManager::SoundOn() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return !profile || profile->_save_data._sound_effect;
}

bool EffectSoundManager::MusicOn() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return !profile || profile->_save_data._music;
}

float EffectSoundManager::EffectVolume() { return SoundVolume(); }

std::optional<EffectSoundType> EffectSoundManager::KindByName(std::string_view name) {
  std::optional<EffectSoundType> kind = ParseEnum<EffectSoundType>(name);
  if (!kind) LogWarning("{}:音效不存在", name);
  return kind;
}

// The returned reference points into the dictionary, which is filled in Awake alone. An absent
// entry and an entry with an empty clip are treated alike: both throw.
const Asset<AudioClip>& EffectSoundManager::ClipOf(EffectSoundType kind) const {
  const auto found = EffectSoundDic.find(kind);
  if (found == EffectSoundDic.end() || !found->second.audioClip)
    throw Error("the sound kind {} has no clip", NameOf(kind));
  return found->second.audioClip;
}

// Once, and everywhere.

void EffectSoundManager::PlaySingleMusic(EffectSoundType kind) {
  // Looked up before the source is added, so a kind without a clip throws without leaving an idle
  // component on the manager.
  const Asset<AudioClip>& clip = ClipOf(kind);
  const Ref<AudioSource> source = object().AddComponent<AudioSource>();
  source->volume = SoundVolume();
  source->PlayOneShot(clip);
  effectAudioRources.push_back(source);
}

// Sweeps one-shot sources at the interval set in Awake. References already dead are dropped,
// sources still playing are kept, and finished ones are destroyed before their entry goes. Without
// the sweep each PlaySingleMusic call would leave one more component on the manager.
void EffectSoundManager::DeletAudioSound() {
  std::erase_if(effectAudioRources, [](const Ref<AudioSource>& source) {
    if (!source) return true;
    if (source->is_playing()) return false;
    muster::Destroy(Ref<Component>(source));
    return true;
  });
  // A caller's object may end without telling; what it held must not pile up for the whole run.
  DropDeadSources(Audio_3D_Obj);
  DropDeadSources(AudioRources_3D);
}

// On a source of the caller's.

void EffectSoundManager::PlayForTarget(EffectSoundType kind, const Object& target,
                                       Ref<AudioSource> source, bool loop) {
  const Asset<AudioClip>& clip = ClipOf(kind);
  // The index operator makes an empty entry for a new target, which the next line fills. A later
  // call with another source keeps the registered one while it lives; the new source is used only
  // once the old one is gone.
  Ref<AudioSource>& registered = AudioRources_3D[target.id()];
  if (!registered) registered = source;
  registered->playOnAwake = false;
  registered->loop = loop;
  registered->clip = clip;
  registered->volume = SoundVolume();
  registered->Play();
}

void EffectSoundManager::PlaySingleMusic(EffectSoundType kind, Ref<Object> target,
                                         Ref<AudioSource> source) {
  PlayForTarget(kind, *target, source, /*loop=*/false);
}

void EffectSoundManager::PlaySingleSustainMusic(EffectSoundType kind, Ref<Object> target,
                                                Ref<AudioSource> source) {
  PlayForTarget(kind, *target, source, /*loop=*/true);
}

// Returns whether playback began. With the sound switch off the source is muted and not started,
// so switching sound on later does not bring this play back. Mute is rewritten on each call, which
// frees a source muted by an earlier one. The volume is left as it is.
bool EffectSoundManager::PlayOnCallersSource(EffectSoundType kind, AudioSource& source, bool loop) {
  source.clip = ClipOf(kind);
  source.loop = loop;
  source.mute = !SoundOn();
  if (source.mute) return false;
  source.Play();
  return true;
}

void EffectSoundManager::PlaySingleMusic3D(EffectSoundType kind, Ref<AudioSource> source) {
  const Ref<StageDataManage> battle = StageDataManage::Find();
  if (battle && battle->_is_game_over) return;
  // Held once, however often it plays, so that the list stays as long as the sources that live.
  if (PlayOnCallersSource(kind, *source, /*loop=*/false)) Audio_3D_Obj[source->id()] = source;
}

void EffectSoundManager::PlaySingleSustainMusic3D(EffectSoundType kind, Ref<AudioSource> source) {
  // The result is not needed: this call does not enter the source in Audio_3D_Obj, so a source
  // that only loops is not reached by Open3DAudio and Close3DAudio.
  PlayOnCallersSource(kind, *source, /*loop=*/true);
}

// Stops the sound but keeps the registration, so the next play for this target uses the same
// source. An unknown target does nothing.
void EffectSoundManager::StopSingleSustainMusic(Ref<Object> target) {
  const auto found = AudioRources_3D.find(target->id());
  if (found != AudioRources_3D.end() && found->second) found->second->Stop();
}

void EffectSoundManager::StopSingleSustainMusic3D(Ref<AudioSource> source) {
  if (source) source->Stop();
}

// Forgets the registration without stopping the source. Afterwards the target's next play
// registers whichever source it is given.
void EffectSoundManager::RemoveAudioRources_3D(Ref<Object> target) {
  if (target) AudioRources_3D.erase(target->id());
}

// Loops of the manager's own.

Ref<AudioSource> EffectSoundManager::StartLoop(EffectSoundType kind, float volume) {
  const Ref<AudioSource> source = object().AddComponent<AudioSource>();
  source->clip = ClipOf(kind);
  source->loop = true;
  source->volume = volume;
  source->Play();
  return source;
}

void EffectSoundManager::PlaySingleSustainMusic(EffectSoundType kind) {
  if (sustainAudioRources.contains(kind)) return;
  sustainAudioRources[kind] = StartLoop(kind, SoundVolume());
}

void EffectSoundManager::StopSingleSustainMusic(EffectSoundType kind) {
  const auto found = sustainAudioRources.find(kind);
  if (found == sustainAudioRources.end()) return;
  if (found->second) {
    found->second->Stop();
    muster::Destroy(Ref<Component>(found->second));
  }
  // The entry has to go as well, since PlaySingleSustainMusic takes its mere presence as a loop
  // already running and would refuse to start the kind again.
  sustainAudioRources.erase(found);
}

void EffectSoundManager::PlayLoopMusic(EffectSoundType kind, bool /*bStopAllMusic*/) {
  // Ends a running fade before the volume is set below; otherwise the fade would go on lowering
  // the track that starts here.
  bStartReduceMusicVolume = false;
  for (auto& [playing, source] : LoopAudioRources) {
    if (source) source->Stop();
  }
  const auto found = LoopAudioRources.find(kind);
  if (found != LoopAudioRources.end() && found->second) {
    // A stopped track keeps its source for reuse, and a fade may have left that source at volume
    // 0, so the volume is set again before playing.
    found->second->volume = MusicVolume();
    found->second->Play();
    return;
  }
  LoopAudioRources[kind] = StartLoop(kind, MusicVolume());
}

void EffectSoundManager::StopLoopMusic(EffectSoundType kind) {
  const auto found = LoopAudioRources.find(kind);
  if (found == LoopAudioRources.end()) return;
  if (found->second) {
    found->second->Stop();
    DestroyImmediate(Ref<Component>(found->second));
  }
  LoopAudioRources.erase(found);
}

void EffectSoundManager::SlowDownMusic() {
  Ref<AudioSource> playing;
  for (const auto& [kind, source] : LoopAudioRources) {
    if (source && source->is_playing()) playing = source;
  }
  // Raised before the coroutine is started, because FadeMusicOut tests the flag first and would
  // end at once if it were still false.
  bStartReduceMusicVolume = true;
  Run(&EffectSoundManager::FadeMusicOut, playing);
}

// Multiplies the volume by 0.985 per physics step. From 1 it takes 199 steps to come to 0.05 or
// below, and then it is set to exactly 0. The source is not stopped.
Routine EffectSoundManager::FadeMusicOut(Ref<AudioSource> music) {
  while (bStartReduceMusicVolume) {
    co_await NextPhysicsStep();
    // The flag can fall during the wait. Without this second test a track just restarted at volume
    // 1 would be cut to 0.985.
    if (!bStartReduceMusicVolume) co_return;
    // Tested on each step, since StopLoopMusic can destroy the source without lowering the flag.
    if (!music) continue;
    music->volume *= kFadeKeeps;
    if (music->volume <= kFadeSilentBelow) {
      music->volume = 0;
      co_return;
    }
  }
}

void EffectSoundManager::ClearAllMusic() {
  const auto end = [](const Ref<AudioSource>& source) {
    if (!source) return;
    source->Stop();
    DestroyImmediate(Ref<Component>(source));
  };
  for (const Ref<AudioSource>& source : effectAudioRources) end(source);
  for (const auto& [kind, source] : sustainAudioRources) end(source);
  for (const auto& [kind, source] : LoopAudioRources) end(source);
  // These sources belong to callers, so they are stopped but not destroyed, and their
  // registrations stay for later plays.
  for (const auto& [target, source] : AudioRources_3D) {
    if (source) source->Stop();
  }
  effectAudioRources.clear();
  sustainAudioRources.clear();
  LoopAudioRources.clear();
  // The faded track is gone with its source; a fade still waiting must not reach for it.
  bStartReduceMusicVolume = false;
}

// Volumes.

void EffectSoundManager::SetEffectVolume(float volume) {
  for (const Ref<AudioSource>& source : effectAudioRources) {
    if (source) source->volume = volume;
  }
  for (const auto& [kind, source] : sustainAudioRources) {
    if (source) source->volume = volume;
  }
  for (const auto& [target, source] : AudioRources_3D) {
    if (source) source->volume = volume;
  }
}

void EffectSoundManager::SetMusicVolume(float volume) {
  for (const auto& [kind, source] : LoopAudioRources) {
    if (source) source->volume = volume;
  }
}

void EffectSoundManager::Open3DAudio() {
  for (const auto& [id, source] : Audio_3D_Obj) {
    if (source) source->volume = 1;
  }
}

void EffectSoundManager::Close3DAudio(bool is_Clear) {
  for (const auto& [id, source] : Audio_3D_Obj) {
    if (source) source->volume = 0;
  }
  // Cleared after the loop, because once the list is empty the manager has no way left to silence
  // those sources.
  if (is_Clear) Audio_3D_Obj.clear();
}

// Muting sets volumes without touching the profile, so unmuting can work out the state from the
// switches again: with music on and sound off, only the background track comes back.
void EffectSoundManager::ControllerMute(bool bMute) {
  if (bMute) {
    CloseAllEffectMusic();
    CloseBackgroundMusic();
    return;
  }
  if (MusicOn()) OpenBackgroundMusic();
  if (SoundOn()) OpenAllEffectMusic();
}

// A missing manager is passed over quietly, but a kind without a clip still throws from ClipOf.
void PlaySound(EffectSoundType kind) {
  if (const Ref<EffectSoundManager> manager = EffectSoundManager::Find())
    manager->PlaySingleMusic(kind);
}

void PlaySustainedSound(EffectSoundType kind) {
  if (const Ref<EffectSoundManager> manager = EffectSoundManager::Find())
    manager->PlaySingleSustainMusic(kind);
}

void StopSustainedSound(EffectSoundType kind) {
  if (const Ref<EffectSoundManager> manager = EffectSoundManager::Find())
    manager->StopSingleSustainMusic(kind);
}

}  // namespace muster

namespace muster {

// Looks only in the sound folder and needs no manager, so a kind whose clip is bound in the scene
// alone is listed too. An empty result means each kind has a clip there.
std::vector<std::string> FindSoundKindFaults() {
  std::vector<std::string> faults;
  for (EffectSoundType kind : AllOf<EffectSoundType>()) {
    if (!resources::Exists(ClipPathOf(kind), AudioClip::kExtension))
      faults.push_back(fmt::format("the sound kind {} ({}) has no clip \"{}\"", ToInt(kind),
                                   NameOf(kind), ClipPathOf(kind)));
  }
  return faults;
}

}  // namespace muster
