/*
 * Wraps one OpenAL device and its context, with a fixed set of sources as the channels. Both ways
 * of opening end in Open, which makes the context current; the al calls here rely on that. Start
 * hands a channel the clip's buffer, which is filled on first use and kept until the device is
 * destroyed.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

namespace muster {
namespace {

/// Leaves room for a busy battle before the limiter has to work.
constexpr float kMasterGain = 0.8f;
/// A stereo pair stands 30 degrees to either side.
constexpr float kWidestPanRadians = 30 * kDegToRad;

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() { return Open(alcOpenDevice(nullptr), {}); }

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  return Open(alcLoopbackOpenDeviceSOFT(nullptr),
              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
               ALC_FREQUENCY, kLoopbackRate});
}

std::unique_ptr<SoundDevice> SoundDevice::Open(ALCdevice* device, std::vector<int> attributes) {
  if (!device) return nullptr;
  std::unique_ptr<SoundDevice> opened(new SoundDevice);
  opened->device_ = device;
  // The 0 ends the attribute list, so callers pass bare pairs without one.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  opened->context_ = alcCreateContext(device, attributes.data());
  // On failure the destructor of `opened` cleans up, and it copes with a missing context and no
  // sources.
  if (!opened->context_ || !alcMakeContextCurrent(opened->context_)) return nullptr;

  // The caller's gain already contains the distance, so OpenAL must not fade the sound again.
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, kMasterGain);
  opened->sources_.resize(kChannels);
  alGenSources(kChannels, opened->sources_.data());
  return opened;
}

// The order matters: a buffer cannot be deleted while a source uses it, both need the current
// context, and the context must go before its device.
SoundDevice::~SoundDevice() {
  if (!sources_.empty()) alDeleteSources(kChannels, sources_.data());
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  alcCloseDevice(device_);
}

void SoundDevice::Start(int channel, const Asset<AudioClip>& clip, bool loop, float offsetSeconds) {
  const ALuint source = sources_[channel];
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcei(source, AL_LOOPING, loop);
  alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
  alSourcePlay(source);
}

void SoundDevice::Place(int channel, float gain, float pan) {
  const float angle = pan * kWidestPanRadians;
  alSourcef(sources_[channel], AL_GAIN, gain);
  // A point on the unit circle around the listener, who looks along -z: pan 1 is 30 degrees, or
  // (0.5, 0, -0.87).
  alSource3f(sources_[channel], AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

void SoundDevice::Stop(int channel) { alSourceStop(sources_[channel]); }

void SoundDevice::SetPaused(bool paused) {
  if (paused) {
    alcDevicePauseSOFT(device_);
  } else {
    alcDeviceResumeSOFT(device_);
  }
}

std::vector<float> SoundDevice::Render(float seconds) {
  const int frames = RoundToInt(seconds * kLoopbackRate);
  // Two samples a frame: half a second is 22050 frames and 44100 floats.
  std::vector<float> samples(2 * static_cast<size_t>(frames));
  alcRenderSamplesSOFT(device_, samples.data(), frames);
  return samples;
}

unsigned SoundDevice::BufferOf(const Asset<AudioClip>& clip) {
  // The map's key shares ownership of the clip, so its address cannot be reused by another clip
  // while the buffer exists.
  const auto [entry, isNew] = buffers_.try_emplace(clip.shared());
  if (isNew) {
    const std::string samples = clip->ReadSamples();
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size()), clip->sample_rate());
  }
  return entry->second;
}

}  // namespace muster
