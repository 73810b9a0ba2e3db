#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace muster {

/// Plays clips. It keeps time whether or not anybody hears it, ignores the time scale, and stops
/// when it is disabled or its object is deactivated.
class AudioSource : public Component {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;
  void OnApplicationPause(bool paused) override;

  /// Plays `clip` from its beginning, in place of an earlier Play.
  void Play();
  /// Plays a clip once, on top of whatever else this source is playing.
  void PlayOneShot(Asset<AudioClip> oneShot, float volumeScale = 1);
  void Stop();
  bool is_playing() const { return voiceCount_ > 0; }

  Asset<AudioClip> clip;
  /// Changes to the volume and the mute are heard at once; `loop` counts from the next Play.
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;
  /// Heard from its place: at full volume within `minDistance` of the AudioListener, and fading
  /// to nothing at `maxDistance`. The defaults suit a listener on a high camera.
  bool spatial = false;
  float minDistance = 50;
  float maxDistance = 120;

 private:
  friend class Mixer;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  int voiceCount_ = 0;
};

}  // namespace muster
