/*
 * Turns component calls into voices in the shared Mixer and plays nothing itself. Play and
 * PlayOneShot add a voice, Stop removes them, and the Mixer keeps the count that is_playing reads.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace muster {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Fields(FieldList& field) {
  field("clip", clip)("volume", volume)("mute", mute)("loop", loop)("playOnAwake", playOnAwake);
  field("spatial", spatial)("minDistance", minDistance)("maxDistance", maxDistance);
}

void AudioSource::Actions(ActionList& action) {
  action("PlaySound", &AudioSource::Play)("StopSound", &AudioSource::Stop);
}

// Pauses the whole mixer, not just this source.
void AudioSource::OnApplicationPause(bool paused) { Mixer::Instance().SetPaused(paused); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  // Comes before the clip check, so Play without a clip still ends the earlier one. One-shots ring
  // on.
  if (is_playing()) Mixer::Instance().Remove(*this, /*alsoOneShots=*/false);
  if (!clip || !active_and_enabled()) return;
  Mixer::Instance().Add({.source = this, .clip = clip, .loop = loop});
}

void AudioSource::PlayOneShot(Asset<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !active_and_enabled()) return;
  Mixer::Instance().Add(
      {.source = this, .clip = std::move(oneShot), .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
  if (is_playing()) Mixer::Instance().Remove(*this, /*alsoOneShots=*/true);
}

}  // namespace muster
