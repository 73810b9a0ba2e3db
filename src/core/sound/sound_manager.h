#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/sound/sound_kinds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"

namespace muster {

/// The clip of one sound kind.
struct EffectAudioStuct {
  EffectSoundType ClipType{};
  Asset<AudioClip> audioClip;

  void Fields(FieldList& field) { field("ClipType", ClipType)("audioClip", audioClip); }
};

/// The game's one sound player. The profile's two switches set volumes to 1 or 0, so that a sound
/// that began in silence can be turned up while it lasts.
class EffectSoundManager : public Singleton<EffectSoundManager> {
 public:
  void Fields(FieldList& field) override;

  /// Once, heard everywhere.
  void PlaySingleMusic(EffectSoundType kind);
  /// Once, on the source first given for `target`.
  void PlaySingleMusic(EffectSoundType kind, Ref<Object> target, Ref<AudioSource> source);
  /// Once, on the caller's source; nothing after the battle is over.
  void PlaySingleMusic3D(EffectSoundType kind, Ref<AudioSource> source);

  /// Loops until stopped; there is one loop of a kind at most.
  void PlaySingleSustainMusic(EffectSoundType kind);
  void PlaySingleSustainMusic(EffectSoundType kind, Ref<Object> target, Ref<AudioSource> source);
  void PlaySingleSustainMusic3D(EffectSoundType kind, Ref<AudioSource> source);
  void StopSingleSustainMusic(EffectSoundType kind);
  void StopSingleSustainMusic(Ref<Object> target);
  void StopSingleSustainMusic3D(Ref<AudioSource> source);
  void RemoveAudioRources_3D(Ref<Object> target);

  /// Plays the track from its beginning, in place of any other, whatever `bStopAllMusic` says:
  /// two tracks never play together.
  void PlayLoopMusic(EffectSoundType kind, bool bStopAllMusic = true);
  void StopLoopMusic(EffectSoundType kind);
  /// Fades the playing track out; it goes on in silence until the next one.
  void SlowDownMusic();
  /// Ends every sound but those played on a caller's source without a target.
  void ClearAllMusic();

  void OpenAllEffectMusic() { SetEffectVolume(1); }
  void CloseAllEffectMusic() { SetEffectVolume(0); }
  void OpenBackgroundMusic() { SetMusicVolume(1); }
  void CloseBackgroundMusic() { SetMusicVolume(0); }
  void Open3DAudio();
  void Close3DAudio(bool is_Clear);
  /// Unmuting restores only what the profile's switches allow.
  void ControllerMute(bool bMute);

  /// 1 or 0 by the profile's sound switch, for those who play a clip on a source of their own.
  static float EffectVolume();
  /// The kind of that name; a name that is no kind is logged.
  static std::optional<EffectSoundType> KindByName(std::string_view name);

  /// Callers' sources played once and held for Open3DAudio and Close3DAudio.
  size_t remembered_source_count() const { return Audio_3D_Obj.size(); }
  size_t one_shot_source_count() const { return effectAudioRources.size(); }

  static constexpr float kCleanUpSeconds = 5;
  /// Each physics step of the fade keeps this share of the volume.
  static constexpr float kFadeKeeps = 0.985f;
  static constexpr float kFadeSilentBelow = 0.05f;

 private:
  using SourcesByKind = std::map<EffectSoundType, Ref<AudioSource>>;

  void Awake() override;
  void DeletAudioSound();
  Routine FadeMusicOut(Ref<AudioSource> music);

  const Asset<AudioClip>& ClipOf(EffectSoundType kind) const;
  Ref<AudioSource> StartLoop(EffectSoundType kind, float volume);
  void PlayForTarget(EffectSoundType kind, const Object& target, Ref<AudioSource> source,
                     bool loop);
  bool PlayOnCallersSource(EffectSoundType kind, AudioSource& source, bool loop);
  void SetEffectVolume(float volume);
  void SetMusicVolume(float volume);
  /// The profile's switches, read at each play; without a profile everything sounds.
  static bool SoundOn();
  static bool MusicOn();
  static float SoundVolume() { return SoundOn() ? 1.0f : 0.0f; }
  static float MusicVolume() { return MusicOn() ? 1.0f : 0.0f; }

  std::vector<EffectAudioStuct> effectAudioStuct;
  std::map<EffectSoundType, EffectAudioStuct> EffectSoundDic;
  std::vector<Ref<AudioSource>> effectAudioRources;
  SourcesByKind sustainAudioRources;
  SourcesByKind LoopAudioRources;
  /// Callers' sources: by the id of the object they were registered for, and by their own id.
  std::unordered_map<uint64_t, Ref<AudioSource>> AudioRources_3D;
  std::unordered_map<uint64_t, Ref<AudioSource>> Audio_3D_Obj;
  bool bStartReduceMusicVolume = false;
};

/// Plays a kind once, if there is a sound manager.
void PlaySound(EffectSoundType kind);
/// Starts the kind's lasting sound, if there is a sound manager and it is not playing already.
void PlaySustainedSound(EffectSoundType kind);
/// Ends the kind's lasting sound, if there is a sound manager.
void StopSustainedSound(EffectSoundType kind);

/// A line for each sound kind that has no clip where the manager looks for it.
std::vector<std::string> FindSoundKindFaults();

}  // namespace muster
