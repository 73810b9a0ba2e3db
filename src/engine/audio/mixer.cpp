/*
 * Once per frame, in the Sound phase, moves every voice's clock, drops the ended ones and shares
 * out the device's channels. Sources add and remove voices between steps, but a voice first
 * reaches the device in Step. Its time lives in the voice and not in the device, so one that loses
 * its channel can later come back at the right place in its clip.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/world.h"

namespace muster {

REGISTER_COMPONENT(AudioListener);

namespace {

/// A source this far off the listener's axis, as a sine, is heard from one side only.
constexpr float kFullPanSine = 0.5f;
/// A gap in music or in a hum is noticed more than a missing shot.
constexpr float kLoopWeight = 2;

// With distances 50 and 120, a source 85 away gets half its gain. A sine of 0.25 gives a pan of
// 0.5.
void Locate(Voice& voice) {
  const AudioSource& source = *voice.source;
  voice.gain = source.mute ? 0 : Clamp01(source.volume * voice.volumeScale);
  voice.pan = 0;
  const Ref<AudioListener> listener = AudioListener::Find();
  if (!source.spatial || !listener) return;

  const Vec3 offset = source.position() - listener->position();
  voice.gain *= 1 - InverseLerp(source.minDistance, source.maxDistance, Length(offset));
  const float sine = Dot(Normalized(offset), listener->object().right());
  voice.pan = std::clamp(sine / kFullPanSine, -1.0f, 1.0f);
}

/// A single sound dies away, so the later in its clip, the less of it there is to hear.
float Audibility(const Voice* voice) {
  // A loop of gain 0.4 scores 0.8 and beats a single sound of gain 0.9 that is half over, at 0.45.
  return voice->gain * (voice->loop ? kLoopWeight : 1 - *voice->elapsed / voice->clip->length());
}

}  // namespace

Mixer::Mixer() {
  if (!World::Current().options().useSoundDevice) return;
  SetDevice(SoundDevice::OpenDefault());
  if (!device_) LogWarning("No sound device: playing in silence");
}

Mixer::~Mixer() = default;

void Mixer::SetDevice(std::unique_ptr<SoundDevice> device) {
  // Channel numbers belong to the old device. Without them, the next Step starts the voices afresh
  // on the new one, at their elapsed time.
  for (Voice& voice : voices_) voice.channel.reset();
  device_ = std::move(device);
  freeChannels_.resize(SoundDevice::kChannels);
  std::iota(freeChannels_.begin(), freeChannels_.end(), 0);
}

void Mixer::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused && device_) device_->SetPaused(paused);
}

void Mixer::Add(Voice voice) {
  ++voice.source->voiceCount_;
  voices_.push_back(std::move(voice));
}

template <class Predicate>
void Mixer::EndVoices(Predicate ends) {
  // A voice whose source is gone ends whatever the predicate says, and then there is no count to
  // lower. The null source marks it for the erase below, so its channel must be given back first.
  for (Voice& voice : voices_) {
    if (voice.source && !ends(voice)) continue;
    Silence(voice);
    if (voice.source) --voice.source->voiceCount_;
    voice.source = nullptr;
  }
  std::erase_if(voices_, [](const Voice& voice) { return !voice.source; });
}

void Mixer::Remove(const AudioSource& source, bool alsoOneShots) {
  EndVoices([&](const Voice& voice) {
    return voice.source.get() == &source && (alsoOneShots || !voice.oneShot);
  });
}

void Mixer::Step(Phase phase) {
  if (phase != Phase::Sound) return;
  AdvanceVoices();
  if (!device_) return;

  const std::vector<Voice*> audible = ChooseAudibleVoices();
  for (Voice& voice : voices_) {
    // Losers give up their channels before winners take any. As at most kChannels voices are
    // chosen, Sound then finds a free one each time.
    if (std::ranges::count(audible, &voice) == 0) Silence(voice);
  }
  for (Voice* voice : audible) Sound(*voice);
}

void Mixer::AdvanceVoices() {
  for (Voice& voice : voices_) {
    // The first step sets 0 and adds no delta, so a clip is heard from its very start.
    voice.elapsed = voice.elapsed ? *voice.elapsed + Time::unscaled_delta() : 0;
    if (voice.loop) voice.elapsed = Repeat(*voice.elapsed, voice.clip->length());
  }
  EndVoices(
      [](const Voice& voice) { return !voice.loop && voice.elapsed >= voice.clip->length(); });
}

std::vector<Voice*> Mixer::ChooseAudibleVoices() {
  std::vector<Voice*> candidates;
  for (Voice& voice : voices_) {
    Locate(voice);
    if (voice.gain > 0) candidates.push_back(&voice);
  }
  // Stable, so that equally audible voices keep their order and do not swap channels from frame to
  // frame.
  std::ranges::stable_sort(candidates, std::greater(), Audibility);

  std::vector<Voice*> chosen;
  for (Voice* candidate : candidates) {
    if (std::ssize(chosen) == SoundDevice::kChannels) break;
    const auto copies = std::ranges::count(chosen, candidate->clip, &Voice::clip);
    if (copies < kMaxCopiesOfClip) chosen.push_back(candidate);
  }
  return chosen;
}

void Mixer::Sound(Voice& voice) {
  const bool starts = !voice.channel;
  if (starts) {
    voice.channel = freeChannels_.back();
    freeChannels_.pop_back();
  }
  // Placed before it starts, so that no sample is heard with the channel's former gain and pan.
  device_->Place(*voice.channel, voice.gain, voice.pan);
  if (starts) device_->Start(*voice.channel, voice.clip, voice.loop, *voice.elapsed);
}

void Mixer::Silence(Voice& voice) {
  // A held channel implies a device, because SetDevice clears them all.
  if (!voice.channel) return;
  device_->Stop(*voice.channel);
  freeChannels_.push_back(*voice.channel);
  voice.channel.reset();
}

}  // namespace muster
